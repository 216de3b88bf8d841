// Where everything lies on the DROM picture b2.bmp and on the play area; the picture generator
// draws by the same numbers the game copies by.
#pragma once

namespace zp::dromsheet {

struct Point {
    int x;
    int y;
};

constexpr int kSheetWidth = 916;
constexpr int kSheetHeight = 333;
constexpr int kCell = 32;
constexpr int kTileCount = 9;

// The field on the play area: centred on x = 218, always 9 rows from y = 23.
constexpr int kFieldCentreX = 218;
constexpr int kFieldTop = 23;
constexpr int kFieldBottom = kFieldTop + 9 * kCell; // first pixel below the last row

constexpr int FieldLeft(int columns) { return kFieldCentreX - 16 * columns; }

// The top-left pixel of cell (c, r), columns and rows counted from 1.
constexpr Point CellOrigin(int left, int c, int r)
{
    return {left + kCell * (c - 1), kFieldTop + kCell * (r - 1)};
}

// The look of the empty cells of the widest field (12 x 9).
constexpr Point kEmptyField{508, 6};
constexpr int kEmptyFieldWidth = 12 * kCell;
constexpr int kEmptyFieldHeight = 9 * kCell;

// The empty look of whatever starts at play-area point (x, y) inside the field.
constexpr Point EmptyCellSource(int x, int y) { return {x + 482, y - 17}; }

// Brick tile k = 1..9.
constexpr Point BrickTile(int k) { return {500 + kCell * (k - 1), 300}; }

// The symbol for n = 2..5 colours, and where the play area shows it.
constexpr Point ColourCountSymbol(int n) { return {788 + kCell * (n - 2), 300}; }
constexpr Point kColourCountOnBoard{451, 16};

static_assert(EmptyCellSource(FieldLeft(12), kFieldTop).x == kEmptyField.x);
static_assert(EmptyCellSource(FieldLeft(12), kFieldTop).y == kEmptyField.y);
static_assert(ColourCountSymbol(5).x + kCell == kSheetWidth);

} // namespace zp::dromsheet
