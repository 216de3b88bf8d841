// KAVUL's rules through played scenarios on a recording shell: dealing, moving by key and mouse,
// eating and restoring pills, the score floor, refusals, the end of a game, undo and size.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "tests/games/KavulFixture.h"

namespace zp::testing {
namespace {

// Each level adds two columns and two rows, so columns = 2·tmode + 5, rows = 2·tmode + 3 and pill
// values = tmode + 2. Left and top drop by 32 per level, half of the 64 pixels that the two extra
// cells take.
TEST(KavulLayout, GridSizeValuesAndPlaceFollowTheDifficulty)
{
    struct Case {
        int tmode, columns, rows, pillValues, left, top;
    };
    for (Case c : {Case{1, 7, 5, 3, 88, 86}, Case{2, 9, 7, 4, 56, 54}, Case{3, 11, 9, 5, 24, 22}}) {
        KavulLayout layout = KavulLayoutFor(c.tmode);
        EXPECT_EQ(layout.columns, c.columns) << c.tmode;
        EXPECT_EQ(layout.rows, c.rows) << c.tmode;
        EXPECT_EQ(layout.pillValues, c.pillValues) << c.tmode;
        EXPECT_EQ(layout.left, c.left) << c.tmode;
        EXPECT_EQ(layout.top, c.top) << c.tmode;
    }
}

// Score and TimeCount are set beforehand so that the deal can be seen to reset both to zero.
TEST_F(KavulTest, NewBoardIsDrawnColumnByColumnWithASecondDrawForTheTopValue)
{
    Score() = 50;
    state.TimeCount = 7;
    Deal(1, 25);
    // Worked out by hand from seed 25: cell (0, 0) drew 3 and kept its second draw 3; cell (0, 2)
    // drew 3, then 1. The KAVUL landed on (4, 3), whose 2 was replaced by a single fresh draw: 1.
    const std::array<std::array<int, 5>, 7> expected{{
        {3, 2, 1, 2, 2},
        {3, 2, 1, 1, 3},
        {1, 2, 2, 2, 2},
        {2, 2, 3, 1, 2},
        {1, 1, 1, 1, 3},
        {2, 2, 2, 1, 1},
        {1, 2, 1, 1, 1},
    }};
    // The expected table is indexed [column][row], so each inner array is one column read from top
    // to bottom.
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 5; ++row) {
            EXPECT_EQ(game.Cells().At(column, row), expected[column][row]) << column << "," << row;
        }
    }
    EXPECT_EQ(game.Column(), 4);
    EXPECT_EQ(game.Row(), 3);
    // BoardSeed keeps the generator seed the board was dealt from, which is what lets the same
    // board be dealt again.
    EXPECT_EQ(state.BoardSeed[ModeKavul], 25u);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(state.TimeCount, 0);
    EXPECT_FALSE(game.Moving());
}

// Keys 37 to 40 are the arrow virtual-key codes, and 98, 100, 102 and 104 are numeric-pad 2, 4, 6
// and 8. The length of the move is the neighbour's value: a neighbour of 3 carries the KAVUL three
// cells.
TEST_F(KavulTest, ArrowAndNumberPadKeysMoveByTheNeighboursValue)
{
    struct Case {
        std::uint16_t key;
        Step step;
    };
    const Case cases[] = {{37, kLeft}, {100, kLeft}, {39, kRight}, {102, kRight},
                          {38, kUp},   {104, kUp},   {40, kDown},  {98, kDown}};
    for (Case c : cases) {
        // A fresh board is searched for each key, so every case starts on a board where that step
        // is allowed.
        DealWhere(2, [&] { return game.CanMove(c.step.dx, c.step.dy); });
        const int length = Near(c.step.dx, c.step.dy);
        const int column = game.Column();
        const int row = game.Row();
        game.KavulKeyDown(c.key);
        // Play starts as soon as the key is accepted, before any tick has run.
        EXPECT_EQ(State(), Playing) << c.key;
        FinishMove();
        EXPECT_EQ(game.Column(), column + length * c.step.dx) << c.key;
        EXPECT_EQ(game.Row(), row + length * c.step.dy) << c.key;
    }
}

