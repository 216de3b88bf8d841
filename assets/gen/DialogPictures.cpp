// The dialogs' pictures: the shared background texture, the splash, the faces and the Yes and No
// glyphs of the message dialogs, and the two language glyphs.
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <functional>

#include "assets/gen/AssetGen.h"
#include "assets/gen/Glyphs.h"

namespace zp::assets {
namespace {

// A fixed sequence for the texture's grain, the same on every build.
class Grain {
public:
    // A linear congruential step: the top 24 of the 32 state bits over 2^24 give [0, 1), so the
    // result lies in [-0.5, 0.5).
    double Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24) - 0.5;
    }

private:
    // Each Grain starts from the same seed, so a new Grain yields the same sequence and the
    // texture comes out identical on every run.
    std::uint32_t state_ = 0x5eed1e5u;
};

QFont Sans(int pixels, bool bold)
{
    // If this family is missing, Qt substitutes another font, so the lettering depends on the
    // fonts of the machine that runs the generator.
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A light, warm paper: slow clouds and a fine grain, quiet enough for black bold lettering.
QImage DialogBackground()
{
    QImage image(320, 200, QImage::Format_RGB32);
    Grain grain;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Clouds reach at most 5 + 3 + 2 = 10, fibre 2.5 and grain 2.5, so n stays within ±15
            // and the red channel within 221..251.
            double cloud = 5.0 * std::sin(x * 0.031 + 0.7) * std::sin(y * 0.043 + 1.9) +
                           3.0 * std::sin((x + 2 * y) * 0.017) + 2.0 * std::sin((3 * x - y) * 0.052);
            double fibre = 2.5 * std::sin((x - 0.6 * y) * 0.9) * std::sin(y * 0.13 + x * 0.05);
            double n = cloud + fibre + 5.0 * grain.Next();
            // The same offset goes into all three channels, so the paper changes in brightness but
            // keeps its warm hue; the clamp never triggers for these bases.
            auto channel = [n](double base) { return int(std::lround(std::clamp(base + n, 0.0, 255.0))); };
            image.setPixel(x, y, qRgb(channel(236), channel(227), channel(204)));
        }
    }
    return image;
}

void DrawFace(QPainter& p, const QColor& colour, bool smiling)
{
    // The 17 x 17 glyph has its middle at 8.5; a 7.5 radius plus half the 1-pixel pen ends at 0.5
    // and 16.5, inside the image. The highlight sits 3 pixels up and left.
    QPointF centre(8.5, 8.5);
    QRadialGradient shade(centre, 8, centre - QPointF(3, 3));
    shade.setColorAt(0.0, colour.lighter(150));
    shade.setColorAt(0.6, colour);
    shade.setColorAt(1.0, colour.darker(125));
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(shade);
    p.drawEllipse(centre, 7.5, 7.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(6.0, 6.5), 1.1, 1.6);
    p.drawEllipse(QPointF(11.0, 6.5), 1.1, 1.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap));
    if (smiling) {
        // Qt arc angles are in sixteenths of a degree: -160° sweeping 140° draws the lower curve
        // of a smile; the frown draws 30° to 150°, the upper curve, set lower in the face.
        p.drawArc(QRectF(4.5, 5.0, 8, 7), -160 * 16, 140 * 16);
    } else {
        p.drawArc(QRectF(5.0, 10.5, 7, 6), 30 * 16, 120 * 16);
    }
}

