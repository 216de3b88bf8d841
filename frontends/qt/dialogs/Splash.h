// TSplash: the greeting picture at start-up, gone at a click or at its timer's first tick.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>

namespace zp {

class TSplash : public QDialog {
    Q_OBJECT
public:
    // The timer starts now, not when the splash is shown: the time the program takes to come up
    // counts towards the greeting's few seconds.
    explicit TSplash(QWidget* owner, int intervalMs = 3000);

    // Shows the splash modally in the middle of the screen until it closes.
    void Execute();
    bool TimerActive() const { return Timer1.isActive(); }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Click();

    QLabel* Image1 = nullptr;
    QTimer Timer1;
};

} // namespace zp
