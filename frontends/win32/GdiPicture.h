// Our pixel surfaces on a GDI device context, every pixel a square block of whole-number size:
// the pixel art stays crisp at any display scale.
#pragma once

#include <windows.h>

#include "core/Bitmap.h"

namespace zp {

// Copies the part `source` of the picture to (x, y) of the device context, each pixel drawn as a
// scale x scale block.
void DrawPicture(HDC dc, const Bitmap& picture, PixelRect source, int x, int y, int scale);

// The display scale for a DPI: a whole number, at least 1, the nearest to dpi / 96 (1.5 gives 2).
int WholeScale(UINT dpi);

} // namespace zp
