// The move log: a board's log, run after its code, gives the same board, score and end in every
// game, ticks, Oops, KAVUL's keys and a hint included; ticks fold, and the log stays bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "shell/MoveLog.h"
#include "tests/support/PlayedBoard.h"

namespace zp {
namespace {

using testing::BoardEnded;
using testing::BoardFingerprint;
using testing::ScriptRunner;

std::string Lines(const std::vector<std::string>& log)
{
    std::string text;
    for (const std::string& line : log) {
        text += line + "\n";
    }
    return text;
}

TEST(MoveLog, ALogRunAfterItsCodeGivesTheSameBoardScoreAndEndInEveryGame)
{
    const bool hinted[kGameCount] = {false, false, false, true};
    for (std::uint8_t mode = 0; mode < kGameCount; ++mode) {
        SCOPED_TRACE(int(mode));
        ScriptRunner player;
        // Dealt between two half-second steps.
        player.Run("answer highscore cancel\nstart 5\ntick 3\n" + testing::SmallestBoard(mode));
        const std::string code = player.Form().CurrentBoardCode();
        if (hinted[mode]) {
            player.Run("tick 2\nhint");
        }
        testing::PlayToEndBesideTwin(player, {4, 13, 0, 27, 9, 2}, 1);
        ASSERT_TRUE(BoardEnded(player));
        std::vector<std::string> log = player.Form().CurrentMoveLog();

        const FinishedBoard* finished = player.Form().LastFinishedBoard(mode);
        ASSERT_NE(finished, nullptr);
        EXPECT_EQ(finished->code, code);
        EXPECT_EQ(finished->score, player.State().CurrentScore());
        EXPECT_EQ(finished->endState, player.State().State());
        EXPECT_EQ(finished->hinted, hinted[mode]);
        EXPECT_EQ(finished->log, log);
        EXPECT_EQ(std::count(log.begin(), log.end(), "oops"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "hint"), hinted[mode] ? 1 : 0);

        // Another run, whose clock stands elsewhere and whose last board ended with the bar empty.
        ScriptRunner replay;
        replay.Run("answer highscore cancel\nstart 9\ntick 7\ngame " + std::to_string((mode + 1) % kGameCount));
        replay.State().TimeFactor = 0.0f;
        replay.Run("play " + code + "\n" + Lines(log));
        EXPECT_EQ(BoardFingerprint(replay), BoardFingerprint(player));
        EXPECT_EQ(replay.State().CurrentScore(), player.State().CurrentScore());
        EXPECT_EQ(replay.State().State(), player.State().State());
        EXPECT_EQ(replay.Form().Hinted(), hinted[mode]);
        if (mode != ModeKavul) {
            // The quickness the ticks took off shows in the score.
            std::vector<std::string> untimed;
            std::copy_if(log.begin(), log.end(), std::back_inserter(untimed),
                         [](const std::string& line) { return !line.starts_with("tick"); });
            ScriptRunner quick;
            quick.Run("answer highscore cancel\nstart 9\nplay " + code + "\n" + Lines(untimed));
            EXPECT_EQ(BoardFingerprint(quick), BoardFingerprint(player));
            EXPECT_GT(quick.State().CurrentScore(), player.State().CurrentScore());
        }
        // Its own log is the same after QUARN's opening, which notes its own palette's choice.
        std::vector<std::string> again = replay.Form().CurrentMoveLog();
        ASSERT_GE(again.size(), log.size());
        EXPECT_TRUE(std::equal(log.begin(), log.end(), again.end() - std::ptrdiff_t(log.size())));
    }
}

TEST(MoveLog, QuarnsLogOpensWithThePalettesChoiceThatOutlivesTheDeal)
{
    ScriptRunner twin;
    twin.Run("start 5\ngame 2\n");
    const std::string code = twin.Form().CurrentBoardCode();
    std::optional<HintMove> move = twin.Form().WaitHint();
    ASSERT_TRUE(move && move->press && move->then);
    auto press = [](const PlayAreaPoint& p) { return "press " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; };
    // The player chose the move's type before the deal and presses only the board; the replaying
    // run had chosen another.
    ScriptRunner player;
    player.Run("start 5\ngame 2\n" + press(*move->press) + "play " + code + "\n" + press(*move->then));
    PlayAreaPoint other = move->press->x == 385 ? PlayAreaPoint{435, 44} : PlayAreaPoint{385, 44};
    ScriptRunner replay;
    replay.Run("start 5\ngame 2\n" + press(other) + "play " + code + "\n" + Lines(player.Form().CurrentMoveLog()));
    EXPECT_NE(BoardFingerprint(player), BoardFingerprint(twin)) << "the press made the move";
    EXPECT_EQ(BoardFingerprint(replay), BoardFingerprint(player));
    EXPECT_EQ(replay.State().CurrentScore(), player.State().CurrentScore());
}

TEST(MoveLog, TicksFoldBetweenEntriesAndTheLogStopsAtItsBound)
{
    MoveLog log;
    log.Ticks(2);
    log.Ticks(0);
    log.Ticks(3);
    log.Press(10, 20);
    log.Key(37);
    log.Ticks(1);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"tick 5", "press 10 20", "key 37", "tick 1"}));

    log.Clear();
    for (std::size_t i = 0; i < MoveLog::kMaxEntries; ++i) {
        log.Ticks(1);
        log.Oops();
    }
    log.Ticks(40);
    std::vector<std::string> lines = log.Lines();
    EXPECT_TRUE(log.CutOff());
    ASSERT_EQ(lines.size(), MoveLog::kMaxEntries + 1);
    EXPECT_EQ(lines.front(), "tick 1");
    EXPECT_EQ(lines[MoveLog::kMaxEntries - 1], "oops");
    EXPECT_EQ(lines.back(), MoveLog::kCutOffNote);
}

TEST(MoveLog, TheWindowsSleptTicksCountAndEachDealStartsAFreshLog)
{
    ScriptRunner run;
    run.Run("start 5\nmusic off\ngame 1\n");
    ASSERT_TRUE(run.Form().TickOnlyCounts());
    run.Form().PassCountingTicks(250);
    run.Form().TimerTimer();
    run.Run("press 10 300\ntick 2\nkey 37\nhighscores\n");
    // A key outside KAVUL and the table's button change nothing on the board.
    EXPECT_EQ(run.Form().CurrentMoveLog(), (std::vector<std::string>{"tick 251", "press 10 300", "tick 2"}));

    run.Run("game 0\ngame 1\n");
    EXPECT_EQ(run.Form().CurrentMoveLog().back(), MoveLog::kGameSwitchNote);
    run.Run("mix\n");
    EXPECT_TRUE(run.Form().CurrentMoveLog().empty());
}

} // namespace
} // namespace zp
