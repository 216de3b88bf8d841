/*
 * Draws the last daily results into a fixed-size bitmap: a background, a baseline two rows above
 * the bottom, one bar per result scaled against the largest score or par, and the par as a step
 * line drawn over the bars. Only the newest kKeptDailyResults results are drawn, from slot 0 on
 * the left.
 */
#include "shell/DailyChart.h"

#include <algorithm>
#include <cstdlib>

namespace zp {
namespace {

constexpr int kMargin = 2;
constexpr int kSlot = 4; // three pixels of bar and one of gap
constexpr int kBaselineY = kDailyChartHeight - 2;
constexpr int kPlotHeight = kBaselineY - kMargin;

int SlotLeft(std::size_t i) { return kMargin + kSlot * int(i); }

} // namespace

Bitmap DrawDailyChart(const std::vector<DailyResult>& results)
{
    if (results.empty()) {
        return {};
    }
    Bitmap chart(kDailyChartWidth, kDailyChartHeight, kChartBackground);
    FillRect(chart, 0, kBaselineY, kDailyChartWidth, 1, kChartBaseline);
    // The scale's top is the largest score or par over all results, not only the drawn ones, and
    // at least 1, so the division below never meets zero.
    std::int64_t top = 1;
    for (const DailyResult& r : results) {
        top = std::max({top, std::int64_t(r.score), std::int64_t(r.par.value_or(0))});
    }
    // Rounds to the nearest pixel and clamps negatives to 0: with top 200 and kPlotHeight 28, a
    // score of 100 gives (2800 + 100) / 200 = 14.
    auto height = [&](std::int32_t value) { return int((std::int64_t(std::max(value, 0)) * kPlotHeight + top / 2) / top); };
    const std::size_t count = std::min(results.size(), kKeptDailyResults);
    const std::size_t first = results.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        const DailyResult& r = results[first + i];
        const int h = height(r.score);
        // A bar that rounds to no height is not drawn, so a very low score leaves its slot empty.
        if (h == 0) {
            continue;
        }
        if (r.hinted) {
            FrameRect(chart, SlotLeft(i), kBaselineY - h, SlotLeft(i) + kSlot - 1, kBaselineY, 1, kChartBar);
        } else {
            FillRect(chart, SlotLeft(i), kBaselineY - h, kSlot - 1, h, kChartBar);
        }
    }
    // The par over the bars: a step across each slot, joined to the next slot's where both are known.
    for (std::size_t i = 0; i < count; ++i) {
        const DailyResult& r = results[first + i];
        if (!r.par) {
            continue;
        }
        const int y = kBaselineY - height(*r.par);
        FillRect(chart, SlotLeft(i), y, kSlot, 1, kChartPar);
        if (i + 1 < count && results[first + i + 1].par) {
            const int next = kBaselineY - height(*results[first + i + 1].par);
            // The joiner runs down the slot's last column between both steps' rows, ends included,
            // and meets the next step, which starts one column to its right.
            FillRect(chart, SlotLeft(i) + kSlot - 1, std::min(y, next), 1, std::abs(next - y) + 1, kChartPar);
        }
    }
    return chart;
}

} // namespace zp
