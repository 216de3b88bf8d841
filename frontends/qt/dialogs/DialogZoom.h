// The dialogs at the main window's zoom: every control's place and size and every lettering grow by
// the whole factor, pictures pixel for pixel, check boxes included. In a window with a layout
// (message boxes, the help window) the lettering grows and the layout sizes the rest.
#pragma once

#include <QWidget>

namespace zp {

// Brings a dialog that is about to show to `zoom`, from the places, sizes and fonts its own set-up
// gave it at 1x; its middle stays where the set-up put it.
void ZoomDialog(QWidget& dialog, int zoom);

// The zoom the dialog, or the main window, is shown at.
int DialogZoom(const QWidget& dialog);
// The main window tells its zoom, for the windows that size themselves after it.
void SetWindowZoom(QWidget& window, int zoom);

} // namespace zp
