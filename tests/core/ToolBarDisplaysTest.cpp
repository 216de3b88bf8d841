// The score digits, the quickness bar and the clock's factor.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ToolBarDisplays.h"
#include "tests/support/SyntheticPicture.h"

namespace zp {
namespace {

using testing::CoordinatePicture;
using testing::CoordinatePixel;

// Which glyph of the strip landed in digit cell k, read back from the coordinate picture.
int GlyphAt(const Bitmap& box, int k) { return int(box.At(13 * k, 0) >> 10) / kDigitWidth; }

// Digit cells sit every 13 pixels. Glyph 10 of the strip is the blank that replaces leading zeros,
// while a lone 0 still shows in the last cell. 9876543 has seven digits, and only its low six,
// 876543, appear.
TEST(ScoreDisplay, ShowsSixDigitsWithLeadingZerosBlank)
{
    Bitmap strip = CoordinatePicture(kDigitStripWidth, kDigitHeight);
    struct Case {
        std::int32_t value;
        int glyphs[6];
    } cases[] = {
        {0, {10, 10, 10, 10, 10, 0}},
        {7, {10, 10, 10, 10, 10, 7}},
        {1030, {10, 10, 1, 0, 3, 0}},
        {9876543, {8, 7, 6, 5, 4, 3}},
    };
    for (const Case& c : cases) {
        Bitmap box(77, 20);
        PaintScoreDigits(box, strip, c.value);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(GlyphAt(box, k), c.glyphs[k]) << c.value << " cell " << k;
        }
        // Offset (10, 19) of the last cell must come from the same offset of its glyph's slot in
        // the strip, so the glyph is copied whole and unshifted.
        EXPECT_EQ(box.At(13 * 5 + 10, 19), CoordinatePixel(kDigitWidth * c.glyphs[5] + 10, 19));
        EXPECT_EQ(box.At(11, 0), kBlack) << "the gap between cells stays dark";
    }
}

TEST(TimeBar, IsRedForThirtyTimesTheFactorThenBlack)
{
    // The lit width is 30 × factor cut down to an integer: 0.5 gives 15, and 0.7071068 gives 21.21
    // and so 21. Both rows of the bar follow the same rule.
    for (auto [factor, lit] : {std::pair{1.0f, 30}, {0.0f, 0}, {0.5f, 15}, {0.7071068f, 21}}) {
        Bitmap bar(100, 2, Rgb(9, 9, 9));
        PaintTimeBar(bar, factor);
        for (int x = 0; x < 31; ++x) {
            // Pixel 30 keeps the grey fill, so the bar never paints past 30 pixels.
            Pixel expected = x < lit ? Rgb(255, 0, 0) : x < 30 ? kBlack : Rgb(9, 9, 9);
            EXPECT_EQ(bar.At(x, 0), expected) << factor << " x=" << x;
            EXPECT_EQ(bar.At(x, 1), expected) << factor << " x=" << x;
        }
    }
}

TEST(TimeBar, FactorIsRoundedOnceFromExtendedPrecision)
{
    // 1, 4 and 256 have exact reciprocal square roots, so they come out exact however the factor
    // is rounded.
    EXPECT_EQ(QuicknessFactor(1), 1.0f);
    EXPECT_EQ(QuicknessFactor(4), 0.5f);
    EXPECT_EQ(QuicknessFactor(256), 0.0625f);
    // Where single precision throughout is one unit off.
    for (auto [n, exact] : {std::pair{6, 0x1.a20bd8p-2f}, {7, 0x1.83091ep-2f}, {17, 0x1.f0b684p-3f}}) {
        EXPECT_EQ(QuicknessFactor(n), exact) << n;
        EXPECT_NE(exact, 1.0f / std::sqrt(float(n))) << n;
    }
}

} // namespace
} // namespace zp
