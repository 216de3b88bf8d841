// The splash window: a borderless picture on top of everything.
#include "frontends/qt/dialogs/Splash.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "frontends/qt/BitmapImage.h"
#include "shell/MainForm.h"

namespace zp {

TSplash::TSplash(QWidget* owner, int intervalMs) : QDialog(owner)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(200, 150);
    // The greeting is a picture; a screen reader says whose it is.
    setAccessibleName(MainForm::kCaption);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 201, 151);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(EmbeddedImage("splash.bmp")));
    // A tick while the splash is hidden does nothing, so the timer stops once the splash has
    // been shown and closed: an idle program should not wake every three seconds.
    Timer1.setInterval(intervalMs);
    connect(&Timer1, &QTimer::timeout, this, &TSplash::Click);
    Timer1.start();
}

void TSplash::Execute()
{
    if (QScreen* screen = this->screen()) {
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    }
    exec();
    Timer1.stop();
}

void TSplash::Click()
{
    if (isVisible()) {
        accept();
    }
}

void TSplash::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Click();
    }
}

// Only a click or the timer end the greeting.
void TSplash::keyPressEvent(QKeyEvent* event) { event->accept(); }

} // namespace zp
