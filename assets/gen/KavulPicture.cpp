// The KAVUL picture b1.bmp: the play-area background, the cell tiles (pills and eaten cells) and
// the KAVUL's sixteen animation frames with their masks.
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/gen/AssetGen.h"
#include "games/kavul/KavulPictureLayout.h"

namespace zp::assets {
namespace {

namespace pic = zp::kavul_picture;

constexpr double kTau = 2.0 * std::numbers::pi;

// Pill colours from a palette that stays apart under red-green colour blindness; the printed
// value carries the rule, the colour only helps the eye.
QColor PillColour(int value)
{
    static const QColor colours[] = {
        QColor(86, 180, 233),  // 1 sky blue
        QColor(46, 196, 148),  // 2 bluish green
        QColor(240, 228, 66),  // 3 yellow
        QColor(236, 160, 30),  // 4 orange
        QColor(214, 130, 178), // 5 reddish purple
    };
    return colours[value - 1];
}

// The digits 1..5 as round-capped strokes in an 8 x 12 box: crisp at 32 pixels and the same on
// every machine, whatever fonts it has.
QPainterPath DigitPath(int value)
{
    QPainterPath p;
    switch (value) {
    case 1:
        p.moveTo(1.6, 2.8);
        p.lineTo(4.6, 0.0);
        p.lineTo(4.6, 12.0);
        break;
    case 2:
        p.moveTo(0.6, 3.0);
        p.cubicTo(0.9, -0.6, 7.4, -0.9, 7.4, 3.2);
        p.cubicTo(7.4, 6.2, 2.2, 8.4, 0.3, 12.0);
        p.lineTo(7.8, 12.0);
        break;
    case 3:
        p.moveTo(0.6, 1.6);
        p.cubicTo(2.6, -0.7, 7.4, -0.2, 7.3, 2.9);
        p.cubicTo(7.2, 5.3, 4.8, 5.8, 3.0, 5.8);
        p.moveTo(3.0, 5.8);
        p.cubicTo(6.0, 5.8, 7.9, 7.0, 7.8, 9.0);
        p.cubicTo(7.6, 12.6, 2.2, 12.9, 0.3, 10.2);
        break;
    case 4:
        p.moveTo(5.6, 12.0);
        p.lineTo(5.6, 0.0);
        p.lineTo(0.0, 8.4);
        p.lineTo(8.0, 8.4);
        break;
    default:
        p.moveTo(7.2, 0.0);
        p.lineTo(1.3, 0.0);
        p.lineTo(0.8, 5.4);
        p.cubicTo(3.6, 3.7, 8.0, 4.6, 7.8, 8.2);
        p.cubicTo(7.6, 12.6, 2.0, 12.8, 0.3, 10.4);
        break;
    }
    return p;
}

// Strokes digit value centred on centre, height pixels tall.
void DrawDigit(QPainter& painter, QPointF centre, double height, int value, const QPen& pen)
{
    const double scale = height / 12.0;
    painter.save();
    painter.translate(centre.x() - 4.0 * scale, centre.y() - 6.0 * scale);
    painter.scale(scale, scale);
    QPen scaled = pen;
    scaled.setWidthF(pen.widthF() / scale);
    painter.setPen(scaled);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(DigitPath(value));
    painter.restore();
}

QPen RoundPen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A small deterministic noise source, so the picture is the same on every build.
class Noise {
public:
    double Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }

private:
    std::uint32_t state_ = 20240611u;
};

void DrawBackground(QPainter& painter)
{
    const QRectF area(0, 0, pic::kBackgroundWidth, pic::kBackgroundHeight);
    QRadialGradient glow(QPointF(200, 150), 330);
    glow.setColorAt(0.0, QColor(44, 58, 74));
    glow.setColorAt(0.55, QColor(29, 38, 52));
    glow.setColorAt(1.0, QColor(14, 18, 27));
    painter.fillRect(area, glow);

    // A faint scatter of tiny capsules: texture that hints at the game without competing with it.
    Noise noise;
    painter.setPen(Qt::NoPen);
    for (int y = 8; y < pic::kBackgroundHeight; y += 18) {
        for (int x = 8 + (y / 18 % 2) * 9; x < pic::kBackgroundWidth; x += 18) {
            const double jx = noise.Next() * 6 - 3;
            const double jy = noise.Next() * 6 - 3;
            const double angle = noise.Next() * 180;
            const int alpha = 10 + int(noise.Next() * 12);
            painter.save();
            painter.translate(x + jx, y + jy);
            painter.rotate(angle);
            painter.setBrush(QColor(150, 180, 210, alpha));
            painter.drawRoundedRect(QRectF(-3.5, -1.6, 7, 3.2), 1.6, 1.6);
            painter.restore();
        }
    }
}

// The square every cell stands on: a slightly raised slab lit from the top left.
void DrawCellFloor(QPainter& painter, const QRectF& cell, bool eaten)
{
    QLinearGradient slab(cell.topLeft(), cell.bottomRight());
    slab.setColorAt(0.0, eaten ? QColor(40, 50, 62) : QColor(56, 70, 86));
    slab.setColorAt(1.0, eaten ? QColor(28, 35, 45) : QColor(38, 48, 61));
    painter.fillRect(cell, slab);
    painter.setPen(QPen(eaten ? QColor(54, 66, 80) : QColor(78, 96, 116), 1));
    painter.drawLine(QPointF(cell.left() + 0.5, cell.bottom() - 1.0), QPointF(cell.left() + 0.5, cell.top() + 0.5));
    painter.drawLine(QPointF(cell.left() + 0.5, cell.top() + 0.5), QPointF(cell.right() - 1.0, cell.top() + 0.5));
    painter.setPen(QPen(QColor(16, 21, 28), 1));
    painter.drawLine(QPointF(cell.right() - 0.5, cell.top() + 1.0), QPointF(cell.right() - 0.5, cell.bottom() - 0.5));
    painter.drawLine(QPointF(cell.right() - 0.5, cell.bottom() - 0.5), QPointF(cell.left() + 1.0, cell.bottom() - 0.5));
}

QRectF CapsuleRect(const QRectF& cell) { return QRectF(cell.left() + 3.0, cell.top() + 7.0, 26.0, 18.0); }

void DrawPill(QPainter& painter, const QRectF& cell, int value)
{
    DrawCellFloor(painter, cell, false);
    const QRectF capsule = CapsuleRect(cell);
    const double radius = capsule.height() / 2;
    const QColor colour = PillColour(value);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(6, 9, 14, 120));
    painter.drawRoundedRect(capsule.translated(1.2, 1.8), radius, radius);

