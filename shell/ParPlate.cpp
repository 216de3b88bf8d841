// The plate's letters are a 5 x 7 dot matrix at two pixels a dot, in the score display's style.
#include "shell/ParPlate.h"

#include <algorithm>

namespace zp {
namespace {

// Each glyph's rows string holds 35 characters, row by row, so the dot at row r and column c is at
// index r * 5 + c.
struct Glyph {
    char c;
    const char* rows; // 7 rows of 5, '#' lit
};

constexpr Glyph kGlyphs[] = {
    {'0', ".###.#...##..###.#.###..##...#.###."}, {'1', "..#...##....#....#....#....#...###."},
    {'2', ".###.#...#....#...#...#...#...#####"}, {'3', "#####...#...#.....#.....##...#.###."},
    {'4', "...#...##..#.#.#..#.#####...#....#."}, {'5', "######....####.....#....##...#.###."},
    {'6', "..##..#...#....####.#...##...#.###."}, {'7', "#####....#...#...#...#....#....#..."},
    {'8', ".###.#...##...#.###.#...##...#.###."}, {'9', ".###.#...##...#.####....#...#..##.."},
    {'P', "####.#...##...#####.#....#....#...."}, {'a', "...........###.....#.#####...#.####"},
    {'r', "..........#.##.##..##....#....#...."}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
    {'i', "..#........##....#....#....#...###."}, {'c', "...........###.#....#....#...#.###."},
    {'h', "#....#....#.##.##..##...##...##...#"}, {'t', ".#....#...###...#....#....#..#..##."},
    {'w', "..........#...##...##.#.##.#.#.#.#."}, {'e', "...........###.#...#######.....###."},
    {' ', "..................................."},
};

constexpr int kDot = 2;
// Each character takes 12 pixels across: five 2-pixel dots and one 2-pixel gap.
constexpr int kAdvance = 6 * kDot; // five dots and a gap
constexpr int kMargin = 2;
constexpr Pixel kLit = Rgb(0, 255, 0);
constexpr Pixel kAmber = Rgb(255, 176, 0);

// A linear search that gives the first glyph for c, or null when c has none; DrawParPlate then
// leaves a blank and PlateCanShow answers false.
const Glyph* Find(char c)
{
    for (const Glyph& g : kGlyphs) {
        if (g.c == c) {
            return &g;
        }
    }
    return nullptr;
}

} // namespace

bool PlateCanShow(std::string_view text)
{
    // Empty text yields true, since all_of holds over no characters.
    return std::all_of(text.begin(), text.end(), [](char c) { return Find(c) != nullptr; });
}

PixelRect DrawParPlate(Bitmap& box, std::string_view text)
{
    // Subtracting kDot drops the gap after the last character; the 2 extra pixels give one more
    // pixel of border on each side. For 6 characters: 6 * 12 - 2 + 4 + 2 = 76 pixels, so the plate
    // spans 421 to 497.
    int width = int(text.size()) * kAdvance - kDot + 2 * kMargin + 2;
    PixelRect plate{kParPlateRight - width, kParPlateTop, kParPlateRight, kParPlateTop + kParPlateHeight};
    // The black fill covers whatever was drawn there before, so drawing a shorter text over a
    // longer one still leaves stale dots outside the new plate.
    FillRect(box, plate.left, plate.top, plate.Width(), plate.Height(), kBlack);
    int x = plate.left + kMargin + 1;
    for (char c : text) {
        // A character without a glyph still advances x below, so it shows as a blank of full
        // width.
        if (const Glyph* g = Find(c)) {
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (g->rows[row * 5 + col] == '#') {
                        // Dots start kMargin pixels below the plate top; seven rows of 2 pixels
                        // end at 16, inside the plate's 18.
                        FillRect(box, x + col * kDot, plate.top + kMargin + row * kDot, kDot, kDot, kLit);
                    }
                }
            }
        }
        x += kAdvance;
    }
    return plate;
}

void DrawHintMark(Bitmap& scorebox)
{
    // The digits' own grid: 4 x 7 dots of 2 x 2 pixels, 3 pixels apart.
    static constexpr const char* kQuestion = ".##.#..#...#..#...#.......#.";
    // The mark is drawn at the bitmap's own origin, dot (col, row) at pixel (3 * col, 3 * row),
    // which leaves a 1-pixel gap between 2-pixel dots.
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 4; ++col) {
            if (kQuestion[row * 4 + col] == '#') {
                FillRect(scorebox, 3 * col, 3 * row, 2, 2, kAmber);
            }
        }
    }
}

void InvertRects(Bitmap& box, const std::vector<PixelRect>& rects)
{
    for (const PixelRect& r : rects) {
        // Each rectangle is clipped to the bitmap first, so parts outside it are skipped rather
        // than written.
        int left = std::max(r.left, 0);
        int top = std::max(r.top, 0);
        int right = std::min(r.right, box.Width());
        int bottom = std::min(r.bottom, box.Height());
        for (int y = top; y < bottom; ++y) {
            Pixel* row = box.Row(y);
            for (int x = left; x < right; ++x) {
                // The XOR flips the low 24 bits, so a second pass restores them; where rectangles
                // in one call overlap, the overlap is flipped twice and ends unchanged.
                row[x] ^= 0xFFFFFF;
            }
        }
        // A rectangle that clipping leaves empty is not marked dirty.
        if (left < right && top < bottom) {
            box.MarkDirty(left, top, right - left, bottom - top);
        }
    }
}

} // namespace zp