// Pressing anywhere along the KAVUL's row or column gives only the direction. The distance still
// comes from the adjacent cell's value, not from the cell pressed.
TEST_F(KavulTest, PressOnTheFarCellOfTheRowOrColumnMovesOnlyByTheNeighbour)
{
    for (Step s : {kRight, kLeft, kUp, kDown}) {
        const auto farCell = [&] {
            const KavulLayout& l = game.Layout();
            // The far cell is the last cell in the step's direction, and it keeps the KAVUL's own
            // coordinate on the other axis.
            return std::array<int, 2>{s.dx > 0 ? l.columns - 1 : s.dx < 0 ? 0 : game.Column(),
                                      s.dy > 0 ? l.rows - 1 : s.dy < 0 ? 0 : game.Row()};
        };
        // The far cell lies beyond where the move will stop.
        DealWhere(3, [&] {
            // Boards where the move would end exactly on the far cell are skipped, since there a
            // move to the pressed cell could not be told apart from a move by the neighbour's
            // value.
            const int landing = s.dx != 0 ? game.Column() + s.dx * Near(s.dx, 0) : game.Row() + s.dy * Near(0, s.dy);
            return game.CanMove(s.dx, s.dy) && landing != farCell()[s.dx != 0 ? 0 : 1];
        });
        const auto [column, row] = farCell();
        // One of dx and dy is zero, so Near(s.dx, s.dy) is the neighbour in the step's direction
        // and the other coordinate stays put.
        const int expectedColumn = game.Column() + s.dx * Near(s.dx, s.dy);
        const int expectedRow = game.Row() + s.dy * Near(s.dx, s.dy);
        // The last pixel of the far cell still belongs to it.
        game.MouseDown(game.Layout().left + 32 * column + 31, game.Layout().top + 32 * row + 31);
        FinishMove();
        EXPECT_EQ(game.Column(), expectedColumn) << s.dx << "," << s.dy;
        EXPECT_EQ(game.Row(), expectedRow) << s.dx << "," << s.dy;
    }
}

TEST_F(KavulTest, StrayPressesAndOtherKeysStartNoMoveYetStartThePlay)
{
    // The KAVUL is kept off every edge of the 9 × 7 grid, and all four moves are open. This way no
    // input below can be mistaken for a refused move.
    DealWhere(2, [&] {
        return game.Column() > 0 && game.Column() < 8 && game.Row() > 0 && game.Row() < 6 && game.CountMoves() == 4;
    });
    const KavulLayout l = game.Layout();
    const int x = l.left + 32 * game.Column() + 16;
    const int y = l.top + 32 * game.Row() + 16;
    struct Case {
        const char* what;
        std::function<void()> input;
    };
    // 101 is numeric-pad 5, which is not a direction. 0x0100 + 39 checks that a key code whose low
    // byte matches an arrow is not taken for that arrow.
    const Case cases[] = {
        {"the KAVUL's own cell", [&] { game.MouseDown(x, y); }},
        {"a cell off its row and column", [&] { game.MouseDown(x + 32, y + 32); }},
        {"left of the grid in its row", [&] { game.MouseDown(l.left - 1, y); }},
        {"above the grid in its column", [&] { game.MouseDown(x, l.top - 1); }},
        {"right of the grid in its row", [&] { game.MouseDown(l.left + 32 * l.columns, y); }},
        {"below the grid in its column", [&] { game.MouseDown(x, l.top + 32 * l.rows); }},
        {"the letter A", [&] { game.KavulKeyDown(65); }},
        {"numeric-pad 5", [&] { game.KavulKeyDown(101); }},
        {"the arrow's code with a high byte", [&] { game.KavulKeyDown(0x0100 + 39); }},
    };
    const KavulBoard board = game.Cells();
    for (const Case& c : cases) {
        // State is put back to Ready before each input, so each case must start play on its own.
        State() = Ready;
        c.input();
        EXPECT_EQ(State(), Playing) << c.what;
        EXPECT_FALSE(game.Moving()) << c.what;
        // No effect at all is played, unlike a refused move, which sounds 4.
        EXPECT_TRUE(shell.effects.empty()) << c.what;
        EXPECT_EQ(game.Cells(), board) << c.what;
    }
}

