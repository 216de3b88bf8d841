// What the dialogs share: their fonts, the background texture and where they stand on screen.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace zp {

// The dialogs' own font, 11 pixels high, that their buttons use.
QFont DialogFont();
// The bold lettering of the dialogs' messages, `pixels` high.
QFont MessageFont(int pixels);

// The 320 x 200 texture that every dialog paints as its background.
const QImage& DialogBackground();

// The dialog's outer size. Before a framed dialog was first shown the platform does not know its
// frame yet; it gets the same frame as the main window then.
QSize OuterSize(const QWidget& dialog, const QWidget& mainWindow);

// A message dialog centred on the main window's outer rectangle (integer halves, towards zero).
QPoint MessageDialogPosition(const QRect& mainFrame, QSize dialog);

// The language dialog: centred across the main window, and vertically on its client area.
QPoint TongueDialogPosition(const QRect& mainFrame, int mainClientHeight, QSize dialogFrame);

} // namespace zp
