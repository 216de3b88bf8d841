// Wide: 128-bit unsigned integers in two 64-bit words, with what extended-precision rounding
// needs: shifts that keep a sticky bit, the full product of two words and a two-word quotient.
// Plain 64-bit arithmetic only, so every compiler and processor gives the same results.
#pragma once

#include <cstdint>

namespace zp::wide {

// A shift to the right keeps a sticky bit: whatever falls off is or-ed into the lowest bit.
struct Wide {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;

    bool IsZero() const { return (hi | lo) == 0; }
    bool operator<(const Wide& other) const { return hi != other.hi ? hi < other.hi : lo < other.lo; }
};

inline Wide ShiftLeft(Wide x, int n)
{
    if (n == 0) {
        return x;
    }
    if (n >= 64) {
        return {x.lo << (n - 64), 0};
    }
    return {(x.hi << n) | (x.lo >> (64 - n)), x.lo << n};
}

inline Wide ShiftRightSticky(Wide x, int n)
{
    if (n == 0) {
        return x;
    }
    if (n >= 128) {
        return {0, x.IsZero() ? 0u : 1u};
    }
    if (n >= 64) {
        std::uint64_t lost = x.lo | (n > 64 ? x.hi << (128 - n) : 0);
        return {0, (x.hi >> (n - 64)) | (lost != 0 ? 1u : 0u)};
    }
    std::uint64_t lost = x.lo << (64 - n);
    return {x.hi >> n, (x.lo >> n) | (x.hi << (64 - n)) | (lost != 0 ? 1u : 0u)};
}

// a - b for a >= b.
inline Wide Subtract(Wide a, Wide b)
{
    return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

inline Wide MultiplyWide(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t mask = 0xffffffffu;
    std::uint64_t a0 = a & mask, a1 = a >> 32, b0 = b & mask, b1 = b >> 32;
    std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    std::uint64_t middle = (p00 >> 32) + (p01 & mask) + (p10 & mask);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (p00 & mask) | (middle << 32)};
}

// (high * 2^64) / divisor and its remainder, for a divisor with its top bit set and high below
// it: schoolbook division in 32-bit digits, each estimated from the divisor's top digit and
// corrected at most twice (Knuth's algorithm D).
inline std::uint64_t DivideWide(std::uint64_t high, std::uint64_t divisor, std::uint64_t& remainder)
{
    const std::uint64_t base = std::uint64_t(1) << 32;
    const std::uint64_t top = divisor >> 32, bottom = divisor & 0xffffffffu;
    std::uint64_t digits[2];
    std::uint64_t partial = high; // the running remainder, always below the divisor
    for (std::uint64_t& digit : digits) {
        std::uint64_t estimate = partial / top;
        std::uint64_t rest = partial - estimate * top;
        while (estimate >= base || estimate * bottom > (rest << 32)) {
            --estimate;
            rest += top;
            if (rest >= base) {
                break;
            }
        }
        // partial * 2^32 - estimate * divisor, which is below the divisor, computed modulo 2^64.
        partial = (partial << 32) - estimate * divisor;
        digit = estimate;
    }
    remainder = partial;
    return (digits[0] << 32) | digits[1];
}

} // namespace zp::wide
