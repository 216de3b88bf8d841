// zp_qt_floor: what Qt itself costs at the window's cadence, for the idle figures to stand
// beside. A 500 x 366 window and a 50 ms timer; with the argument "cell" every tick also
// repaints one 32 x 32 square, as KAVUL's idle animation does, otherwise a tick does nothing.
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class Canvas : public QWidget {
public:
    Canvas()
    {
        setWindowTitle("Qt floor");
        setFixedSize(500, 366);
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_.fill(Qt::darkBlue);
    }

    void NextFrame()
    {
        frame_ = (frame_ + 1) % 8;
        QPainter painter(&image_);
        painter.fillRect(kCell, QColor(32 * frame_, 96, 160));
        update(kCell);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), image_, event->rect());
    }

private:
    static constexpr QRect kCell{234, 167, 32, 32};
    QImage image_{500, 366, QImage::Format_RGB32};
    int frame_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool cell = argc > 1 && std::strcmp(argv[1], "cell") == 0;
    Canvas canvas;
    canvas.show();
    QTimer timer;
    timer.setInterval(50);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &canvas, [&] {
        if (cell) {
            canvas.NextFrame();
        }
    });
    timer.start();
    return app.exec();
}
