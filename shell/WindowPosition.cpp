// Reading and writing the window position value.
#include "shell/WindowPosition.h"

#include <cstdint>
#include <vector>

#include "shell/Settings.h"

namespace zp {

std::optional<WindowRect> RestoredWindowRect(std::string_view stored, int width, int height, int screenWidth,
                                             int screenHeight)
{
    std::vector<std::int32_t> items;
    bool marker = stored.substr(0, stored.find(',')) == "200";
    while (marker) {
        std::size_t comma = stored.find(',');
        std::optional<std::int32_t> item = ParseStoredInteger(std::string(stored.substr(0, comma)));
        if (!item) {
            return std::nullopt;
        }
        items.push_back(*item);
        if (comma == std::string_view::npos) {
            break;
        }
        stored.remove_prefix(comma + 1);
    }
    if (!marker || items.size() != 7) {
        return std::nullopt;
    }
    // The stored right and bottom, flags and show state are not used: the window keeps its size.
    std::int64_t left = items[3];
    std::int64_t top = items[4];
    if (left + width > screenWidth) {
        left = std::int64_t(screenWidth) - width;
    }
    if (top + height > screenHeight) {
        top = std::int64_t(screenHeight) - height;
    }
    return WindowRect{int(left), int(top), int(left + width), int(top + height)};
}

std::string FormatWindowPosition(const WindowPlacement& p)
{
    std::string text = "200";
    for (int item : {p.flags, p.showState, p.normal.left, p.normal.top, p.normal.right, p.normal.bottom}) {
        text += ',' + std::to_string(item);
    }
    return text;
}

std::optional<WindowRect> ReadWindowPosition(const SettingsStore& store, int width, int height, int screenWidth,
                                             int screenHeight)
{
    std::optional<std::string> stored = store.Read(kCommonSection, kWindowPositionValue);
    return RestoredWindowRect(stored.value_or(""), width, height, screenWidth, screenHeight);
}

bool WriteWindowPosition(SettingsStore& store, const WindowPlacement& placement)
{
    return store.Write(kCommonSection, kWindowPositionValue, FormatWindowPosition(placement));
}

} // namespace zp
