// LOPRA through the headless shell: replaying a board, the confirmation before giving one up, the
// dump and the end-of-game hand-off.
#include <gtest/gtest.h>

#include <string>

#include "games/lopra/Lopra.h"
#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

using testing::ScriptRunner;

// A press that the game accepts: the first plate that combines with its right or lower neighbour,
// pressed on the far side so that it is pushed onto that neighbour.
std::string AcceptedPress(const Lopra& game)
{
    // Cells are 35 pixels wide and tall, so the +17 finds a cell's middle. The scan runs column by
    // column, and within a column row by row, so the first plate in that order that has an
    // acceptable partner decides the press.
    for (int c = 0; c < game.BoardSize(); ++c) {
        for (int r = 0; r < game.BoardSize(); ++r) {
            const int x = game.Left() + 35 * c + 17;
            const int y = game.Top() + 35 * r + 17;
            // A class of 0 means the push is refused; this holds for an empty target as well, so
            // any positive class is a move the game takes. Pressing 10 pixels left of the middle
            // pushes the plate right, onto (c + 1, r).
            if (c + 1 < game.BoardSize() && Lopra::LopraClass(game.Cells()(c, r), game.Cells()(c + 1, r)) > 0) {
                return "press " + std::to_string(x - 10) + " " + std::to_string(y);
            }
            if (r + 1 < game.BoardSize() && Lopra::LopraClass(game.Cells()(c, r), game.Cells()(c, r + 1)) > 0) {
                // Pressing 10 pixels above the middle pushes the plate down, onto (c, r + 1).
                return "press " + std::to_string(x) + " " + std::to_string(y - 10);
            }
        }
    }
    // The failure is recorded without stopping the test, so the caller still gets a string back.
    ADD_FAILURE() << "no move on the dealt board";
    return "";
}

// Builds the board part of the dump: one bracketed array per column, each listing its rows in
// order. A 2 x 2 board with columns 1,2 and 3,4 gives "board":{"cells":[[1,2],[3,4]]}.
std::string CellsJson(const Lopra& game)
{
    std::string json = "\"board\":{\"cells\":[";
    for (int c = 0; c < game.BoardSize(); ++c) {
        json += c > 0 ? ",[" : "[";
        for (int r = 0; r < game.BoardSize(); ++r) {
            json += (r > 0 ? "," : "") + std::to_string(game.Cells()(c, r));
        }
        json += "]";
    }
    return json + "]}";
}

TEST(LopraScript, RightButtonMixDealsTheSameBoardAgainAndLeftANewOne)
{
    ScriptRunner run;
    run.Run("start 1234\ngame 3");
    const Lopra& game = run.Form().lopra();
    // This copy of the dealt board is what the right-button replay must bring back.
    const LopraBoard dealt = game.Cells();
    // Setup stores the generator's seed here before it deals, so this is the seed the dealt board
    // came from.
    const std::uint32_t seed = run.State().BoardSeed[ModeLopra];
    EXPECT_NE(run.Run("dump").find(CellsJson(game)), std::string::npos);

    // The ASSERTs make sure the press really changed the board and started play; otherwise the
    // replay checks below would pass without testing anything.
    run.Run(AcceptedPress(game));
    ASSERT_NE(game.Cells(), dealt);
    ASSERT_EQ(run.State().GameState[ModeLopra], Playing);

    // The newgame answer is given in advance, so the confirmation that mix raises on a board in
    // play is accepted. The right button then deals from the stored seed again.
    const std::string dump = run.Run("answer newgame yes\nmix right\ndump");
    EXPECT_NE(dump.find("\"dialogs\":[\"TNewGameDlg\"]"), std::string::npos);
    EXPECT_EQ(game.Cells(), dealt);
    EXPECT_EQ(run.State().BoardSeed[ModeLopra], seed);
    EXPECT_EQ(run.State().GameState[ModeLopra], Ready);
    EXPECT_EQ(run.State().Score[ModeLopra], 0);
    // No undo survives the replay, so it cannot lead back into the abandoned game.
    EXPECT_FALSE(game.UndoValid());

    // A left-button mix deals from the generator as it stands, so its current seed becomes the new
    // board's seed.
    const std::uint32_t next = run.State().generator.Seed();
    run.Run("mix left");
    EXPECT_EQ(run.State().BoardSeed[ModeLopra], next);
    EXPECT_NE(game.Cells(), dealt);
}

TEST(LopraScript, CancelledConfirmationKeepsTheBoardInPlay)
{
    ScriptRunner run;
    run.Run("start 99\ngame 3");
    const Lopra& game = run.Form().lopra();
    run.Run(AcceptedPress(game));
    const LopraBoard played = game.Cells();
    const std::int32_t score = run.State().Score[ModeLopra];
    // The score must be above 0, so that the undo's return to 0 below is visible.
    ASSERT_GT(score, 0);

    // The answer "no" cancels both the mix and the size change: smode stays at 5, where size left
    // would have made it 6. Only the undo runs.
    run.Run("answer newgame no\nmix right\nsize left\noops");
    EXPECT_EQ(run.State().difficulty.smode, 5);
    EXPECT_EQ(run.State().GameState[ModeLopra], Playing);
    // Only the undo went through.
    EXPECT_EQ(game.Cells(), game.UndoCells());
    EXPECT_NE(game.Cells(), played);
    EXPECT_EQ(run.State().Score[ModeLopra], 0);
}

TEST(LopraScript, StuckBoardHandsItsScoreToTheTableOfItsSize)
{
    ScriptRunner run;
    // From the default 5, the right button shrinks the board to 4.
    run.Run("start 7\ngame 3\nsize right"); // 4 x 4, starting at (122, 98)
    // The final score, 90 - 3 * 27 = 9, shows that these three plates are the only ones on the
    // board; the 1 and 2 refuse each other, so no move is left.
    LopraBoard stuck;
    stuck(0, 0) = 1;
    stuck(1, 0) = 2;
    stuck(3, 3) = 5;
    run.Form().lopra().SetCells(stuck);
    run.State().Score[ModeLopra] = 90;
    // The press hits the middle pixel of cell (0, 0), (122 + 17, 98 + 17), which pushes up and off
    // the board. The push is refused, and the stuck board then ends the game.
    run.Run("dump\nanswer highscore cancel\npress 139 115");

    const std::string dump = run.Run("dump");
    // The fourth entry belongs to LOPRA, as its score of 9 in the same position of the score array
    // shows.
    EXPECT_NE(dump.find("\"state\":[0,2,2,4]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"score\":[0,0,0,9]"), std::string::npos) << dump;
    // 16 is the refused push's effect. Played alone, the game emits only 16 before NoMoreMoves
    // (see LopraTest), so the 18 comes with the shell's no-move hand-off.
    EXPECT_NE(dump.find("\"effects\":[16,18]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"dialogs\":[\"TNoMoveDlg\",\"THighscoreDlg\"]"), std::string::npos) << dump;
    // The table key follows the board size, 4.
    EXPECT_EQ(run.Form().HighscoreKey(), "s04");
    EXPECT_EQ(run.State().TimeFactor, 0.0f);
}

} // namespace
} // namespace zp