TEST_F(KavulTest, RefusedMovesSoundFourAndChangeNothing)
{
    struct Case {
        const char* what;
        std::function<bool()> board;
        std::function<void()> before;
        std::function<void()> input;
    };
    const auto none = [] {};
    // The third case presses column 8, the last of 9, when the neighbour's value would carry the
    // KAVUL past it. The fourth walks right over a 2, which empties the cell it passes, and then
    // asks to go back left onto that emptied cell.
    const Case cases[] = {
        {"towards the left edge", [&] { return game.Column() == 0; }, none, [&] { game.KavulKeyDown(37); }},
        {"towards the top edge", [&] { return game.Row() == 0; }, none, [&] { game.KavulKeyDown(104); }},
        {"a neighbour that would carry it off the board",
         [&] { return game.Column() < 8 && game.Column() + Near(1, 0) > 8; }, none,
         [&] { game.MouseDown(game.Layout().left + 32 * 8, game.Layout().top + 32 * game.Row()); }},
        {"an emptied neighbour", [&] { return Near(1, 0) == 2 && game.Column() + 2 <= 8; }, [&] { Walk(kRight); },
         [&] { game.KavulKeyDown(37); }},
    };
    for (const Case& c : cases) {
        DealWhere(2, c.board);
        c.before();
        // Forget runs after the setup walk, so only the effects of the refused input are compared.
        Forget();
        State() = Ready;
        const KavulBoard board = game.Cells();
        const int column = game.Column();
        const int row = game.Row();
        const std::int32_t score = Score();
        c.input();
        EXPECT_EQ(shell.effects, std::vector<int>{4}) << c.what;
        EXPECT_FALSE(game.Moving()) << c.what;
        EXPECT_EQ(game.Cells(), board) << c.what;
        EXPECT_EQ(game.Column(), column) << c.what;
        EXPECT_EQ(game.Row(), row) << c.what;
        EXPECT_EQ(Score(), score) << c.what;
        // A refused move still puts the game into play.
        EXPECT_EQ(State(), Playing) << c.what;
    }
}

// A 3 to the right means three cells of 8 ticks each, 4 pixels per tick. On the eighth tick of a
// cell the column advances, the score gains 11 × the pill's value, and the cell is stored negated
// to mark it as emptied.
TEST_F(KavulTest, AMoveEatsEachPillItEntersAtElevenPointsPerValueEightTicksACell)
{
    // A 1 above the landing cell keeps the game going after the move.
    DealWhere(3, [&] { return Near(1, 0) == 3 && game.CanMove(1, 0) && Near(3, -1) == 1; });
    const int start = game.Column();
    const int row = game.Row();
    const int own = Near(0, 0);
    const std::array<int, 3> eaten{Near(1, 0), Near(2, 0), Near(3, 0)};

    game.KavulKeyDown(39);
    int expectedScore = 0;
    for (int cell = 0; cell < 3; ++cell) {
        for (int tick = 1; tick < 8; ++tick) {
            game.KavulTick();
            // Ticks 1 to 7 give offsets 4 to 28 while the column stays the same.
            EXPECT_EQ(game.Offset(), 4 * tick);
            EXPECT_EQ(game.Column(), start + cell);
        }
        game.KavulTick();
        expectedScore += 11 * eaten[cell];
        EXPECT_EQ(game.Offset(), 0);
        EXPECT_EQ(game.Column(), start + cell + 1);
        EXPECT_EQ(Score(), expectedScore);
        EXPECT_EQ(game.Cells().At(start + cell + 1, row), -eaten[cell]);
        // The move stays under way until the third cell is entered.
        EXPECT_EQ(game.Moving(), cell < 2);
    }
    // Effect 2 sounds once per pill eaten, and MoveEffects drops the idle beat.
    EXPECT_EQ(MoveEffects(), (std::vector<int>{2, 2, 2}));
    // The score box is repainted once per cell entered.
    EXPECT_EQ(shell.scoreboxPaints, 3);
    EXPECT_EQ(shell.noMoreMovesCalls, 0);
    // The pill the KAVUL started on stays where it was.
    EXPECT_EQ(game.Cells().At(start, row), own);
}

