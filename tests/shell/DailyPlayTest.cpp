// Daily boards as a player meets them: today's board by the front end's clock, its first finish
// counted and the next a replay, a board given up, the result line, a par that comes late, and the
// statistics kept in the store for the next run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "headless/LogReplay.h"
#include "shell/DailyBoardLog.h"
#include "tests/support/HeldParSource.h"
#include "tests/support/ScriptRunner.h"
#include "texts/StatisticsTexts.h"

namespace zp {
namespace {

// A DROM board played to its end (the daily boards below are solved so): every cell pressed from
// the bottom up, over and over.
std::vector<std::pair<int, int>> SweepPresses()
{
    std::vector<std::pair<int, int>> presses;
    for (int sweep = 0; sweep < 12; ++sweep) {
        for (int r = 8; r >= 0; --r) {
            for (int c = 0; c < 8; ++c) {
                presses.emplace_back(106 + 32 * c, 39 + 32 * r);
            }
        }
    }
    return presses;
}

std::string Sweep()
{
    std::string script;
    for (auto [x, y] : SweepPresses()) {
        script += "press " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }
    return script;
}

CalendarDay Day(const char* text) { return ParseDay(text).value(); }

TEST(DailyPlay, TheFirstFinishCountsTheNextIsAReplayAndTheResultLineNamesTheBoard)
{
    MemorySettingsStore store;
    std::int32_t par = 0;
    {
        testing::ScriptRunner run(&store);
        run.Run("answer highscore cancel\nanswer language english\nstart 5\ngame 1\ncolours left\ntoday 2026-12-14\n"
                "press 106 39\n");
        run.Run("daily"); // today's, at a new player's level: the board in play is given up
        EXPECT_EQ(run.Form().DailyOnBoard(), Day("2026-12-14"));
        EXPECT_EQ(run.Form().CurrentBoardCode(), "DROM-23-075K-DK3A");
        EXPECT_FALSE(run.Form().DailyReplay());
        run.Run(Sweep());
        ASSERT_EQ(run.State().State(), Solved);
        par = run.Form().WaitPar().value();
        EXPECT_EQ(run.Form().ResultLine(), "Zinky Plok · DROM daily 2026-12-14 · 581 (par " + GroupedNumber(par, 0) +
                                               ") · DROM-23-075K-DK3A");

        run.Run("daily 2026-12-14");
        EXPECT_TRUE(run.Form().DailyReplay()) << "told while it is played";
        EXPECT_EQ(run.Form().ResultLine(), "Zinky Plok · DROM daily 2026-12-14 · 0 · DROM-23-075K-DK3A")
            << "no par before the board has ended";
        run.Run(Sweep());
        run.Run("mix");
        EXPECT_EQ(run.Form().DailyOnBoard(), std::nullopt);
        run.Run("answer language german\ntongue");
        EXPECT_EQ(run.Form().ResultLine(), "Zinky Plok · DROM Stufe 2, 3 Farben · 0 · " + run.Form().CurrentBoardCode());
        run.Run("close");
    }
    testing::ScriptRunner next(&store);
    next.Run("start 6\ntoday 2026-12-15");
    const auto levels = next.Form().StoredStatistics();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].first, "DROM-24") << "the board given up, at the level it was played";
    EXPECT_EQ(levels[1].second.played, 1);
    EXPECT_EQ(levels[1].second.finished, 0);
    const LevelStatistics& daily = levels[0].second;
    EXPECT_EQ(levels[0].first, "DROM-23");
    EXPECT_EQ(daily.played, 2);
    EXPECT_EQ(daily.finished, 2);
    EXPECT_EQ(daily.daily, (std::vector<DailyResult>{{Day("2026-12-14"), 581, par, false}}));
    // The first finish's move log is kept with its result; replayed from its code it scores the same.
    const std::optional<DailyBoardLog> kept = ReadDailyBoardLog(store, "DROM-23");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->day, Day("2026-12-14"));
    EXPECT_EQ(kept->code, "DROM-23-075K-DK3A");
    EXPECT_EQ(kept->score, 581);
    const ReplayOutcome replayed = ReplayLog(ZP_PROGRAM_DIR, kept->code, kept->log); // as a world board checks it
    EXPECT_EQ(replayed.refusal, ReplayRefusal::None) << replayed.reason;
    EXPECT_EQ(replayed.score, 581);
    EXPECT_TRUE(replayed.ended);
    EXPECT_FALSE(replayed.hinted);
    EXPECT_EQ(daily.StreakOn(next.Form().Today()), 1);
    EXPECT_EQ(next.Form().SecondsToNextDaily(), 86400);
    // The window's view: the game and level the player left, the daily level.
    const StatisticsView view = next.Form().Statistics();
    EXPECT_EQ(view.rows.at(0).value, "2");
    EXPECT_FALSE(view.chart.Empty());
}

