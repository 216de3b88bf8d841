// The views of the statistics window and of a world board place, as the headless driver prints them.
#pragma once

#include <string>

#include "shell/StatisticsView.h"
#include "shell/WorldBoardPlace.h"

namespace zp {

// {"title": "...", "heading": "...", "rows": [["label", "value"], ...], "chart": {"width": W,
// "height": H, "caption": "..."}}; the chart null when it is empty.
std::string StatisticsJson(const StatisticsView& view);

// {"title", "heading", "place", "headings": [3 texts], "rows": [[rank, name, score, yours], ...],
// "noRows"}.
std::string WorldBoardPlaceJson(const WorldBoardPlaceView& view);

} // namespace zp
