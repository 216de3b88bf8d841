// The score corner of the tool bar: bevel, black field, the "Score:" label, the six digits and
// the quickness bar, all drawn from the shell's bitmaps. Screen readers hear the score as text.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "core/ShellState.h"

namespace zp {

class ScoreDisplay : public QWidget {
public:
    // longPress runs when the display is held down for a while: the hint's other way in.
    ScoreDisplay(const ShellState& state, QWidget* parent, std::function<void()> longPress);
    void SetLabel(const QString& caption);
    void SetZoom(int zoom);
    // The digits or the bar were drawn again.
    void ScoreChanged(bool now);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Announce();

    const ShellState& state_;
    QString label_;
    QTimer held_;
    int zoom_ = 1;
    std::int32_t announced_ = 0;
};

} // namespace zp
