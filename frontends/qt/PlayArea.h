// The play area: shows the canvas with the keyboard cursor over it at the window's zoom, passes
// presses to the shell in the rules' own pixels and shows the hot zones' hints.
#pragma once

#include <QWidget>

#include <optional>

#include "shell/KeyboardPlay.h"
#include "shell/MainForm.h"

namespace zp {

class PlayArea : public QWidget {
    Q_OBJECT
public:
    PlayArea(MainForm& form, QWidget* parent);

    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }
    // Repaints the play-area pixels of `r` (rules' coordinates), at once or with the next paint.
    void ShowPart(const QRect& r, bool now);
    // The keyboard cursor moved, appeared or went: the old and the new place are shown again.
    void SetCursorMark(const std::optional<CursorMark>& mark);

signals:
    // A mouse press at play-area point (x, y), for the shell.
    void pressed(int x, int y, int button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPoint RulesPoint(QPointF p) const;

    MainForm& form_;
    int zoom_ = 1;
    std::optional<CursorMark> mark_;
    Bitmap composed_; // the canvas with the cursor drawn over it, once there was a cursor
};

} // namespace zp
