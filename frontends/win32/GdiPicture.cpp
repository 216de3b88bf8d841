#include "frontends/win32/GdiPicture.h"

#include <algorithm>

namespace zp {

void DrawPicture(HDC dc, const Bitmap& picture, PixelRect source, int x, int y, int scale)
{
    source.left = std::max(source.left, 0);
    source.top = std::max(source.top, 0);
    source.right = std::min(source.right, picture.Width());
    source.bottom = std::min(source.bottom, picture.Height());
    if (source.Empty()) {
        return;
    }
    // The picture's rows are 0x00RRGGBB words: a top-down 32-bit DIB as they stand. The DIB begins
    // at the source's first row, so that no bottom-up arithmetic enters.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = picture.Width();
    info.bmiHeader.biHeight = -source.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, COLORONCOLOR); // whole blocks, no blending of neighbours
    StretchDIBits(dc, x, y, source.Width() * scale, source.Height() * scale, source.left, 0, source.Width(),
                  source.Height(), picture.Row(source.top), &info, DIB_RGB_COLORS, SRCCOPY);
}

int WholeScale(UINT dpi) { return std::max(1, int((dpi + 48) / 96)); }

} // namespace zp
