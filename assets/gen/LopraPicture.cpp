// The Lopra picture b4.bmp: the play area's background with its plate tray, and the seven plate
// tiles in a column at x = 500, each a colour mixed from three primaries of light with one pip
// per primary it holds.
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cstdint>

#include "assets/gen/AssetGen.h"

namespace zp::assets {
namespace {

constexpr int kCell = 35;
constexpr int kTileColumn = 500;

// The biggest board (8 x 8) covers x 54..333 and y 30..309; every smaller one lies inside it.
const QRect kBiggestBoard(54, 30, 280, 280);
const QRectF kTray = QRectF(kBiggestBoard).adjusted(-8, -8, 8, 8);

// The empty tray: what an empty cell shows, and the ground around every plate.
const QColor kTrayColour(26, 30, 40);

// Components A, B, C are red, green and blue light; plate k holds the set of the rules.
constexpr int kA = 1, kB = 2, kC = 4;
constexpr std::array<int, 8> kComponents{0, kA, kA | kB, kB, kB | kC, kC, kA | kC, kA | kB | kC};
const std::array<QColor, 8> kPlateColours{
    QColor(0, 0, 0),       QColor(226, 60, 52),  QColor(246, 206, 52), QColor(62, 182, 82),
    QColor(58, 196, 224),  QColor(60, 106, 228), QColor(204, 74, 192), QColor(238, 238, 232),
};

// Each component has its own place on a plate, the same on every plate: A at the top, B lower
// right, C lower left (the same corners as the circles of the legend).
QPointF PipPlace(int component, QPointF centre, qreal spread)
{
    switch (component) {
    case kA:
        return centre + QPointF(0, -spread);
    case kB:
        return centre + QPointF(spread * 0.87, spread * 0.5);
    default:
        return centre + QPointF(-spread * 0.87, spread * 0.5);
    }
}

// A small deterministic grain, so the background has a little texture without any randomness:
// -strength..strength-1.
int Grain(int x, int y, int strength)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return int((h ^ (h >> 16)) % std::uint32_t(2 * strength)) - strength;
}

void AddGrain(QImage& image, const QRect& area, int strength)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const int g = Grain(x, y, strength) + Grain(x / 3, y * 7, strength) / 2;
            const QRgb p = row[x];
            row[x] = qRgb(qBound(0, qRed(p) + g, 255), qBound(0, qGreen(p) + g, 255), qBound(0, qBlue(p) + g, 255));
        }
    }
}

// A pip socket: filled where the plate holds the component, an empty ring where it lacks it.
void DrawPip(QPainter& p, QPointF at, qreal radius, bool held, const QColor& plate)
{
    if (held) {
        // A polished dark bead set into the plate: a light rim below right, a dark rim above left.
        QRadialGradient bead(at - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
        bead.setColorAt(0.0, QColor(92, 96, 112));
        bead.setColorAt(0.45, QColor(32, 34, 44));
        bead.setColorAt(1.0, QColor(12, 12, 18));
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at + QPointF(0.5, 0.5), radius + 0.4, radius + 0.4);
        p.setPen(QPen(QColor(0, 0, 0, 170), 0.9));
        p.setBrush(bead);
        p.drawEllipse(at, radius, radius);
    } else {
        p.setPen(QPen(plate.darker(165), 1.1));
        p.setBrush(plate.darker(112));
        p.drawEllipse(at, radius * 0.62, radius * 0.62);
    }
}

void DrawPlate(QPainter& p, int colour, QPointF origin)
{
    const QColor base = kPlateColours[std::size_t(colour)];
    p.save();
    p.translate(origin);
    p.fillRect(QRectF(0, 0, kCell, kCell), kTrayColour);

    // A soft drop shadow below right of the plate, inside the cell.
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 46));
        p.drawRoundedRect(QRectF(1.0 + i * 0.5, 1.0 + i * 0.5, 31.5, 31.5), 6, 6);
    }

    const QRectF body(1.0, 1.0, 31.5, 31.5);
    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0.0, base.lighter(128));
    fill.setColorAt(0.5, base);
    fill.setColorAt(1.0, base.darker(128));
    p.setBrush(fill);
    p.setPen(QPen(base.darker(190), 1.0));
    p.drawRoundedRect(body, 5.5, 5.5);

    // Light from the top left: a bright upper-left edge, a shaded lower-right one.
    const QRectF bevel = body.adjusted(1.6, 1.6, -1.6, -1.6);
    QLinearGradient edge(bevel.topLeft(), bevel.bottomRight());
    edge.setColorAt(0.0, QColor(255, 255, 255, 190));
    edge.setColorAt(0.45, QColor(255, 255, 255, 0));
    edge.setColorAt(0.55, QColor(0, 0, 0, 0));
    edge.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(edge), 1.6));
    p.drawRoundedRect(bevel, 4, 4);

    // A faint gloss on the upper half.
    QRadialGradient gloss(QPointF(11, 9), 16);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(body.adjusted(2, 2, -2, -2), 4, 4);

    const QPointF centre(16.75, 17.6);
    for (int component : {kA, kB, kC}) {
        DrawPip(p, PipPlace(component, centre, 8.0), 3.6, (kComponents[std::size_t(colour)] & component) != 0, base);
    }
    p.restore();
}

