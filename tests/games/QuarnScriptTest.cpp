// QUARN through the headless shell: the bonus read from the shell's half-second clock, the
// right-button replay of a board and the DROM zone that covers the edge of palette item 2.
#include <gtest/gtest.h>

#include <string>

#include "games/quarn/Quarn.h"
#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

using testing::ScriptRunner;

std::string PressAt(quarn::Point at, int offset)
{
    return "press " + std::to_string(at.x + offset) + " " + std::to_string(at.y + offset);
}

// Selects the counterpart of the first object that can disintegrate, presses that object and
// returns the points it earned.
std::int32_t Disintegrate(ScriptRunner& run)
{
    const Quarn& game = run.Form().quarn();
    const int n = game.Side();
    for (int column = 0; column < n; ++column) {
        for (int row = 0; row < n; ++row) {
            const int v = game.Board().At(column, row);
            if (v <= 0) {
                continue;
            }
            const int s = v % 2 == 1 ? v + 1 : v - 1;
            bool blocked = false;
            for (int c = column - 1; c <= column + 1; ++c) {
                for (int r = row - 1; r <= row + 1; ++r) {
                    blocked |= c >= 0 && r >= 0 && c < n && r < n && (c != column || r != row) &&
                               std::abs(game.Board().At(c, r)) == s;
                }
            }
            if (blocked) {
                continue;
            }
            run.Run(PressAt(quarn::PalettePosition(s), 24));
            const std::int32_t before = run.State().Score[ModeQuarn];
            run.Run(PressAt(quarn::CellPosition(n, column, row), 20));
            EXPECT_EQ(game.Board().At(column, row), 0);
            return run.State().Score[ModeQuarn] - before;
        }
    }
    ADD_FAILURE() << "no object can disintegrate";
    return 0;
}

TEST(QuarnScript, DisintegrationBonusFollowsTheHalfSecondStepsSinceTheLastMove)
{
    ScriptRunner run;
    run.Run("start 4321\ngame 2");

    // A new board: the clock is stopped, so every half-second step reads 1.0.
    run.Run("tick 10");
    EXPECT_EQ(Disintegrate(run), 20);
    // Five steps after the move: 20 / sqrt(5) = 8.94.
    run.Run("tick 50");
    EXPECT_EQ(Disintegrate(run), 9);
    // The 64th step: 20 / 8 = 2.5, rounded to even.
    run.Run("tick 640");
    EXPECT_EQ(Disintegrate(run), 2);
    // 20 / sqrt(1601) is below one half, yet a disintegration earns at least 1.
    run.Run("tick 16010");
    EXPECT_EQ(Disintegrate(run), 1);
}

TEST(QuarnScript, RightButtonMixDealsTheSameBoardAgainAndLeftANewOne)
{
    ScriptRunner run;
    run.Run("start 1234\ngame 2");
    const Quarn& game = run.Form().quarn();
    const QuarnBoard dealt = game.Board();
    const std::uint32_t seed = run.State().BoardSeed[ModeQuarn];
    EXPECT_NE(run.Run("dump").find("\"board\":{\"cells\":[[1,2,4,5,2,3],"), std::string::npos);

    Disintegrate(run);
    ASSERT_EQ(run.State().GameState[ModeQuarn], Playing);

    const std::string dump = run.Run("answer newgame yes\nmix right\ndump");
    EXPECT_NE(dump.find("\"dialogs\":[\"TNewGameDlg\"]"), std::string::npos);
    EXPECT_EQ(game.Board(), dealt);
    EXPECT_EQ(run.State().BoardSeed[ModeQuarn], seed);
    EXPECT_EQ(run.State().GameState[ModeQuarn], Ready);
    EXPECT_EQ(run.State().Score[ModeQuarn], 0);
    EXPECT_EQ(run.State().TimeCount, 0);

    run.Run("mix left");
    EXPECT_NE(game.Board(), dealt);
}

TEST(QuarnScript, TheDromZoneOverPaletteItem2NeverReachesQuarn)
{
    ScriptRunner run;
    run.Run("start 4321\ngame 2");
    const Quarn& game = run.Form().quarn();
    Disintegrate(run);
    run.Run("press 380 40");
    const QuarnBoard board = game.Board();
    ASSERT_EQ(game.Selected(), 1);

    // The zone asks before giving up the board in play, then only resets state and score.
    std::string dump = run.Run("answer newgame yes\ndump\npress 456 30\ndump");
    dump = dump.substr(dump.find('\n') + 1);
    EXPECT_NE(dump.find("\"effects\":[],"), std::string::npos);
    EXPECT_NE(dump.find("\"dialogs\":[\"TNewGameDlg\"]"), std::string::npos);
    EXPECT_EQ(game.Selected(), 1);
    EXPECT_EQ(game.Board(), board);
    EXPECT_EQ(run.State().GameState[ModeQuarn], Ready);
    EXPECT_EQ(run.State().Score[ModeQuarn], 0);

    dump = run.Run("press 454 30\ndump");
    EXPECT_EQ(game.Selected(), 2);
    EXPECT_NE(dump.find("\"effects\":[13],"), std::string::npos);
}

} // namespace
} // namespace zp
