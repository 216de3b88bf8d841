// Raster operations, clipping and the outline and line pens.
#include <gtest/gtest.h>

#include "core/Bitmap.h"
#include "tests/support/SyntheticPicture.h"

namespace zp {
namespace {

using testing::CoordinatePicture;
using testing::CoordinatePixel;

TEST(Bitmap, RasterOpsCombineSourceAndDestinationPerPixel)
{
    struct Case {
        RasterOp op;
        Pixel expected;
    } cases[] = {
        {RasterOp::SrcCopy, 0x0F00F0},
        {RasterOp::SrcAnd, 0x0F00F0 & 0x3C3C3C},
        {RasterOp::SrcPaint, 0x0F00F0 | 0x3C3C3C},
        {RasterOp::NotSrcErase, ~(0x0F00F0u | 0x3C3C3Cu) & 0xFFFFFFu},
    };
    for (const Case& c : cases) {
        Bitmap dst(2, 2, 0x3C3C3C);
        Bitmap src(1, 1, 0x0F00F0);
        CopyRect(dst, 1, 1, 1, 1, src, 0, 0, c.op);
        EXPECT_EQ(dst.At(1, 1), c.expected) << int(c.op);
        EXPECT_EQ(dst.At(0, 0), 0x3C3C3Cu) << "pixels outside the block stay";
    }
}

TEST(Bitmap, CopyIsClippedToBothBitmaps)
{
    Bitmap src = CoordinatePicture(10, 10);
    Bitmap dst(6, 6, kWhite);
    // Source block starts left of the source and runs past the destination's right edge.
    CopyRect(dst, 2, -1, 8, 4, src, -2, 5);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            int sx = x - 2 - 2;
            int sy = y + 1 + 5;
            bool copied = x >= 4 && y <= 2;
            EXPECT_EQ(dst.At(x, y), copied ? CoordinatePixel(sx, sy) : kWhite) << x << "," << y;
        }
    }
}

TEST(Bitmap, FrameRectCentresThePenOnTheEdgesLikeARectangleCall)
{
    Bitmap dst(12, 12, kWhite);
    // Corners (2, 2) and (10, 9): edges on x = 2 and 9, y = 2 and 8; a 3-pixel pen spreads one
    // pixel to each side.
    FrameRect(dst, 2, 2, 10, 9, 3, kBlack);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            bool inOuter = x >= 1 && x <= 10 && y >= 1 && y <= 9;
            bool inInner = x >= 4 && x <= 7 && y >= 4 && y <= 6;
            EXPECT_EQ(dst.At(x, y), inOuter && !inInner ? kBlack : kWhite) << x << "," << y;
        }
    }
}

TEST(Bitmap, LineExcludesItsEndPoint)
{
    Bitmap dst(10, 3, kWhite);
    Line(dst, 2, 1, 6, 1, 1, kBlack);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(dst.At(x, 1), x >= 2 && x < 6 ? kBlack : kWhite) << x;
    }
}

TEST(Bitmap, RemembersTheBoundingBoxOfWhatWasDrawnUntilTaken)
{
    Bitmap dst(20, 20);
    Bitmap src(4, 4, kWhite);
    EXPECT_TRUE(dst.TakeDirty().Empty());
    CopyRect(dst, 2, 3, 4, 4, src, 0, 0);
    FillRect(dst, 15, 1, 10, 2, kWhite); // clipped at the right edge
    EXPECT_EQ(dst.TakeDirty(), (PixelRect{2, 1, 20, 7}));
    EXPECT_TRUE(dst.TakeDirty().Empty()) << "taking starts afresh";
    CopyRect(dst, 30, 30, 4, 4, src, 0, 0); // entirely outside: nothing changes
    EXPECT_TRUE(dst.TakeDirty().Empty());
}

} // namespace
} // namespace zp
