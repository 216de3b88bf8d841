// LOPRA rules and drawing against a recording shell and a coordinate picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/lopra/Lopra.h"
#include "tests/support/RecordingShell.h"
#include "tests/support/SyntheticPicture.h"

namespace zp {
namespace {

using testing::CoordinatePicture;
using testing::CoordinatePixel;

// Records the order of the shell calls and keeps a copy of the play area at every Delay.
class LoggingShell : public testing::RecordingShell {
public:
    // A reference to the state is kept so that Delay can copy the play area as it stands at that
    // moment.
    explicit LoggingShell(ShellState& state) : RecordingShell(state), state_(state) {}

    void PlayEffect(int n) override
    {
        // Each override logs first and then forwards, so RecordingShell's own records, such as the
        // effects list, still fill.
        calls.push_back("PlayEffect " + std::to_string(n));
        RecordingShell::PlayEffect(n);
    }
    void Delay(int ms) override
    {
        calls.push_back("Delay " + std::to_string(ms));
        // Each frame is the play area at the moment the game waits, which lets a test inspect
        // every step of a slide.
        frames.push_back(state_.box);
        RecordingShell::Delay(ms);
    }
    void scoreboxPaint() override
    {
        calls.push_back("scoreboxPaint");
        RecordingShell::scoreboxPaint();
    }
    void TimeBarPaint() override
    {
        calls.push_back("TimeBarPaint");
        RecordingShell::TimeBarPaint();
    }
    void PuzzleSolved() override
    {
        calls.push_back("PuzzleSolved");
        RecordingShell::PuzzleSolved();
    }
    void NoMoreMoves() override
    {
        calls.push_back("NoMoreMoves");
        RecordingShell::NoMoreMoves();
    }

    std::vector<std::string> calls;
    std::vector<Bitmap> frames;

private:
    ShellState& state_;
};

// A board from rows of digits, '.' for an empty cell.
LopraBoard BoardFromRows(const std::vector<std::string>& rows)
{
    LopraBoard board;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // Rows run down the board and characters run across it, while the board is indexed
            // (column, row). For example, "13.." sets (0,0) = 1 and (1,0) = 3.
            board(int(c), int(r)) = rows[r][c] == '.' ? 0 : rows[r][c] - '0';
        }
    }
    return board;
}

// Press offsets from a cell's middle that push in each direction.
constexpr int kFar = 10;
struct Offset {
    int dx, dy;
};
Offset PressFor(LopraDirection d) { return {-kFar * d.dx, -kFar * d.dy}; }

// The picture holds one 35 x 35 tile per colour at x 500, with colour k starting at y 35 * (k -
// 1). u and v are the offsets inside the tile.
Pixel TilePixel(int colour, int u, int v) { return CoordinatePixel(500 + u, 35 * (colour - 1) + v); }

class LopraTest : public ::testing::Test {
protected:
    LopraTest()
    {
        state.GameMode = ModeLopra;
        // Every picture pixel is the CoordinatePixel of its own position, so a drawn pixel shows
        // which spot of the picture it was copied from.
        state.GamePicture = CoordinatePicture(535, 333);
    }

    // A prepared position of size n, in play-ready state and painted, with score and clock set.
    void Deal(const std::vector<std::string>& rows, std::int32_t score = 100, float timeFactor = 1.0f)
    {
        state.difficulty.smode = int(rows.size());
        // Setup deals a random board for the size set just above; SetCells must come after it to
        // replace that board.
        game.Setup();
        game.SetCells(BoardFromRows(rows));
        state.GameState[ModeLopra] = Ready;
        state.Score[ModeLopra] = score;
        state.TimeFactor = timeFactor;
        // The value 7 shows whether a press touched the clock: an accepted move sets it to 1, a
        // refused one leaves it at 7.
        state.TimeCount = 7;
        game.Paint();
    }

    void Press(int c, int r, int dx, int dy)
    {
        game.MouseDown(game.Left() + 35 * c + 17 + dx, game.Top() + 35 * r + 17 + dy);
    }
    void Push(int c, int r, LopraDirection d) { Press(c, r, PressFor(d).dx, PressFor(d).dy); }

