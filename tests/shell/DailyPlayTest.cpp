// Daily boards as a player meets them: today's board by the front end's clock, its first finish
// counted and the next a replay, a board given up, the result line, a par that comes late, and the
// statistics kept in the store for the next run.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "headless/LogReplay.h"
#include "shell/DailyBoardLog.h"
#include "shell/WorldBoardOutbox.h"
#include "shell/WorldBoardSettings.h"
#include "tests/support/HeldParSource.h"
#include "tests/support/ScriptedTransport.h"
#include "tests/support/ScriptRunner.h"
#include "texts/StatisticsTexts.h"
#include "texts/WorldBoardTexts.h"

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

// The world board as the windows use it: a daily board's result sent once the board has ended,
// under the name given in its high-score dialog, and its place shown with the day's best.
TEST(DailyPlay, AFinishedDailyBoardIsSentAndItsPlaceShownWithTheDaysBest)
{
    MemorySettingsStore store;
    testing::ScriptedTransport transport;
    transport.answers = {{201, R"({"rank":2,"of":3,"better_than":33})"},
                         {200, R"({"rows":[{"rank":1,"name":"Bo","score":1700},{"rank":2,"name":"Ana","score":581},)"
                               R"({"rank":3,"name":"Cy","score":9}],"of":3})"}};
    testing::ScriptRunner run(&store);
    run.Session().SetWorldBoardTransport(&transport);
    run.Run("answer highscore ok Ana\nanswer language english\nstart 5\ngame 1\ntoday 2026-12-14\n"
            "worldboard http://board.example\ndaily");
    run.Run(Sweep());
    ASSERT_EQ(run.State().State(), Solved);
    ASSERT_EQ(transport.asked.size(), 2u);
    EXPECT_NE(transport.asked[0].find(R"("name":"Ana")"), std::string::npos) << transport.asked[0];
    EXPECT_EQ(transport.asked[1], "GET http://board.example/v1/leaderboard/2026-12-14/DROM?top=10");
    EXPECT_EQ(run.Session().Frontend().worldBoardPlace,
              R"({"title":"World board","heading":"DROM daily 2026-12-14",)"
              R"("place":"You are 2nd of 3 today, better than 33 %.","headings":["Place","Name","Score"],)"
              R"("rows":[["1st","Bo","1,700",false],["2nd","Ana","581",true],["3rd","Cy","9",false]],"noRows":""})");
    EXPECT_TRUE(ReadWaitingResults(store).empty());
}

// A board played across a game switch shared the quickness clock with the other game: its log
// cannot be replayed, so the world board would refuse it. It is not sent, and the player is told.
TEST(DailyPlay, ADailyBoardPlayedAcrossAGameSwitchIsNotSentAndThePlayerIsToldWhy)
{
    MemorySettingsStore store;
    testing::ScriptedTransport transport;
    testing::ScriptRunner run(&store);
    run.Session().SetWorldBoardTransport(&transport);
    run.Run("answer highscore cancel\nanswer language english\nstart 5\ngame 1\ntoday 2026-12-14\n"
            "worldboard http://board.example\ndaily\npress 106 295\ngame 0\ngame 1");
    run.Run(Sweep());
    ASSERT_EQ(run.State().State(), Solved);
    EXPECT_TRUE(transport.asked.empty());
    EXPECT_TRUE(ReadWaitingResults(store).empty());
    EXPECT_EQ(run.Session().Frontend().errors, std::vector<std::string>{WorldBoardUncheckableText("DROM daily 2026-12-14", 0)});
}

// No network: told once, kept, and sent at the next start; a sending asked for while one is on
// its way follows it instead of sending the same result twice. The menu's dialog switches the
// world board on and off and refuses what is no address.
TEST(DailyPlay, AResultThatCannotBeSentWaitsForTheNextStartAndTheMenuSwitchesTheWorldBoard)
{
    MemorySettingsStore store;
    {
        testing::ScriptedTransport offline;
        testing::ScriptRunner run(&store);
        run.Session().SetWorldBoardTransport(&offline);
        run.Run("answer highscore cancel\nanswer language english\nstart 5\ngame 1\ntoday 2026-12-14\n"
                "answer worldboard ok ftp://board.example\nboards world-board");
        EXPECT_EQ(run.Session().Frontend().errors.back(), NotAWorldBoardAddressText("ftp://board.example", 0));
        run.Run("answer worldboard ok http://board.example/\nboards world-board\ndaily");
        EXPECT_EQ(ReadWorldBoardAddress(store), "http://board.example");
        run.Run(Sweep());
        run.Run("daily\n" + Sweep()); // a replay: nothing new is queued, the waiting one is tried again
        EXPECT_EQ(offline.asked.size(), 2u);
        EXPECT_EQ(std::count(run.Session().Frontend().errors.begin(), run.Session().Frontend().errors.end(),
                             WorldBoardLaterText(0)),
                  1);
        run.Run("close");
    }
    ASSERT_EQ(ReadWaitingResults(store).size(), 1u);
    testing::ScriptedTransport slow;
    slow.held = true;
    slow.answers = {{201, R"({"rank":1,"of":1,"better_than":0})"}, {503, ""}};
    testing::ScriptRunner next(&store);
    next.Session().SetWorldBoardTransport(&slow);
    next.Run("answer language english\nanswer worldboard ok http://board.example\nstart 6\nboards world-board");
    slow.Release();
    ASSERT_EQ(slow.asked.size(), 2u) << "one post, then the day's best";
    EXPECT_EQ(slow.asked[1].rfind("GET ", 0), 0u);
    EXPECT_NE(next.Session().Frontend().worldBoardPlace.find(R"("noRows":"The day's best could not be read.")"),
              std::string::npos);
    EXPECT_TRUE(ReadWaitingResults(store).empty());
    next.Run("answer worldboard ok\nboards world-board");
    EXPECT_EQ(ReadWorldBoardAddress(store), "");
}

} // namespace
} // namespace zp
