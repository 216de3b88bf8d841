// Embedded pictures as Qt images.
#include "frontends/qt/BitmapImage.h"

#include "assets/EmbeddedAssets.h"

namespace zp {

QImage EmbeddedImage(const char* name)
{
    std::span<const unsigned char> bytes = EmbeddedAsset(name);
    return QImage::fromData(bytes.data(), int(bytes.size()));
}

} // namespace zp
