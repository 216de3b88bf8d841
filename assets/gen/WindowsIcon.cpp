// The program icon as a Windows .ico file for the Windows build's resources: the sizes the shell
// asks for, each as an uncompressed 32-bit image with its alpha channel (the form every Windows
// version reads), the largest as PNG (what the format allows at 256 pixels).
#include <QBuffer>
#include <QPainter>

#include <vector>

#include "assets/gen/AssetGen.h"
#include "assets/gen/Glyphs.h"

namespace zp::assets {
namespace {

void PutLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.append(char((value >> (8 * i)) & 0xff));
    }
}

// BITMAPINFOHEADER (height counting the AND mask too), bottom-up BGRA rows, then the AND mask,
// which is all zero: the alpha channel decides.
QByteArray DibEntry(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    int size = image.width();
    QByteArray out;
    PutLe(out, 40, 4);
    PutLe(out, quint32(size), 4);
    PutLe(out, quint32(2 * size), 4);
    PutLe(out, 1, 2);
    PutLe(out, 32, 2);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            PutLe(out, image.pixel(x, y), 4); // 0xAARRGGBB is B, G, R, A in memory order
        }
    }
    int maskRow = ((size + 31) / 32) * 4;
    out.append(QByteArray(maskRow * size, '\0'));
    return out;
}

void Generate(AssetWriter& out)
{
    std::vector<std::pair<int, QByteArray>> entries;
    for (int size : {16, 24, 32, 48, 256}) {
        QImage icon = DrawGlyph(size, size, [size](QPainter& p) {
            p.scale(size / 32.0, size / 32.0);
            DrawProgramIcon(p);
        });
        entries.emplace_back(size, size == 256 ? PngBytes(icon) : DibEntry(icon));
    }
    QByteArray ico;
    PutLe(ico, 0, 2);
    PutLe(ico, 1, 2); // an icon, not a cursor
    PutLe(ico, quint32(entries.size()), 2);
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (const auto& [size, bytes] : entries) {
        ico.append(char(size == 256 ? 0 : size)); // 0 stands for 256
        ico.append(char(size == 256 ? 0 : size));
        ico.append(char(0)); // no palette
        ico.append(char(0));
        PutLe(ico, 1, 2);  // planes
        PutLe(ico, 32, 2); // bits per pixel
        PutLe(ico, quint32(bytes.size()), 4);
        PutLe(ico, offset, 4);
        offset += quint32(bytes.size());
    }
    for (const auto& entry : entries) {
        ico.append(entry.second);
    }
    out.ShareFile("windows/zinkyplok.ico", ico);
}

const Registration kRegistration("windowsicon", Generate);

} // namespace
} // namespace zp::assets
