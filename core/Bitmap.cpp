// Raster operations on Bitmap, clipped to both surfaces.
#include "core/Bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace zp {

// Negative sizes are clamped to zero, giving an empty bitmap. For black, resize value-initialises,
// and ZeroedAllocator leaves the zero that calloc already put there, so no pixel is written.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0))
{
    // The product is taken in size_t so that a large width times height does not overflow int.
    const std::size_t count = std::size_t(width_) * std::size_t(height_);
    if (fill == kBlack) {
        pixels_.resize(count); // already zero
    } else {
        pixels_.assign(count, fill);
    }
}

void Bitmap::MarkDirty(int x, int y, int w, int h)
{
    // Clipped to the bitmap first. A zero or negative w or h gives an empty rectangle and changes
    // nothing; for example, x = -3 and w = 5 on a width of 10 gives left 0 and right 2.
    PixelRect r{std::max(x, 0), std::max(y, 0), std::min(x + w, width_), std::min(y + h, height_)};
    if (r.Empty()) {
        return;
    }
    // An empty dirty_ means nothing has been marked since the last TakeDirty. Otherwise the two
    // boxes are joined: {0,0,2,2} and {5,5,6,6} become {0,0,6,6}.
    if (dirty_.Empty()) {
        dirty_ = r;
    } else {
        dirty_ = {std::min(dirty_.left, r.left), std::min(dirty_.top, r.top), std::max(dirty_.right, r.right),
                  std::max(dirty_.bottom, r.bottom)};
    }
}

// Hands back the box and leaves an empty one, so the next MarkDirty starts a new box.
PixelRect Bitmap::TakeDirty() { return std::exchange(dirty_, PixelRect{}); }

namespace {

// Keeps results in 0x00RRGGBB form after ~ has set the top byte.
constexpr Pixel kRgbMask = 0x00FFFFFF;

// A plain copy moves whole rows at once.
struct CopySource {
    // Ignores the destination. Blit recognises this type at compile time and copies whole rows
    // instead of calling it.
    Pixel operator()(Pixel s, Pixel) const { return s; }
};

template <typename Combine>
void Blit(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy, Combine combine)
{
    // Clip the block against the source and the destination at once.
    int x0 = std::max({0, -x, -sx});
    // x0..x1 and y0..y1 are offsets inside the block, bounded at once by the block, dst and src.
    // For x = -2, sx = 0, w = 5, a dst width of 10 and a src width of 4: x0 = 2 and x1 = min(5,
    // 12, 4) = 4, so block columns 2 and 3 land on dst columns 0 and 1.
    int y0 = std::max({0, -y, -sy});
    int x1 = std::min({w, dst.Width() - x, src.Width() - sx});
    int y1 = std::min({h, dst.Height() - y, src.Height() - sy});
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    dst.MarkDirty(x + x0, y + y0, x1 - x0, y1 - y0);
    for (int j = y0; j < y1; ++j) {
        const Pixel* s = src.Row(sy + j) + sx;
        Pixel* d = dst.Row(y + j) + x;
        if constexpr (std::is_same_v<Combine, CopySource>) {
            std::copy(s + x0, s + x1, d + x0);
        } else {
            for (int i = x0; i < x1; ++i) {
                // The combiner takes the source pixel first and the destination pixel second.
                d[i] = combine(s[i], d[i]);
            }
        }
    }
}

} // namespace

void CopyRect(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy, RasterOp op)
{
    // A forward std::copy within one bitmap could read source pixels it has already overwritten.
    // The block is a separate bitmap, so the inner CopyRect never comes back to this branch.
    if (&dst == &src && op == RasterOp::SrcCopy) {
        // Overlapping self-copies go through a copy of the source block.
        Bitmap block(w, h);
        CopyRect(block, 0, 0, w, h, src, sx, sy);
        Blit(dst, x, y, w, h, block, 0, 0, CopySource{});
        return;
    }
    switch (op) {
    case RasterOp::SrcCopy:
        Blit(dst, x, y, w, h, src, sx, sy, CopySource{});
        break;
    case RasterOp::SrcAnd:
        Blit(dst, x, y, w, h, src, sx, sy, [](Pixel s, Pixel d) { return s & d; });
        break;
    case RasterOp::SrcPaint:
        Blit(dst, x, y, w, h, src, sx, sy, [](Pixel s, Pixel d) { return s | d; });
        break;
    case RasterOp::NotSrcErase:
        // For example, with s = 0x0000FF and d = 0x00FF00: s | d = 0x00FFFF, its inverse is
        // 0xFFFF0000, and the mask leaves 0xFF0000.
        Blit(dst, x, y, w, h, src, sx, sy, [](Pixel s, Pixel d) { return ~(s | d) & kRgbMask; });
        break;
    }
}

void FillRect(Bitmap& dst, int x, int y, int w, int h, Pixel colour)
{
    int x0 = std::max(x, 0);
    int y0 = std::max(y, 0);
    int x1 = std::min(x + w, dst.Width());
    int y1 = std::min(y + h, dst.Height());
    // If the clipped width or height is zero or negative, MarkDirty returns at once.
    dst.MarkDirty(x0, y0, x1 - x0, y1 - y0);
    for (int j = y0; j < y1; ++j) {
        // std::max keeps the end from falling before the start when the rectangle lies wholly left
        // or right of the bitmap.
        std::fill(dst.Row(j) + x0, dst.Row(j) + std::max(x0, x1), colour);
    }
}

namespace {

// The pen covers c - penWidth / 2 .. c - penWidth / 2 + penWidth - 1 across a line at c.
int PenStart(int c, int penWidth) { return c - penWidth / 2; }

} // namespace

void FrameRect(Bitmap& dst, int left, int top, int right, int bottom, int penWidth, Pixel colour)
{
    // A pen width of zero or less draws as width 1. With left 10, right 20 and pen 3, l = 9, r =
    // 18 and spanW = 12, covering columns 9 to 20. With pen 1 it covers columns 10 to 19.
    int w = std::max(penWidth, 1);
    int l = PenStart(left, w);
    int t = PenStart(top, w);
    int r = PenStart(right - 1, w);
    int b = PenStart(bottom - 1, w);
    int spanW = r + w - l;
    int spanH = b + w - t;
    FillRect(dst, l, t, spanW, w, colour);
    FillRect(dst, l, b, spanW, w, colour);
    FillRect(dst, l, t, w, spanH, colour);
    FillRect(dst, r, t, w, spanH, colour);
}

void Line(Bitmap& dst, int x0, int y0, int x1, int y1, int penWidth, Pixel colour)
{
    int w = std::max(penWidth, 1);
    int dx = std::abs(x1 - x0);
    // dy is kept negative, so err = dx + dy is the usual Bresenham error term.
    int dy = -std::abs(y1 - y0);
    int stepX = x0 < x1 ? 1 : -1;
    int stepY = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    int x = x0;
    int y = y0;
    // A wide pen spreads across the line's direction: vertically for a flat line, sideways for a steep one.
    bool flat = dx >= -dy;
    // The end point is never drawn, and equal end points draw nothing. From (0,0) to (3,1) it
    // draws (0,0), (1,0) and (2,1).
    while (x != x1 || y != y1) {
        if (flat) {
            FillRect(dst, x, PenStart(y, w), 1, w, colour);
        } else {
            FillRect(dst, PenStart(x, w), y, w, 1, colour);
        }
        // Both tests can pass in one step, which moves diagonally.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

} // namespace zp
