// The QUARN picture b3.bmp: the play-area background with the game's name, the palette in its
// normal and pressed looks, six object tiles in three counterpart pairs with their masks, the
// placed-object mark, the board background and the frame pieces for every board side.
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
#include "core/ShellState.h"
#include "games/quarn/QuarnLayout.h"

namespace zp::assets {
namespace {

using namespace zp::quarn;
using zp::kPlayHeight;
using zp::kPlayWidth;

constexpr double kPi = std::numbers::pi;

// Each counterpart pair shares a hue; the odd type is the light tile with a dark symbol, the even
// type its inverse, so that counterparts look like opposites as well as like a pair.
struct TileColours {
    QColor top, bottom, symbol, symbolLight;
};

const TileColours kTiles[kTypeCount] = {
    {QColor(255, 231, 122), QColor(236, 168, 30), QColor(206, 84, 0), QColor(255, 168, 40)},     // 1 sun
    {QColor(150, 96, 18), QColor(92, 54, 6), QColor(255, 236, 160), QColor(255, 250, 220)},      // 2 moon
    {QColor(168, 220, 248), QColor(80, 164, 222), QColor(10, 52, 118), QColor(40, 100, 180)},    // 3 key
    {QColor(24, 100, 176), QColor(8, 52, 104), QColor(222, 236, 250), QColor(255, 255, 255)},    // 4 lock
    {QColor(160, 234, 204), QColor(40, 172, 126), QColor(6, 76, 56), QColor(30, 120, 92)},       // 5 plug
    {QColor(0, 122, 90), QColor(0, 70, 50), QColor(214, 246, 230), QColor(255, 255, 255)},       // 6 socket
};

const QColor kBoardBase(30, 38, 52);
const QColor kBackgroundTop(44, 52, 70);
const QColor kBackgroundBottom(22, 26, 38);

// The same grain on every build: a hash of the pixel position.
double Grain(int x, int y, std::uint32_t salt)
{
    std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return double(h & 0xFFFF) / 65535.0 - 0.5;
}

QColor Shade(const QColor& c, double amount)
{
    auto channel = [&](int v) { return std::clamp(int(std::lround(v + amount)), 0, 255); };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()));
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor(int(std::lround(a.red() + (b.red() - a.red()) * t)),
                  int(std::lround(a.green() + (b.green() - a.green()) * t)),
                  int(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}

QImage Layer(int width, int height)
{
    QImage layer(width, height, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    return layer;
}

// The symbols, drawn in a 100 x 100 box.

QPainterPath SunPath()
{
    QPainterPath path;
    path.addEllipse(QPointF(50, 50), 23, 23);
    for (int i = 0; i < 8; ++i) {
        double a = kPi / 4 * i - kPi / 8;
        auto at = [&](double r, double da) { return QPointF(50 + r * std::cos(a + da), 50 + r * std::sin(a + da)); };
        QPainterPath ray;
        ray.moveTo(at(29, -0.2));
        ray.lineTo(at(47, 0));
        ray.lineTo(at(29, 0.2));
        ray.closeSubpath();
        path = path.united(ray);
    }
    return path;
}

QPainterPath MoonPath()
{
    QPainterPath disc;
    disc.addEllipse(QPointF(46, 52), 36, 36);
    QPainterPath bite;
    bite.addEllipse(QPointF(66, 38), 30, 30);
    QPainterPath star;
    const QPointF c(75, 33);
    for (int i = 0; i < 8; ++i) {
        double a = kPi / 4 * i - kPi / 2;
        double r = i % 2 == 0 ? 12 : 3.5;
        QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.closeSubpath();
    return disc.subtracted(bite).united(star);
}

QPainterPath KeyPath()
{
    QPainterPath bow;
    bow.addEllipse(QPointF(26, 50), 20, 20);
    QPainterPath hole;
    hole.addEllipse(QPointF(26, 50), 8, 8);
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(40, 44, 54, 12), 3, 3);
    QPainterPath teeth;
    teeth.addRect(QRectF(70, 54, 8, 16));
    teeth.addRect(QRectF(83, 54, 8, 22));
    QPainterPath key = bow.united(shaft).united(teeth).subtracted(hole);
    QTransform turn;
    turn.translate(50, 50);
    turn.rotate(-40);
    turn.translate(-50, -50);
    return turn.map(key);
}

QPainterPath LockPath()
{
    QPainterPath shackle;
    shackle.addRoundedRect(QRectF(27, 10, 46, 58), 23, 23);
    QPainterPath inner;
    inner.addRoundedRect(QRectF(38, 21, 24, 40), 12, 12);
    QPainterPath body;
    body.addRoundedRect(QRectF(18, 44, 64, 48), 9, 9);
    QPainterPath keyhole;
    keyhole.addEllipse(QPointF(50, 62), 8, 8);
    QPainterPath slot;
    slot.moveTo(45, 64);
    slot.lineTo(55, 64);
    slot.lineTo(57, 82);
    slot.lineTo(43, 82);
    slot.closeSubpath();
    return shackle.subtracted(inner).united(body).subtracted(keyhole.united(slot));
}

QPainterPath PlugPath()
{
    QPainterPath body;
    body.addRoundedRect(QRectF(24, 34, 52, 38), 10, 10);
    QPainterPath neck;
    neck.addRoundedRect(QRectF(38, 64, 24, 18), 6, 6);
    QPainterPath cable;
    cable.addRect(QRectF(45, 78, 10, 20));
    QPainterPath prongs;
    prongs.addRoundedRect(QRectF(33, 6, 10, 32), 3, 3);
    prongs.addRoundedRect(QRectF(57, 6, 10, 32), 3, 3);
    return body.united(neck).united(cable).united(prongs);
}

QPainterPath SocketPath()
{
    QPainterPath face;
    face.addEllipse(QPointF(50, 50), 44, 44);
    QPainterPath holes;
    holes.addEllipse(QPointF(33, 50), 8, 8);
    holes.addEllipse(QPointF(67, 50), 8, 8);
    return face.subtracted(holes);
}

QPainterPath SocketRecess()
{
    QPainterPath ring;
    ring.addEllipse(QPointF(50, 50), 34, 34);
    return ring;
}

QPainterPath SymbolPath(int type)
{
    switch (type) {
    case 1:
        return SunPath();
    case 2:
        return MoonPath();
    case 3:
        return KeyPath();
    case 4:
        return LockPath();
    case 5:
        return PlugPath();
    default:
        return SocketPath();
    }
}

// A tile of the given type, its top-left at (x, y) and `size` wide, with its drop shadow to the
// lower right; `pressed` sinks it a little for the selected palette item.
void DrawTile(QPainter& p, int type, double x, double y, double size, double shadowDepth)
{
    const TileColours& colours = kTiles[type - 1];
    const double radius = size * 0.2;
    QRectF body(x, y, size, size);

    // A soft shadow in two steps where the tile stands on the board.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(body.translated(shadowDepth, shadowDepth * 1.3), radius, radius);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(body.translated(shadowDepth * 0.5, shadowDepth * 0.7), radius, radius);

    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    p.setBrush(fill);
    p.setPen(QPen(Shade(colours.bottom, -40), 1.0));
    p.drawRoundedRect(body, radius, radius);

    // The light from the upper left catches the top-left rim; the lower right lies in shade.
    QRectF rim = body.adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient light(rim.topLeft(), rim.bottomRight());
    light.setColorAt(0, QColor(255, 255, 255, 150));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(0.55, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 90));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(light), 1.6));
    p.drawRoundedRect(rim, radius - 1.5, radius - 1.5);

