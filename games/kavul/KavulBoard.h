// The KAVUL board as a value: pill values by column and row, sized for the largest difficulty,
// and the grid's size and place in the play area for each difficulty.
#pragma once

#include <array>
#include <cstdint>

namespace zp {

constexpr int kKavulMaxColumns = 11;
constexpr int kKavulMaxRows = 9;
constexpr int kKavulCellSize = 32;
// Entering a pill earns this times its value; re-entering an eaten cell costs as much.
constexpr int kKavulPointsPerValue = 11;

// A cell v > 0 holds a pill of value v; v < 0 is a cell whose pill of value -v was eaten.
struct KavulBoard {
    std::array<std::int32_t, kKavulMaxColumns * kKavulMaxRows> cells{};

    std::int32_t& At(int column, int row) { return cells[std::size_t(column * kKavulMaxRows + row)]; }
    std::int32_t At(int column, int row) const { return cells[std::size_t(column * kKavulMaxRows + row)]; }

    bool operator==(const KavulBoard&) const = default;
};

struct KavulLayout {
    int columns = 0;
    int rows = 0;
    int pillValues = 0; // pills run from 1 to this
    int left = 0;       // the grid's top-left corner in the play area
    int top = 0;

    bool OnBoard(int column, int row) const { return column >= 0 && column < columns && row >= 0 && row < rows; }
};

// The grid is centred on x = 200, leaving the right of the play area to the rules zone.
constexpr KavulLayout KavulLayoutFor(int tmode)
{
    KavulLayout layout;
    layout.columns = 2 * tmode + 5;
    layout.rows = 2 * tmode + 3;
    layout.pillValues = tmode + 2;
    layout.left = 200 - 16 * layout.columns;
    layout.top = (333 - kKavulCellSize * layout.rows) / 2;
    return layout;
}

} // namespace zp
