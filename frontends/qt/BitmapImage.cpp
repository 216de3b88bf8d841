// Embedded pictures as Qt images.
#include "frontends/qt/BitmapImage.h"

#include <QBuffer>
#include <QImageReader>

#include <string_view>

#include "assets/EmbeddedAssets.h"

namespace zp {

QImage EmbeddedImage(const char* name)
{
    std::span<const unsigned char> bytes = EmbeddedAsset(name);
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    // Told the format by the name, Qt reads the picture itself; left to guess, it loads every
    // image plugin there is to ask each whether it knows the bytes.
    std::string_view file(name);
    QImageReader reader(&buffer, file.ends_with(".bmp") ? "BMP" : "PNG");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace zp
