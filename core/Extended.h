// Extended: the 80-bit extended-precision real of the x87 done in integers, so that the scores and
// the stored high-score rows come out bit for bit the same on every processor.
//
// A value is a sign, an exponent and a 64-bit significand with its leading one explicit: the
// significand times 2^(exponent - 63), or zero. Every operation rounds its exact result once to 64
// significant bits, to nearest with ties to even, as the x87 does at its default precision. The
// exponent is not bounded the way the x87's is; results agree with it as long as they stay inside
// its normal range (magnitudes between 2^-16382 and 2^16384), far beyond what the program's
// formulas reach. There are no infinities and no NaNs: dividing by zero, the square root of a
// negative number and converting an infinity or a NaN are errors of the caller.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <concepts>
#include <cstdint>
#include <limits>

#include "core/WideInteger.h"

namespace zp {

class Extended {
public:
    constexpr Extended() = default; // +0

    // Exact, like loading an integer or a double into an x87 register (any integer that
    // std::int64_t holds).
    template <std::integral T>
        requires std::signed_integral<T> || (sizeof(T) < sizeof(std::int64_t))
    constexpr Extended(T value) : Extended(FromInteger(std::int64_t(value)))
    {
    }
    template <class T>
        requires std::same_as<T, double> || std::same_as<T, float>
    Extended(T value) : Extended(FromDouble(double(value)))
    {
    }

    // The value significand * 2^(exponent - 63); the significand's top bit must be set, or the
    // significand and the exponent be 0 for a zero of either sign.
    static constexpr Extended FromParts(bool negative, std::int32_t exponent, std::uint64_t significand)
    {
        Extended x;
        x.negative_ = negative;
        x.exponent_ = exponent;
        x.significand_ = significand;
        return x;
    }

    bool Negative() const { return negative_; }
    std::int32_t Exponent() const { return exponent_; }
    std::uint64_t Significand() const { return significand_; }
    bool IsZero() const { return significand_ == 0; }

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended Sqrt(const Extended& x);
    friend Extended Abs(Extended x)
    {
        x.negative_ = false;
        return x;
    }
    friend Extended operator-(Extended x)
    {
        x.negative_ = !x.negative_;
        return x;
    }

    // Rounded to nearest, ties to even, with subnormal results and overflow to infinity as IEEE
    // arithmetic gives them.
    double NearestDouble() const;
    float ToFloat() const;
    // Toward zero; the value must lie inside the range of std::int64_t.
    std::int64_t Truncated() const;
    // To the nearest integer, halves to even; the value must lie inside the range of std::int64_t.
    std::int64_t RoundedToInteger() const;

    // The same sign, exponent and significand: +0 and -0 differ.
    friend bool operator==(const Extended& a, const Extended& b) = default;

private:
    static constexpr Extended FromInteger(std::int64_t value);
    static Extended FromDouble(double value);

    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};

constexpr Extended Extended::FromInteger(std::int64_t value)
{
    Extended x;
    if (value == 0) {
        return x;
    }
    x.negative_ = value < 0;
    // In unsigned arithmetic, so that the most negative value has its magnitude.
    std::uint64_t magnitude = x.negative_ ? 0 - std::uint64_t(value) : std::uint64_t(value);
    int shift = std::countl_zero(magnitude);
    x.significand_ = magnitude << shift;
    x.exponent_ = 63 - shift;
    return x;
}

// Pi rounded to 64 significant bits, as the x87 loads it: 3.14159265358979323851...
inline constexpr Extended kExtendedPi = Extended::FromParts(false, 1, 0xc90fdaa22168c235u);

namespace extended_detail {

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<float>::is_iec559,
              "doubles and floats are read and built from their IEEE bit patterns");

inline constexpr std::uint64_t kTopBit = std::uint64_t(1) << 63;

// Rounds m (its leading one at bit 127, the value m * 2^(exponent - 127)) to 64 bits.
inline Extended Rounded(bool negative, std::int32_t exponent, wide::Wide m)
{
    std::uint64_t significand = m.hi;
    if (m.lo > kTopBit || (m.lo == kTopBit && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = kTopBit;
            ++exponent;
        }
    }
    return Extended::FromParts(negative, exponent, significand);
}

// Rounds significand * 2^(exponent - 63) into an IEEE format of `fractionBits` stored fraction
// bits and the exponent bias `bias`, and gives its bit pattern without the sign. The fraction's
// carry into the exponent field makes a rounded-up subnormal normal and a rounded-up largest
// value infinite, as the format intends.
inline std::uint64_t IeeeBits(std::int32_t exponent, std::uint64_t significand, int fractionBits, int bias)
{
    const std::int64_t infinityField = 2 * std::int64_t(bias) + 1;
    if (significand == 0) {
        return 0;
    }
    std::int64_t field = std::int64_t(exponent) + bias;
    if (field >= infinityField) {
        return std::uint64_t(infinityField) << fractionBits;
    }
    // Below the normal range the format keeps fewer bits: field 0 counts as the lowest normal
    // exponent with no implicit one.
    std::int64_t dropped = 63 - fractionBits + (field < 1 ? 1 - field : 0);
    if (dropped > 64) {
        return 0; // below half the smallest subnormal
    }
    std::uint64_t kept = dropped == 64 ? 0 : significand >> dropped;
    std::uint64_t rest = dropped == 64 ? significand : significand << (64 - dropped);
    if (rest > kTopBit || (rest == kTopBit && (kept & 1) != 0)) {
        ++kept;
    }
    if (field < 1) {
        return kept;
    }
    // kept carries the implicit one at bit fractionBits, which adds the 1 back to the field.
    return (std::uint64_t(field - 1) << fractionBits) + kept;
}

// std::bit_cast, which the browser build's standard library lacks.
template <typename To, typename From>
inline To BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

} // namespace extended_detail

