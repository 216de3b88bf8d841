// The dialogs' fonts, background and placement.
#include "frontends/qt/dialogs/DialogLook.h"

#include "frontends/qt/BitmapImage.h"

namespace zp {

QFont DialogFont()
{
    QFont font;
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
    static const QImage background = EmbeddedImage("dialog-background.bmp");
    return background;
}

QSize OuterSize(const QWidget& dialog, const QWidget& mainWindow)
{
    QSize outer = dialog.frameGeometry().size();
    bool framed = !(dialog.windowFlags() & Qt::FramelessWindowHint);
    if (framed && outer == dialog.size()) {
        outer += mainWindow.frameGeometry().size() - mainWindow.size();
    }
    return outer;
}

QPoint MessageDialogPosition(const QRect& mainFrame, QSize dialog)
{
    return {mainFrame.left() + (mainFrame.width() - dialog.width()) / 2,
            mainFrame.top() + (mainFrame.height() - dialog.height()) / 2};
}

QPoint TongueDialogPosition(const QRect& mainFrame, int mainClientHeight, QSize dialogFrame)
{
    return {mainFrame.left() + (mainFrame.width() - dialogFrame.width()) / 2,
            mainFrame.top() + mainFrame.height() - (mainClientHeight + dialogFrame.height()) / 2};
}

} // namespace zp