    // The play area as a full repaint of the current board shows it.
    Bitmap Repainted()
    {
        Bitmap drawn = state.box;
        game.Paint();
        std::swap(drawn, state.box);
        return drawn;
    }

    ShellState state;
    LoggingShell shell{state};
    Lopra game{state, shell};
};

TEST(LopraTables, CombinationTablesAreThePrintedOnes)
{
    // Rows give the pushed colour s, columns the target colour t. -1 means refused and 0 means
    // both plates vanish. For example, result[0][2] = 2: 1 onto 3 gives 2.
    const int result[7][7] = {
        {0, -1, 2, 7, 6, -1, 4}, {-1, 0, -1, 3, 7, 1, 5}, {2, -1, 0, -1, 4, 7, 6}, {7, 3, -1, 0, -1, 5, 1},
        {6, 7, 4, -1, 0, -1, 2}, {-1, 1, 7, 5, -1, 0, 3}, {4, 5, 6, 1, 2, 3, 0},
    };
    // Class 1 is for equal colours and class 0 is where the result table refuses. Colour 7 against
    // any other colour is class 3.
    const int moveClass[7][7] = {
        {1, 0, 2, 3, 2, 0, 3}, {0, 1, 0, 2, 3, 2, 3}, {2, 0, 1, 0, 2, 3, 3}, {3, 2, 0, 1, 0, 2, 3},
        {2, 3, 2, 0, 1, 0, 3}, {0, 2, 3, 2, 0, 1, 3}, {3, 3, 3, 3, 3, 3, 1},
    };
    for (int s = 1; s <= 7; ++s) {
        EXPECT_EQ(Lopra::LopraClass(s, 0), 0) << "empty target, s " << s;
        EXPECT_LT(Lopra::LopraResult(s, 0), 0) << "empty target, s " << s;
        for (int t = 1; t <= 7; ++t) {
            EXPECT_EQ(Lopra::LopraResult(s, t), result[s - 1][t - 1]) << "s " << s << " t " << t;
            EXPECT_EQ(Lopra::LopraClass(s, t), moveClass[s - 1][t - 1]) << "s " << s << " t " << t;
        }
    }
}

TEST(LopraTables, PointsByClassAtBothEndsOfTheQuicknessFactor)
{
    struct Case {
        int moveClass;
        float tv;
        int points;
    };
    // Each class is checked at quickness 0 and 1; for example, class 1 scores 45 at 0 and 60 at 1.
    const Case cases[] = {{1, 0.0f, 45}, {1, 1.0f, 60}, {2, 0.0f, 16}, {2, 1.0f, 18}, {3, 0.0f, 13}, {3, 1.0f, 15}};
    for (const Case& k : cases) {
        EXPECT_EQ(Lopra::MovePoints(k.moveClass, k.tv), k.points) << "class " << k.moveClass << " tv " << k.tv;
    }
}

TEST_F(LopraTest, NewBoardIsDealtColumnByColumnAfterStoringTheSeed)
{
    state.difficulty.smode = 4;
    state.generator.SetSeed(42);
    game.Setup();
    EXPECT_EQ(state.BoardSeed[ModeLopra], 42u);
    // Random(7) + 1 from seed 42: 3 7 2 2 | 1 6 6 1 | ...
    const int firstTwoColumns[2][4] = {{3, 7, 2, 2}, {1, 6, 6, 1}};
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(game.Cells()(c, r), firstTwoColumns[c][r]) << c << "," << r;
        }
    }
    // Random(7) + 1 never gives 0, so a fresh deal fills all 16 cells.
    EXPECT_EQ(game.LopraCountPlates(), 16);
    EXPECT_FALSE(game.UndoValid());
}

