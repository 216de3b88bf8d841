// Where QUARN's pieces sit: the board and palette in the play area and the regions of b3.bmp.
#pragma once

namespace zp::quarn {

constexpr int kMinSide = 4;
constexpr int kMaxSide = 7;
constexpr int kTypeCount = 6;

constexpr int kCellPitch = 42;
constexpr int kObjectSize = 40; // drawn 1 pixel inside its cell
constexpr int kFrameWidth = 5;
constexpr int kPaletteItemSize = 48;

// The whole picture; the play-area background is its top-left 500 x 333.
constexpr int kPictureWidth = 1014;
constexpr int kPictureHeight = 334;

struct Point {
    int x, y;
    bool operator==(const Point&) const = default;
};

// Every board side is centred on (172, 167).
constexpr int BoardLeft(int side) { return 172 - 21 * side; }
constexpr int BoardTop(int side) { return 167 - 21 * side; }
constexpr int BoardExtent(int side) { return kCellPitch * side; }

constexpr Point CellPosition(int side, int column, int row)
{
    return {BoardLeft(side) + kCellPitch * column + 1, BoardTop(side) + kCellPitch * row + 1};
}

// Counterparts share a palette row: 1 and 2 at the top, 5 and 6 in the middle, 3 and 4 at the bottom.
constexpr int PaletteColumn(int type) { return (type - 1) % 2; }
constexpr int PaletteRow(int type)
{
    constexpr int rows[kTypeCount] = {0, 0, 2, 2, 1, 1};
    return rows[type - 1];
}

constexpr Point PalettePosition(int type) { return {361 + 50 * PaletteColumn(type), 20 + 55 * PaletteRow(type)}; }
// Where a press chooses the item, wherever the rules or the keyboard make it.
constexpr Point PaletteMiddle(int type)
{
    Point p = PalettePosition(type);
    return {p.x + kPaletteItemSize / 2, p.y + kPaletteItemSize / 2};
}

// Presses from here rightwards belong to the palette.
constexpr int kPaletteLeft = 358;

// The press zone of an item: a little wider than the item, bounds excluded.
constexpr bool InPaletteItem(int type, int x, int y)
{
    int c = PaletteColumn(type);
    int r = PaletteRow(type);
    return 358 + 50 * c < x && x < 408 + 50 * c && 20 + 55 * r < y && y < 70 + 55 * r;
}

// Regions of the picture.

constexpr Point PaletteItemSource(int type, bool selected)
{
    return {503 + 49 * PaletteColumn(type), (selected ? 160 : 0) + 55 * PaletteRow(type)};
}

// The colour image is black where the background shows; the mask is black where the object is.
constexpr Point ObjectImageSource(int type) { return {600, 40 * (type - 1)}; }
constexpr Point ObjectMaskSource(int type) { return {640, 40 * (type - 1)}; }
constexpr Point kPlacedMarkSource{640, 240};

// The 7 x 7 board background; smaller boards use its centred part.
constexpr Point BoardBackgroundSource(int side) { return {700 + 21 * (7 - side), 20 + 21 * (7 - side)}; }

constexpr Point CellBackgroundSource(int side, int column, int row)
{
    Point board = BoardBackgroundSource(side);
    return {board.x + kCellPitch * column + 1, board.y + kCellPitch * row + 1};
}

// Frame pieces: left and right are 5 x 42N, top and bottom (42N + 10) x 5 and carry the corners.
constexpr Point LeftFrameSource(int side) { return {680 + 5 * (side - 4), 20}; }
constexpr Point RightFrameSource(int side) { return {994 + 5 * (7 - side), 20}; }
constexpr Point TopFrameSource(int side) { return {680, 5 * (side - 4)}; }
constexpr Point BottomFrameSource(int side) { return {680, 314 + 5 * (7 - side)}; }

} // namespace zp::quarn
