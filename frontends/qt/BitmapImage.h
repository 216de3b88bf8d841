// Showing our bitmaps through Qt without copying them: 0x00RRGGBB is Qt's RGB32 layout.
#pragma once

#include <QImage>

#include "core/Bitmap.h"

namespace zp {

// A view of the bitmap's pixels; valid as long as the bitmap is neither resized nor destroyed.
inline QImage ImageView(const Bitmap& bitmap)
{
    return QImage(reinterpret_cast<const uchar*>(bitmap.Pixels().data()), bitmap.Width(), bitmap.Height(),
                  bitmap.Width() * 4, QImage::Format_RGB32);
}

// A picture compiled into the program, or an empty image when it is not there.
QImage EmbeddedImage(const char* name);

} // namespace zp
