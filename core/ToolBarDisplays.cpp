// Score digits and quickness bar.
#include "core/ToolBarDisplays.h"

#include "core/Rounding.h"

namespace zp {

void PaintScoreDigits(Bitmap& scorebox, const Bitmap& digitStrip, std::int32_t value)
{
    // Scores never go below 0; a negative value shows its magnitude rather than garbage.
    std::int64_t magnitude = value < 0 ? -std::int64_t(value) : std::int64_t(value);
    // Digits run from most to least significant: 1234 gives 0,0,1,2,3,4, and the modulo leaves
    // 1234567 as 2,3,4,5,6,7.
    int digits[6];
    std::int64_t divisor = 100000;
    for (int k = 0; k < 6; ++k, divisor /= 10) {
        digits[k] = int((magnitude / divisor) % 10);
    }
    bool leading = true;
    for (int k = 0; k < 6; ++k) {
        // Once a nonzero digit appears, leading stays false; k < 5 keeps the units digit, so 0
        // shows as a single 0.
        leading = leading && digits[k] == 0 && k < 5;
        int glyph = leading ? kBlankGlyph : digits[k];
        CopyRect(scorebox, 13 * k, 0, kDigitWidth, kDigitHeight, digitStrip, kDigitWidth * glyph, 0);
    }
}

void PaintTimeBar(Bitmap& bar, float factor)
{
    constexpr int kBarLength = 30;
    const Pixel red = Rgb(255, 0, 0);
    // For example, factor 0.5 lights 15 pixels: red from x 0 to 15, then black from 15 to 30.
    int lit = RoundHalfEven(Extended(kBarLength) * factor);
    Line(bar, 0, 1, lit, 1, 2, red);
    Line(bar, lit, 1, kBarLength, 1, 2, kBlack);
}

float QuicknessFactor(std::int32_t timeCount)
{
    return (1 / Sqrt(Extended(timeCount))).ToFloat();
}

} // namespace zp
