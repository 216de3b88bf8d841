// The score corner of the tool bar: bevel, black field, the "Score:" label, the six digits and
// the quickness bar, all drawn from the shell's bitmaps. Screen readers hear the score as text.
#pragma once

#include <QString>
#include <QWidget>

#include "core/ShellState.h"

namespace zp {

class ScoreDisplay : public QWidget {
public:
    ScoreDisplay(const ShellState& state, QWidget* parent);
    void SetLabel(const QString& caption);
    void SetZoom(int zoom);
    // The digits or the bar were drawn again.
    void ScoreChanged(bool now);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Announce();

    const ShellState& state_;
    QString label_;
    int zoom_ = 1;
    std::int32_t announced_ = 0;
};

} // namespace zp
