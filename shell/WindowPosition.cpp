// Reading and writing the window position value, and placing windows on the screens.
#include "shell/WindowPosition.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "shell/Settings.h"

namespace zp {
namespace {

// Wider than any window manager's borders and title bar together.
constexpr int kMaxFrameExtra = 100;

// Gives the length shared by the half-open spans [a0, a1) and [b0, b1), or 0 when they are apart
// or only touch. For example, [0, 10) and [5, 20) share 5.
int Overlap(int a0, int a1, int b0, int b1) { return std::max(0, std::min(a1, b1) - std::max(a0, b0)); }

// The title bar can be grabbed: its strip lies on the screen over its full height and over
// enough of its width.
bool TitleReachable(const WindowRect& frame, const WindowRect& screen)
{
    // A window narrower than the grip needs only its full width on the screen, so a 40-pixel
    // window needs 40 rather than 64.
    int grip = std::min(kTitleGripWidth, frame.Width());
    return frame.top >= screen.top && frame.top + kTitleGripHeight <= screen.bottom &&
           Overlap(frame.left, frame.right, screen.left, screen.right) >= grip;
}

// The screen that holds most of the frame; where none holds any of it, the closest one.
const WindowRect& NearestScreen(const WindowRect& frame, const std::vector<WindowRect>& screens)
{
    // screens must not be empty. Starting bestArea at -1 makes the first screen the choice until
    // another beats it.
    const WindowRect* best = &screens.front();
    std::int64_t bestArea = -1;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const WindowRect& s : screens) {
        std::int64_t area = std::int64_t(Overlap(frame.left, frame.right, s.left, s.right)) *
                            Overlap(frame.top, frame.bottom, s.top, s.bottom);
        std::int64_t dx = std::max({0, s.left - frame.right, frame.left - s.right});
        std::int64_t dy = std::max({0, s.top - frame.bottom, frame.top - s.bottom});
        std::int64_t distance = dx * dx + dy * dy;
        // A larger overlap always wins. Distance, the squared gap between the rectangles, decides
        // only while no screen overlaps the frame, and on a tie the earlier screen stays.
        if (area > bestArea || (area == 0 && bestArea == 0 && distance < bestDistance)) {
            best = &s;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return *best;
}

// The start of a span of `length` moved inside [low, high); at low where it is longer.
int Inside(int start, int length, int low, int high) { return std::max(low, std::min(start, high - length)); }

} // namespace

std::optional<WindowPlacement> ParseWindowPosition(std::string_view stored)
{
    std::vector<std::int32_t> items;
    // Without the marker "200" as the first item, the value is rejected before any item is parsed.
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
    // Requires exactly seven items, the marker and six values. For example,
    // "200,0,1,10,20,810,620" gives flags 0, show state 1 and a normal rectangle of 10, 20, 810,
    // 620; the marker itself is dropped.
    if (!marker || items.size() != 7) {
        return std::nullopt;
    }
    return WindowPlacement{items[1], items[2], {items[3], items[4], items[5], items[6]}};
}

WindowRect PlaceOnScreens(int left, int top, int width, int height, const std::vector<WindowRect>& screens)
{
    // screens must not be empty. The desktop's right and bottom are the largest edges of any
    // screen.
    int desktopRight = screens.front().right;
    int desktopBottom = screens.front().bottom;
    for (const WindowRect& s : screens) {
        desktopRight = std::max(desktopRight, s.right);
        desktopBottom = std::max(desktopBottom, s.bottom);
    }
    // 64-bit: a stored corner may lie anywhere in the 32-bit range.
    std::int64_t l = std::min<std::int64_t>(left, std::int64_t(desktopRight) - width);
    std::int64_t t = std::min<std::int64_t>(top, std::int64_t(desktopBottom) - height);
    // A corner is raised no lower than half of int's minimum, so that adding the window's size
    // below stays within int.
    l = std::max<std::int64_t>(l, std::numeric_limits<int>::min() / 2);
    t = std::max<std::int64_t>(t, std::numeric_limits<int>::min() / 2);
    WindowRect frame{int(l), int(t), int(l + width), int(t + height)};
    // For example, left 1900 and width 400 on a desktop ending at 1920 give 1520 above. If any
    // screen can then reach the title bar, the frame stays exactly there, on whichever screen that
    // is.
    for (const WindowRect& s : screens) {
        if (TitleReachable(frame, s)) {
            return frame;
        }
    }
    // Otherwise the frame moves inside the nearest screen. On a screen spanning 0 to 1920, a left
    // edge of -500 with width 400 becomes max(0, min(-500, 1520)) = 0, and a frame wider than the
    // screen starts at the screen's left edge.
    const WindowRect& screen = NearestScreen(frame, screens);
    frame.left = Inside(frame.left, width, screen.left, screen.right);
    frame.top = Inside(frame.top, height, screen.top, screen.bottom);
    return {frame.left, frame.top, frame.left + width, frame.top + height};
}

std::optional<WindowRect> RestoredWindowRect(std::string_view stored, int width, int height,
                                             const std::vector<WindowRect>& screens)
{
    std::optional<WindowPlacement> placement = ParseWindowPosition(stored);
    // No screens gives none, which also keeps PlaceOnScreens from reading the front of an empty
    // list.
    if (!placement || screens.empty()) {
        return std::nullopt;
    }
    // Flags and show state are not used: the window comes back in its normal state.
    const WindowRect& normal = placement->normal;
    // With an own width of 800, a stored 816 is kept, while 950 or 790 falls back to 800. The
    // sizes are computed in 64 bits so that extreme stored edges cannot overflow.
    auto frameSize = [](std::int64_t stored, int own) {
        return stored >= own && stored <= own + kMaxFrameExtra ? int(stored) : own;
    };
    int w = frameSize(std::int64_t(normal.right) - normal.left, width);
    int h = frameSize(std::int64_t(normal.bottom) - normal.top, height);
    return PlaceOnScreens(normal.left, normal.top, w, h, screens);
}

std::optional<WindowRect> RestoredWindowRect(std::string_view stored, int width, int height, int screenWidth,
                                             int screenHeight)
{
    return RestoredWindowRect(stored, width, height, {WindowRect{0, 0, screenWidth, screenHeight}});
}

std::string FormatWindowPosition(const WindowPlacement& p)
{
    // Writes the marker first and then the six values in the order that ParseWindowPosition reads
    // them.
    std::string text = "200";
    for (int item : {p.flags, p.showState, p.normal.left, p.normal.top, p.normal.right, p.normal.bottom}) {
        text += ',' + std::to_string(item);
    }
    return text;
}

std::optional<WindowRect> ReadWindowPosition(const SettingsStore& store, int width, int height,
                                             const std::vector<WindowRect>& screens)
{
    std::optional<std::string> stored = store.Read(kCommonSection, kWindowPositionValue);
    // An absent value becomes empty text, which fails the marker check and so gives none.
    return RestoredWindowRect(stored.value_or(""), width, height, screens);
}

std::optional<WindowRect> ReadWindowPosition(const SettingsStore& store, int width, int height, int screenWidth,
                                             int screenHeight)
{
    return ReadWindowPosition(store, width, height, {WindowRect{0, 0, screenWidth, screenHeight}});
}

bool WriteWindowPosition(SettingsStore& store, const WindowPlacement& placement)
{
    return store.Write(kCommonSection, kWindowPositionValue, FormatWindowPosition(placement));
}

// Example with main at 100 to 900 on a room spanning 0 to 1920: a width of 600 fits to the right
// at 900. A width of 1100 fits neither side, so it narrows to the right's 1020 and starts at 900.
// With a minWidth of 1200, the window is pulled back to start at 720 and overlaps the main window.
WindowRect BesideWindow(const WindowRect& main, int width, int height, const WindowRect& room, int minWidth)
{
    int rightRoom = room.right - main.right;
    int leftRoom = main.left - room.left;
    int left;
    if (width <= rightRoom) {
        left = main.right;
    } else if (width <= leftRoom) {
        left = main.left - width;
    } else {
        bool right = rightRoom >= leftRoom;
        width = std::min(std::max(right ? rightRoom : leftRoom, minWidth), room.Width());
        left = Inside(right ? main.right : main.left - width, width, room.left, room.right);
    }
    // A window taller than the room is cut to the room's height before its top is pulled inside.
    height = std::min(height, room.Height());
    int top = Inside(main.top, height, room.top, room.bottom);
    return {left, top, left + width, top + height};
}

} // namespace zp