// What the Boards menu reaches: today's daily board named on the strip, its result copied, the
// statistics shown, the par line watched and stopped, and the strip telling a replay.
TEST(DailyPlay, TheBoardsMenuReachesTheDailyBoardItsResultTheStatisticsAndTheParLine)
{
    testing::ScriptRunner run;
    run.Run("answer highscore cancel\nanswer language english\nstart 5\ngame 1\ntoday 2026-12-14\nboards daily");
    const HeadlessFrontend& frontend = run.Session().Frontend();
    EXPECT_EQ(frontend.boardLine.game, "DROM daily 2026-12-14");
    EXPECT_EQ(frontend.boardLine.code, "DROM-23-075K-DK3A");
    run.Run(Sweep());
    ASSERT_EQ(run.State().State(), Solved);
    run.Form().WaitPar();
    run.Run("boards copy-result\nboards statistics");
    EXPECT_EQ(frontend.clipboard, run.Form().ResultLine());
    EXPECT_NE(frontend.statistics.find("DROM"), std::string::npos) << frontend.statistics;
    run.Run("boards watch");
    EXPECT_TRUE(run.Form().Watching());
    run.Run("tick 40\nboards watch");
    EXPECT_FALSE(run.Form().Watching());
    EXPECT_EQ(run.State().State(), Solved) << "the end as it was";
    run.Run("boards daily");
    EXPECT_EQ(frontend.boardLine.game, "DROM daily 2026-12-14 · replay");
}

// The par comes only after the next board of the game was dealt: it still counts for the ended one.
TEST(DailyPlay, AParWorkedOutAfterTheEndIsRecordedOnceItComesWithoutTheWindowWaiting)
{
    MemorySettingsStore store;
    HeadlessFrontend frontend;
    frontend.answers.highscoreOk = false;
    frontend.unixTime = Day("2026-12-14").number * 86400 + 3600;
    auto pars = std::make_unique<testing::HeldParSource>();
    testing::HeldParSource& held = *pars;
    MainForm form(frontend, store, ZP_PROGRAM_DIR, std::move(pars));
    ASSERT_TRUE(form.FormCreate());
    form.SelectGame(ModeDrom);
    ASSERT_TRUE(form.PlayDaily());
    for (auto [x, y] : SweepPresses()) {
        form.PlayAreaPress(x, y, LeftButton);
    }
    ASSERT_EQ(form.State().State(), Solved);
    EXPECT_EQ(ReadLevelStatistics(store, "DROM-23").daily.at(0).par, std::nullopt);

    form.TimerTimer();
    EXPECT_EQ(ReadLevelStatistics(store, "DROM-23").daily.at(0).par, std::nullopt);
    const std::int32_t par = held.Line(ModeDrom)->par; // worked out now
    const std::int32_t score = form.State().CurrentScore();
    form.MixBtnMouseDown(LeftButton);
    ASSERT_NE(form.State().State(), Solved) << "the next board";
    held.held = false;
    form.TimerTimer();
    const LevelStatistics s = ReadLevelStatistics(store, "DROM-23");
    EXPECT_EQ(s.daily.at(0).par, par);
    EXPECT_EQ(s.atPar, score >= par ? 1 : 0);
    EXPECT_EQ(form.SecondsToNextDaily(), 86400 - 3600);
}

} // namespace
} // namespace zp
