// DROM rules and drawing against a recording shell and a picture whose pixels name their origin.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "games/drom/Drom.h"
#include "games/drom/DromSheet.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/SyntheticPicture.h"

namespace zp {
namespace {

using testing::CoordinatePicture;
using testing::CoordinatePixel;
using testing::RecordingShell;

// Keeps a copy of the play area at the first few delays, to look at animation frames.
class FrameShell : public RecordingShell {
public:
    explicit FrameShell(ShellState& state) : RecordingShell(state), state_(state) {}

    void Delay(int ms) override
    {
        RecordingShell::Delay(ms);
        if (int(frames.size()) < framesToKeep) {
            frames.push_back(state_.box);
        }
    }

    int framesToKeep = 0;
    std::vector<Bitmap> frames;

private:
    ShellState& state_;
};

// Colours 2 and 3 alternating like a chessboard: no two equal neighbours, so no group.
std::uint8_t Checker(int c, int r) { return (c + r) % 2 != 0 ? 2 : 3; }

DromField CheckerField(int columns)
{
    DromField field;
    for (int c = 1; c <= columns; ++c) {
        for (int r = 1; r <= kDromRows; ++r) {
            field(c, r) = Checker(c, r);
        }
    }
    return field;
}

// A field drawn as its nine rows, top first, one character per column: a digit or '.' for empty.
DromField Rows(const std::array<std::string, 9>& rows)
{
    DromField field;
    for (int r = 1; r <= kDromRows; ++r) {
        const std::string& row = rows[std::size_t(r - 1)];
        for (int c = 1; c <= int(row.size()); ++c) {
            char ch = row[std::size_t(c - 1)];
            field(c, r) = ch == '.' ? 0 : std::uint8_t(ch - '0');
        }
    }
    return field;
}

std::array<std::uint8_t, 9> Column(const DromField& field, int c)
{
    std::array<std::uint8_t, 9> column{};
    for (int r = 1; r <= kDromRows; ++r) {
        column[std::size_t(r - 1)] = field(c, r);
    }
    return column;
}

class DromTest : public ::testing::Test {
protected:
    DromTest()
    {
        state.GameMode = ModeDrom;
        state.difficulty.gmode = 1; // 6 columns from x = 122
        state.difficulty.gcmode = 3;
        state.GamePicture = CoordinatePicture(dromsheet::kSheetWidth, dromsheet::kSheetHeight);
        drom.Setup();
        state.GameState[ModeDrom] = Ready;
    }

    // Presses a few pixels inside cell (c, r).
    void PressCell(int c, int r)
    {
        dromsheet::Point at = dromsheet::CellOrigin(drom.Left(), c, r);
        drom.MouseDown(at.x + 5, at.y + 7);
    }

    Pixel TilePixel(std::uint8_t colour, int dx, int dy) const
    {
        dromsheet::Point tile = dromsheet::BrickTile(drom.TileMap()[colour - 1]);
        return CoordinatePixel(tile.x + dx, tile.y + dy);
    }

    std::uint8_t& State() { return state.GameState[ModeDrom]; }
    std::int32_t& Score() { return state.Score[ModeDrom]; }

