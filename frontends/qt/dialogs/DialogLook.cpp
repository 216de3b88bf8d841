// The dialogs' fonts, background and placement.
#include "frontends/qt/dialogs/DialogLook.h"

#include "frontends/qt/BitmapImage.h"
#include "shell/DialogPlacement.h"

namespace zp {

QFont DialogFont()
{
    QFont font;
    // Families are tried in the order listed; the first one installed is used.
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial"});
    font.setPixelSize(11);
    return font;
}

QFont MessageFont(int pixels)
{
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans"});
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

const QImage& DialogBackground()
{
    // A function-local static: the image is loaded on the first call and the same one is returned
    // to every dialog after that.
    static const QImage background = EmbeddedImage("dialog-background.bmp");
    return background;
}

QSize OuterSize(const QWidget& dialog, const QWidget& mainWindow)
{
    QSize outer = dialog.frameGeometry().size();
    bool framed = !(dialog.windowFlags() & Qt::FramelessWindowHint);
    // A frame the same size as the client area means the platform has no frame yet. For example, a
    // main window with an 816 x 639 frame around an 800 x 600 client adds 16 x 39.
    if (framed && outer == dialog.size()) {
        outer += mainWindow.frameGeometry().size() - mainWindow.size();
    }
    return outer;
}

namespace {

WindowRect Edges(const QRect& frame)
{
    // Right and bottom are exclusive: left 10 with width 100 gives 110, where QRect::right() would
    // give 109.
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

} // namespace

QPoint MessageDialogPosition(const QRect& mainFrame, QSize dialog)
{
    ScreenPoint at = CentredOnWindow(Edges(mainFrame), dialog.width(), dialog.height());
    return {at.x, at.y};
}

QPoint TongueDialogPosition(const QRect& mainFrame, int mainClientHeight, QSize dialogFrame)
{
    ScreenPoint at = TongueDialogPlace(Edges(mainFrame), mainClientHeight, dialogFrame.width(), dialogFrame.height());
    return {at.x, at.y};
}

} // namespace zp
