// The tool bar's glyphs and the window icon, lit from the top left, with an embossed grey twin
// for the buttons that show a second glyph while disabled.
#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>

#include "assets/gen/AssetGen.h"
#include "assets/gen/Glyphs.h"

namespace zp::assets {

// Gives a premultiplied ARGB image cleared to fully transparent, so only what is later painted
// becomes visible. Both the drawn glyphs and their embossed twins start from it.
QImage GlyphCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The painter is created with antialiasing for shapes and for text, then hands control to the
// caller's drawing function. Every glyph therefore draws in the image's own pixel units, with (0,
// 0) at the top left.
QImage DrawGlyph(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image = GlyphCanvas(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
    return image;
}

// Converts the premultiplied canvas to plain ARGB32 before encoding, so the PNG is written from
// non-premultiplied pixels. The QBuffer writes straight into the returned QByteArray.
QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

namespace {

// A fill that is brighter towards the top left and darker towards the bottom right.
QLinearGradient Lit(const QRectF& r, const QColor& c)
{
    // Three stops: 45% lighter at the top-left corner, the colour itself just past the middle
    // (0.55), and 35% darker at the bottom-right corner. A single flat colour then reads as a lit
    // face.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, c.lighter(145));
    g.setColorAt(0.55, c);
    g.setColorAt(1.0, c.darker(135));
    return g;
}

// A rounded ball lit from the top left.
QRadialGradient Ball(const QPointF& centre, double radius, const QColor& c)
{
    // The focal point sits 0.45 of the radius above and left of the centre, which puts the
    // highlight there. For example, centre (9, 9) with radius 8.5 gives a focal point near (5.18,
    // 5.18).
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.45, radius * 0.45));
    g.setColorAt(0.0, c.lighter(160));
    g.setColorAt(0.6, c);
    g.setColorAt(1.0, c.darker(140));
    return g;
}

// Round caps and joins keep the corners of small outlines soft at these pixel sizes.
QPen Outline(const QColor& c, double width = 1.0)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A triangular arrow head whose tip lies `length` ahead of `at` along `direction`.
QPolygonF ArrowHead(QPointF at, QPointF direction, double length, double halfWidth)
{
    // The direction is normalised, so only its angle matters. The tip lies `length` ahead of `at`,
    // and the two base corners lie `halfWidth` to either side of `at` along the normal. `at` is
    // therefore the middle of the base.
    double norm = std::hypot(direction.x(), direction.y());
    QPointF t(direction.x() / norm, direction.y() / norm);
    QPointF n(-t.y(), t.x());
    return QPolygonF({at + t * length, at + n * halfWidth, at - n * halfWidth});
}

// A stroke with a darker rim, so that thin lines keep their edge on any button face.
void RimmedStroke(QPainter& p, const QPainterPath& path, const QColor& c, double width)
{
    // The dark stroke is 1.6 px wider and goes down first, and the coloured stroke covers its
    // middle. That leaves a 0.8 px dark rim on each side. Flat caps end the line exactly at the
    // path's ends, where an arrow head usually takes over.
    p.strokePath(path, QPen(c.darker(190), width + 1.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.strokePath(path, QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

void RimmedArrowHead(QPainter& p, const QPolygonF& head, const QColor& c)
{
    // Outlines the head in the same darkened tone as RimmedStroke's rim, so head and shaft read as
    // one shape.
    p.setPen(Outline(c.darker(190), 0.9));
    p.setBrush(c);
    p.drawPolygon(head);
}

// An arc of the circle around `centre`, from `start` degrees on for `sweep` degrees
// (counter-clockwise, 0 at three o'clock), with an arrow head at its end.
void ArcArrow(QPainter& p, QPointF centre, double radius, double start, double sweep, const QColor& c)
{
    // arcMoveTo moves to the arc's start without drawing, so the path has no line leading in from
    // the origin. Qt measures these angles counter-clockwise with y pointing up, which is why the
    // tip below subtracts the sine.
    QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath arc;
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, sweep);
    RimmedStroke(p, arc, c, 2.0);
    double end = (start + sweep) * std::numbers::pi / 180.0;
    QPointF tip(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    // This is the derivative of (cos, -sin) with respect to the angle, so it points along a
    // counter-clockwise sweep on screen. For 165° it is about (-0.26, 0.97), down and to the left.
    QPointF ahead(-std::sin(end), -std::cos(end)); // the direction of travel on screen
    // The base is set half a pixel back from the arc's end, so the head overlaps the stroke and no
    // gap shows between them.
    RimmedArrowHead(p, ArrowHead(tip - ahead * 0.5, ahead, 3.6, 3.2), c);
}

void DrawMix(QPainter& p)
{
    // The two 130° arcs start 180° apart, leaving 50° gaps between them. Their heads land at 165°
    // and 345°, the first tip near (3.2, 7.45).
    ArcArrow(p, {9, 9}, 6.0, 35, 130, kBlue);
    ArcArrow(p, {9, 9}, 6.0, 215, 130, kBlue);
}

void DrawOops(QPainter& p)
{
    QPainterPath hook;
    // The curve rises from the lower right and bends over to end at (7, 6.5). The head's base sits
    // at x 7.5, with its tip pointing left.
    hook.moveTo(14.5, 15.5);
    hook.cubicTo(15.5, 9.5, 12.5, 6.5, 7.0, 6.5);
    RimmedStroke(p, hook, kVermillion, 2.2);
    RimmedArrowHead(p, QPolygonF({{1.5, 6.5}, {7.5, 1.5}, {7.5, 11.5}}), kVermillion);
}

void DrawSize(QPainter& p)
{
    // A half-transparent frame marks the full size; the lit square in its lower-left corner is the
    // small size. The diagonal arrow points from that square to the frame's top-right corner.
    p.setPen(Outline(QColor(120, 124, 136)));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    QRectF small(1.5, 8.5, 6, 6);
    p.setPen(Outline(kInk));
    p.setBrush(Lit(small, kSkyBlue));
    p.drawRect(small);
    QPainterPath diagonal;
    diagonal.moveTo(8.0, 8.0);
    diagonal.lineTo(11.5, 4.5);
    RimmedStroke(p, diagonal, kOrange, 1.6);
    RimmedArrowHead(p, QPolygonF({{14.5, 1.5}, {14.5, 7.5}, {8.5, 1.5}}), kOrange);
}

void DrawSound(QPainter& p)
{
    QPolygonF speaker({{0.5, 5.5}, {3.5, 5.5}, {7.5, 1.5}, {7.5, 14.5}, {3.5, 10.5}, {0.5, 10.5}});
    p.setPen(Outline(kInk));
    p.setBrush(Lit(speaker.boundingRect(), QColor(96, 104, 120)));
    p.drawPolygon(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue.darker(120), 1.4, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree. These arcs run from -55° to 55°, on the right of
    // each box, so the two sound waves open away from the speaker.
    p.drawArc(QRectF(5.5, 5.0, 6, 6), -55 * 16, 110 * 16);
    p.drawArc(QRectF(4.0, 2.0, 11, 12), -55 * 16, 110 * 16);
}

void DrawMusic(QPainter& p)
{
    const QColor ink(24, 44, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // A slanted beam joins the tops of the two stems. The note heads are then drawn as ovals
    // turned by -22° around their own centres.
    p.drawPolygon(QPolygonF({{6.0, 2.5}, {14.5, 0.5}, {14.5, 3.2}, {6.0, 5.2}}));
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(6.3, 3.0), QPointF(6.3, 12.5));
    p.drawLine(QPointF(13.9, 1.5), QPointF(13.9, 10.5));
    for (QPointF head : {QPointF(4.0, 12.6), QPointF(11.6, 10.8)}) {
        p.save();
        p.translate(head);
        p.rotate(-22);
        QRectF oval(-2.8, -2.0, 5.6, 4.0);
        p.setPen(Outline(ink, 0.8));
        p.setBrush(Lit(oval, QColor(60, 90, 190)));
        p.drawEllipse(oval);
        p.restore();
    }
}

void DrawHighscore(QPainter& p)
{
    const QColor gold(240, 190, 30);
    const QColor rim(110, 70, 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, 1.6));
    // The left handle takes the left half of its ellipse (90° to 270°) and the right handle the
    // right half (-90° to 90°). They are drawn before the cup, so the cup covers their inner ends.
    p.drawArc(QRectF(1.0, 3.0, 5.0, 6.0), 90 * 16, 180 * 16);
    p.drawArc(QRectF(12.0, 3.0, 5.0, 6.0), -90 * 16, 180 * 16);
    QPainterPath cup;
    cup.moveTo(3.5, 1.5);
    cup.lineTo(14.5, 1.5);
    cup.cubicTo(14.5, 8.0, 12.0, 11.0, 9.0, 11.0);
    cup.cubicTo(6.0, 11.0, 3.5, 8.0, 3.5, 1.5);
    p.setPen(Outline(rim));
    p.setBrush(Lit(cup.boundingRect(), gold));
    p.drawPath(cup);
    p.setBrush(Lit(QRectF(7.5, 10.5, 3, 4), gold));
    p.drawRect(QRectF(7.5, 10.5, 3, 3.5));
    QRectF base(4.5, 13.5, 9, 3);
    p.setBrush(Lit(base, QColor(150, 95, 40)));
    p.drawRect(base);
    p.setPen(QPen(QColor(255, 255, 220, 200), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.0, 3.5), QPointF(6.5, 6.5));
}

void DrawExit(QPainter& p)
{
    QRectF frame(2.5, 1.5, 9, 15);
    p.setPen(Outline(kInk));
    p.setBrush(QColor(40, 40, 48));
    p.drawRect(frame);
    // The door leaf is a quadrilateral wider at its lower edge than the frame. It is drawn over
    // the dark frame, so the door looks swung open towards the viewer.
    QPolygonF leaf({{2.5, 1.5}, {8.5, 3.5}, {8.5, 17.5}, {2.5, 16.5}});
    p.setBrush(Lit(leaf.boundingRect(), QColor(170, 110, 55)));
    p.drawPolygon(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(7.2, 10.0), 0.9, 0.9);
    QPainterPath shaft;
    shaft.moveTo(10.0, 9.5);
    shaft.lineTo(13.5, 9.5);
    RimmedStroke(p, shaft, kBluishGreen, 2.0);
    RimmedArrowHead(p, QPolygonF({{17.5, 9.5}, {13.0, 5.0}, {13.0, 14.0}}), kBluishGreen);
}

void DrawTongue(QPainter& p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0.5, 0.5, 14, 10), 3, 3);
    QPainterPath tail;
    tail.addPolygon(QPolygonF({{3.0, 9.0}, {2.5, 14.5}, {7.5, 9.0}}));
    // Uniting the tail with the bubble gives one outline around both, with no line across the
    // join.
    bubble = bubble.united(tail);
    p.setPen(Outline(kInk));
    p.setBrush(Lit(bubble.boundingRect(), QColor(236, 240, 248)));
    p.drawPath(bubble);
    p.setPen(QPen(kBlue, 1.0));
    p.drawLine(QPointF(3.0, 4.0), QPointF(12.0, 4.0));
    p.drawLine(QPointF(3.0, 7.0), QPointF(9.0, 7.0));
}

// A lettered ball: the question mark of help, the "i" of the about box.
void DrawLetterBall(QPainter& p, const QColor& c, const QString& letter)
{
    p.setPen(Outline(c.darker(170)));
    // The gradient radius of 8.5 reaches a little past the 8 px disc, so the darkest stop falls
    // just outside the disc's edge.
    p.setBrush(Ball({9, 9}, 8.5, c));
    p.drawEllipse(QPointF(9, 9), 8.0, 8.0);
    QFont font("Liberation Sans");
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(c.darker(220));
    // The dark copy sits half a pixel below right of the white one and shows as a thin shadow
    // under the letter.
    p.drawText(QRectF(1.5, 1.5, 16, 16), Qt::AlignCenter, letter);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, 16, 16), Qt::AlignCenter, letter);
}

void DrawHelp(QPainter& p) { DrawLetterBall(p, kBlue, "?"); }

void DrawInfo(QPainter& p) { DrawLetterBall(p, kBluishGreen, "i"); }

void DrawZinky(QPainter& p)
{
    QRectF badge(0.5, 1.5, 25, 17);
    p.setPen(Outline(kVermillion.darker(170)));
    p.setBrush(Lit(badge, kOrange));
    p.drawRoundedRect(badge, 4, 4);
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kVermillion.darker(200));
    p.drawText(badge.translated(0.8, 0.8), Qt::AlignCenter, "ZG");
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, "ZG");
}


