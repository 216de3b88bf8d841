// A statistics view as the headless driver prints it.
#pragma once

#include <string>

#include "shell/StatisticsView.h"

namespace zp {

// {"title": "...", "heading": "...", "rows": [["label", "value"], ...], "chart": {"width": W,
// "height": H, "caption": "..."}}; the chart null when it is empty.
std::string StatisticsJson(const StatisticsView& view);

} // namespace zp
