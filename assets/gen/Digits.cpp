// The score display's digit strip: glyphs 0..9 and a blank, each a 4 x 7 matrix of 2 x 2 dots
// with 1-pixel black gaps, lit dots bright green and unlit ones dark green.
#include <QImage>

#include "assets/gen/AssetGen.h"

namespace zp::assets {
namespace {

// One string per glyph, 7 rows of 4 columns, '#' lit.
const char* const kGlyphs[11] = {
    ".##.#..##..##..##..##..#.##.", "..#..##...#...#...#...#..###", ".##.#..#...#..#..#..#...####",
    ".##.#..#...#.##....##..#.##.", "..#..##.#.#.#.#.####..#...#.", "#####...###....#...##..#.##.",
    ".##.#...#...###.#..##..#.##.", "####...#..#...#..#...#...#..", ".##.#..##..#.##.#..##..#.##.",
    ".##.#..##..#.###...#...#.##.", "............................",
};

void Generate(AssetWriter& out)
{
    QImage strip(121, 20, QImage::Format_RGB32);
    strip.fill(Qt::black);
    for (int glyph = 0; glyph < 11; ++glyph) {
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 4; ++column) {
                bool lit = kGlyphs[glyph][row * 4 + column] == '#';
                QRgb colour = lit ? qRgb(0, 255, 0) : qRgb(0, 64, 0);
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        strip.setPixel(11 * glyph + 3 * column + dx, 3 * row + dy, colour);
                    }
                }
            }
        }
    }
    out.Embedded("digits.bmp", BmpBytes(strip));
}

const Registration kRegistration("digits", Generate);

} // namespace
} // namespace zp::assets
