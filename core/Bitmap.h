// A 32-bit 0x00RRGGBB pixel surface and the raster operations every picture is drawn with.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace zp {

using Pixel = std::uint32_t;

constexpr Pixel Rgb(int r, int g, int b)
{
    return (Pixel(r & 0xFF) << 16) | (Pixel(g & 0xFF) << 8) | Pixel(b & 0xFF);
}

constexpr Pixel kBlack = 0x000000;
constexpr Pixel kWhite = 0xFFFFFF;

// A rectangle of pixels, right and bottom exclusive.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

// Storage whose elements start as zero without being written: a large block comes fresh from the
// system, whose pages take no memory until something is drawn on them. The scratch bitmap is
// mostly never drawn on, and a black picture is all zeros.
template <typename T> struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <typename U> ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n)
    {
        if (void* p = std::calloc(n, sizeof(T))) {
            return static_cast<T*>(p);
        }
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    // Value-initialisation leaves the zero that is already there.
    template <typename U> void construct(U*) {}
    template <typename U, typename... Args> void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    bool operator==(const ZeroedAllocator&) const = default;
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = kBlack);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Pixel p)
    {
        pixels_[Index(x, y)] = p;
        MarkDirty(x, y, 1, 1);
    }
    Pixel* Row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Pixel* Row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    std::span<const Pixel> Pixels() const { return pixels_; }

    bool operator==(const Bitmap& other) const
    {
        return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
    }

    // The drawing operations remember the bounding box of what they changed, so that a window
    // shows only that part again. TakeDirty hands it out and starts afresh.
    void MarkDirty(int x, int y, int w, int h);
    PixelRect TakeDirty();

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + std::size_t(x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel, ZeroedAllocator<Pixel>> pixels_;
    PixelRect dirty_;
};

// The four raster operations of the drawing code: plain copy, AND, OR and
// "NOT source erase" (dest = NOT(source OR dest)), which shows a masked object inverted.
enum class RasterOp { SrcCopy, SrcAnd, SrcPaint, NotSrcErase };

// Copies the w x h block at (sx, sy) of src to (x, y) of dst, combining by op.
// Only pixels that lie inside both bitmaps are touched.
void CopyRect(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy,
              RasterOp op = RasterOp::SrcCopy);

void FillRect(Bitmap& dst, int x, int y, int w, int h, Pixel colour);

// The outline of the rectangle (left, top)-(right, bottom) as a rectangle call draws it: the
// right and bottom edges lie on right - 1 and bottom - 1, and a pen of width w is centred on
// each edge.
void FrameRect(Bitmap& dst, int left, int top, int right, int bottom, int penWidth, Pixel colour);

// A line from (x0, y0) towards (x1, y1), the end point excluded, with a pen of width penWidth
// centred on it across the line's direction.
void Line(Bitmap& dst, int x0, int y0, int x1, int y1, int penWidth, Pixel colour);

} // namespace zp
