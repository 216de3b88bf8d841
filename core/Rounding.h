// Rounding of real-valued scores: to the nearest integer, halves to even.
#pragma once

#include <cmath>
#include <cstdint>

namespace zp {

// Scores from formulas are computed in extended precision and rounded once.
inline std::int32_t RoundHalfEven(long double x)
{
    return std::int32_t(std::nearbyint(x));
}

} // namespace zp