    const double inset = size * 0.12;
    const double scale = (size - 2 * inset) / 100.0;
    p.save();
    p.translate(x + inset, y + inset);
    p.scale(scale, scale);
    QPainterPath symbol = SymbolPath(type);
    // Engraved look: a dark line above-left and a light one below-right of the symbol.
    const double px = 1.0 / scale;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPath(symbol.translated(px, px));
    if (type == 6) {
        p.setBrush(Shade(colours.symbol, -10));
        p.drawPath(symbol);
        p.setBrush(Shade(colours.symbol, -22));
        // The recess and its holes: the face stays light around a shaded ring.
        p.drawPath(SocketRecess().intersected(symbol));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Shade(colours.symbol, -70), 2.2 * px));
        p.drawPath(SocketRecess());
        p.setPen(Qt::NoPen);
        QPainterPath holes;
        holes.addEllipse(QPointF(33, 50), 8, 8);
        holes.addEllipse(QPointF(67, 50), 8, 8);
        p.setBrush(Shade(colours.bottom, -35));
        p.drawPath(holes);
    } else {
        QLinearGradient ink(QPointF(10, 10), QPointF(90, 90));
        ink.setColorAt(0, colours.symbolLight);
        ink.setColorAt(1, colours.symbol);
        p.setBrush(ink);
        p.setPen(QPen(Shade(colours.symbol, colours.symbol.lightness() > 128 ? -70 : -30), 1.4 * px));
        p.drawPath(symbol);
    }
    p.restore();
}

