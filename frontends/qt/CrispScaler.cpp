// Separable area weights: a screen pixel i covers the picture interval [i / f, (i + 1) / f).
#include "frontends/qt/CrispScaler.h"

#include <cmath>
#include <vector>

namespace zp {
namespace {

// One picture pixel's part in a screen pixel: its index along the axis and the share of the screen
// pixel it covers.
struct Tap {
    int index;
    float weight;
};

// For each screen pixel from first to last (excluded), the picture pixels under it and their shares.
std::vector<std::vector<Tap>> AxisTaps(int first, int last, qreal factor, int sourceSize)
{
    std::vector<std::vector<Tap>> taps(std::size_t(last - first));
    for (int i = first; i < last; ++i) {
        double begin = i / factor;
        double end = (i + 1) / factor;
        auto& list = taps[std::size_t(i - first)];
        // Starts at the picture pixel holding begin and stops at end or at the picture's edge;
        // indices below zero are skipped rather than clamped.
        for (int s = int(std::floor(begin)); s < end && s < sourceSize; ++s) {
            double overlap = std::min(end, s + 1.0) - std::max(begin, double(s));
            if (s >= 0 && overlap > 1e-9) {
                // overlap is in picture pixels; times factor it becomes a share of the screen
                // pixel. At factor 1.5, screen pixel 1 spans [0.667, 1.333): picture pixels 0 and
                // 1 each get 0.5.
                list.push_back({s, float(overlap * factor)});
            }
        }
    }
    return taps;
}

} // namespace

QRect DeviceRect(const QRect& source, qreal factor)
{
    // The 1e-9 nudges keep a product that should be whole but lands a hair off from adding or
    // losing a pixel. At 1.5, columns 1 to 2 give left 1 and right ceil(4.5) = 5: four screen
    // pixels.
    int left = int(std::floor(source.left() * factor + 1e-9));
    int top = int(std::floor(source.top() * factor + 1e-9));
    int right = int(std::ceil((source.right() + 1) * factor - 1e-9));
    int bottom = int(std::ceil((source.bottom() + 1) * factor - 1e-9));
    return QRect(left, top, right - left, bottom - top);
}

QImage ScaleByArea(const QImage& image, const QRect& source, qreal factor)
{
    QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    // Clipped so no tap reads outside the picture.
    QRect part = source.intersected(rgb.rect());
    QRect device = DeviceRect(part, factor);
    int whole = int(std::lround(factor));
    // Factors below 0.5 round to 0 and take the area path below.
    if (std::abs(factor - whole) < 1e-9 && whole >= 1) {
        return rgb.copy(part).scaled(part.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    QImage out(device.size(), QImage::Format_RGB32);
    // device.right() + 1 is the excluded end, so there is one tap list per screen column, shared
    // by every row.
    auto across = AxisTaps(device.left(), device.right() + 1, factor, rgb.width());
    auto down = AxisTaps(device.top(), device.bottom() + 1, factor, rgb.height());
    for (int y = 0; y < device.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < device.width(); ++x) {
            float r = 0, g = 0, b = 0;
            for (const Tap& ty : down[std::size_t(y)]) {
                const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(ty.index));
                for (const Tap& tx : across[std::size_t(x)]) {
                    QRgb p = line[tx.index];
                    // Weights multiply across the two axes, so a flat colour comes back unchanged.
                    float w = ty.weight * tx.weight;
                    r += w * float(qRed(p));
                    g += w * float(qGreen(p));
                    b += w * float(qBlue(p));
                }
            }
            // Clamped because float rounding can carry a full channel just past 255.
            row[x] = qRgb(std::min(255, int(std::lround(r))), std::min(255, int(std::lround(g))),
                          std::min(255, int(std::lround(b))));
        }
    }
    return out;
}

QImage ScaleGlyph(const QImage& image, QSize size)
{
    QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        // Nearest pixel under the screen pixel's middle: 8 picture rows shown as 12 give screen
        // row 5 picture row int(5.5 * 8 / 12) = 3.
        int sy = std::min(image.height() - 1, int((y + 0.5) * image.height() / size.height()));
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            row[x] = in[std::min(image.width() - 1, int((x + 0.5) * image.width() / size.width()))];
        }
    }
    return out;
}

} // namespace zp
