// A statistics view as the headless window shows it: every text as given, the chart by its size
// and caption, and no chart when it is empty.
#include <gtest/gtest.h>

#include "headless/HeadlessFrontend.h"

namespace zp {
namespace {

TEST(StatisticsView, TheHeadlessWindowShowsItsTextsAndChartAsJson)
{
    StatisticsView view{"Statistik", "DROM\nStufe 2, 3 Farben", {{"Gespielt", "12"}, {"Ø \"Punkte\"", "1.420"}},
                        Bitmap(30, 10), "Die letzten 30 Tage"};
    HeadlessFrontend shown;
    shown.ShowStatistics(view);
    EXPECT_EQ(shown.dialogs, std::vector<std::string>{"TStatisticsDlg"});
    EXPECT_EQ(shown.statistics,
              R"({"title":"Statistik","heading":"DROM\nStufe 2, 3 Farben","rows":[["Gespielt","12"],)"
              R"(["Ø \"Punkte\"","1.420"]],"chart":{"width":30,"height":10,"caption":"Die letzten 30 Tage"}})");
    shown.ShowStatistics(StatisticsView{"Statistics", "KAVUL\nlevel 1", {}, {}, ""});
    EXPECT_EQ(shown.statistics, R"({"title":"Statistics","heading":"KAVUL\nlevel 1","rows":[],"chart":null})");
}

} // namespace
} // namespace zp
