// Pictures whose every pixel encodes its own coordinates, so a pixel check tells exactly which
// source rectangle landed where.
#pragma once

#include "core/Bitmap.h"

namespace zp::testing {

// Pixel (x, y) holds x << 10 | y (both below 1024).
Bitmap CoordinatePicture(int width, int height);

constexpr Pixel CoordinatePixel(int x, int y) { return Pixel(x) << 10 | Pixel(y); }

} // namespace zp::testing
