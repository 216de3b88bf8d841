// What the shell draws over a game for the par and the hints: the par plate at the foot of the
// side panel, the hint mark beside the score digits and the flash of a hinted move.
#pragma once

#include <string_view>
#include <vector>

#include "core/Bitmap.h"

namespace zp {

// The plate's corner: right-aligned at the play area's foot, below every board, palette and hot
// zone of all four games.
constexpr int kParPlateRight = 497;
constexpr int kParPlateTop = 315;
constexpr int kParPlateHeight = 18;

// A black plate with the text in the score display's green dots, its right edge at
// kParPlateRight. Characters without a glyph show as blanks.
PixelRect DrawParPlate(Bitmap& box, std::string_view text);
// Whether every character of text has a glyph.
bool PlateCanShow(std::string_view text);

// A small amber question mark in the score box's first digit place, which a score below 100000
// never uses.
void DrawHintMark(Bitmap& scorebox);

// Inverts the colours inside each rectangle; a second call puts them back.
void InvertRects(Bitmap& box, const std::vector<PixelRect>& rects);

} // namespace zp