// The colour image (over the board's mean colour, black outside the tile) and the mask (black on
// the tile, white elsewhere) of one object type.
void DrawObject(QImage& sheet, int type, QColor boardMean)
{
    QImage layer = Layer(kObjectSize, kObjectSize);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        DrawTile(p, type, 1.5, 1.5, 35, 1.6);
    }
    Point image = ObjectImageSource(type);
    Point mask = ObjectMaskSource(type);
    for (int y = 0; y < kObjectSize; ++y) {
        for (int x = 0; x < kObjectSize; ++x) {
            QRgb px = layer.pixel(x, y);
            int a = qAlpha(px);
            if (a < 8) {
                sheet.setPixel(image.x + x, image.y + y, qRgb(0, 0, 0));
                sheet.setPixel(mask.x + x, mask.y + y, qRgb(255, 255, 255));
                continue;
            }
            double t = a / 255.0;
            QColor over(int(std::lround(qRed(px) * t + boardMean.red() * (1 - t))),
                        int(std::lround(qGreen(px) * t + boardMean.green() * (1 - t))),
                        int(std::lround(qBlue(px) * t + boardMean.blue() * (1 - t))));
            // The colour image must not be pure black inside the tile, or the OR would show nothing.
            sheet.setPixel(image.x + x, image.y + y, over.rgb() == qRgb(0, 0, 0) ? qRgb(1, 1, 1) : over.rgb());
            sheet.setPixel(mask.x + x, mask.y + y, qRgb(0, 0, 0));
        }
    }
}

// The placed-object mark: the tile's face goes dark, leaving its rim and a round window on the
// symbol, so that a placed object reads as set into the board rather than dealt, whatever its colour.
void DrawPlacedMark(QImage& sheet)
{
    QImage mark(kObjectSize, kObjectSize, QImage::Format_RGB32);
    mark.fill(Qt::white);
    {
        QPainter p(&mark);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        QPainterPath face;
        face.addRoundedRect(QRectF(5, 5, 28, 28), 5, 5);
        QPainterPath window;
        window.addEllipse(QPointF(19, 19), 12.5, 12.5);
        p.drawPath(face.subtracted(window));
    }
    Point at = kPlacedMarkSource;
    for (int y = 0; y < kObjectSize; ++y) {
        for (int x = 0; x < kObjectSize; ++x) {
            sheet.setPixel(at.x + x, at.y + y, mark.pixel(x, y));
        }
    }
}

