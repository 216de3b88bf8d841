// The statistics of one game and level as a window shows them: rows of label and value in the
// player's language and a small chart of the last daily results, drawn by the shell.
#pragma once

#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "core/ShellState.h"
#include "shell/Statistics.h"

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

// The statistics of game `mode` at `difficulty` as they stand on `today`, in the player's language.
StatisticsView MakeStatisticsView(const LevelStatistics& statistics, std::uint8_t mode, const Difficulty& difficulty,
                                  CalendarDay today, std::int32_t language);

} // namespace zp