TEST_F(LopraTest, MixStopsTheClockAndPaintsTheNewBoard)
{
    state.TimeCount = 5;
    game.Setup();
    const std::uint32_t before = state.generator.Seed();
    game.Mix();
    // Mix sets the clock count to 0 and deals from the generator's seed as it stood before the
    // call.
    EXPECT_EQ(state.TimeCount, 0);
    EXPECT_EQ(state.BoardSeed[ModeLopra], before);
    EXPECT_EQ(state.box, Repainted());
    // A plate tile at cell (0, 0) of the 5 x 5 board, which starts at (105, 81).
    EXPECT_EQ(state.box.At(105, 81), TilePixel(game.Cells()(0, 0), 0, 0));
    // Outside the board, the play area shows the picture pixel of the same spot.
    EXPECT_EQ(state.box.At(0, 0), CoordinatePixel(0, 0));
}

TEST_F(LopraTest, SizeCyclesFourToEightAndCentresTheBoard)
{
    struct Case {
        int smode, button, expected, left, top;
    };
    // Left grows the size and wraps 8 to 4, right shrinks it and wraps 4 to 8, and middle keeps
    // it. Each size step moves the corner by 17 pixels: 4 gives (122, 98) and 8 gives (54, 30).
    const Case cases[] = {
        {4, LeftButton, 5, 105, 81},  {5, LeftButton, 6, 88, 64},   {6, LeftButton, 7, 71, 47},
        {7, LeftButton, 8, 54, 30},   {8, LeftButton, 4, 122, 98},  {4, RightButton, 8, 54, 30},
        {8, RightButton, 7, 71, 47},  {6, MiddleButton, 6, 88, 64},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.smode * 10 + k.button);
        state.difficulty.smode = k.smode;
        const std::uint32_t seed = state.generator.Seed();
        game.Size(k.button);
        EXPECT_EQ(state.difficulty.smode, k.expected);
        EXPECT_EQ(game.BoardSize(), k.expected);
        EXPECT_EQ(game.Left(), k.left);
        EXPECT_EQ(game.Top(), k.top);
        EXPECT_EQ(state.BoardSeed[ModeLopra], seed); // a new board was dealt, even for the middle button
        // The generator has moved on, so the next deal differs.
        EXPECT_NE(state.generator.Seed(), seed);
    }
}

TEST_F(LopraTest, PressPushesAwayFromThePointPressed)
{
    // Plate 1 in the middle; each neighbour combines with it into a colour of its own.
    const std::vector<std::string> rows = {"66666", "66466", "63156", "66766", "66666"};
    struct Case {
        int dx, dy;
        LopraDirection push;
        const char* what;
    };
    // A push is sideways only when |dx| > |dy|. Otherwise it is vertical: up for dy >= 0,
    // including the middle pixel and the lower diagonals, and down for dy < 0.
    const Case cases[] = {
        {10, 3, kPushLeft, "right half, mostly sideways"},
        {17, -16, kPushLeft, "right edge"},
        {-10, -2, kPushRight, "left half, mostly sideways"},
        {-17, 16, kPushRight, "left edge"},
        {3, 10, kPushUp, "lower half"},
        {-2, -10, kPushDown, "upper half"},
        {5, 5, kPushUp, "lower right diagonal"},
        {-17, 17, kPushUp, "lower left corner"},
        {6, -6, kPushDown, "upper right diagonal"},
        {-17, -17, kPushDown, "upper left corner, the board's first pixel"},
        {0, 0, kPushUp, "middle pixel"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Deal(rows);
        Press(2, 2, k.dx, k.dy);
        EXPECT_EQ(game.Cells()(2, 2), 0);
        // 1 onto 3 gives 2, onto 5 gives 6, onto 4 gives 7, onto 7 gives 4.
        const int expected = k.push == kPushLeft ? 2 : k.push == kPushRight ? 6 : k.push == kPushUp ? 7 : 4;
        // The target is the neighbour in the push direction.
        EXPECT_EQ(game.Cells()(2 + k.push.dx, 2 + k.push.dy), expected);
    }
}

TEST_F(LopraTest, AcceptedPushScoresSlidesAndLeavesTheResult)
{
    struct Case {
        int s, t, result, effect, points;
    };
    // At quickness 1: class 2 scores 18, class 3 15, same colours 60.
    const Case cases[] = {{1, 3, 2, 14, 18}, {2, 4, 3, 14, 18}, {7, 2, 5, 14, 15}, {4, 4, 0, 15, 60}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.s) + " onto " + std::to_string(k.t));
        const std::string row = std::to_string(k.s) + std::to_string(k.t) + "..";
        Deal({row, "55..", "....", "...."});
        shell.calls.clear();
        const LopraBoard before = game.Cells();
        Push(0, 0, kPushRight);

        EXPECT_EQ(game.Cells()(0, 0), 0);
        EXPECT_EQ(game.Cells()(1, 0), k.result);
        EXPECT_EQ(state.Score[ModeLopra], 100 + k.points);
        // An accepted move restarts the clock count at 1, and the undo copy holds the board and
        // score from before it.
        EXPECT_EQ(state.TimeCount, 1);
        EXPECT_EQ(state.GameState[ModeLopra], Playing);
        EXPECT_TRUE(game.UndoValid());
        EXPECT_EQ(game.UndoCells(), before);
        EXPECT_EQ(game.UndoScore(), 100);
        std::vector<std::string> expected = {"PlayEffect " + std::to_string(k.effect), "scoreboxPaint"};
        // The slide is ten steps, each waiting 50 ms.
        expected.insert(expected.end(), 10, "Delay 50");
        EXPECT_EQ(shell.calls, expected);
        EXPECT_EQ(state.box, Repainted());
    }
}