// The disabled look: the glyph's shape in grey with a white edge below right, as if pressed
// into the button face.
QImage Embossed(const QImage& glyph)
{
    QImage out = GlyphCanvas(glyph.width(), glyph.height());
    // Pass 0 marks every mostly opaque glyph pixel (alpha 128 or more) in white, one pixel down
    // and right. Pass 1 then marks the same pixels in grey without the shift. White therefore
    // remains only along the lower-right edge. Shifted pixels that fall outside the canvas are
    // dropped.
    for (int pass = 0; pass < 2; ++pass) {
        QRgb colour = pass == 0 ? qRgb(255, 255, 255) : qRgb(128, 128, 128);
        int shift = pass == 0 ? 1 : 0;
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                int tx = x + shift;
                int ty = y + shift;
                if (qAlpha(glyph.pixel(x, y)) >= 128 && tx < out.width() && ty < out.height()) {
                    out.setPixel(tx, ty, colour);
                }
            }
        }
    }
    return out;
}


void Generate(AssetWriter& out)
{
    // Only mix, size, sound and music ask for a disabled twin. Each entry's width and height give
    // the canvas its draw function paints into.
    const struct {
        const char* name;
        int width, height;
        void (*draw)(QPainter&);
        bool disabledTwin;
    } glyphs[] = {
        {"mix", 18, 18, DrawMix, true},
        {"oops", 18, 18, DrawOops, false},
        {"size", 16, 16, DrawSize, true},
        {"sound", 16, 16, DrawSound, true},
        {"music", 16, 16, DrawMusic, true},
        {"highscore", 18, 18, DrawHighscore, false},
        {"exit", 18, 18, DrawExit, false},
        {"kavul", 19, 19, DrawKavulEmblem, false},
        {"drom", 19, 19, DrawDromEmblem, false},
        {"quarn", 19, 19, DrawQuarnEmblem, false},
        {"lopra", 17, 19, DrawLopraEmblem, false},
        {"tongue", 15, 15, DrawTongue, false},
        {"help", 18, 18, DrawHelp, false},
        {"info", 18, 18, DrawInfo, false},
        {"zinky", 26, 20, DrawZinky, false},
        {"icon", 32, 32, DrawProgramIcon, false},
    };
    // Each glyph is embedded as "<name>.png", and its twin, where asked for, as
    // "<name>-disabled.png".
    for (const auto& g : glyphs) {
        QImage image = DrawGlyph(g.width, g.height, g.draw);
        out.Embedded(QString(g.name) + ".png", PngBytes(image));
        if (g.disabledTwin) {
            out.Embedded(QString(g.name) + "-disabled.png", PngBytes(Embossed(image)));
        }
    }
    // The same icon for the desktop's menus and launchers, drawn afresh at each size.
    for (int size : {32, 48, 64, 128, 192, 256, 512}) {
        // Scaling the painter by size / 32, for example 1.5 at 48 px, redraws the 32-unit vector
        // icon crisply instead of enlarging the 32 px bitmap.
        QImage icon = DrawGlyph(size, size, [size](QPainter& p) {
            p.scale(size / 32.0, size / 32.0);
            DrawProgramIcon(p);
        });
        // Both %1 markers take the same size, giving the hicolor theme's folder name such as
        // "48x48".
        out.ShareFile(QString("icons/hicolor/%1x%1/apps/com.zinkygames.ZinkyPlok.png").arg(size), PngBytes(icon));
    }
}