    QLinearGradient body(capsule.topLeft(), capsule.bottomLeft());
    body.setColorAt(0.0, colour.lighter(135));
    body.setColorAt(0.45, colour);
    body.setColorAt(1.0, colour.darker(150));
    painter.setBrush(body);
    painter.setPen(QPen(colour.darker(240), 1.0));
    painter.drawRoundedRect(capsule, radius, radius);

    // The two halves of a capsule: the right one a shade paler.
    painter.save();
    QPainterPath outline;
    outline.addRoundedRect(capsule.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setClipPath(outline);
    painter.fillRect(QRectF(capsule.center().x(), capsule.top(), capsule.width() / 2, capsule.height()),
                     QColor(255, 255, 255, 46));
    painter.setPen(QPen(colour.darker(170), 0.8));
    painter.drawLine(QPointF(capsule.center().x(), capsule.top()), QPointF(capsule.center().x(), capsule.bottom()));
    QLinearGradient gloss(capsule.topLeft(), QPointF(capsule.left(), capsule.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(QRectF(capsule.left() + 4, capsule.top() + 1.5, capsule.width() - 8, 6), 3, 3);
    painter.restore();

    // The value, dark on a light halo so that it reads on every colour.
    const QPointF centre = capsule.center() + QPointF(0.0, 0.3);
    DrawDigit(painter, centre, 12.0, value, RoundPen(QColor(255, 255, 255, 170), 4.6));
    DrawDigit(painter, centre, 12.0, value, RoundPen(QColor(20, 24, 34), 2.5));
}

// An eaten cell: a dim ghost of its pill with the same value, sunk into the floor.
void DrawEaten(QPainter& painter, const QRectF& cell, int value)
{
    DrawCellFloor(painter, cell, true);
    const QRectF capsule = CapsuleRect(cell);
    const double radius = capsule.height() / 2;
    QColor colour = PillColour(value);

    QColor fill = colour;
    fill.setAlpha(26);
    QColor edge = colour;
    edge.setAlpha(110);
    QPen dashed(edge, 1.0, Qt::DashLine, Qt::RoundCap);
    dashed.setDashPattern({2.0, 2.0});
    painter.setPen(dashed);
    painter.setBrush(fill);
    painter.drawRoundedRect(capsule.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    QColor digit = colour;
    digit.setAlpha(165);
    DrawDigit(painter, capsule.center() + QPointF(0.0, 0.3), 12.0, value, RoundPen(digit, 2.3));
}

// The KAVUL at phase t (0..1 over the loop): a round little eater that bobs, breathes, chews,
// glances about and blinks on the beat of its tick.
void DrawKavul(QPainter& painter, double t)
{
    const double s = std::sin(kTau * t);
    const double c = std::cos(kTau * t);
    // A squash on the beat (frames 0 and 1), then a springy recovery.
    const double beat = std::exp(-18.0 * t) + std::exp(-18.0 * (1.0 - t)) * 0.6;

    const double bob = 0.8 * s;
    const double width = 23.0 * (1.0 + 0.05 * beat - 0.02 * s);
    const double height = 21.0 * (1.0 - 0.07 * beat + 0.025 * s);
    const double bottom = 29.0;
    const QRectF body(16.0 - width / 2, bottom - height + bob * 0.5, width, height);

    const QColor skin(232, 84, 48);
    const QColor outline(60, 16, 10);

    // Feet and a touch of shadow where it stands.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(12, 12, 16));
    painter.drawEllipse(QRectF(body.left() + 2.5, bottom - 3.2, width - 4.0, 4.4));
    painter.setBrush(QColor(150, 40, 22));
    painter.setPen(QPen(outline, 1.0));
    painter.drawEllipse(QRectF(10.0 - 0.6 * s, bottom - 3.4, 5.5, 3.6));
    painter.drawEllipse(QRectF(16.5 + 0.6 * s, bottom - 3.4, 5.5, 3.6));

    // Two feelers that wobble out of step.
    const QPointF root(16.0, body.top() + 2.0);
    for (int side : {-1, 1}) {
        const double angle = (side * 28.0 + 10.0 * std::sin(kTau * t + side * 1.1)) * std::numbers::pi / 180.0;
        const QPointF tip = root + QPointF(std::sin(angle) * 8.0, -std::cos(angle) * 6.5);
        QPainterPath stalk;
        stalk.moveTo(root + QPointF(side * 2.0, 0.0));
        stalk.quadTo(root + QPointF(side * 1.0, -4.0), tip);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(RoundPen(outline, 1.6));
        painter.drawPath(stalk);
        painter.setPen(QPen(outline, 0.9));
        QRadialGradient ball(tip - QPointF(0.6, 0.6), 2.4);
        ball.setColorAt(0.0, QColor(255, 236, 140));
        ball.setColorAt(1.0, QColor(240, 170, 40));
        painter.setBrush(ball);
        painter.drawEllipse(tip, 1.9, 1.9);
    }

    // The body, lit from the top left.
    QRadialGradient shade(body.topLeft() + QPointF(width * 0.32, height * 0.28), width * 0.85);
    shade.setColorAt(0.0, skin.lighter(140));
    shade.setColorAt(0.5, skin);
    shade.setColorAt(1.0, skin.darker(165));
    painter.setBrush(shade);
    painter.setPen(QPen(outline, 1.2));
    painter.drawEllipse(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawEllipse(QRectF(body.left() + 4.0, body.top() + 2.5, 6.0, 3.5));

    // Eyes: they look around slowly and shut on the beat.
    const double eyeY = body.top() + height * 0.40;
    const double open = std::clamp(1.0 - 1.6 * beat, 0.0, 1.0);
    const QPointF look(1.3 * c, 0.6 * s);
    for (int side : {-1, 1}) {
        const QPointF centre(16.0 + side * 4.6, eyeY);
        if (open < 0.25) {
            QPainterPath lid;
            lid.moveTo(centre + QPointF(-2.8, 0.0));
            lid.quadTo(centre + QPointF(0.0, 2.2), centre + QPointF(2.8, 0.0));
            painter.setBrush(Qt::NoBrush);
            painter.setPen(RoundPen(outline, 1.3));
            painter.drawPath(lid);
            continue;
        }
        painter.setPen(QPen(outline, 0.9));
        painter.setBrush(QColor(252, 250, 244));
        painter.drawEllipse(centre, 3.4, 4.1 * open);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(24, 20, 34));
        painter.drawEllipse(centre + look, 1.8, 2.2 * open);
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre + look + QPointF(-0.7, -0.9 * open), 0.6, 0.6);
    }

    // A mouth that chews to the same beat.
    const double chew = 0.5 + 0.5 * std::cos(2.0 * kTau * t);
    const QPointF mouth(16.0, body.top() + height * 0.70);
    QPainterPath lips;
    lips.moveTo(mouth + QPointF(-4.5, -0.6));
    lips.quadTo(mouth + QPointF(0.0, 1.2 + 3.2 * chew), mouth + QPointF(4.5, -0.6));
    lips.quadTo(mouth + QPointF(0.0, 1.0), mouth + QPointF(-4.5, -0.6));
    painter.setPen(RoundPen(outline, 1.0));
    painter.setBrush(QColor(90, 14, 24));
    painter.drawPath(lips);
}

// Renders frame f of the KAVUL and splits it into the colour frame (black where the cell is to
// show) and the mask (black where the KAVUL is). Half-covered edge pixels go to the KAVUL and
// stay darkened, so its outline is soft on any cell.
void DrawKavulFrame(QImage& sheet, int f)
{
    QImage sprite(pic::kTile, pic::kTile, QImage::Format_ARGB32);
    sprite.fill(Qt::transparent);
    {
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawKavul(painter, double(f) / pic::kFrameCount);
    }
    const pic::Point frame = pic::FrameSource(f);
    const pic::Point mask = pic::MaskSource(f);
    for (int y = 0; y < pic::kTile; ++y) {
        for (int x = 0; x < pic::kTile; ++x) {
            const QRgb p = qPremultiply(sprite.pixel(x, y)); // the colour over black
            const bool kavul = qAlpha(p) > 64;
            sheet.setPixel(frame.x + x, frame.y + y, kavul ? qRgb(qRed(p), qGreen(p), qBlue(p)) : qRgb(0, 0, 0));
            sheet.setPixel(mask.x + x, mask.y + y, kavul ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
}

// The right of the play area holds the rules hint: a name plate and a portrait of the KAVUL
// invite the player to point there.
void DrawSign(QPainter& painter)
{
    const QRectF plate(414.0, 20.0, 64.0, 236.0);
    painter.setPen(QPen(QColor(70, 88, 108), 1.0));
    QLinearGradient panel(plate.topLeft(), plate.bottomRight());
    panel.setColorAt(0.0, QColor(36, 47, 61, 230));
    panel.setColorAt(1.0, QColor(20, 26, 36, 230));
    painter.setBrush(panel);
    painter.drawRoundedRect(plate, 10, 10);

    painter.save();
    painter.translate(plate.center().x() - 32.0, plate.top() + 8.0);
    painter.scale(2.0, 2.0);
    DrawKavul(painter, 0.3);
    painter.restore();

    QFont font("Nimbus Sans", 20, QFont::Black);
    font.setPixelSize(24);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    painter.setFont(font);
    const QString name = "KAVUL";
    for (int i = 0; i < name.size(); ++i) {
        const QRectF letter(plate.left(), plate.top() + 74.0 + i * 25.0, plate.width(), 25.0);
        painter.setPen(QColor(8, 10, 16));
        painter.drawText(letter.translated(1.5, 1.5), Qt::AlignCenter, name.mid(i, 1));
        painter.setPen(QColor(240, 200, 120));
        painter.drawText(letter, Qt::AlignCenter, name.mid(i, 1));
    }

    // A little question mark: hold the pointer here for the rules.
    const QPointF help(plate.center().x(), plate.bottom() - 16.0);
    painter.setPen(QPen(QColor(240, 200, 120), 1.4));
    painter.setBrush(QColor(240, 200, 120, 40));
    painter.drawEllipse(help, 9.0, 9.0);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(QRectF(help.x() - 9.0, help.y() - 9.0, 18.0, 18.0), Qt::AlignCenter, "?");
}

void Generate(AssetWriter& out)
{
    QImage sheet(pic::kWidth, pic::kHeight, QImage::Format_RGB32);
    sheet.fill(QColor(14, 18, 27));
    {
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawBackground(painter);
        DrawSign(painter);
        for (int value = 1; value <= 5; ++value) {
            const pic::Point eaten = pic::TileSource(pic::EmptyTile(value));
            const pic::Point pill = pic::TileSource(pic::PillTile(value));
            DrawEaten(painter, QRectF(eaten.x, eaten.y, pic::kTile, pic::kTile), value);
            DrawPill(painter, QRectF(pill.x, pill.y, pic::kTile, pic::kTile), value);
        }
    }
    for (int f = 0; f < pic::kFrameCount; ++f) {
        DrawKavulFrame(sheet, f);
    }
    out.ProgramFile("b1.bmp", BmpBytes(sheet));
}

const Registration kRegistration("b1", Generate);

} // namespace
} // namespace zp::assets
