// The main window's position between runs, on the window's side: where Qt says the frame is,
// and putting it back there.
#pragma once

#include <QRect>
#include <QWidget>

#include <vector>

#include "core/SettingsStore.h"
#include "shell/WindowPosition.h"

namespace zp {

// The usable areas of all screens, the primary one first.
std::vector<WindowRect> ScreenAreas();

// Moves the window to its stored position (its size stays); a missing or malformed value leaves
// it where it is. Called before the window is first shown, so that the position is the outer
// frame's: the window manager puts its frame there rather than the inside of the window.
void RestoreWindowPosition(QWidget& window, const SettingsStore& store);

// Moves a shown window whose frame crosses the desktop's right or bottom edge, or whose title bar
// is out of reach, back onto a screen.
void KeepFrameOnScreen(QWidget& window);

// Stores the window's frame rectangle, `normalFrame`, and its show state. A store that cannot be
// written is not worth a message at this point: the window is already gone from the screen.
void SaveWindowPosition(const QWidget& window, const QRect& normalFrame, SettingsStore& store);

} // namespace zp