const Registration kRegistration("toolglyphs", Generate);

} // namespace

// The program icon: the four games on four tiles.
void DrawProgramIcon(QPainter& p)
{
    const struct {
        QPointF at;
        QColor colour;
    } tiles[4] = {{{0.5, 0.5}, kBluishGreen}, {{16.5, 0.5}, kOrange}, {{0.5, 16.5}, kBlue}, {{16.5, 16.5}, kVermillion}};
    for (const auto& t : tiles) {
        QRectF r(t.at, QSizeF(15, 15));
        p.setPen(Outline(t.colour.darker(180)));
        p.setBrush(Lit(r, t.colour));
        p.drawRoundedRect(r, 3, 3);
    }
    p.setPen(Outline(kInk, 0.8));
    // KAVUL: a pill.
    p.setBrush(Qt::white);
    p.save();
    p.translate(8, 8);
    // The pill is drawn around (8, 8), its tile's centre, turned by -35°. The chord over its left
    // 5 units, from 90° to 270°, colours one half yellow.
    p.rotate(-35);
    p.drawRoundedRect(QRectF(-5.5, -2.5, 11, 5), 2.5, 2.5);
    p.setBrush(kYellow);
    p.drawChord(QRectF(-5.5, -2.5, 5, 5), 90 * 16, 180 * 16);
    p.restore();
    // DROM: three bricks.
    for (QPointF b : {QPointF(19.5, 9.5), QPointF(24.5, 9.5), QPointF(22.0, 4.5)}) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(b, QSizeF(4, 4)));
    }
    // QUARN: a crescent moon.
    QPainterPath moon;
    moon.addEllipse(QPointF(8, 24), 5, 5);
    QPainterPath bite;
    bite.addEllipse(QPointF(10.5, 21.5), 4.2, 4.2);
    p.setBrush(Qt::white);
    p.drawPath(moon.subtracted(bite));
    // LOPRA: a plate with its dot.
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(19.5, 19.5, 9, 9), 2, 2);
    p.setBrush(kVermillion);
    p.drawEllipse(QPointF(24, 24), 1.6, 1.6);
}

