// KAVUL through the headless shell: the dump, replaying a board with the right button, the
// confirmation that every press on the board brings about, and the end-of-game hand-off.
#include <gtest/gtest.h>

#include <string>

#include "games/kavul/Kavul.h"
#include "tests/support/ScriptRunner.h"

namespace zp::testing {
namespace {

struct Deal {
    KavulBoard cells;
    int column;
    int row;
    bool operator==(const Deal&) const = default;
};

Deal DealOf(ScriptRunner& run)
{
    const Kavul& game = run.Form().kavul();
    return {game.Cells(), game.Column(), game.Row()};
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(KavulScript, DumpListsTheCellsColumnByColumnWithTheKavulAndItsAnimation)
{
    ScriptRunner run;
    // The clock seed 1234 deals, at the default difficulty, the board worked out by hand.
    const std::string out = run.Run("start 1234\nkey 39\ntick 3\ndump");
    EXPECT_TRUE(Contains(out, "\"board\":{\"cells\":[[3,2,1,2,1,3,2],[2,3,3,2,2,2,2],[3,2,1,1,3,1,4],"
                              "[2,2,1,2,2,1,2],[1,1,1,1,1,2,4],[4,3,4,2,1,3,4],[1,2,1,2,1,3,2],"
                              "[3,1,3,3,3,2,2],[1,2,2,2,1,3,3]],\"col\":0,\"row\":1,\"moving\":true,\"frame\":3}"))
        << out;
}

TEST(KavulScript, RightButtonMixDealsTheSameBoardAndKavulPlaceAgain)
{
    ScriptRunner run;
    run.Run("start 4242");
    const Deal first = DealOf(run);
    const std::string out = run.Run("key 39\ntick 40\nkey 40\ntick 40\nkey 37\ntick 40\n"
                                    "answer newgame yes\nmix right\ndump");
    EXPECT_TRUE(Contains(out, "TNewGameDlg"));
    EXPECT_EQ(DealOf(run), first);
    EXPECT_EQ(run.State().Score[ModeKavul], 0);
    EXPECT_EQ(run.State().GameState[ModeKavul], Ready);

    run.Run("mix left");
    const Deal second = DealOf(run);
    EXPECT_NE(second, first);
    run.Run("mix right");
    EXPECT_EQ(DealOf(run), second);
}

TEST(KavulScript, EveryPressOrKeyOnTheBoardPutsItInPlaySoANewBoardIsAskedFor)
{
    struct Case {
        const char* input;
        bool asks;
    };
    const Case cases[] = {
        {"press 5 5", true},     // the play area outside the grid
        {"key 65", true},        // a key that moves nothing
        {"press 420 100", false} // the rules zone keeps the press from the game
    };
    for (Case c : cases) {
        ScriptRunner run;
        run.Run("start 99\nanswer newgame no");
        const Deal dealt = DealOf(run);
        const std::string out = run.Run(std::string(c.input) + "\nmix left\ndump");
        EXPECT_EQ(Contains(out, "TNewGameDlg"), c.asks) << c.input;
        EXPECT_EQ(DealOf(run) == dealt, c.asks) << c.input << ": a cancelled question keeps the board";
    }
}

TEST(KavulScript, ABoxedInKavulHandsItsScoreToItsDifficultysTable)
{
    ScriptRunner run;
    // On this board the first move right eats pills worth 8 and leaves no way on.
    const std::string out = run.Run("start 2338\nanswer highscore cancel\nkey 39\ntick 40\ndump");
    EXPECT_TRUE(Contains(out, "\"dialogs\":[\"TSplash\",\"TTongueDlg\",\"TNoMoveDlg\",\"THighscoreDlg\"]")) << out;
    EXPECT_TRUE(Contains(out, "\"highscore\":{\"key\":\"t02\"")) << out;
    EXPECT_EQ(run.State().GameState[ModeKavul], NoMoves);
    EXPECT_EQ(run.State().Score[ModeKavul], 88);
    EXPECT_TRUE(run.Form().TimerRunning());
}

} // namespace
} // namespace zp::testing
