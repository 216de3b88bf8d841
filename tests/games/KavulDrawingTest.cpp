// KAVUL's drawing checked pixel by pixel against a synthetic picture: background and tiles encode
// their own coordinates, and each animation frame is a small coloured square at its own place.
#include <gtest/gtest.h>

#include "tests/games/KavulFixture.h"
#include "tests/support/SyntheticPicture.h"

namespace zp::testing {
namespace {

// Frame f's colour frame is black but for an 8 x 8 square of kSpriteColour | f at (2 + f, 10);
// its mask is white but for the same square in black. No coordinate pixel has bit 23 set.
constexpr Pixel kSpriteColour = 0xF00000;
constexpr int kSquareY = 10;
constexpr int kSquareSize = 8;
constexpr int SquareX(int frame) { return 2 + frame; }

Bitmap SyntheticKavulPicture()
{
    Bitmap picture = CoordinatePicture(512, 429);
    FillRect(picture, 0, 365, 512, 32, kBlack);
    FillRect(picture, 0, 397, 512, 32, kWhite);
    for (int f = 0; f < 16; ++f) {
        FillRect(picture, 32 * f + SquareX(f), 365 + kSquareY, kSquareSize, kSquareSize, kSpriteColour | Pixel(f));
        FillRect(picture, 32 * f + SquareX(f), 397 + kSquareY, kSquareSize, kSquareSize, kBlack);
    }
    return picture;
}

// Pixel (i, j) of tile k in the picture's tile row.
Pixel TilePixel(int k, int i, int j) { return CoordinatePixel(32 * k + i, 333 + j); }

int TileOf(std::int32_t v) { return v > 0 ? v + 6 : -v; }

class KavulDrawing : public KavulTest {
protected:
    void SetUp() override { state.GamePicture = SyntheticKavulPicture(); }

    // The play area as a full repaint must leave it: background with every cell's tile on it.
    Bitmap ExpectedPaint() const
    {
        const KavulLayout& l = game.Layout();
        Bitmap expected(kPlayWidth, kPlayHeight);
        for (int y = 0; y < kPlayHeight; ++y) {
            for (int x = 0; x < kPlayWidth; ++x) {
                const int column = (x - l.left) / 32;
                const int row = (y - l.top) / 32;
                const bool inGrid = x >= l.left && y >= l.top && l.OnBoard(column, row);
                expected.Set(x, y,
                             inGrid ? TilePixel(TileOf(game.Cells().At(column, row)), (x - l.left) % 32, (y - l.top) % 32)
                                    : CoordinatePixel(x, y));
            }
        }
        return expected;
    }

    // Puts the frame's square onto expected with the KAVUL's cell at (x, y).
    void ExpectKavulAt(Bitmap& expected, int x, int y) const
    {
        FillRect(expected, x + SquareX(game.Frame()), y + kSquareY, kSquareSize, kSquareSize,
                 kSpriteColour | Pixel(game.Frame()));
    }

    int CellX(int column) const { return game.Layout().left + 32 * column; }
    int CellY(int row) const { return game.Layout().top + 32 * row; }
};

TEST_F(KavulDrawing, PaintShowsTheBackgroundEveryCellsTileAndAnEmptyTimeBar)
{
    Deal(3, 7);
    state.TimeFactor = 0.5f;
    game.Paint();
    EXPECT_TRUE(state.box == ExpectedPaint());
    EXPECT_EQ(state.TimeFactor, 0.0f);
    EXPECT_EQ(shell.timeBarPaints, 1);
}

TEST_F(KavulDrawing, ANewSmallerBoardIsPaintedOverTheWholePlayArea)
{
    Deal(3, 7);
    game.Paint();
    game.Size(LeftButton);
    ASSERT_EQ(game.Layout().columns, 7);
    EXPECT_TRUE(state.box == ExpectedPaint());
}

TEST_F(KavulDrawing, RestingKavulIsItsCellsTileUnderTheMaskedFrame)
{
    Deal(2, 1234);
    game.Paint();
    Bitmap expected = state.box;
    game.KavulTick();
    ExpectKavulAt(expected, CellX(game.Column()), CellY(game.Row()));
    EXPECT_TRUE(state.box == expected);
}

TEST_F(KavulDrawing, MovingKavulIsComposedOverBothCellsFourPixelsFurtherEachTick)
{
    for (Step s : {kRight, kLeft, kUp, kDown}) {
        for (int ticks : {3, 7}) {
            DealWhere(2, [&] { return game.CanMove(s.dx, s.dy); });
            game.Paint();
            Bitmap expected = state.box;
            const int x = CellX(game.Column());
            const int y = CellY(game.Row());
            game.KavulKeyDown(ArrowKey(s));
            for (int tick = 0; tick < ticks; ++tick) {
                game.KavulTick();
            }
            // Both cells show their tiles afresh, with the KAVUL 4 pixels further per tick.
            ExpectKavulAt(expected, x + 4 * ticks * s.dx, y + 4 * ticks * s.dy);
            EXPECT_TRUE(state.box == expected) << s.dx << "," << s.dy << " after " << ticks;
        }
    }
}

TEST_F(KavulDrawing, EatenCellsShowTheirEmptyTileAndUndoRedrawsThePills)
{
    // A 1 below the landing cell keeps the game going, so that Undo has a move to take back.
    DealWhere(2, [&] { return game.CanMove(1, 0) && Near(1, 0) >= 2 && Near(Near(1, 0), 1) == 1; });
    const int column = game.Column() + 1;
    const int row = game.Row();
    const int value = Near(1, 0);
    game.Paint();
    const Bitmap painted = state.box;
    Walk(kRight);
    for (int j = 0; j < 32; ++j) {
        for (int i = 0; i < 32; ++i) {
            ASSERT_EQ(state.box.At(CellX(column) + i, CellY(row) + j), TilePixel(value, i, j)) << i << "," << j;
        }
    }
    game.Undo();
    EXPECT_TRUE(state.box == painted);
}

} // namespace
} // namespace zp::testing
