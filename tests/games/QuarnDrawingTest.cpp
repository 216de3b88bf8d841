// QUARN's drawing checked pixel by pixel against a picture whose pixels encode their own
// coordinates: the cell composition (mask, colour image, placed mark, inversion) and where the
// frame pieces, board background and palette land for every board side.
#include <gtest/gtest.h>

#include "tests/games/QuarnFixture.h"

namespace zp::testing {
namespace {

constexpr Pixel kRgb = 0xFFFFFF;

TEST(QuarnDrawing, DrawBoardCellComposesBackgroundMaskImageAndPlacedMark)
{
    struct Case {
        Cell cell;
        std::int32_t value;
        bool inverted;
    };
    const Case cases[] = {
        {{2, 3}, 0, false}, {{2, 3}, 0, true}, {{1, 4}, 4, false},
        {{1, 4}, 4, true},  {{5, 0}, -6, false}, {{5, 0}, -6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value * 10 + int(c.inverted));
        const auto [column, row] = c.cell;
        QuarnBoard board;
        board.At(column, row) = c.value;
        QuarnRig rig({"......", "......", "......", "......", "......", "......"}, 1);
        rig.game.LoadBoard(board);
        FillRect(rig.state.box, 0, 0, kPlayWidth, kPlayHeight, 0x123456);

        rig.game.DrawBoardCell(column, row, c.inverted);

        // A 6 x 6 board lies at (46, 41); its cells come from the board background at (721, 41).
        const int x0 = 46 + 42 * column + 1;
        const int y0 = 41 + 42 * row + 1;
        const int type = c.value < 0 ? -c.value : c.value;
        for (int j = 0; j < 40; ++j) {
            for (int i = 0; i < 40; ++i) {
                Pixel expected = CoordinatePixel(722 + 42 * column + i, 42 + 42 * row + j);
                if (c.value != 0) {
                    expected &= CoordinatePixel(640 + i, 40 * (type - 1) + j);
                    const Pixel image = CoordinatePixel(600 + i, 40 * (type - 1) + j);
                    expected = c.inverted ? ~(image | expected) & kRgb : image | expected;
                    if (c.value < 0) {
                        expected &= CoordinatePixel(640 + i, 240 + j);
                    }
                }
                ASSERT_EQ(rig.state.box.At(x0 + i, y0 + j), expected) << i << "," << j;
            }
        }
        EXPECT_EQ(rig.state.box.At(x0 - 1, y0), 0x123456u);
        EXPECT_EQ(rig.state.box.At(x0 + 40, y0 + 39), 0x123456u);
        EXPECT_EQ(rig.state.box.At(x0, y0 + 40), 0x123456u);
    }
}

TEST(QuarnDrawing, PaintTakesFramePiecesBoardBackgroundAndPaletteFromTheirPlacesForEverySide)
{
    struct Case {
        int side, left, top;
        int topFrameY, leftFrameX, rightFrameX, bottomFrameY, boardX;
    };
    const Case cases[] = {
        {4, 88, 83, 0, 680, 1009, 329, 763},
        {5, 67, 62, 5, 685, 1004, 324, 742},
        {6, 46, 41, 10, 690, 999, 319, 721},
        {7, 25, 20, 15, 695, 994, 314, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        QuarnRig rig(std::vector<std::string>(std::size_t(c.side), std::string(std::size_t(c.side), '.')), 5);
        rig.game.Paint();
        const Bitmap& box = rig.state.box;
        const int e = 42 * c.side;
        auto at = [&](int x, int y) { return box.At(x, y); };

        EXPECT_EQ(at(0, 0), CoordinatePixel(0, 0));
        EXPECT_EQ(at(499, 332), CoordinatePixel(499, 332));
        EXPECT_EQ(at(c.left - 6, c.top), CoordinatePixel(c.left - 6, c.top));
        // The top and bottom pieces carry the corners.
        EXPECT_EQ(at(c.left - 5, c.top - 5), CoordinatePixel(680, c.topFrameY));
        EXPECT_EQ(at(c.left + e + 4, c.top - 1), CoordinatePixel(680 + e + 9, c.topFrameY + 4));
        EXPECT_EQ(at(c.left - 5, c.top + e), CoordinatePixel(680, c.bottomFrameY));
        EXPECT_EQ(at(c.left + e + 4, c.top + e + 4), CoordinatePixel(680 + e + 9, c.bottomFrameY + 4));
        EXPECT_EQ(at(c.left - 5, c.top), CoordinatePixel(c.leftFrameX, 20));
        EXPECT_EQ(at(c.left - 1, c.top + e - 1), CoordinatePixel(c.leftFrameX + 4, 20 + e - 1));
        EXPECT_EQ(at(c.left + e, c.top), CoordinatePixel(c.rightFrameX, 20));
        EXPECT_EQ(at(c.left + e + 4, c.top + e - 1), CoordinatePixel(c.rightFrameX + 4, 20 + e - 1));
        // The board's centred part of the background, under empty cells and gaps alike (its source
        // row happens to equal the board's top).
        EXPECT_EQ(at(c.left, c.top), CoordinatePixel(c.boardX, c.top));
        EXPECT_EQ(at(c.left + e - 1, c.top + e - 1), CoordinatePixel(c.boardX + e - 1, c.top + e - 1));
        EXPECT_EQ(at(c.left + 63, c.top + 21), CoordinatePixel(c.boardX + 63, c.top + 21));
        // Palette: item 5 selected (column 0, row 1), item 4 normal (column 1, row 2).
        EXPECT_EQ(at(361, 75), CoordinatePixel(503, 215));
        EXPECT_EQ(at(408, 122), CoordinatePixel(550, 262));
        EXPECT_EQ(at(411, 130), CoordinatePixel(552, 110));
    }
}

} // namespace
} // namespace zp::testing