// The operations a score or a scrambler step takes are inline, so that a formula compiles to
// straight integer code; division and the square root are rarer and live in Extended.cpp.

inline Extended Extended::FromDouble(double value)
{
    const std::uint64_t bits = extended_detail::BitCast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int field = int((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    assert(field != 0x7ff && "infinities and NaNs have no extended value here");
    if (field == 0) {
        if (fraction == 0) {
            return FromParts(negative, 0, 0);
        }
        int shift = std::countl_zero(fraction);
        // fraction * 2^-1074 with its leading one moved to bit 63
        return FromParts(negative, -1011 - shift, fraction << shift);
    }
    return FromParts(negative, field - 1023, (fraction << 11) | extended_detail::kTopBit);
}

// Always inline: compilers otherwise keep this one out of line, and the scrambler's step, where
// one operand is the constant pi, then takes a tenth longer.
[[gnu::always_inline]] inline Extended operator+(const Extended& a, const Extended& b)
{
    using extended_detail::kTopBit;
    if (b.IsZero()) {
        return a.IsZero() ? Extended::FromParts(a.negative_ && b.negative_, 0, 0) : a;
    }
    if (a.IsZero()) {
        return b;
    }
    const bool aLarger = a.exponent_ != b.exponent_ ? a.exponent_ > b.exponent_ : a.significand_ >= b.significand_;
    const Extended& large = aLarger ? a : b;
    const Extended& small = aLarger ? b : a;
    // The smaller significand lined up under the larger one, 128 bits wide: `aligned` beside the
    // larger significand, `below` the bits under its last one, with a sticky bit for the rest.
    const wide::Wide s = wide::ShiftRightSticky(
        wide::Wide{small.significand_, 0},
        int(std::min<std::int64_t>(std::int64_t(large.exponent_) - small.exponent_, 128)));
    const std::uint64_t aligned = s.hi, below = s.lo;
    if (large.negative_ == small.negative_) {
        const std::uint64_t sum = large.significand_ + aligned;
        if (sum >= aligned) {
            return extended_detail::Rounded(large.negative_, large.exponent_, wide::Wide{sum, below});
        }
        // A carry out of the top: one place to the right, the carry as the new top bit.
        return extended_detail::Rounded(large.negative_, large.exponent_ + 1,
                                        wide::Wide{kTopBit | (sum >> 1), (sum << 63) | (below >> 1) | (below & 1)});
    }
    const wide::Wide difference = wide::Subtract(wide::Wide{large.significand_, 0}, s);
    if (difference.IsZero()) {
        return Extended(); // x - x is +0 when rounding to nearest
    }
    // A cancellation of more than one bit needs operands at most one bit apart, and those were
    // lined up without loss, so the shift to the left brings in only exact zeros.
    const int shift = difference.hi != 0 ? std::countl_zero(difference.hi) : 64 + std::countl_zero(difference.lo);
    return extended_detail::Rounded(large.negative_, large.exponent_ - shift, wide::ShiftLeft(difference, shift));
}

inline Extended operator-(const Extended& a, const Extended& b) { return a + -b; }

inline Extended operator*(const Extended& a, const Extended& b)
{
    const bool negative = a.negative_ != b.negative_;
    if (a.IsZero() || b.IsZero()) {
        return Extended::FromParts(negative, 0, 0);
    }
    // Two significands in [2^63, 2^64) multiply to [2^126, 2^128).
    wide::Wide product = wide::MultiplyWide(a.significand_, b.significand_);
    std::int32_t exponent = a.exponent_ + b.exponent_ + 1;
    if ((product.hi & extended_detail::kTopBit) == 0) {
        product = wide::ShiftLeft(product, 1);
        --exponent;
    }
    return extended_detail::Rounded(negative, exponent, product);
}

inline double Extended::NearestDouble() const
{
    const std::uint64_t sign = negative_ ? extended_detail::kTopBit : 0;
    return extended_detail::BitCast<double>(sign | extended_detail::IeeeBits(exponent_, significand_, 52, 1023));
}

inline float Extended::ToFloat() const
{
    const std::uint32_t sign = negative_ ? 0x80000000u : 0;
    return extended_detail::BitCast<float>(sign | std::uint32_t(extended_detail::IeeeBits(exponent_, significand_, 23, 127)));
}

inline std::int64_t Extended::Truncated() const
{
    if (IsZero() || exponent_ < 0) {
        return 0;
    }
    assert(exponent_ < 63 || (exponent_ == 63 && negative_ && significand_ == extended_detail::kTopBit));
    const std::uint64_t magnitude = significand_ >> (63 - exponent_);
    return negative_ ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

inline std::int64_t Extended::RoundedToInteger() const
{
    if (IsZero() || exponent_ < -1) {
        return 0; // below one half
    }
    if (exponent_ >= 63) {
        return Truncated(); // no fraction
    }
    const int fractionBits = 63 - exponent_; // 1 to 64
    std::uint64_t whole = fractionBits == 64 ? 0 : significand_ >> fractionBits;
    const std::uint64_t fraction = fractionBits == 64 ? significand_ : significand_ << (64 - fractionBits);
    if (fraction > extended_detail::kTopBit || (fraction == extended_detail::kTopBit && (whole & 1) != 0)) {
        ++whole;
    }
    return negative_ ? std::int64_t(0 - whole) : std::int64_t(whole);
}

} // namespace zp
