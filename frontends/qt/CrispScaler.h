// Pictures drawn pixel for pixel at any display scale. At a whole factor every picture pixel
// becomes a square block. At a fractional one a picture is shown as if replicated to the next
// whole factor and scaled down by averaging areas: every 1-pixel line keeps one weight instead of
// coming out 1 or 2 screen pixels wide. Glyphs keep hard edges: each of their pixels is a square
// snapped to whole screen pixels.
#pragma once

#include <QImage>
#include <QRect>

namespace zp {

// The screen pixels that `source` covers at `factor` screen pixels per picture pixel.
QRect DeviceRect(const QRect& source, qreal factor);

// The part of `image` that fills DeviceRect(source, factor), averaged by area. Whole factors
// replicate exactly; every screen pixel depends only on the picture pixels under it, so a part
// comes out exactly as the same part of the whole picture.
QImage ScaleByArea(const QImage& image, const QRect& source, qreal factor);

// The whole glyph at `size` screen pixels, every pixel taken from the picture pixel under the
// screen pixel's middle: no pixel between two colours.
QImage ScaleGlyph(const QImage& image, QSize size);

} // namespace zp
