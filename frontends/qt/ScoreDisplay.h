// The score corner of the tool bar: bevel, black field, the "Score:" label, the six digits and
// the quickness bar, all drawn from the shell's bitmaps.
#pragma once

#include <QString>
#include <QWidget>

#include "core/ShellState.h"

namespace zp {

class ScoreDisplay : public QWidget {
public:
    ScoreDisplay(const ShellState& state, QWidget* parent);
    void SetLabel(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ShellState& state_;
    QString label_;
};

} // namespace zp
