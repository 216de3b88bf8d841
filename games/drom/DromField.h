// The DROM field as a value: 12 columns of 9 cells, column first, so a snapshot is a plain copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zp {

constexpr int kDromMaxColumns = 12;
constexpr int kDromRows = 9;

struct DromField {
    // 0 empty, otherwise a colour index 1..gcmode; entry 9 x (c - 1) + (r - 1) is cell (c, r).
    std::array<std::uint8_t, kDromMaxColumns * kDromRows> cells{};

    // Columns 1..12 from the left, rows 1..9 from the top.
    std::uint8_t& operator()(int c, int r) { return cells[Index(c, r)]; }
    std::uint8_t operator()(int c, int r) const { return cells[Index(c, r)]; }

    bool operator==(const DromField&) const = default;

private:
    static std::size_t Index(int c, int r) { return std::size_t(kDromRows * (c - 1) + (r - 1)); }
};

} // namespace zp