void DrawBackdrop(QPainter& p)
{
    QLinearGradient ground(0, 0, 500, 333);
    ground.setColorAt(0.0, QColor(58, 64, 78));
    ground.setColorAt(1.0, QColor(34, 37, 48));
    p.fillRect(QRect(0, 0, 500, 333), ground);
}

void DrawTray(QPainter& p)
{
    // A raised rim around a recessed tray: the rim catches the light above left, the tray's own
    // walls are shaded above left and lit below right.
    const QRectF rim = kTray.adjusted(-5, -5, 5, 5);
    QLinearGradient rimLight(rim.topLeft(), rim.bottomRight());
    rimLight.setColorAt(0.0, QColor(112, 120, 140));
    rimLight.setColorAt(1.0, QColor(40, 44, 56));
    p.setPen(QPen(QColor(14, 16, 22), 1.0));
    p.setBrush(rimLight);
    p.drawRoundedRect(rim, 11, 11);

    // A little light on the middle of the tray; it stays within a few levels of the ground that
    // the plate tiles carry, so a plate beside an empty cell shows no seam.
    QRadialGradient light(QRectF(kBiggestBoard).center(), kBiggestBoard.width() * 0.75);
    light.setColorAt(0.0, kTrayColour.lighter(112));
    light.setColorAt(1.0, kTrayColour.darker(112));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRoundedRect(kTray, 7, 7);

    QLinearGradient wall(kTray.topLeft(), kTray.bottomRight());
    wall.setColorAt(0.0, QColor(0, 0, 0, 190));
    wall.setColorAt(0.5, QColor(0, 0, 0, 40));
    wall.setColorAt(1.0, QColor(150, 160, 190, 90));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QBrush(wall), 1.0));
        p.setOpacity(1.0 - i * 0.27);
        p.drawRoundedRect(kTray.adjusted(0.5 + i, 0.5 + i, -0.5 - i, -0.5 - i), 7 - i, 7 - i);
    }
    p.setOpacity(1.0);
}

void DrawTitle(QPainter& p)
{
    QFont font("DejaVu Sans", 1);
    font.setPixelSize(34);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const char* letters = "LOPRA";
    const int letterColours[] = {1, 2, 3, 4, 5};
    qreal x = 350;
    const qreal baseline = 62;
    for (int i = 0; i < 5; ++i) {
        QPainterPath glyph;
        glyph.addText(x, baseline, font, QString(QChar(letters[i])));
        const QColor base = kPlateColours[std::size_t(letterColours[i])];
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 120));
        p.drawPath(glyph.translated(2, 2));
        QLinearGradient fill(0, baseline - 26, 0, baseline);
        fill.setColorAt(0.0, base.lighter(130));
        fill.setColorAt(1.0, base.darker(125));
        p.setPen(QPen(base.darker(220), 1.2));
        p.setBrush(fill);
        p.drawPath(glyph);
        x += glyph.boundingRect().width() + 4;
    }
}

// The mixing rule at a glance: three circles of light, every region in the colour of its plate
// and marked with its pips. It sits where the rules appear as a hint.
void DrawLegend(QPainter& p)
{
    const QPointF centre(430, 251);
    const qreal radius = 21;
    const qreal spread = 12.5;
    QPainterPath circles[3];
    const int components[3] = {kA, kB, kC};
    for (int i = 0; i < 3; ++i) {
        circles[i].addEllipse(PipPlace(components[i], centre, spread), radius, radius);
    }

    QPainterPath all = circles[0].united(circles[1]).united(circles[2]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(all.translated(2, 2));

    for (int colour = 1; colour <= 7; ++colour) {
        QPainterPath region = all;
        for (int i = 0; i < 3; ++i) {
            region = (kComponents[std::size_t(colour)] & components[i]) != 0 ? region.intersected(circles[i])
                                                                              : region.subtracted(circles[i]);
        }
        const QColor base = kPlateColours[std::size_t(colour)];
        QLinearGradient fill(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
        fill.setColorAt(0.0, base.lighter(115));
        fill.setColorAt(1.0, base.darker(115));
        p.setBrush(fill);
        p.drawPath(region);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(16, 18, 24), 1.2));
    for (const QPainterPath& circle : circles) {
        p.drawPath(circle);
    }
    // One pip in the part of each circle that belongs to it alone.
    for (int component : components) {
        DrawPip(p, PipPlace(component, centre, spread * 2.05), 2.6, true, kPlateColours[std::size_t(component)]);
    }
}

void Generate(AssetWriter& out)
{
    QImage sheet(535, 333, QImage::Format_RGB32);
    sheet.fill(kTrayColour);
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        DrawBackdrop(p);
    }
    AddGrain(sheet, QRect(0, 0, 500, 333), 4);
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        DrawTray(p);
    }
    AddGrain(sheet, kBiggestBoard, 2);
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        DrawTitle(p);
        DrawLegend(p);
        for (int colour = 1; colour <= 7; ++colour) {
            DrawPlate(p, colour, QPointF(kTileColumn, kCell * (colour - 1)));
        }
    }
    out.ProgramFile("b4.bmp", BmpBytes(sheet));
}

const Registration kRegistration("b4", Generate);

} // namespace
} // namespace zp::assets