TEST_F(KavulTest, CrossingAnEmptiedCellRestoresItsPillAndCostsItsPoints)
{
    // Around the KAVUL on its 2: a 1 to the right with a 1 above it, a 2 above the KAVUL and a 1
    // to its left. Right, up, left and down bring it round to the left of its first cell. A 1
    // below the right-hand 1 leaves a way on at the end.
    DealWhere(1, [&] {
        return game.Column() >= 1 && game.Row() >= 1 && Near(0, 0) == 2 && Near(1, 0) == 1 && Near(1, -1) == 1 &&
               Near(0, -1) == 2 && Near(-1, 0) == 1 && Near(1, 1) == 1;
    });
    const int column = game.Column();
    const int row = game.Row();
    // Right over the 1 reaches (column + 1, row), and up over the 1 reaches row − 1. Left over the
    // 2 goes two cells to column − 1, and down over the 1 comes back to row.
    for (Step s : {kRight, kUp, kLeft, kDown}) {
        Walk(s);
    }
    ASSERT_EQ(game.Column(), column - 1);
    ASSERT_EQ(game.Cells().At(column + 1, row), -1);
    Forget();
    const std::int32_t score = Score();

    // Right again: eats the 2 it started on and lands on the emptied 1.
    Walk(kRight);
    // Effect 2 is for the 2 that is eaten, and effect 3 is for the emptied 1 that is crossed and
    // refilled.
    EXPECT_EQ(MoveEffects(), (std::vector<int>{2, 3}));
    // Eating the 2 gains 22, and crossing the emptied 1 costs 11, its value times 11.
    EXPECT_EQ(Score(), score + 22 - 11);
    EXPECT_EQ(game.Cells().At(column, row), -2);
    EXPECT_EQ(game.Cells().At(column + 1, row), 1) << "the pill is back, under the KAVUL";
    EXPECT_EQ(game.Column(), column + 1);
}

TEST_F(KavulTest, ScoreStopsAtZeroWhenAnEmptiedCellCostsMoreThanItHas)
{
    // A 2 then a 3 to the right, a 1 beyond; a column of 1s up from there and back left over a 1,
    // so that the KAVUL ends up two cells above the emptied 3 with a 2 between. A 1 below the 3
    // leaves a way on at the end.
    DealWhere(1, [&] {
        return game.Column() + 3 < 7 && game.Row() >= 2 && Near(1, 0) == 2 && Near(2, 0) == 3 && Near(3, 0) == 1 &&
               Near(3, -1) == 1 && Near(3, -2) == 1 && Near(2, -2) == 1 && Near(2, -1) == 2 && Near(2, 1) == 1;
    });
    const int column = game.Column() + 2;
    const int row = game.Row();
    // The two steps right move 2 cells (the 2 and then the 3), then 1. The two steps up move 1
    // cell each, and left over the 1 ends two rows above the emptied 3, with the 2 below.
    for (Step s : {kRight, kRight, kUp, kUp, kLeft}) {
        Walk(s);
    }
    ASSERT_EQ(game.Cells().At(column, row), -3);
    // From zero, eating the 2 reaches only 22, less than the 33 the emptied 3 costs.
    Score() = 0; // as the hidden colour zone leaves it: score reset, board kept
    Forget();

    game.KavulKeyDown(40);
    for (int tick = 0; tick < 8; ++tick) {
        game.KavulTick();
    }
    // After the first cell's 8 ticks, the 2 has been eaten for 22.
    EXPECT_EQ(Score(), 22);
    FinishMove();
    // 22 − 33 would be −11, and the score is held at 0 instead.
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(MoveEffects(), (std::vector<int>{2, 3}));
    // The crossed cell gets back its positive 3.
    EXPECT_EQ(game.Cells().At(column, row), 3);
}

