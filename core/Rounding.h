// Rounding of real-valued scores: to the nearest integer, halves to even.
#pragma once

#include <cstdint>

#include "core/Extended.h"

namespace zp {

// Scores from formulas are computed in extended precision and rounded once.
inline std::int32_t RoundHalfEven(const Extended& x) { return std::int32_t(x.RoundedToInteger()); }

} // namespace zp