// The play area: a dark slate with a little grain, a recessed bed under the palette and the
// game's name below it.
QImage Background()
{
    QImage background(kPlayWidth, kPlayHeight, QImage::Format_RGB32);
    for (int y = 0; y < kPlayHeight; ++y) {
        for (int x = 0; x < kPlayWidth; ++x) {
            double t = (x * 0.4 + y) / (kPlayWidth * 0.4 + kPlayHeight);
            QColor c = Mix(kBackgroundTop, kBackgroundBottom, t);
            background.setPixel(x, y, Shade(c, 5 * Grain(x, y, 1)).rgb());
        }
    }
    QPainter p(&background);
    p.setRenderHint(QPainter::Antialiasing);

    // The palette's bed: sunk into the slate, lit from the upper left.
    QRectF bed(354.5, 13.5, 111, 166);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(bed, 8, 8);
    QLinearGradient edge(bed.topLeft(), bed.bottomRight());
    edge.setColorAt(0, QColor(0, 0, 0, 120));
    edge.setColorAt(1, QColor(255, 255, 255, 60));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(edge), 1.5));
    p.drawRoundedRect(bed, 8, 8);

    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(26);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(font);
    QRectF title(352, 196, 140, 40);
    p.setPen(QColor(10, 12, 20));
    p.drawText(title.translated(-1, -1), Qt::AlignCenter, "QUARN");
    p.setPen(QColor(100, 112, 140));
    p.drawText(title.translated(1, 1), Qt::AlignCenter, "QUARN");
    p.setPen(QColor(56, 64, 86));
    p.drawText(title, Qt::AlignCenter, "QUARN");

    // Three small pairs under the name repeat the palette's lesson.
    for (int pair = 0; pair < 3; ++pair) {
        double y = 246 + 22 * pair;
        p.save();
        p.setOpacity(0.85);
        DrawTile(p, 2 * pair + 1, 389, y, 18, 0.8);
        DrawTile(p, 2 * pair + 2, 437, y, 18, 0.8);
        p.restore();
        p.setPen(QPen(QColor(140, 150, 175), 1.2));
        p.drawLine(QPointF(411, y + 9), QPointF(433, y + 9));
        p.setBrush(QColor(140, 150, 175));
        p.setPen(Qt::NoPen);
        QPolygonF left{QPointF(410, y + 9), QPointF(415, y + 6), QPointF(415, y + 12)};
        QPolygonF right{QPointF(434, y + 9), QPointF(429, y + 6), QPointF(429, y + 12)};
        p.drawPolygon(left);
        p.drawPolygon(right);
    }
    return background;
}

// The 7 x 7 board background: a calm felt, a shade lighter in the middle, which every smaller
// board shows from its centre.
QImage BoardBackground()
{
    const int size = BoardExtent(kMaxSide);
    QImage board(size, size, QImage::Format_RGB32);
    const double centre = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre) / centre;
            double glow = 10 * (1 - std::min(d, 1.4) / 1.4);
            board.setPixel(x, y, Shade(kBoardBase, glow + 4 * Grain(x, y, 2)).rgb());
        }
    }
    return board;
}

QColor MeanColour(const QImage& image)
{
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QRgb px = image.pixel(x, y);
            r += qRed(px);
            g += qGreen(px);
            b += qBlue(px);
        }
    }
    double n = double(image.width()) * image.height();
    return QColor(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n)));
}

// The raised rim around a board of the given side, (42N + 10) pixels square with the board's
// hole in it; lit from the upper left, mitred at the corners.
QImage Frame(int side)
{
    const int outer = BoardExtent(side) + 2 * kFrameWidth;
    const double w = outer;
    const double f = kFrameWidth;
    QImage frame(outer, outer, QImage::Format_RGB32);
    frame.fill(QColor(96, 104, 124));
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    auto face = [&](QPolygonF polygon, QColor outerColour, QColor innerColour, QPointF from, QPointF to) {
        QLinearGradient g(from, to);
        g.setColorAt(0, outerColour);
        g.setColorAt(1, innerColour);
        p.setBrush(g);
        p.drawPolygon(polygon);
    };
    face({QPointF(0, 0), QPointF(w, 0), QPointF(w - f, f), QPointF(f, f)}, QColor(200, 208, 226),
         QColor(128, 138, 160), QPointF(0, 0), QPointF(0, f));
    face({QPointF(0, 0), QPointF(f, f), QPointF(f, w - f), QPointF(0, w)}, QColor(170, 178, 198),
         QColor(112, 122, 144), QPointF(0, 0), QPointF(f, 0));
    face({QPointF(w, 0), QPointF(w, w), QPointF(w - f, w - f), QPointF(w - f, f)}, QColor(62, 70, 90),
         QColor(92, 100, 122), QPointF(w, 0), QPointF(w - f, 0));
    face({QPointF(0, w), QPointF(f, w - f), QPointF(w - f, w - f), QPointF(w, w)}, QColor(50, 56, 74),
         QColor(80, 88, 108), QPointF(0, w), QPointF(0, w - f));
    // A dark line where the rim meets the board, so the felt reads as lying below it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(14, 16, 24), 1.0));
    p.drawRect(QRectF(f - 0.5, f - 0.5, w - 2 * f + 1, w - 2 * f + 1));
    return frame;
}

