// The embedded PNG glyphs (tool buttons, dialog buttons, the language flags), decoded with the
// system's imaging component and blown up by a whole display scale.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace zp {

class Glyph {
public:
    Glyph() = default;
    // The embedded picture `name`, each pixel a scale x scale block; empty when there is none.
    Glyph(std::string_view name, int scale);
    ~Glyph();
    Glyph(Glyph&& other) noexcept;
    Glyph& operator=(Glyph&& other) noexcept;

    bool Empty() const { return bitmap_ == nullptr; }
    int Width() const { return width_; }   // device pixels
    int Height() const { return height_; }
    // Drawn with its transparency at (x, y).
    void Draw(HDC dc, int x, int y) const;
    // A plain bitmap of the glyph on a solid background, for a push button's image.
    HBITMAP OnBackground(COLORREF background) const;

private:
    HBITMAP bitmap_ = nullptr; // 32-bit premultiplied, top-down
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

} // namespace zp