void DrawYes(QPainter& p)
{
    QPainterPath tick;
    tick.moveTo(2.5, 9.0);
    tick.lineTo(6.5, 13.0);
    tick.lineTo(14.5, 3.5);
    const QColor green(0, 150, 70);
    // The wide dark stroke goes first and the narrow light one over it, which leaves a dark
    // outline; in the other order the light stroke would be hidden.
    p.strokePath(tick, QPen(green.darker(200), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(tick, QPen(green.lighter(120), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The "no" sign: a ring with a bar across it.
void DrawNo(QPainter& p)
{
    const QColor red(205, 30, 20);
    QPainterPath sign;
    // moveTo opens a separate subpath, so the bar is not joined to the ring; its ends lie about
    // 5.9 from the centre, inside the 6.0 radius, and flat caps keep them from passing the ring.
    sign.addEllipse(QPointF(8.5, 8.5), 6.0, 6.0);
    sign.moveTo(4.3, 4.3);
    sign.lineTo(12.7, 12.7);
    p.strokePath(sign, QPen(red.darker(190), 3.8, Qt::SolidLine, Qt::FlatCap));
    p.strokePath(sign, QPen(red, 2.2, Qt::SolidLine, Qt::FlatCap));
}

// A speech bubble saying hello in the language of its button.
QImage Greeting(int width, const QString& words)
{
    return DrawGlyph(width, 20, [width, &words](QPainter& p) {
        QPainterPath bubble;
        // The body is 15 high, which leaves the lower rows of the 20-pixel glyph for the tail;
        // united merges both into one outline with no seam.
        bubble.addRoundedRect(QRectF(0.5, 0.5, width - 1, 15), 5, 5);
        QPainterPath tail;
        tail.addPolygon(QPolygonF({{6.0, 14.0}, {4.5, 19.5}, {12.0, 14.0}}));
        bubble = bubble.united(tail);
        QLinearGradient face(0, 0, 0, 16);
        face.setColorAt(0.0, Qt::white);
        face.setColorAt(1.0, QColor(222, 230, 242));
        p.setPen(QPen(kInk, 1.0));
        p.setBrush(face);
        p.drawPath(bubble);
        p.setFont(Sans(11, true));
        p.setPen(kBlue.darker(130));
        p.drawText(QRectF(0, 0, width, 16), Qt::AlignCenter, words);
    });
}

QImage Splash()
{
    QImage image(200, 150, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 60, 150);
    sky.setColorAt(0.0, QColor(34, 66, 118));
    sky.setColorAt(1.0, QColor(12, 30, 58));
    p.fillRect(image.rect(), sky);
    QRadialGradient glow(QPointF(60, 30), 140);
    glow.setColorAt(0.0, QColor(255, 255, 255, 46));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);

    QFont title = Sans(30, true);
    p.setFont(title);
    // The title is drawn first in translucent black 2 pixels right and down as a shadow, then in
    // gold on top.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(QRectF(2, 10, 200, 40), Qt::AlignHCenter | Qt::AlignVCenter, "Zinky Plok");
    p.setPen(QColor(255, 236, 150));
    p.drawText(QRectF(0, 8, 200, 40), Qt::AlignHCenter | Qt::AlignVCenter, "Zinky Plok");
    p.setFont(Sans(12, true));
    p.setPen(QColor(200, 215, 235));
    p.drawText(QRectF(0, 46, 200, 16), Qt::AlignHCenter | Qt::AlignVCenter, "V1.1");

    const struct {
        const char* name;
        void (*draw)(QPainter&);
        double width;
    } games[4] = {{"KAVUL", DrawKavulEmblem, 19},
                  {"DROM", DrawDromEmblem, 19},
                  {"QUARN", DrawQuarnEmblem, 19},
                  {"LOPRA", DrawLopraEmblem, 17}};
    for (int i = 0; i < 4; ++i) {
        double middle = 25 + 50 * i;
        QRectF plate(middle - 19, 72, 38, 38);
        p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
        p.setBrush(QColor(255, 255, 255, 28));
        p.drawRoundedRect(plate, 6, 6);
        p.save();
        // The emblem is scaled by 1.5, so shifting it left by width × 0.75 centres it: KAVUL, 19
        // wide, starts at 25 − 14.25 = 10.75 on the 38-pixel plate centred at 25.
        p.translate(middle - games[i].width * 0.75, 77);
        p.scale(1.5, 1.5);
        games[i].draw(p);
        p.restore();
        p.setFont(Sans(10, true));
        p.setPen(QColor(230, 238, 250));
        p.drawText(QRectF(middle - 25, 114, 50, 14), Qt::AlignCenter, games[i].name);
    }
    p.setFont(Sans(9, false));
    p.setPen(QColor(150, 170, 200));
    p.drawText(QRectF(0, 132, 200, 14), Qt::AlignCenter, "ZINKY GAMES");
    return image;
}

void Generate(AssetWriter& out)
{
    // These names are the keys EmbeddedAsset later looks up.
    out.Embedded("dialog-background.bmp", BmpBytes(DialogBackground()));
    out.Embedded("splash.bmp", BmpBytes(Splash()));
    out.Embedded("smile.png", PngBytes(DrawGlyph(17, 17, [](QPainter& p) { DrawFace(p, QColor(255, 214, 40), true); })));
    out.Embedded("frown.png", PngBytes(DrawGlyph(17, 17, [](QPainter& p) { DrawFace(p, QColor(225, 45, 35), false); })));
    out.Embedded("yes.png", PngBytes(DrawGlyph(17, 17, DrawYes)));
    out.Embedded("no.png", PngBytes(DrawGlyph(17, 17, DrawNo)));
    out.Embedded("english.png", PngBytes(Greeting(53, "Hello!")));
    out.Embedded("german.png", PngBytes(Greeting(80, "Guten Tag!")));
}

// The static object registers this generator under "dialogpictures" when the program is loaded.
const Registration kRegistration("dialogpictures", Generate);

} // namespace
} // namespace zp::assets
