// The high-score dialog's button glyphs: a tick for OK and a cross for Cancel, 16 x 16, lit from
// the top left like every other picture; shape, not colour, tells them apart.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "assets/gen/AssetGen.h"

namespace zp::assets {
namespace {

constexpr int kSize = 16;

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A stroke drawn as a raised bar: a soft shadow down-right, a dark rim, the colour, and a thin
// highlight up-left.
QImage RaisedStroke(const QPainterPath& path, QColor colour)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    auto stroke = [&](QPointF offset, QColor c, qreal width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path.translated(offset));
    };
    stroke({0.8, 0.8}, QColor(0, 0, 0, 70), 3.6);
    stroke({0, 0}, colour.darker(170), 3.6);
    stroke({0, 0}, colour, 2.2);
    stroke({-0.45, -0.45}, colour.lighter(150), 0.8);
    return image;
}

void Generate(AssetWriter& out)
{
    QPainterPath tick;
    tick.moveTo(3.0, 8.5);
    tick.lineTo(6.5, 12.0);
    tick.lineTo(13.0, 4.0);
    out.Embedded("hs-ok.png", Png(RaisedStroke(tick, QColor(0, 158, 115)))); // bluish green

    QPainterPath cross;
    cross.moveTo(4.0, 4.0);
    cross.lineTo(12.0, 12.0);
    cross.moveTo(12.0, 4.0);
    cross.lineTo(4.0, 12.0);
    out.Embedded("hs-cancel.png", Png(RaisedStroke(cross, QColor(213, 94, 0)))); // vermillion
}

const Registration kRegistration("highscoreglyphs", Generate);

} // namespace
} // namespace zp::assets