// What a pixel of the pushed plate's cell or of its target shows while the plate stands `offset`
// pixels on its way: the plate (its own tile inside its cell; inside the target the result, or
// the empty cell when both vanish), the empty cell behind it and the untouched rest of the target.
Pixel ExpectedPushPixel(int x, int y, int cellX, int cellY, LopraDirection d, int offset, int s, int t, int result)
{
    // The plate has moved `offset` pixels along the push from its own cell. For a right push at
    // offset 3, it covers cellX + 3 to cellX + 37.
    const int plateX = cellX + offset * d.dx;
    const int plateY = cellY + offset * d.dy;
    const bool onPlate = x >= plateX && x < plateX + 35 && y >= plateY && y < plateY + 35;
    const bool inOwnCell = x >= cellX && x < cellX + 35 && y >= cellY && y < cellY + 35;
    if (inOwnCell) {
        // The part of its own cell that the plate has left shows the picture at the same spot, the
        // empty cell. In the example, that is columns cellX to cellX + 2.
        return onPlate ? TilePixel(s, x - plateX, y - plateY) : CoordinatePixel(x, y);
    }
    if (!onPlate) {
        // The part of the target not yet covered still shows the target tile, measured from the
        // target cell's corner.
        return TilePixel(t, x - (cellX + 35 * d.dx), y - (cellY + 35 * d.dy));
    }
    // The covered part of the target already shows the result, measured from the plate's corner.
    // In the example, that is columns cellX + 35 to cellX + 37 showing result tile u 32 to 34.
    return result > 0 ? TilePixel(result, x - plateX, y - plateY) : CoordinatePixel(x, y);
}

