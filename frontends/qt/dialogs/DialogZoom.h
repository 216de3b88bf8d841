// The dialogs at the main window's zoom: every control's place and size and every lettering grow by
// the whole factor, pictures pixel for pixel. Only dialogs that place their controls by hand take
// part; those with a layout (message boxes, the help window) size themselves.
#pragma once

#include <QWidget>

namespace zp {

// Brings a dialog that is about to show to `zoom`, from the places, sizes and fonts its own set-up
// gave it at 1x; its middle stays where the set-up put it.
void ZoomDialog(QWidget& dialog, int zoom);

// The zoom the dialog is shown at, for its own painting.
int DialogZoom(const QWidget& dialog);

} // namespace zp
