// Writing pictures as 24-bit Windows BMP files.
#include <QBuffer>

#include "assets/gen/AssetGen.h"

namespace zp::assets {

QByteArray BmpBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

} // namespace zp::assets
