// The last daily results as a small picture: a bar for each day's score, the par as a step line
// across them. A hinted day's bar is drawn as an outline, so that it reads without its colour.
#pragma once

#include <vector>

#include "core/Bitmap.h"
#include "shell/Statistics.h"

namespace zp {

inline constexpr int kDailyChartWidth = 4 + 4 * int(kKeptDailyResults);
inline constexpr int kDailyChartHeight = 32;

inline constexpr Pixel kChartBackground = Rgb(28, 32, 44);
inline constexpr Pixel kChartBaseline = Rgb(110, 116, 130);
inline constexpr Pixel kChartBar = Rgb(86, 180, 233);   // sky blue
inline constexpr Pixel kChartPar = Rgb(230, 159, 0);    // orange

// One slot of four pixels a result, the oldest on the left; an empty picture for no results.
Bitmap DrawDailyChart(const std::vector<DailyResult>& results);

} // namespace zp
