// The DROM picture b2.bmp: a brick-wall background with the game's name, the empty field, nine
// bricks that differ in hue and in an engraved symbol, and the four colour-count symbols.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "assets/gen/AssetGen.h"
#include "games/drom/DromSheet.h"

namespace zp::assets {
namespace {

namespace sheet = zp::dromsheet;

constexpr double kPi = std::numbers::pi;

// Okabe-Ito hues, kept apart under red-green colour blindness, plus silver and violet; the
// engraved symbol tells the bricks apart where the hue does not.
const QColor kBrickColours[sheet::kTileCount] = {
    QColor(230, 159, 0),   // 1 orange, circle
    QColor(86, 180, 233),  // 2 sky blue, triangle
    QColor(0, 158, 115),   // 3 bluish green, square
    QColor(240, 228, 66),  // 4 yellow, diamond
    QColor(0, 114, 178),   // 5 blue, star
    QColor(213, 94, 0),    // 6 vermillion, cross
    QColor(204, 121, 167), // 7 reddish purple, heart
    QColor(196, 200, 210), // 8 silver, crescent
    QColor(138, 100, 214), // 9 violet, clover
};

// A deterministic sequence for the wall's tonal variation, the same on every build.
class Jitter {
public:
    double Next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }

private:
    std::uint32_t state_ = 20240607u;
};

QPainterPath RegularPolygon(QPointF centre, double radius, int corners, double startAngle)
{
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        double a = startAngle + 2 * kPi * i / corners;
        QPointF p(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath Rect(QRectF r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

// The engraved symbol of brick k, centred on (16, 16), about 14 pixels across.
QPainterPath BrickSymbol(int k)
{
    const QPointF c(16, 16);
    QPainterPath path;
    switch (k) {
    case 1:
        path.addEllipse(c, 6.5, 6.5);
        break;
    case 2:
        path = RegularPolygon(c + QPointF(0, 1.2), 8.0, 3, -kPi / 2);
        break;
    case 3:
        path.addRect(QRectF(10, 10, 12, 12));
        break;
    case 4:
        path = RegularPolygon(c, 8.0, 4, -kPi / 2);
        break;
    case 5:
        for (int i = 0; i < 10; ++i) {
            double a = -kPi / 2 + kPi * i / 5;
            double radius = i % 2 == 0 ? 8.2 : 3.4;
            QPointF p(c.x() + radius * std::cos(a), c.y() + 0.6 + radius * std::sin(a));
            i == 0 ? path.moveTo(p) : path.lineTo(p);
        }
        path.closeSubpath();
        break;
    case 6:
        path.addRect(QRectF(13.5, 8.5, 5, 15));
        path = path.united(Rect(QRectF(8.5, 13.5, 15, 5)));
        break;
    case 7:
        path.moveTo(16, 23.5);
        path.cubicTo(11, 19.5, 8.2, 16.6, 8.2, 13.2);
        path.cubicTo(8.2, 10.2, 10.4, 8.6, 12.4, 8.6);
        path.cubicTo(14.2, 8.6, 15.4, 9.8, 16, 11.2);
        path.cubicTo(16.6, 9.8, 17.8, 8.6, 19.6, 8.6);
        path.cubicTo(21.6, 8.6, 23.8, 10.2, 23.8, 13.2);
        path.cubicTo(23.8, 16.6, 21, 19.5, 16, 23.5);
        path.closeSubpath();
        break;
    case 8: {
        QPainterPath moon;
        moon.addEllipse(c, 7.5, 7.5);
        QPainterPath bite;
        bite.addEllipse(c + QPointF(4.2, -2.6), 6.2, 6.2);
        path = moon.subtracted(bite);
        break;
    }
    default:
        path = Circle(QPointF(16, 11.6), 3.6)
                   .united(Circle(QPointF(11.8, 18.4), 3.6))
                   .united(Circle(QPointF(20.2, 18.4), 3.6))
                   .united(Rect(QRectF(15, 16, 2, 7.5)));
        break;
    }
    return path;
}

// The sunken look of an empty cell; the bricks stand on the same ground.
void PaintEmptyCell(QPainter& p, QPointF at)
{
    p.save();
    p.translate(at);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, 32, 32), QColor(33, 37, 50));
    // Light from the top left: the upper-left walls of the hollow lie in shade.
    QLinearGradient hollow(0, 0, 32, 32);
    hollow.setColorAt(0.0, QColor(14, 16, 23));
    hollow.setColorAt(1.0, QColor(36, 41, 56));
    p.setBrush(hollow);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 3.5, 3.5);
    QLinearGradient floor(0, 0, 32, 32);
    floor.setColorAt(0.0, QColor(24, 27, 37));
    floor.setColorAt(1.0, QColor(30, 34, 46));
    p.setBrush(floor);
    p.drawRoundedRect(QRectF(3, 3, 27.5, 27.5), 2.5, 2.5);
    p.restore();
}

void PaintBrick(QPainter& p, QPointF at, int k)
{
    const QColor base = kBrickColours[k - 1];
    PaintEmptyCell(p, at);
    p.save();
    p.translate(at);
    p.setPen(Qt::NoPen);

    // A soft drop shadow where the brick stands.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(QRectF(2.5, 2.5, 29, 29), 4.5, 4.5);

    const QRectF body(1, 1, 29, 29);
    QLinearGradient bodyShade(body.topLeft(), body.bottomRight());
    bodyShade.setColorAt(0.0, base.lighter(135));
    bodyShade.setColorAt(0.55, base);
    bodyShade.setColorAt(1.0, base.darker(150));
    p.setBrush(bodyShade);
    p.drawRoundedRect(body, 4.5, 4.5);

    // Bevel: a bright upper-left rim and a dark lower-right one.
    QPainterPath outer;
    outer.addRoundedRect(body, 4.5, 4.5);
    QPainterPath inner;
    inner.addRoundedRect(body.adjusted(2.2, 2.2, -2.2, -2.2), 3, 3);
    QPainterPath rim = outer.subtracted(inner);
    QLinearGradient rimShade(body.topLeft(), body.bottomRight());
    rimShade.setColorAt(0.0, QColor(255, 255, 255, 150));
    rimShade.setColorAt(0.45, QColor(255, 255, 255, 30));
    rimShade.setColorAt(0.55, QColor(0, 0, 0, 30));
    rimShade.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.setBrush(rimShade);
    p.drawPath(rim);

    // The engraved symbol: a lit lower-right edge, a shaded hollow.
    QPainterPath symbol = BrickSymbol(k);
    p.setBrush(base.lighter(170));
    p.drawPath(symbol.translated(0.9, 0.9));
    QLinearGradient hollow(8, 8, 24, 24);
    hollow.setColorAt(0.0, base.darker(260));
    hollow.setColorAt(1.0, base.darker(170));
    p.setBrush(hollow);
    p.drawPath(symbol);

    // A little gloss on the upper left.
    QRadialGradient gloss(QPointF(9, 8), 9);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QPointF(9, 8), 9, 9);
    p.restore();
}

