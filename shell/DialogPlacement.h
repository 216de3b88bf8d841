// Where the dialogs open over the main window, in screen pixels of outer frames. Divisions
// truncate toward zero, so a window partly off the screen still centres its dialogs exactly.
#pragma once

#include "shell/WindowPosition.h"

namespace zp {

struct ScreenPoint {
    int x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The message, high-score and about dialogs: centred on the main window's outer rectangle.
constexpr ScreenPoint CentredOnWindow(const WindowRect& main, int width, int height)
{
    return {main.left + (main.right - main.left - width) / 2, main.top + (main.bottom - main.top - height) / 2};
}

// The language dialog: centred across the main window, and vertically on its client area.
constexpr ScreenPoint TongueDialogPlace(const WindowRect& main, int mainClientHeight, int width, int height)
{
    return {main.left + (main.right - main.left - width) / 2, main.bottom - (mainClientHeight + height) / 2};
}

} // namespace zp