TEST_F(LopraTest, SlideMovesThePlateThreePixelsPerStepOverTheResult)
{
    const LopraDirection directions[] = {kPushLeft, kPushRight, kPushUp, kPushDown};
    struct Pair {
        int s, t, result;
    };
    // One pair leaves a result plate, 1 onto 3 giving 2. In the other, 6 onto 6, both plates
    // vanish.
    const Pair pairs[] = {{1, 3, 2}, {6, 6, 0}};
    for (LopraDirection d : directions) {
        for (const Pair& p : pairs) {
            SCOPED_TRACE("push " + std::to_string(d.dx) + "," + std::to_string(d.dy) + " of " + std::to_string(p.s));
            std::vector<std::string> rows(5, "55555");
            rows[2][2] = char('0' + p.s);
            rows[std::size_t(2 + d.dy)][std::size_t(2 + d.dx)] = char('0' + p.t);
            Deal(rows);
            shell.frames.clear();
            Push(2, 2, d);
            ASSERT_EQ(shell.frames.size(), 10u);
            const int cellX = game.Left() + 70;
            const int cellY = game.Top() + 70;
            for (int k = 1; k <= 10; ++k) {
                const Bitmap& frame = shell.frames[std::size_t(k - 1)];
                int wrong = 0;
                // The square spans the three cells across and down around (2, 2), so it includes
                // the target in every direction.
                for (int y = cellY - 35; y < cellY + 70; ++y) {
                    for (int x = cellX - 35; x < cellX + 70; ++x) {
                        const bool inOwn = x >= cellX && x < cellX + 35 && y >= cellY && y < cellY + 35;
                        const int tx = cellX + 35 * d.dx;
                        const int ty = cellY + 35 * d.dy;
                        const bool inTarget = x >= tx && x < tx + 35 && y >= ty && y < ty + 35;
                        if (!inOwn && !inTarget) {
                            // Cells around the two involved never change during the slide, so they
                            // must already match the final play area.
                            EXPECT_EQ(frame.At(x, y), state.box.At(x, y)) << "outside the two cells";
                            continue;
                        }
                        // Step k has moved the plate 3 * k pixels, 30 at the last step.
                        wrong += frame.At(x, y) != ExpectedPushPixel(x, y, cellX, cellY, d, 3 * k, p.s, p.t, p.result);
                    }
                }
                EXPECT_EQ(wrong, 0) << "step " << k;
            }
        }
    }
}

