// Extended: division and the square root, exact to 66 bits or with their remainder, then
// rounded once.
#include "core/Extended.h"

#include <cassert>

namespace zp {

using extended_detail::kTopBit;
using extended_detail::Rounded;
using wide::DivideWide;
using wide::ShiftLeft;
using wide::ShiftRightSticky;
using wide::Subtract;
using wide::Wide;

Extended operator/(const Extended& a, const Extended& b)
{
    assert(!b.IsZero() && "division by zero");
    const bool negative = a.negative_ != b.negative_;
    if (a.IsZero()) {
        return Extended::FromParts(negative, 0, 0);
    }
    // The significands' quotient to 66 bits, from 2^0 down to 2^-65 (65 or 66 significant bits,
    // one or two more than the rounding needs), and whether anything remains (the sticky bit).
    const std::uint64_t divisor = b.significand_;
    const bool wholeOne = a.significand_ >= divisor;
    std::uint64_t remainder = a.significand_ - (wholeOne ? divisor : 0);
    const std::uint64_t fraction = DivideWide(remainder, divisor, remainder);
    // One more bit: twice the remainder against the divisor, the doubling in 65 bits.
    const bool lastBit = (remainder & kTopBit) != 0 || remainder << 1 >= divisor;
    const std::uint64_t lastRemainder = (remainder << 1) - (lastBit ? divisor : 0);
    Wide quotient{(wholeOne ? 2u : 0u) | (fraction >> 63), (fraction << 1) | (lastBit ? 1u : 0u)};
    // The quotient of a / b is quotient * 2^-65, with its leading one at bit 65 or 64.
    const bool atLeastOne = (quotient.hi & 2) != 0;
    Wide m = ShiftLeft(quotient, atLeastOne ? 62 : 63);
    m.lo |= lastRemainder != 0 ? 1u : 0u;
    return Rounded(negative, a.exponent_ - b.exponent_ - (atLeastOne ? 0 : 1), m);
}

Extended Sqrt(const Extended& x)
{
    assert((!x.negative_ || x.IsZero()) && "square root of a negative number");
    if (x.IsZero()) {
        return x;
    }
    // x = n * 2^(2e) with the integer n in [2^126, 2^128), whose integer root r has 64 bits.
    const bool oddExponent = (x.exponent_ & 1) != 0;
    const Wide shifted{x.significand_, 0}; // significand * 2^64
    const Wide radicand = oddExponent ? shifted : ShiftRightSticky(shifted, 1); // exact
    // Digit by digit, two bits of the radicand per bit of the root.
    Wide remainder;
    std::uint64_t root = 0;
    for (int step = 0; step < 64; ++step) {
        const int at = 126 - 2 * step;
        const std::uint64_t pair = at >= 64 ? (radicand.hi >> (at - 64)) & 3 : (radicand.lo >> at) & 3;
        remainder = ShiftLeft(remainder, 2);
        remainder.lo |= pair;
        const Wide trial = ShiftLeft(Wide{0, root}, 2);
        const Wide trialPlusOne{trial.hi, trial.lo | 1};
        root <<= 1;
        if (!(remainder < trialPlusOne)) {
            remainder = Subtract(remainder, trialPlusOne);
            root |= 1;
        }
    }
    // sqrt(n) lies in [r, r + 1) and is never exactly r + 1/2: it rounds up exactly when
    // n - r^2 > r.
    std::int32_t exponent = x.exponent_ >> 1; // floor, for negative exponents too
    if (Wide{0, root} < remainder) {
        if (++root == 0) {
            root = kTopBit;
            ++exponent;
        }
    }
    return Extended::FromParts(false, exponent, root);
}

} // namespace zp
