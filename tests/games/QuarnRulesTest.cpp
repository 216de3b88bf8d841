// QUARN's rules against a recording shell: the deal, the palette, the costs and refusals of a
// move, disintegration, the reactivation of placed objects, the ends, undo and the size button.
#include <gtest/gtest.h>

#include "tests/games/QuarnFixture.h"

namespace zp::testing {
namespace {

using Effects = std::vector<int>;
using Cells = std::vector<Cell>;

const std::vector<std::string> kAllSuns = {"1111", "1111", "1111", "1111"};

TEST(QuarnRules, SetupDrawsTheSelectedTypeFirstThenDealsColumnByColumn)
{
    ShellState state;
    state.GameMode = ModeQuarn;
    state.difficulty.imode = 4;
    state.Score[ModeQuarn] = 33;
    state.TimeCount = 5;
    RecordingShell shell(state);
    Quarn game(state, shell);
    const Bitmap untouched = state.box;

    state.generator.SetSeed(0);
    game.Setup();

    // From seed 0 the draws of random(6) run 0 | 0 5 1 1 | 4 1 0 2 | 2 0 2 0 | 5 0 1 5.
    EXPECT_EQ(game.Selected(), 1);
    EXPECT_EQ(state.BoardSeed[ModeQuarn], 1u);
    EXPECT_EQ(game.Board(), Rows({"1536", "6211", "2132", "2316"}));
    EXPECT_EQ(game.ObjectCount(), 16);
    EXPECT_EQ(game.PlacedCount(), 0);
    EXPECT_GT(game.FreeMoves(), 0);
    EXPECT_EQ(state.Score[ModeQuarn], 0);
    EXPECT_EQ(state.TimeCount, 0);
    EXPECT_EQ(state.box, untouched);
    EXPECT_TRUE(shell.effects.empty());
}

TEST(QuarnRules, PlacingAnObjectCostsOnePointPerCellAroundItAndNeverDropsBelowZero)
{
    struct Case {
        Cell cell;
        std::int32_t before, after;
    };
    const Case cases[] = {
        {{0, 0}, 20, 17}, // corner
        {{0, 1}, 20, 15}, // edge
        {{2, 1}, 20, 12}, // inside
        {{3, 3}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cell));
        QuarnRig rig(kAllSuns, 3, c.before);
        rig.Press(c.cell.first, c.cell.second);

        EXPECT_EQ(rig.Score(), c.after);
        EXPECT_EQ(rig.game.Board().At(c.cell.first, c.cell.second), -3);
        EXPECT_EQ(rig.shell.effects, Effects{12});
        EXPECT_EQ(rig.shell.flashed, Cells{c.cell});
        EXPECT_EQ(rig.game.ObjectCount(), 15);
        EXPECT_EQ(rig.game.PlacedCount(), 1);
        // Placed objects block no free move: 15 suns, each free for the 5 other types.
        EXPECT_EQ(rig.game.FreeMoves(), 75);
        EXPECT_EQ(rig.state.TimeCount, 1);
        EXPECT_EQ(rig.GameState(), Playing);
    }
}

TEST(QuarnRules, SelectedTypeAroundTheTargetRefusesTheMoveAndOopsKeepsThePenalty)
{
    // Keys touch the target (1, 1) diagonally: an ordinary one at (0, 2), a placed one at (2, 0).
    QuarnRig rig({"11c1", "1111", "3111", "1111"}, 3, 30);
    const QuarnBoard before = rig.game.Board();

    rig.Press(1, 1);

    // Column offset outermost: (0, 2) is met before (2, 0).
    EXPECT_EQ(rig.shell.effects, (Effects{8, 8}));
    EXPECT_EQ(rig.shell.flashed, (Cells{{0, 2}, {2, 0}}));
    EXPECT_EQ(rig.shell.delays, (std::vector<int>{100, 100}));
    EXPECT_EQ(rig.Score(), 16);
    EXPECT_EQ(rig.game.Board(), before);
    EXPECT_EQ(rig.GameState(), Playing);

    rig.game.Undo();
    EXPECT_EQ(rig.game.Board(), before);
    EXPECT_EQ(rig.Score(), 16);
}

TEST(QuarnRules, PressingTheSelectedTypeCosts10AndOopsNeverGivesItBack)
{
    QuarnRig rig({"1111", "1111", "1111", "1113"}, 3, 50);
    rig.game.Undo(); // nothing to take back before the first move
    EXPECT_EQ(rig.Score(), 50);
    EXPECT_EQ(rig.GameState(), Ready);

    rig.Press(0, 0);
    ASSERT_EQ(rig.Score(), 47);
    rig.shell.Clear();

    rig.Press(3, 3);
    EXPECT_EQ(rig.shell.effects, Effects{8});
    EXPECT_EQ(rig.shell.flashed, (Cells{{3, 3}}));
    EXPECT_EQ(rig.Score(), 37);

    // Back to the board before the placement, but with the score as it stands now.
    rig.game.Undo();
    EXPECT_EQ(rig.game.Board(), Rows({"1111", "1111", "1111", "1113"}));
    EXPECT_EQ(rig.Score(), 37);
    EXPECT_EQ(rig.GameState(), Playing);
}

TEST(QuarnRules, EmptyCellsAndPlacedObjectsOnlyPlaySound9YetStartPlay)
{
    for (Cell cell : {Cell{1, 0}, Cell{2, 0}}) {
        QuarnRig rig({"1.d1", "1111", "1111", "1111"}, 3, 12);
        const QuarnBoard before = rig.game.Board();
        rig.Press(cell.first, cell.second);
        EXPECT_EQ(rig.shell.effects, Effects{9});
        EXPECT_TRUE(rig.shell.delays.empty());
        EXPECT_EQ(rig.Score(), 12);
        EXPECT_EQ(rig.game.Board(), before);
        EXPECT_EQ(rig.GameState(), Playing);
    }
}

TEST(QuarnRules, PressesMapToCellsWithTheGapsAndIgnoreTheOutside)
{
    // A 5 x 5 board lies at (67, 62); the selected type's only object sits at (4, 4).
    struct Case {
        int x, y;
        bool hits;
    };
    const Case cases[] = {
        {67 + 168, 62 + 168, true},   // the gap pixel at the cell's top left
        {67 + 209, 62 + 209, true},   // its last pixel
        {67 + 167, 62 + 190, false},  // the cell to the left
        {67 + 210, 62 + 190, false},  // right of the board
        {67 + 190, 62 + 210, false},  // below it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        QuarnRig rig({".....", ".....", ".....", ".....", "....2"}, 2);
        rig.game.MouseDown(c.x, c.y);
        EXPECT_EQ(rig.shell.flashed, (c.hits ? Cells{{4, 4}} : Cells{}));
    }
    QuarnRig rig({".....", ".....", ".....", ".....", "....2"}, 2);
    rig.game.MouseDown(66, 100);
    rig.game.MouseDown(100, 61);
    EXPECT_TRUE(rig.shell.effects.empty());
    EXPECT_EQ(rig.GameState(), Ready);
}

TEST(QuarnRules, RemovingTheLastObjectReactivatesThePlacedOnesInColumnOrderAndPlayGoesOn)
{
    QuarnRig rig({"2..e", "....", ".c..", ".f.."}, 1);
    rig.state.TimeFactor = 1.0f;
    rig.Press(0, 0);

    EXPECT_EQ(rig.shell.effects, (Effects{10, 11, 11, 11}));
    EXPECT_EQ(rig.shell.flashed, (Cells{{1, 2}, {1, 3}, {3, 0}}));
    ASSERT_EQ(rig.shell.boards.size(), 3u);
    // Each object has turned before its flash; the later ones are still placed.
    EXPECT_EQ(rig.shell.boards[0], Rows({"...e", "....", ".3..", ".f.."}));
    EXPECT_EQ(rig.game.Board(), Rows({"...5", "....", ".3..", ".6.."}));
    EXPECT_EQ(rig.game.ObjectCount(), 3);
    EXPECT_EQ(rig.game.PlacedCount(), 0);
    // 3 and 6 block each other; 5 stands alone: 4 + 4 + 5 free moves.
    EXPECT_EQ(rig.game.FreeMoves(), 13);
    EXPECT_EQ(rig.shell.solvedCalls + rig.shell.noMoreMovesCalls, 0);
    EXPECT_EQ(rig.GameState(), Playing);
    EXPECT_EQ(rig.Score(), 20);
}

TEST(QuarnRules, TheBoardEndsSolvedWhenEmptyAndWithNoMoreMovesWhenNoFreeMoveIsLeft)
{
    struct Case {
        std::vector<std::string> rows;
        Cell press;
        Effects effects;
        std::uint8_t end;
    };
    // Every ordinary object always has a free type (its first neighbour in column order has at most
    // four ordinary neighbours), so only placed objects can leave no free move.
    const Case cases[] = {
        {{"....", "..4.", "....", "...."}, {2, 1}, {10, 17}, Solved},
        {{"a...", "....", "....", "...."}, {0, 0}, {9, 18}, NoMoves},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.end));
        QuarnRig rig(c.rows, 3, 5);
        rig.Press(c.press.first, c.press.second);
        EXPECT_EQ(rig.shell.effects, c.effects);
        EXPECT_EQ(rig.GameState(), c.end);
        EXPECT_EQ(rig.state.TimeFactor, 0.0f);
        EXPECT_EQ(rig.shell.timeBarPaints, 1);

