// The tool bar's two read-outs: the six-digit score display and the quickness bar, plus the clock
// arithmetic behind the bar.
#pragma once

#include <cstdint>

#include "core/Bitmap.h"

namespace zp {

// The digit strip holds glyphs 0..9 and a blank, each 11 x 20, side by side.
constexpr int kDigitWidth = 11;
constexpr int kDigitHeight = 20;
constexpr int kDigitStripWidth = 121;
constexpr int kBlankGlyph = 10;

// Draws value into the 77 x 20 score box: six digits 13 pixels apart, units last, leading zeros
// blank, so only the last six digits of bigger values show.
void PaintScoreDigits(Bitmap& scorebox, const Bitmap& digitStrip, std::int32_t value);

// Draws the bar: red from x = 0 up to 30 x factor rounded, black on to x = 30, two pixels high.
void PaintTimeBar(Bitmap& bar, float factor);

// 1 / sqrt(timeCount) for timeCount >= 1: the root and the quotient in extended precision, then
// rounded once to float.
float QuicknessFactor(std::int32_t timeCount);

} // namespace zp