void Blit(QImage& sheet, Point at, const QImage& from, QRect part)
{
    QPainter p(&sheet);
    p.drawImage(QPoint(at.x, at.y), from, part);
}

void DrawFramePieces(QImage& sheet)
{
    for (int side = kMinSide; side <= kMaxSide; ++side) {
        QImage frame = Frame(side);
        const int e = BoardExtent(side);
        const int f = kFrameWidth;
        Blit(sheet, TopFrameSource(side), frame, QRect(0, 0, e + 2 * f, f));
        Blit(sheet, BottomFrameSource(side), frame, QRect(0, e + f, e + 2 * f, f));
        Blit(sheet, LeftFrameSource(side), frame, QRect(0, f, f, e));
        Blit(sheet, RightFrameSource(side), frame, QRect(e + f, f, f, e));
    }
}

// A palette button over the background it will stand on: raised when free, sunk and ringed in
// light when selected.
void DrawPaletteItem(QImage& sheet, const QImage& background, int type, bool selected)
{
    Point on = PalettePosition(type);
    QImage item = background.copy(on.x, on.y, kPaletteItemSize, kPaletteItemSize);
    {
        QPainter p(&item);
        p.setRenderHint(QPainter::Antialiasing);
        QRectF plate(1, 1, 46, 46);
        QLinearGradient face(plate.topLeft(), plate.bottomRight());
        if (selected) {
            face.setColorAt(0, QColor(26, 30, 42));
            face.setColorAt(1, QColor(58, 66, 88));
        } else {
            face.setColorAt(0, QColor(112, 122, 148));
            face.setColorAt(1, QColor(54, 62, 82));
        }
        p.setPen(QPen(QColor(10, 12, 18), 1.0));
        p.setBrush(face);
        p.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        QRectF rim = plate.adjusted(2, 2, -2, -2);
        QLinearGradient light(rim.topLeft(), rim.bottomRight());
        QColor bright(255, 255, 255, selected ? 0 : 130);
        QColor dark(0, 0, 0, selected ? 0 : 110);
        if (selected) {
            bright = QColor(0, 0, 0, 140);
            dark = QColor(255, 255, 255, 60);
        }
        light.setColorAt(0, bright);
        light.setColorAt(0.5, QColor(128, 128, 128, 0));
        light.setColorAt(1, dark);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(light), 1.5));
        p.drawRoundedRect(rim, 5.5, 5.5);
        double shift = selected ? 1.0 : 0.0;
        DrawTile(p, type, 7 + shift, 7 + shift, 33 - shift, selected ? 0.6 : 1.6);
        if (selected) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 236, 140), 2.0));
            p.drawRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
        }
    }
    Blit(sheet, PaletteItemSource(type, selected), item, item.rect());
}

void Generate(AssetWriter& out)
{
    QImage sheet(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    sheet.fill(Qt::black);

    QImage background = Background();
    QImage board = BoardBackground();
    QColor boardMean = MeanColour(board);

    for (int type = 1; type <= kTypeCount; ++type) {
        DrawPaletteItem(sheet, background, type, false);
        DrawPaletteItem(sheet, background, type, true);
        DrawObject(sheet, type, boardMean);
    }
    DrawPlacedMark(sheet);
    Blit(sheet, {0, 0}, background, background.rect());
    Blit(sheet, BoardBackgroundSource(kMaxSide), board, board.rect());
    DrawFramePieces(sheet);

    out.ProgramFile("b3.bmp", BmpBytes(sheet));
}

const Registration kRegistration("b3", Generate);

} // namespace
} // namespace zp::assets
