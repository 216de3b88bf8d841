// The daily results' chart, pixel for pixel: bars for the scores, hinted days as outlines, the par
// as a step line joined only between neighbouring days that both have one.
#include <gtest/gtest.h>

#include <string>

#include "shell/DailyChart.h"

namespace zp {
namespace {

TEST(DailyChart, BarsForScoresOutlinesForHintedDaysAndAStepLineForThePar)
{
    const CalendarDay day = ParseDay("2026-12-14").value();
    // The highest value (28) fills the 28 rows above the baseline: a value of 14 stands 14 high.
    const std::vector<DailyResult> results = {
        {day, 14, 28, false},
        {CalendarDay{day.number + 1}, 28, 14, true},
        {CalendarDay{day.number + 2}, 7, std::nullopt, false},
    };
    // The left 14 columns: three slots of four pixels after a margin of two; the rest is empty.
    const char* const expected[kDailyChartHeight] = {
        "..............",
        "..............",
        "..PPPPBBB.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        ".....PB.B.....",
        "..BBBPPPPP....",
        "..BBB.B.B.....",
        "..BBB.B.B.....",
        "..BBB.B.B.....",
        "..BBB.B.B.....",
        "..BBB.B.B.....",
        "..BBB.B.B.....",
        "..BBB.B.B.BBB.",
        "..BBB.B.B.BBB.",
        "..BBB.B.B.BBB.",
        "..BBB.B.B.BBB.",
        "..BBB.B.B.BBB.",
        "..BBB.B.B.BBB.",
        "..BBB.BBB.BBB.",
        "--------------",
        "..............",
    };
    const Bitmap chart = DrawDailyChart(results);
    ASSERT_EQ(chart.Width(), kDailyChartWidth);
    ASSERT_EQ(chart.Height(), kDailyChartHeight);
    for (int y = 0; y < chart.Height(); ++y) {
        std::string row;
        for (int x = 0; x < chart.Width(); ++x) {
            const Pixel p = chart.At(x, y);
            row += p == kChartBackground ? '.' : p == kChartBaseline ? '-' : p == kChartBar ? 'B' : p == kChartPar ? 'P' : '?';
        }
        const std::string rest(std::size_t(kDailyChartWidth - 14), expected[y][0]);
        EXPECT_EQ(row, expected[y] + rest) << "row " << y;
    }
    EXPECT_TRUE(DrawDailyChart({}).Empty());
}

} // namespace
} // namespace zp