TEST_F(LopraTest, RefusedPushOnlyTwitchesThePlateAndStartsPlay)
{
    struct Case {
        int c, r;
        LopraDirection push;
        const char* what;
    };
    // Plate 1 in the corners, refused by 2 and 6 around it; a pair of 5s keeps the board alive.
    const std::vector<std::string> rows = {"1.2..", "6....", "..55.", "....6", "...21"};
    // At (0, 0), left and up lead off the board, right leads to an empty cell and down meets a 6.
    // At (4, 4), right and down lead off the board and left meets a 2.
    const Case cases[] = {
        {0, 0, kPushLeft, "left edge"},   {0, 0, kPushUp, "top edge"},     {4, 4, kPushRight, "right edge"},
        {4, 4, kPushDown, "bottom edge"}, {0, 0, kPushRight, "empty cell"}, {0, 0, kPushDown, "1 onto 6"},
        {4, 4, kPushLeft, "1 onto 2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Deal(rows);
        shell.calls.clear();
        shell.frames.clear();
        const Bitmap before = state.box;
        Push(k.c, k.r, k.push);

        // A refused push changes nothing but the game state: no score, no clock reset, no undo
        // copy and no lasting drawing.
        EXPECT_EQ(game.Cells(), BoardFromRows(rows));
        EXPECT_EQ(state.Score[ModeLopra], 100);
        EXPECT_EQ(state.TimeCount, 7);
        EXPECT_EQ(state.GameState[ModeLopra], Playing);
        EXPECT_FALSE(game.UndoValid());
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"PlayEffect 16", "Delay 100"}));
        EXPECT_EQ(state.box, before);
        ASSERT_EQ(shell.frames.size(), 1u);
        const int cellX = game.Left() + 35 * k.c;
        const int cellY = game.Top() + 35 * k.r;
        int wrong = 0;
        for (int y = cellY; y < cellY + 35; ++y) {
            for (int x = cellX; x < cellX + 35; ++x) {
                // Only the plate's own cell is checked, because at an edge the target lies off the
                // board. The single frame shows the plate moved 1 pixel with the empty cell behind
                // it.
                wrong += shell.frames[0].At(x, y) != ExpectedPushPixel(x, y, cellX, cellY, k.push, 1, 1, 0, 0);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(LopraTest, StuckBoardCostsEveryPlateLeftWithTheScoreFloorAtZero)
{
    struct Case {
        std::int32_t score, expected;
    };
    // Three plates and no move: the first press on one, even a refused one, ends the game.
    const Case cases[] = {{100, 19}, {81, 0}, {50, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.score);
        Deal({"12..", "....", "...5", "...."}, k.score);
        shell.calls.clear();
        Push(0, 0, kPushRight);
        EXPECT_EQ(state.Score[ModeLopra], k.expected);
        EXPECT_EQ(state.GameState[ModeLopra], NoMoves);
        EXPECT_EQ(state.TimeFactor, 0.0f);
        EXPECT_EQ(shell.calls, (std::vector<std::string>{"PlayEffect 16", "Delay 100", "TimeBarPaint",
                                                         "scoreboxPaint", "NoMoreMoves"}));
    }
}

TEST_F(LopraTest, GameEndsRightAfterTheMoveThatLeavesNoMove)
{
    Deal({"33..", "....", "..12", "...."});
    Push(0, 0, kPushRight);
    EXPECT_EQ(state.GameState[ModeLopra], NoMoves); // the 1 and 2 left cannot combine
    // 3 onto 3 scores 60; the two plates left then cost 27 each.
    EXPECT_EQ(state.Score[ModeLopra], 100 + 60 - 2 * 27);

    Deal({"33..", "....", "..13", "...."});
    Push(0, 0, kPushRight);
    // The 1 and 3 left can still combine, so no plates are charged.
    EXPECT_EQ(state.GameState[ModeLopra], Playing);
    EXPECT_EQ(state.Score[ModeLopra], 160);
}

TEST_F(LopraTest, ClearingTheBoardIsSolvedWithoutBonus)
{
    // With the time factor at 0, the class-1 move scores 45. 100 + 45 = 145, with nothing added
    // for clearing the board.
    Deal({"....", ".77.", "....", "...."}, 100, 0.0f);
    shell.calls.clear();
    Push(2, 1, kPushLeft);
    EXPECT_EQ(game.LopraCountPlates(), 0);
    EXPECT_EQ(state.Score[ModeLopra], 145);
    EXPECT_EQ(state.GameState[ModeLopra], Solved);
    ASSERT_GE(shell.calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(shell.calls.end() - 2, shell.calls.end()),
              (std::vector<std::string>{"TimeBarPaint", "PuzzleSolved"}));
    // 15 for the vanishing pair, then 17 for the solved board.
    EXPECT_EQ(shell.effects, (std::vector<int>{15, 17}));
}

TEST_F(LopraTest, PressesOffTheBoardOnEmptyCellsOrAfterTheEndAreIgnored)
{
    // The 4 x 4 board covers x 122..261 and y 98..237.
    const std::vector<std::string> rows = {"11..", "....", "....", "...3"};
    struct Case {
        int x, y;
        const char* what;
    };
    // Each press lies one pixel past an edge of the 4 x 4 board, or on an empty cell.
    const Case cases[] = {
        {121, 100, "left of the board"},  {124, 97, "above the board"},   {262, 230, "right of the last column"},
        {255, 238, "below the last row"}, {200, 150, "empty cell"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Deal(rows);
        shell.calls.clear();
        game.MouseDown(k.x, k.y);
        EXPECT_TRUE(shell.calls.empty());
        EXPECT_EQ(state.GameState[ModeLopra], Ready);
        EXPECT_EQ(game.Cells(), BoardFromRows(rows));
    }
    // The board's last pixel still belongs to its last plate: dx = dy = 17 pushes it up, onto an
    // empty cell.
    Deal(rows);
    shell.calls.clear();
    // The middle of cell (3, 3) is (244, 220), so this press has dx = dy = 17. That tie pushes up,
    // onto the empty (3, 2), and is refused.
    game.MouseDown(261, 237);
    EXPECT_EQ(shell.calls.front(), "PlayEffect 16");

    // Once a game has ended, presses are ignored even when they would be accepted.
    for (std::uint8_t ended : {Solved, NoMoves}) {
        Deal(rows);
        state.GameState[ModeLopra] = ended;
        shell.calls.clear();
        Push(0, 0, kPushRight);
        EXPECT_TRUE(shell.calls.empty());
        EXPECT_EQ(game.Cells(), BoardFromRows(rows));
        EXPECT_EQ(state.GameState[ModeLopra], ended);
    }
}

TEST_F(LopraTest, PressesBesideAShrunkBoardLeaveThePlatesOfTheLargerBoardAlone)
{
    // An 8 x 8 board full of pushable plates, then the board shrinks to 4 x 4 (x 122..261,
    // y 98..237): the cells outside it still hold the larger board's plates, hidden.
    state.difficulty.smode = 4;
    game.Setup();
    // In every row, 1 and 3 alternate, so any of these plates could combine with its right
    // neighbour.
    game.SetCells(BoardFromRows(std::vector<std::string>(8, "13131313")));
    state.GameState[ModeLopra] = Ready;
    game.Paint();
    const LopraBoard before = game.Cells();
    const struct {
        int x, y;
        const char* what;
    } cases[] = {{262 + 17, 115, "right of the last column"}, {140, 238 + 17, "below the last row"},
                 {262 + 17, 238 + 17, "beyond the last corner"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        shell.calls.clear();
        game.MouseDown(k.x, k.y);
        EXPECT_TRUE(shell.calls.empty());
        EXPECT_EQ(game.Cells(), before);
        EXPECT_EQ(state.GameState[ModeLopra], Ready);
    }
}

TEST_F(LopraTest, UndoTakesBackTheLastMoveAndRepeatsTheSameCopy)
{
    // The 55 pair at the corner keeps a move available after both pushes. The total is 100 + 18 +
    // 60 = 178.
    Deal({"13..", "44..", "....", "..55"});
    Push(0, 0, kPushRight); // 1 onto 3: 2, 18 points
    const LopraBoard afterFirst = game.Cells();
    Push(0, 1, kPushRight); // 4 onto 4: both vanish, 60 points
    EXPECT_EQ(state.Score[ModeLopra], 178);

    // Only one copy is kept, so a second undo restores the same board and the same score of 118.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        game.Undo();
        EXPECT_EQ(game.Cells(), afterFirst);
        EXPECT_EQ(state.Score[ModeLopra], 118);
        EXPECT_EQ(state.GameState[ModeLopra], Playing);
        EXPECT_EQ(state.box, Repainted());
    }
}

TEST_F(LopraTest, UndoDoesNothingWithoutAnAcceptedMoveOnABoardInPlay)
{
    const std::vector<std::string> rows = {"13..", "....", "....", "...5"};
    // A fresh board.
    Deal(rows);
    game.Undo();
    EXPECT_EQ(game.Cells(), BoardFromRows(rows));

    // Only refused pushes.
    Deal(rows);
    // Pushing left from (0, 0) goes off the board: play starts, but no undo copy is made.
    Push(0, 0, kPushLeft);
    ASSERT_EQ(state.GameState[ModeLopra], Playing);
    game.Undo();
    EXPECT_EQ(game.Cells(), BoardFromRows(rows));

    // A move from the last board does not carry over to a new one.
    Deal(rows);
    // 1 onto 3 leaves a 2 and a 5 that are not neighbours, which ends the game.
    Push(0, 0, kPushRight);
    ASSERT_EQ(state.GameState[ModeLopra], NoMoves);
    const LopraBoard ended = game.Cells();
    const std::int32_t score = state.Score[ModeLopra];
    // Undo is ignored on an ended game.
    game.Undo();
    EXPECT_EQ(game.Cells(), ended);
    EXPECT_EQ(state.Score[ModeLopra], score);

    game.Mix();
    // Mix drops the last move's copy, so even with the state forced back to Playing, undo finds
    // nothing to restore.
    state.GameState[ModeLopra] = Playing;
    const LopraBoard dealt = game.Cells();
    game.Undo();
    EXPECT_EQ(game.Cells(), dealt);
}

} // namespace
} // namespace zp
