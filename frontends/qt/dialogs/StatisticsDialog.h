// The statistics of a game and level: the heading, the rows of label and value, the chart of the
// last daily results with its caption, and OK. Made afresh for each showing, at the window's zoom.
#pragma once

#include <QWidget>

#include "shell/StatisticsView.h"

namespace zp {

// Shows the view modally over the main window until OK, Enter or Escape.
void RunStatisticsDialog(QWidget* mainWindow, const StatisticsView& view);

} // namespace zp
