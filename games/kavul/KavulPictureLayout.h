// Where everything lies in the KAVUL picture b1.bmp; the game and the picture's generator share it.
#pragma once

namespace zp::kavul_picture {

constexpr int kWidth = 512;
constexpr int kHeight = 429;
constexpr int kBackgroundWidth = 500;
constexpr int kBackgroundHeight = 333;
constexpr int kTile = 32;
constexpr int kFrameCount = 16;

constexpr int kTileRowY = 333;
constexpr int kFrameRowY = 365;
constexpr int kMaskRowY = 397;

struct Point {
    int x;
    int y;
};

// Tile k: 1..5 an empty cell of that value, 7..11 a pill of value k - 6.
constexpr Point TileSource(int k) { return {kTile * k, kTileRowY}; }
constexpr int EmptyTile(int value) { return value; }
constexpr int PillTile(int value) { return value + 6; }

// The KAVUL's colour frame f: black wherever the cell beneath is to show.
constexpr Point FrameSource(int f) { return {kTile * f, kFrameRowY}; }
// The mask of frame f: black where the KAVUL is, white elsewhere.
constexpr Point MaskSource(int f) { return {kTile * f, kMaskRowY}; }

} // namespace zp::kavul_picture