TEST_F(KavulTest, TheMoveThatLeavesNoWayOutEndsTheGameWithTheScoreAsItStands)
{
    // On this board the first move right eats pills worth 8 and leaves the KAVUL boxed in.
    Deal(2, 2338);
    State() = Playing;
    Walk(kRight);
    // The end of the game is reported once, with effect 18, when the move that closes off every
    // way has finished.
    EXPECT_EQ(shell.noMoreMovesCalls, 1);
    EXPECT_EQ(State(), NoMoves);
    EXPECT_EQ(shell.effects.back(), 18);
    // 88 is 11 × 8, which shows that the pills eaten by the last move still count.
    EXPECT_EQ(Score(), 88);
    EXPECT_EQ(game.CountMoves(), 0);

    // Afterwards every direction is refused, Undo does nothing, and the KAVUL keeps idling.
    const KavulBoard board = game.Cells();
    const int column = game.Column();
    Forget();
    for (Step s : {kRight, kUp, kLeft, kDown}) {
        game.KavulKeyDown(ArrowKey(s));
    }
    // Each of the four directions is refused with its own effect 4.
    EXPECT_EQ(shell.effects, (std::vector<int>{4, 4, 4, 4}));
    game.Undo();
    EXPECT_EQ(game.Cells(), board);
    EXPECT_EQ(game.Column(), column);
    EXPECT_EQ(Score(), 88);
    const int frame = game.Frame();
    game.KavulTick();
    // The idle animation keeps cycling through 16 frames after the game has ended.
    EXPECT_EQ(game.Frame(), (frame + 1) % 16);
    EXPECT_EQ(State(), NoMoves);
    EXPECT_EQ(shell.noMoreMovesCalls, 0);
}

TEST_F(KavulTest, UndoTakesBackOnlyTheLastMoveAndTwiceGivesTheSamePosition)
{
    // Right, then down over the 1 below the landing cell.
    DealWhere(2, [&] { return game.CanMove(1, 0) && Near(Near(1, 0), 1) == 1; });
    Walk(kRight);
    const KavulBoard board = game.Cells();
    const int column = game.Column();
    const int row = game.Row();
    const std::int32_t score = Score();
    Walk(kDown);
    ASSERT_NE(game.Cells(), board);

    // Only one move is kept, so a second Undo restores the same position as the first.
    for (int press = 1; press <= 2; ++press) {
        game.Undo();
        EXPECT_EQ(game.Cells(), board) << press;
        EXPECT_EQ(game.Column(), column) << press;
        EXPECT_EQ(game.Row(), row) << press;
        EXPECT_EQ(Score(), score) << press;
        EXPECT_EQ(State(), Playing) << press;
    }
}

TEST_F(KavulTest, UndoDuringAMoveCutsItOff)
{
    DealWhere(2, [&] { return Near(1, 0) >= 2 && game.CanMove(1, 0); });
    const KavulBoard board = game.Cells();
    const int column = game.Column();
    game.KavulKeyDown(39);
    // Twelve ticks finish the first cell (8) and go halfway into the second (4), so the first pill
    // has already been eaten.
    for (int tick = 0; tick < 12; ++tick) {
        game.KavulTick();
    }
    ASSERT_EQ(game.Column(), column + 1);
    game.Undo();
    EXPECT_FALSE(game.Moving());
    EXPECT_EQ(game.Column(), column);
    EXPECT_EQ(game.Cells(), board);
    // The deal reset the score to 0, and the points for the pill eaten so far are taken back.
    EXPECT_EQ(Score(), 0);
    // After the undo, more ticks must not resume the move that was cut off.
    for (int tick = 0; tick < 40; ++tick) {
        game.KavulTick();
    }
    EXPECT_EQ(game.Column(), column);
}