void DrawKavulEmblem(QPainter& p)
{
    QPointF centre(9.5, 10.0);
    p.setPen(Outline(kBluishGreen.darker(190)));
    p.setBrush(Ball(centre, 8.5, kBluishGreen));
    p.drawEllipse(centre, 8.0, 8.0);
    for (double x : {6.3, 12.5}) {
        p.setPen(Outline(kInk, 0.7));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, 7.8), 2.3, 2.7);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(x + 0.7, 8.3), 1.2, 1.4);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5.5, 8.5, 8, 6), -150 * 16, 120 * 16);
}

void DrawDromEmblem(QPainter& p)
{
    // A null entry leaves its 6 px cell blank. Three cells of 6 px from 0.5 end at 18.5, inside
    // the 19 px canvas.
    const QColor* grid[3][3] = {{&kOrange, &kSkyBlue, nullptr},
                                {&kOrange, &kSkyBlue, &kVermillion},
                                {&kBluishGreen, &kBluishGreen, &kVermillion}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            QRectF r(0.5 + 6 * column, 0.5 + 6 * row, 6, 6);
            // The empty corner is where a group was just taken away.
            if (grid[row][column] != nullptr) {
                p.setPen(Outline(grid[row][column]->darker(200)));
                p.setBrush(Lit(r, *grid[row][column]));
                p.drawRect(r);
            }
        }
    }
}