    ShellState state;
    FrameShell shell{state};
    Drom drom{state, shell};
};

TEST_F(DromTest, NewFieldShufflesTheTilesThenDealsTheCellsColumnByColumn)
{
    state.generator.SetSeed(12345);
    Score() = 40;
    state.TimeCount = 7;
    Bitmap before = state.box;
    drom.Setup();

    EXPECT_EQ(state.BoardSeed[ModeDrom], 12345u);
    EXPECT_EQ(drom.TileMap(), (std::array<int, 9>{2, 6, 9, 3, 5, 8, 7, 4, 1}));
    EXPECT_EQ(Column(drom.Cells(), 1), (std::array<std::uint8_t, 9>{2, 1, 2, 1, 3, 3, 3, 2, 2}));
    EXPECT_EQ(Column(drom.Cells(), 6), (std::array<std::uint8_t, 9>{1, 3, 3, 1, 3, 2, 1, 3, 1}));
    EXPECT_EQ(state.generator.Seed(), 31695427u) << "2000 draws for the tiles, 54 for the cells";
    EXPECT_EQ(Column(drom.Cells(), 7), (std::array<std::uint8_t, 9>{})) << "only 6 columns in use";
    EXPECT_EQ(state.box, before) << "setting up draws nothing";
    EXPECT_EQ(Score(), 40);
    EXPECT_EQ(state.TimeCount, 7);
}

TEST_F(DromTest, PointsGrowFasterThanTheGroupAndDoubleWhenQuickTimesTheColourCount)
{
    struct Case {
        int n;
        float t;
        int colours;
        std::int32_t points;
    } cases[] = {
        {2, 1.0f, 3, 12},  // rnd(4.47) x 3
        {2, 0.0f, 3, 6},   // rnd(2.24) x 3
        {10, 1.0f, 3, 96}, // rnd(31.76) x 3
        {20, 0.0f, 3, 132}, // rnd(43.53) x 3
        {5, 0.5f, 3, 30},  // rnd(9.71) x 3
        {2, 1.0f, 5, 20},  // the colour count multiplies the rounded value
    };
    for (const Case& c : cases) {
        state.difficulty.gcmode = c.colours;
        // The group fills the first n cells column by column; a pair of 2s at the bottom right
        // keeps the game going.
        DromField field = CheckerField(6);
        for (int i = 0; i < c.n; ++i) {
            field(i / 9 + 1, i % 9 + 1) = 1;
        }
        field(6, 8) = field(6, 9) = 2;
        drom.SetCells(field);
        State() = Playing;
        Score() = 100;
        state.TimeFactor = c.t;
        state.TimeCount = 9;

        PressCell(1, 1);

        EXPECT_EQ(drom.GroupSize(), c.n);
        EXPECT_EQ(Score(), 100 + c.points) << c.n << " bricks at " << c.t;
        EXPECT_EQ(state.TimeCount, 1) << "the clock starts again from this move";
        EXPECT_EQ(State(), Playing);
    }
}

// At t = 1/16 these groups score exactly a half in exact arithmetic (61.5, 136.5, 400.5); each
// extended step rounds, and the sum lands just below or above the half, never on it.
TEST(DromPoints, HalvesOfExactArithmeticFallWhereTheExtendedStepsLeaveThem)
{
    for (auto [n, points] : {std::pair{24, 61}, {39, 137}, {72, 401}}) {
        EXPECT_EQ(Drom::GroupPoints(n, 0.0625f), points) << n;
    }
}

TEST_F(DromTest, EdgeNeighboursFormAGroupButCornerContactDoesNot)
{
    DromField field = CheckerField(6);
    field(1, 9) = field(2, 8) = 1; // touching at a corner only, one way
    field(1, 1) = field(2, 2) = 1; // and the other way
    field(4, 9) = field(5, 9) = 1; // sharing an edge
    drom.SetCells(field);
    drom.Paint();
    shell.framesToKeep = 1;

    PressCell(1, 9);
    PressCell(1, 1);
    EXPECT_EQ(drom.Cells(), field);
    EXPECT_EQ(drom.GroupSize(), 1);
    EXPECT_TRUE(shell.effects.empty());
    EXPECT_EQ(State(), Playing) << "a press that removes nothing still starts play";
    EXPECT_FALSE(drom.UndoValid());

    PressCell(5, 9);
    EXPECT_EQ(drom.GroupSize(), 2);
    EXPECT_EQ(shell.effects, (std::vector<int>{5, 6}));
    EXPECT_EQ(shell.delays.front(), 200);
    EXPECT_EQ(shell.delays.at(1), 100);
    // Columns 4 and 5 each sank by one row.
    for (int c : {4, 5}) {
        EXPECT_EQ(drom.Cells()(c, 1), 0);
        for (int r = 2; r <= kDromRows; ++r) {
            EXPECT_EQ(drom.Cells()(c, r), field(c, r - 1)) << c << "," << r;
        }
    }
    // While the group vanishes its cells show the colour-count symbol.
    dromsheet::Point symbol = dromsheet::ColourCountSymbol(3);
    for (int c : {4, 5}) {
        dromsheet::Point cell = dromsheet::CellOrigin(drom.Left(), c, 9);
        for (int d : {0, 31}) {
            EXPECT_EQ(shell.frames.at(0).At(cell.x + d, cell.y + d), CoordinatePixel(symbol.x + d, symbol.y + d));
        }
    }
}

TEST_F(DromTest, BricksFallOneRowAtATimeIntoEveryGapOfAColumn)
{
    // Removing the 1s leaves gaps at rows 7 and 9 of column 1 and rows 7 to 9 of column 2.
    DromField field = Rows({
        "232323",
        "323232",
        "232323",
        "323232",
        "232323",
        "323232",
        "113232",
        "213323",
        "113232",
    });
    drom.SetCells(field);
    PressCell(1, 9);

    ASSERT_EQ(drom.GroupSize(), 5);
    EXPECT_EQ(Column(drom.Cells(), 1), (std::array<std::uint8_t, 9>{0, 0, 2, 3, 2, 3, 2, 3, 2}));
    EXPECT_EQ(Column(drom.Cells(), 2), (std::array<std::uint8_t, 9>{0, 0, 0, 3, 2, 3, 2, 3, 2}));
    // Column 1: one step for the brick of row 8, then six bricks two rows each; column 2: six
    // bricks three rows each. Every row step shows two frames.
    std::vector<int> expected{200, 100};
    expected.insert(expected.end(), 2 * (1 + 6 * 2 + 6 * 3), 1);
    EXPECT_EQ(shell.delays, expected);
}

TEST_F(DromTest, FallFrameShowsTheBrickHalfWayThenInTheLowerCell)
{
    DromField field = CheckerField(6);
    field(1, 9) = field(2, 9) = 1;
    drom.SetCells(field);
    shell.framesToKeep = 4;
    const std::uint8_t falling = field(1, 8);

    PressCell(2, 9);

    ASSERT_EQ(shell.delays.at(2), 1);
    dromsheet::Point upper = dromsheet::CellOrigin(drom.Left(), 1, 8);
    dromsheet::Point empty = dromsheet::EmptyCellSource(upper.x, upper.y);
    for (int frame = 1; frame <= 2; ++frame) {
        const Bitmap& shown = shell.frames.at(std::size_t(1 + frame));
        int brickTop = 16 * frame;
        for (int dy = 0; dy < 64; ++dy) {
            for (int dx : {0, 13, 31}) {
                bool onBrick = dy >= brickTop && dy < brickTop + 32;
                Pixel expected = onBrick ? TilePixel(falling, dx, dy - brickTop)
                                         : CoordinatePixel(empty.x + dx, empty.y + dy);
                ASSERT_EQ(shown.At(upper.x + dx, upper.y + dy), expected) << frame << ": " << dx << "," << dy;
            }
        }
    }
}

TEST_F(DromTest, EmptiedColumnsCloseWithOneEffectEach)
{
    struct Case {
        const char* columns; // one colour per column, the same in every row; 1 is removed
        const char* after;   // the bottom row afterwards
        std::vector<int> effects;
    } cases[] = {
        {"231323", "23323.", {5, 6, 7}},
        {"231123", "2323..", {5, 6, 7, 7}},
        {"232321", "23232.", {5, 6}},
    };
    for (const Case& c : cases) {
        std::array<std::string, 9> rows;
        rows.fill(c.columns);
        drom.SetCells(Rows(rows));
        State() = Playing;
        shell.effects.clear();

        PressCell(int(std::string(c.columns).find('1')) + 1, 9);

        std::array<std::string, 9> afterRows;
        afterRows.fill(c.after);
        EXPECT_EQ(drom.Cells(), Rows(afterRows)) << c.columns;
        EXPECT_EQ(shell.effects, c.effects) << c.columns;
    }
}

TEST_F(DromTest, ClearingTheFieldEarnsTheColourBonus)
{
    struct Case {
        int colours;
        std::int32_t bonus;
    } cases[] = {{2, 33}, {3, 41}, {4, 47}, {5, 53}};
    for (const Case& c : cases) {
        state.difficulty.gcmode = c.colours;
        DromField field;
        field(1, 9) = field(2, 9) = 1;
        drom.SetCells(field);
        State() = Playing;
        Score() = 0;
        state.TimeFactor = 0.0f;
        shell.effects.clear();
        shell.solvedCalls = 0;
        int barPaints = shell.timeBarPaints;

        PressCell(1, 9);

        EXPECT_EQ(Score(), 2 * c.colours + c.bonus) << c.colours << " colours";
        EXPECT_EQ(shell.effects, (std::vector<int>{5, 6, 7, 17})) << "one closing sound for the empty field";
        EXPECT_EQ(shell.solvedCalls, 1);
        EXPECT_EQ(State(), Solved);
        EXPECT_EQ(state.TimeFactor, 0.0f);
        EXPECT_GT(shell.timeBarPaints, barPaints);
    }

    // The finished field ignores presses and Oops, though the removal could still be undone.
    std::int32_t score = Score();
    shell.effects.clear();
    PressCell(1, 9);
    drom.Undo();
    EXPECT_TRUE(drom.UndoValid());
    EXPECT_EQ(drom.Cells(), DromField{});
    EXPECT_EQ(Score(), score);
    EXPECT_TRUE(shell.effects.empty());
}

TEST_F(DromTest, StuckFieldCostsSevenPerBrickButNeverGoesBelowZero)
{
    struct Case {
        std::int32_t score;
        std::int32_t after;
    } cases[] = {{100, 65}, {20, 0}};
    for (const Case& c : cases) {
        drom.SetCells(Rows({"", "", "", "", "", "", "", "", "12121."}));
        State() = Ready;
        Score() = c.score;
        shell.effects.clear();

        PressCell(2, 9);

        EXPECT_EQ(Score(), c.after);
        EXPECT_EQ(State(), NoMoves);
        EXPECT_EQ(shell.effects, (std::vector<int>{18}));
    }
}

TEST_F(DromTest, PressesOutsideTheFieldAreIgnoredAndInsideStartPlay)
{
    // left = 122, 6 columns: the field covers x 122..313 and y 23..310.
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {
        {121, 100, false}, {200, 22, false}, {314, 100, false}, {200, 311, false}, {318, 320, false},
        {122, 23, true},   {313, 310, true},
    };
    DromField field = CheckerField(6);
    field(3, 5) = field(3, 6) = 1; // a group elsewhere keeps the game going
    for (const Case& c : cases) {
        drom.SetCells(field);
        State() = Ready;
        shell.effects.clear();

        drom.MouseDown(c.x, c.y);

        EXPECT_EQ(State(), c.inside ? Playing : Ready) << c.x << "," << c.y;
        EXPECT_EQ(drom.Cells(), field);
        EXPECT_TRUE(shell.effects.empty());
    }
}

TEST_F(DromTest, UndoTakesBackOnlyTheLastRemovalAsOftenAsAsked)
{
    std::array<std::string, 9> rows;
    rows.fill("123123");
    rows[0] = "323123"; // a lone brick on top of column 1
    drom.SetCells(Rows(rows));
    drom.Paint();

    drom.Undo();
    EXPECT_EQ(State(), Ready);
    PressCell(1, 1);
    EXPECT_EQ(State(), Playing);
    Score() = 50;
    drom.Undo();
    EXPECT_EQ(Score(), 50) << "nothing to take back before the first removal";
    EXPECT_EQ(drom.Cells(), Rows(rows));

    PressCell(1, 9);
    DromField afterFirst = drom.Cells();
    std::int32_t scoreAfterFirst = Score();
    PressCell(2, 9);
    ASSERT_NE(drom.Cells(), afterFirst);
    ASSERT_NE(Score(), scoreAfterFirst);
    state.TimeCount = 4;

    for (int i = 0; i < 2; ++i) {
        drom.Undo();
        EXPECT_EQ(drom.Cells(), afterFirst);
        EXPECT_EQ(Score(), scoreAfterFirst);
        EXPECT_EQ(State(), Playing);
        EXPECT_EQ(state.TimeCount, 4);
    }
    Bitmap shown = state.box;
    drom.Paint();
    EXPECT_EQ(shown, state.box) << "the restored field is drawn";
}

TEST_F(DromTest, PaintDrawsBackgroundSymbolFrameAndCells)
{
    DromField field;
    field(1, 9) = 4;
    drom.SetCells(field);
    drom.Paint();

    // The 3-pixel black frame lies just outside the cells: x 119..121 and 314..316, y 20..22 and
    // 311..313; the background shows beyond it.
    for (int y = 0; y < kPlayHeight; ++y) {
        bool frame = (y >= 20 && y <= 22) || (y >= 311 && y <= 313);
        if (frame || y < 20 || y > 313) {
            EXPECT_EQ(state.box.At(200, y), frame ? kBlack : CoordinatePixel(200, y)) << y;
        }
    }
    for (int x = 100; x < 340; ++x) {
        bool frame = (x >= 119 && x <= 121) || (x >= 314 && x <= 316);
        if (frame || x < 119 || x > 316) {
            EXPECT_EQ(state.box.At(x, 100), frame ? kBlack : CoordinatePixel(x, 100)) << x;
        }
    }
    dromsheet::Point symbol = dromsheet::ColourCountSymbol(3);
    EXPECT_EQ(state.box.At(451, 16), CoordinatePixel(symbol.x, symbol.y));
    EXPECT_EQ(state.box.At(482, 47), CoordinatePixel(symbol.x + 31, symbol.y + 31));
    EXPECT_EQ(state.box.At(122, 23), CoordinatePixel(122 + 482, 23 - 17)) << "an empty cell";
    EXPECT_EQ(state.box.At(122 + 3, 279 + 4), TilePixel(4, 3, 4)) << "a brick";
}

TEST_F(DromTest, SizeAndColourCountCycleAndDealANewField)
{
    struct Case {
        bool colours;
        std::int32_t from;
        int button;
        std::int32_t to;
    } cases[] = {
        {false, 4, LeftButton, 1},  {false, 1, RightButton, 4}, {false, 2, MiddleButton, 2},
        {true, 5, LeftButton, 2},   {true, 2, RightButton, 5},  {true, 3, MiddleButton, 3},
    };
    for (const Case& c : cases) {
        std::int32_t& setting = c.colours ? state.difficulty.gcmode : state.difficulty.gmode;
        setting = c.from;
        Score() = 30;
        state.TimeCount = 3;
        std::uint32_t seed = state.generator.Seed();

        c.colours ? drom.DromColours(c.button) : drom.Size(c.button);

        EXPECT_EQ(setting, c.to);
        EXPECT_EQ(state.BoardSeed[ModeDrom], seed) << "a new field was dealt";
        EXPECT_NE(state.generator.Seed(), seed);
        EXPECT_EQ(drom.Columns(), 2 * state.difficulty.gmode + 4);
        EXPECT_EQ(Score(), 0);
        EXPECT_EQ(state.TimeCount, 0);
        dromsheet::Point symbol = dromsheet::ColourCountSymbol(state.difficulty.gcmode);
        EXPECT_EQ(state.box.At(460, 20), CoordinatePixel(symbol.x + 9, symbol.y + 4))
            << "the symbol shows the count";
    }
}

} // namespace
} // namespace zp