TEST_F(KavulTest, UndoDoesNothingWithoutAMoveOnThisBoardInPlay)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
    };
    // The second case checks that a new board from Mix drops the move made on the old board. The
    // third checks that a score reset with the state back to Ready drops it too.
    const Case cases[] = {
        {"a stray key on a new board", [&] { game.KavulKeyDown(65); }},
        {"a move, then a new board and a stray key",
         [&] {
             Walk(kRight);
             game.Mix();
             State() = Ready;
             game.KavulKeyDown(65);
         }},
        {"a move, then the score reset and the board back to Ready",
         [&] {
             Walk(kRight);
             State() = Ready;
             Score() = 0;
         }},
    };
    for (const Case& c : cases) {
        DealWhere(2, [&] { return game.CanMove(1, 0); });
        c.setUp();
        const KavulBoard board = game.Cells();
        const int column = game.Column();
        const int row = game.Row();
        const std::int32_t score = Score();
        game.Undo();
        EXPECT_EQ(game.Cells(), board) << c.what;
        EXPECT_EQ(game.Column(), column) << c.what;
        EXPECT_EQ(game.Row(), row) << c.what;
        EXPECT_EQ(Score(), score) << c.what;
    }
}

TEST_F(KavulTest, InputDuringAMoveIsIgnored)
{
    DealWhere(2, [&] { return Near(1, 0) >= 2 && game.CanMove(1, 0); });
    const int target = game.Column() + Near(1, 0);
    const int row = game.Row();
    game.KavulKeyDown(39);
    game.KavulTick();
    // Keys and the press below arrive while the move is still under way. Accepting or refusing
    // them would show up as a new target or as effect 4.
    for (std::uint16_t key : {37, 38, 40, 39}) {
        game.KavulKeyDown(key);
    }
    // This is a press on column 0 of the KAVUL's row.
    game.MouseDown(game.Layout().left + 16, game.Layout().top + 32 * row + 16);
    FinishMove();
    EXPECT_EQ(game.Column(), target);
    EXPECT_EQ(game.Row(), row);
    for (int e : shell.effects) {
        EXPECT_NE(e, 4);
    }
}

TEST_F(KavulTest, EveryTickAdvancesTheFrameAndEverySixteenthSoundsTheBeat)
{
    Deal(2, 1234);
    for (int tick = 1; tick <= 40; ++tick) {
        game.KavulTick();
        EXPECT_EQ(game.Frame(), tick % 16);
        // Frame is tick mod 16, and the beat, effect 1, sounds on ticks 16 and 32.
        EXPECT_EQ(shell.effects.size(), std::size_t(tick / 16)) << tick;
    }
    EXPECT_EQ(shell.effects, (std::vector<int>{1, 1}));
    // A new board does not restart the loop.
    game.Mix();
    // After 40 ticks the frame is at 8, and Mix leaves it there.
    EXPECT_EQ(game.Frame(), 8);
}

TEST_F(KavulTest, SizeCyclesTheDifficultyAndDealsANewBoard)
{
    struct Case {
        int from, button, to;
    };
    // The left button raises tmode and wraps from 3 to 1. The right button lowers it and wraps
    // from 1 to 3. The middle button keeps it but still deals a new board.
    const Case cases[] = {{1, LeftButton, 2}, {3, LeftButton, 1},  {1, RightButton, 3},
                          {2, RightButton, 1}, {2, MiddleButton, 2}};
    for (Case c : cases) {
        Deal(c.from, 99);
        const std::uint32_t seed = state.generator.Seed();
        game.Size(c.button);
        EXPECT_EQ(state.difficulty.tmode, c.to) << c.from << " " << c.button;
        EXPECT_EQ(game.Layout().columns, 2 * c.to + 5);
        // The new board records the generator seed from before the deal, and dealing then moves
        // the generator on.
        EXPECT_EQ(state.BoardSeed[ModeKavul], seed) << "a new board was dealt";
        EXPECT_NE(state.generator.Seed(), seed);
    }
}

} // namespace
} // namespace zp::testing
