// The statistics of one game and level as a window shows them: rows of label and value in the
// player's language and a small chart of the last daily results, drawn by the shell.
#pragma once

#include <string>
#include <vector>

#include "core/Bitmap.h"

namespace zp {

struct StatisticsRow {
    std::string label;
    std::string value;
};

struct StatisticsView {
    std::string title;   // the window's title
    std::string heading; // the game and level, as the high-score table names them
    std::vector<StatisticsRow> rows;
    Bitmap chart;              // the last daily results beside the par line; empty when there are none
    std::string chartCaption;  // what the chart shows, also its name for screen readers
};

} // namespace zp
