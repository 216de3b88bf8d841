// The LOPRA colours as sets of three components, and the result and class tables that the
// combination rule on those sets gives.
#pragma once

#include <array>

namespace zp::lopra {

// Components A, B and C as bits; colour k (1..7) is one non-empty set of them.
constexpr int kA = 1, kB = 2, kC = 4;
constexpr std::array<int, 8> kComponents{0, kA, kA | kB, kB, kB | kC, kC, kA | kC, kA | kB | kC};

constexpr int ColourOf(int components)
{
    for (int k = 1; k < int(kComponents.size()); ++k) {
        if (kComponents[std::size_t(k)] == components) {
            return k;
        }
    }
    return 0;
}

struct Combination {
    int result; // colour left on the target; 0 both vanish, -1 refused
    int moveClass; // 0 refused, 1 same colours, 2 and 3 colour changes
};

// Plate s pushed onto plate t, both 1..7.
constexpr Combination Combine(int s, int t)
{
    const int all = kA | kB | kC;
    const int a = kComponents[std::size_t(s)];
    const int b = kComponents[std::size_t(t)];
    if (a == b) {
        return {0, 1};
    }
    if (a == all || b == all) {
        return {ColourOf(all & ~(a == all ? b : a)), 3};
    }
    if ((a & b) == 0) {
        return {ColourOf(a | b), (a | b) == all ? 3 : 2};
    }
    if ((a & b) == a || (a & b) == b) {
        return {-1, 0};
    }
    return {ColourOf(a & b), 2};
}

// Indexed [s][t] with s, t in 0..7; an empty cell on either side is refused.
using CombinationTable = std::array<std::array<Combination, 8>, 8>;

constexpr CombinationTable MakeCombinationTable()
{
    CombinationTable table{};
    for (int s = 0; s < 8; ++s) {
        for (int t = 0; t < 8; ++t) {
            table[std::size_t(s)][std::size_t(t)] = s == 0 || t == 0 ? Combination{-1, 0} : Combine(s, t);
        }
    }
    return table;
}

constexpr CombinationTable kCombinations = MakeCombinationTable();

// Base points of a move by its class (index 0, refused, scores nothing).
constexpr std::array<int, 4> kBasePoints{0, 31, 13, 11};

} // namespace zp::lopra
