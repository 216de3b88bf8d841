// The main window's position between runs, on the window's side: where Qt says the frame is,
// and putting it back there.
#pragma once

#include <QWidget>

#include "core/SettingsStore.h"

namespace zp {

// Moves the window to its stored position (its size stays); a missing or malformed value
// leaves it where it is.
void RestoreWindowPosition(QWidget& window, const SettingsStore& store);

// Stores the window's frame rectangle and show state. A store that cannot be written is not
// worth a message at this point: the window is already gone from the screen.
void SaveWindowPosition(const QWidget& window, SettingsStore& store);

} // namespace zp