// Pip places of a die face for 2..5, in a 32 x 32 cell.
QList<QPointF> PipPlaces(int n)
{
    const double lo = 9.5;
    const double mid = 16;
    const double hi = 22.5;
    switch (n) {
    case 2:
        return {{lo, lo}, {hi, hi}};
    case 3:
        return {{lo, lo}, {mid, mid}, {hi, hi}};
    case 4:
        return {{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}};
    default:
        return {{lo, lo}, {hi, lo}, {mid, mid}, {lo, hi}, {hi, hi}};
    }
}

// The colour-count symbol: a bright die whose n pips come in n different brick hues. It also
// flashes where bricks vanish, so it is the brightest thing on the board.
void PaintColourCount(QPainter& p, QPointF at, int n)
{
    static const int pipTiles[5] = {1, 5, 3, 6, 9};
    p.save();
    p.translate(at);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(0, 0, 32, 32), QColor(33, 37, 50));
    p.setBrush(QColor(0, 0, 0, 100));
    p.drawRoundedRect(QRectF(2.5, 2.5, 29, 29), 6, 6);
    const QRectF face(1, 1, 29, 29);
    QLinearGradient faceShade(face.topLeft(), face.bottomRight());
    faceShade.setColorAt(0.0, QColor(255, 255, 250));
    faceShade.setColorAt(1.0, QColor(206, 204, 192));
    p.setBrush(faceShade);
    p.drawRoundedRect(face, 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 118, 108), 1.0));
    p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 5.5, 5.5);

    QList<QPointF> pips = PipPlaces(n);
    for (int i = 0; i < pips.size(); ++i) {
        QColor hue = kBrickColours[pipTiles[i] - 1];
        QRadialGradient pipShade(pips[i] + QPointF(-1.2, -1.2), 4.2);
        pipShade.setColorAt(0.0, hue.lighter(140));
        pipShade.setColorAt(1.0, hue.darker(115));
        p.setPen(QPen(QColor(30, 30, 36), 1.2));
        p.setBrush(pipShade);
        p.drawEllipse(pips[i], 3.6, 3.6);
    }
    p.restore();
}

// The letters of the name as 5 x 7 blocks, stacked down the right-hand column.
const char* const kNameLetters[4][7] = {
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},
};