void DrawQuarnEmblem(QPainter& p)
{
    const QColor sun(245, 175, 0);
    p.setPen(QPen(sun.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        // Eight rays at 45° steps run from 4.6 to 6.4 units out from the sun's centre, leaving a
        // gap around the 3.5-unit disc.
        double a = ray * std::numbers::pi / 4;
        p.drawLine(QPointF(7 + 4.6 * std::cos(a), 7 + 4.6 * std::sin(a)),
                   QPointF(7 + 6.4 * std::cos(a), 7 + 6.4 * std::sin(a)));
    }
    p.setPen(Outline(sun.darker(170)));
    p.setBrush(Ball({7, 7}, 3.8, sun));
    p.drawEllipse(QPointF(7, 7), 3.5, 3.5);
    QPainterPath moon;
    moon.addEllipse(QPointF(12.5, 12.5), 5.8, 5.8);
    QPainterPath bite;
    bite.addEllipse(QPointF(15.2, 9.8), 4.8, 4.8);
    p.setPen(Outline(kBlue.darker(170)));
    p.setBrush(Lit(QRectF(6.5, 6.5, 12, 12), kBlue));
    p.drawPath(moon.subtracted(bite));
}

void DrawLopraEmblem(QPainter& p)
{
    // Three primaries of light: where they overlap their colours add up, to white in the middle.
    const struct {
        QPointF centre;
        QColor colour;
    } plates[3] = {{{5.6, 7.0}, QColor(235, 40, 40)}, {{11.4, 7.0}, QColor(40, 205, 40)}, {{8.5, 12.2}, QColor(50, 90, 255)}};
    p.setPen(Qt::NoPen);
    // Plus adds channel values and clamps them at 255. Red over green gives (255, 245, 80), and
    // all three together give (255, 255, 255). Normal blending is restored before the outlines, so
    // they darken rather than add.
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (const auto& plate : plates) {
        p.setBrush(plate.colour);
        p.drawEllipse(plate.centre, 4.7, 4.7);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.8));
    for (const auto& plate : plates) {
        p.drawEllipse(plate.centre, 4.7, 4.7);
    }
}

} // namespace zp::assets
