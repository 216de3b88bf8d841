/*
 * Decodes embedded PNGs with WIC into premultiplied BGRA, enlarges them by a whole scale with
 * nearest-neighbour copying, and keeps both the pixels and a top-down 32-bit DIB section. Draw
 * alpha-blends that DIB. OnBackground makes a separate opaque bitmap by mixing the kept pixels
 * over a solid colour. A glyph whose PNG fails to decode has no bitmap, so Draw does nothing and
 * OnBackground returns nullptr. The move operations hand the bitmap over, so only one object
 * deletes it.
 */
#include "frontends/win32/Glyphs.h"

#include <wincodec.h>

#include <algorithm>
#include <span>
#include <utility>

#include "assets/EmbeddedAssets.h"

namespace zp {
namespace {

template <typename T>
struct Com {
    T* p = nullptr;
    ~Com()
    {
        if (p != nullptr) {
            p->Release();
        }
    }
    // Gives the raw pointer's address for the COM out-parameters. Each wrapper is filled once,
    // from empty.
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

// Premultiplied BGRA pixels of the PNG, or nothing when it cannot be decoded.
bool Decode(std::span<const unsigned char> png, int& width, int& height, std::vector<std::uint32_t>& pixels)
{
    Com<IWICImagingFactory> factory;
    Com<IWICStream> stream;
    Com<IWICBitmapDecoder> decoder;
    Com<IWICBitmapFrameDecode> frame;
    Com<IWICBitmapSource> converted;
    // The checks stop at the first failure, and the wrappers release whatever was already made.
    // CoCreateInstance fails when COM is not initialised on the calling thread, which leaves the
    // glyph empty.
    if (png.empty() ||
        FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factory))) ||
        FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), DWORD(png.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) ||
        FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame.p, &converted))) {
        return false;
    }
    UINT w = 0, h = 0;
    // Empty images are refused, and each side is capped at 1024, which keeps the buffer at most 4
    // MiB.
    if (FAILED(converted->GetSize(&w, &h)) || w == 0 || h == 0 || w > 1024 || h > 1024) {
        return false;
    }
    pixels.resize(std::size_t(w) * h);
    // The stride is w x 4 bytes, and the size is given in bytes, not pixels.
    if (FAILED(converted->CopyPixels(nullptr, w * 4, UINT(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data())))) {
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

HBITMAP TopDownDib(int width, int height, void** bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

} // namespace

Glyph::Glyph(std::string_view name, int scale)
{
    int w = 0, h = 0;
    std::vector<std::uint32_t> source;
    if (!Decode(EmbeddedAsset(name), w, h, source)) {
        return;
    }
    width_ = w * scale;
    height_ = h * scale;
    pixels_.resize(std::size_t(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Nearest neighbour: at scale 2, output pixel (5, 3) reads source pixel (2, 1), so a
            // 16 x 16 PNG becomes 32 x 32.
            pixels_[std::size_t(y) * width_ + x] = source[std::size_t(y / scale) * w + x / scale];
        }
    }
    void* bits = nullptr;
    // pixels_ is also kept, because OnBackground mixes from it and not from the DIB.
    bitmap_ = TopDownDib(width_, height_, &bits);
    if (bitmap_ != nullptr) {
        std::copy(pixels_.begin(), pixels_.end(), static_cast<std::uint32_t*>(bits));
    }
}

Glyph::~Glyph()
{
    if (bitmap_ != nullptr) {
        DeleteObject(bitmap_);
    }
}

Glyph::Glyph(Glyph&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)), width_(other.width_), height_(other.height_),
      pixels_(std::move(other.pixels_))
{
}

Glyph& Glyph::operator=(Glyph&& other) noexcept
{
    if (this != &other) {
        if (bitmap_ != nullptr) {
            DeleteObject(bitmap_);
        }
        bitmap_ = std::exchange(other.bitmap_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = std::move(other.pixels_);
    }
    return *this;
}

void Glyph::Draw(HDC dc, int x, int y) const
{
    if (bitmap_ == nullptr) {
        return;
    }
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap_);
    // AC_SRC_ALPHA with a premultiplied source and a constant alpha of 255 composites each pixel
    // by its own alpha.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, x, y, width_, height_, source, 0, 0, width_, height_, blend);
    SelectObject(source, old);
    DeleteDC(source);
}

HBITMAP Glyph::OnBackground(COLORREF background) const
{
    if (bitmap_ == nullptr) {
        return nullptr;
    }
    void* bits = nullptr;
    HBITMAP plain = TopDownDib(width_, height_, &bits);
    if (plain == nullptr) {
        return nullptr;
    }
    auto* out = static_cast<std::uint32_t*>(bits);
    // COLORREF stores red in the low byte, so the background is reordered to blue, green, red to
    // match the DIB's channel order at shifts 0, 8 and 16.
    const std::uint32_t back[3] = {GetBValue(background), GetGValue(background), GetRValue(background)};
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        std::uint32_t p = pixels_[i];
        std::uint32_t alpha = p >> 24;
        std::uint32_t mixed = 0;
        for (int c = 0; c < 3; ++c) { // premultiplied: colour + background x (1 - alpha)
            // For example, a blue of 64 at alpha 128 over a background blue of 255 gives 64 + 255
            // x 127 / 255 = 191. The top byte stays zero.
            std::uint32_t channel = ((p >> (8 * c)) & 0xff) + back[c] * (255 - alpha) / 255;
            mixed |= std::min<std::uint32_t>(channel, 255) << (8 * c);
        }
        out[i] = mixed;
    }
    return plain;
}

} // namespace zp
