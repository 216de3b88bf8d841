// The main window's stored position, the value "MainForm" of the common section: the format
// marker 200, the placement flags, the show state and the four edges of the normal rectangle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/SettingsStore.h"

namespace zp {

inline constexpr const char* kWindowPositionValue = "MainForm";

// Screen pixels; right and bottom lie just outside the window, so right - left is its width.
struct WindowRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const WindowRect&) const = default;
};

enum WindowShowState : int { ShowNormal = 1, ShowMinimised = 2, ShowMaximised = 3 };

struct WindowPlacement {
    int flags = 0;
    int showState = ShowNormal;
    WindowRect normal;
};

// Where a window of the given size goes for a stored value: at the stored left and top, pulled
// back so that it ends at the right and bottom screen edges rather than past them. None for a
// value that is not seven decimal integers starting with the marker 200.
std::optional<WindowRect> RestoredWindowRect(std::string_view stored, int width, int height, int screenWidth,
                                             int screenHeight);
std::string FormatWindowPosition(const WindowPlacement& placement);

std::optional<WindowRect> ReadWindowPosition(const SettingsStore& store, int width, int height, int screenWidth,
                                             int screenHeight);
bool WriteWindowPosition(SettingsStore& store, const WindowPlacement& placement);

} // namespace zp
