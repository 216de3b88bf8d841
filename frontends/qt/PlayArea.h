// The play area: shows the canvas, passes presses to the shell and shows the hot zones' hints.
#pragma once

#include <QWidget>

#include "shell/MainForm.h"

namespace zp {

class PlayArea : public QWidget {
    Q_OBJECT
public:
    PlayArea(MainForm& form, QWidget* parent);

signals:
    // A mouse press at play-area point (x, y), for the shell.
    void pressed(int x, int y, int button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    MainForm& form_;
};

} // namespace zp
