// The main window's stored position, the value "MainForm" of the common section: the format
// marker 200, the placement flags, the show state and the four edges of the normal rectangle of
// the outer frame. Also where the program's other windows go beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SettingsStore.h"

namespace zp {

inline constexpr const char* kWindowPositionValue = "MainForm";

// Screen pixels; right and bottom lie just outside the window, so right - left is its width.
struct WindowRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const WindowRect&) const = default;
};

enum WindowShowState : int { ShowNormal = 1, ShowMinimised = 2, ShowMaximised = 3 };

struct WindowPlacement {
    int flags = 0;
    int showState = ShowNormal;
    WindowRect normal;
};

// The strip along a window's top edge that must lie on some screen for the player to reach the
// title bar with the mouse: the full title height and at least this much of its width.
inline constexpr int kTitleGripHeight = 24;
inline constexpr int kTitleGripWidth = 64;

// The stored placement; none for a value that is not seven decimal integers starting with 200.
std::optional<WindowPlacement> ParseWindowPosition(std::string_view stored);

// Where a frame of width x height goes for the stored left and top, on screens (their usable
// areas, at least one): pulled back so that it ends at the right and bottom edges of the desktop
// rather than past them, and, where its title bar would then be out of reach on every screen,
// pulled inside the screen nearest to it. A frame on a screen left of or above the first one
// keeps its negative position.
WindowRect PlaceOnScreens(int left, int top, int width, int height, const std::vector<WindowRect>& screens);

// The frame for a stored value: the stored corner placed on the screens. The frame's size is the
// one stored (the frame the window manager drew last time) when it can be the window's, that is
// at least width x height and not more than a frame's borders larger; else width x height.
std::optional<WindowRect> RestoredWindowRect(std::string_view stored, int width, int height,
                                             const std::vector<WindowRect>& screens);
// The same on one screen of screenWidth x screenHeight at (0, 0).
std::optional<WindowRect> RestoredWindowRect(std::string_view stored, int width, int height, int screenWidth,
                                             int screenHeight);
std::string FormatWindowPosition(const WindowPlacement& placement);

std::optional<WindowRect> ReadWindowPosition(const SettingsStore& store, int width, int height,
                                             const std::vector<WindowRect>& screens);
std::optional<WindowRect> ReadWindowPosition(const SettingsStore& store, int width, int height, int screenWidth,
                                             int screenHeight);
bool WriteWindowPosition(SettingsStore& store, const WindowPlacement& placement);

// Where a window of width x height (outer) goes beside the main window's frame on its screen
// `room`: right of it where it fits, else left of it; where neither fits, on the side with more
// room, narrowed to that room but to no less than minWidth, and pulled inside the screen. Its
// top is the main window's, pulled inside the screen; a window taller than the screen is cut to it.
WindowRect BesideWindow(const WindowRect& main, int width, int height, const WindowRect& room, int minWidth);

} // namespace zp
