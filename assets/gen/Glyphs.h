// The small emblems the tool bar, the icon and the splash share, drawn in glyph units so that a
// caller may scale the painter to draw them bigger.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>

namespace zp::assets {

// The colours that stay apart for red-green colour blindness.
inline const QColor kOrange(230, 159, 0);
inline const QColor kSkyBlue(86, 180, 233);
inline const QColor kBluishGreen(0, 158, 115);
inline const QColor kYellow(240, 228, 66);
inline const QColor kBlue(0, 114, 178);
inline const QColor kVermillion(213, 94, 0);
inline const QColor kReddishPurple(204, 121, 167);
inline const QColor kInk(28, 28, 36);

// A transparent canvas of the glyph's size.
QImage GlyphCanvas(int width, int height);
// A glyph drawn antialiased on a transparent canvas of its size.
QImage DrawGlyph(int width, int height, const std::function<void(QPainter&)>& draw);
// PNG bytes with alpha, the form the window loads its glyphs in.
QByteArray PngBytes(const QImage& image);

// The four games' emblems: 19 x 19 (KAVUL, DROM, QUARN) and 17 x 19 (LOPRA) units.
void DrawKavulEmblem(QPainter& p);
void DrawDromEmblem(QPainter& p);
void DrawQuarnEmblem(QPainter& p);
void DrawLopraEmblem(QPainter& p);
// The program icon, 32 x 32 units: the four games on four tiles.
void DrawProgramIcon(QPainter& p);

} // namespace zp::assets