void PaintMiniBrick(QPainter& p, QRectF r, QColor base)
{
    QLinearGradient shade(r.topLeft(), r.bottomRight());
    shade.setColorAt(0.0, base.lighter(140));
    shade.setColorAt(1.0, base.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(r.translated(1, 1), 1.5, 1.5);
    p.setBrush(shade);
    p.drawRoundedRect(r, 1.5, 1.5);
}

void PaintName(QPainter& p)
{
    static const int letterTiles[4] = {1, 2, 3, 6};
    const double block = 7;
    const double left = sheet::kColourCountOnBoard.x + 16 - 2.5 * block;
    double top = 70;
    for (int letter = 0; letter < 4; ++letter) {
        QColor hue = kBrickColours[letterTiles[letter] - 1];
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if (kNameLetters[letter][row][col] == '#') {
                    PaintMiniBrick(p, QRectF(left + block * col, top + block * row, block - 1, block - 1), hue);
                }
            }
        }
        top += 7 * block + 8;
    }
}

// A calm slate wall of staggered bricks, darker towards the edges.
void PaintBackground(QPainter& p)
{
    const QRectF area(0, 0, 500, 333);
    QLinearGradient wash(0, 0, 0, 333);
    wash.setColorAt(0.0, QColor(47, 55, 74));
    wash.setColorAt(1.0, QColor(29, 33, 46));
    p.fillRect(area, wash);

    Jitter jitter;
    const double brickW = 40;
    const double brickH = 16;
    p.setPen(Qt::NoPen);
    for (int row = 0; row * brickH < 333; ++row) {
        double offset = row % 2 == 0 ? 0 : -brickW / 2;
        for (double x = offset; x < 500; x += brickW) {
            QRectF r(x + 1, row * brickH + 1, brickW - 2, brickH - 2);
            int tone = int(jitter.Next() * 14) - 7;
            QColor face(52 + tone, 60 + tone, 80 + tone, 70);
            p.setBrush(face);
            p.drawRect(r);
            // Each wall brick catches the light on its upper edge.
            p.setBrush(QColor(255, 255, 255, 14));
            p.drawRect(QRectF(r.left(), r.top(), r.width(), 1));
            p.setBrush(QColor(0, 0, 0, 40));
            p.drawRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1));
        }
    }

    QRadialGradient vignette(QPointF(218, 166), 330);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.fillRect(area, vignette);

    // The socket of the colour-count symbol and the recessed column with the name.
    const sheet::Point symbol = sheet::kColourCountOnBoard;
    QRectF socket(symbol.x - 3, symbol.y - 3, 38, 38);
    QLinearGradient socketShade(socket.topLeft(), socket.bottomRight());
    socketShade.setColorAt(0.0, QColor(8, 9, 14));
    socketShade.setColorAt(1.0, QColor(70, 78, 100));
    p.setBrush(socketShade);
    p.drawRoundedRect(socket, 7, 7);

    QRectF column(symbol.x - 10, 58, 52, 246);
    QLinearGradient columnShade(column.topLeft(), column.bottomRight());
    columnShade.setColorAt(0.0, QColor(10, 12, 18, 210));
    columnShade.setColorAt(1.0, QColor(34, 39, 54, 210));
    p.setBrush(columnShade);
    p.drawRoundedRect(column, 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    double lip = column.bottom() + 0.5;
    p.drawLine(QPointF(column.left() + 6, lip), QPointF(column.right() - 6, lip));
    p.setPen(Qt::NoPen);
    PaintName(p);
}

void Generate(AssetWriter& out)
{
    QImage image(sheet::kSheetWidth, sheet::kSheetHeight, QImage::Format_RGB32);
    image.fill(QColor(24, 27, 36));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.save();
    p.setClipRect(0, 0, 500, 333);
    PaintBackground(p);
    p.restore();

    for (int c = 0; c < 12; ++c) {
        for (int r = 0; r < 9; ++r) {
            PaintEmptyCell(p, QPointF(sheet::kEmptyField.x + 32 * c, sheet::kEmptyField.y + 32 * r));
        }
    }
    for (int k = 1; k <= sheet::kTileCount; ++k) {
        sheet::Point at = sheet::BrickTile(k);
        p.save();
        p.setClipRect(at.x, at.y, sheet::kCell, sheet::kCell);
        PaintBrick(p, QPointF(at.x, at.y), k);
        p.restore();
    }
    for (int n = 2; n <= 5; ++n) {
        sheet::Point at = sheet::ColourCountSymbol(n);
        p.save();
        p.setClipRect(at.x, at.y, sheet::kCell, sheet::kCell);
        PaintColourCount(p, QPointF(at.x, at.y), n);
        p.restore();
    }
    p.end();
    out.ProgramFile("b2.bmp", BmpBytes(image));
}

const Registration kRegistration("b2", Generate);

} // namespace
} // namespace zp::assets