        // After the end only the palette answers.
        const QuarnBoard after = rig.game.Board();
        const std::int32_t score = rig.Score();
        rig.shell.Clear();
        rig.Press(c.press.first, c.press.second);
        rig.game.Undo();
        EXPECT_TRUE(rig.shell.effects.empty());
        EXPECT_EQ(rig.game.Board(), after);
        EXPECT_EQ(rig.Score(), score);
        rig.Select(1);
        EXPECT_EQ(rig.shell.effects, Effects{13});
        EXPECT_EQ(rig.game.Selected(), 1);
    }
}

TEST(QuarnRules, PalettePressesNeedStrictlyInsideAnItemAndRedrawBothItems)
{
    struct Case {
        int x, y;
        int selected; // 3 when the press misses
    };
    const Case cases[] = {
        {359, 21, 1}, {407, 69, 1}, {358, 40, 3}, {408, 40, 3}, {409, 40, 2}, {457, 40, 2},
        {458, 40, 3}, {380, 70, 3}, {380, 75, 3}, {380, 76, 5}, {457, 179, 4}, {430, 180, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::pair{c.x, c.y}));
        QuarnRig rig(kAllSuns, 3);
        rig.game.MouseDown(c.x, c.y);
        EXPECT_EQ(rig.game.Selected(), c.selected);
        EXPECT_EQ(rig.shell.effects, c.selected == 3 ? Effects{} : Effects{13});
    }

    QuarnRig rig(kAllSuns, 3);
    rig.game.MouseDown(430, 40);
    EXPECT_EQ(rig.state.box.At(411, 20), CoordinatePixel(552, 160)); // item 2, selected
    EXPECT_EQ(rig.state.box.At(361, 130), CoordinatePixel(503, 110)); // item 3, normal again
    rig.shell.Clear();
    rig.game.MouseDown(430, 40);
    EXPECT_TRUE(rig.shell.effects.empty());
}

TEST(QuarnRules, SizeCyclesFourToSevenAndDealsANewBoard)
{
    struct Case {
        int imode, button, expected;
    };
    const Case cases[] = {{7, LeftButton, 4}, {5, LeftButton, 6}, {4, RightButton, 7}, {6, MiddleButton, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imode * 10 + c.button);
        QuarnRig rig(kAllSuns, 1);
        rig.state.difficulty.imode = c.imode;
        rig.state.generator.SetSeed(77);
        rig.game.Size(c.button);
        EXPECT_EQ(rig.state.difficulty.imode, c.expected);
        EXPECT_EQ(rig.state.BoardSeed[ModeQuarn], 77u);
        EXPECT_EQ(rig.game.ObjectCount(), c.expected * c.expected);
    }
}

} // namespace
} // namespace zp::testing
