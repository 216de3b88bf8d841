// Each operation twice, in integers and on the x87, from inputs that favour the hard cases.
#include "tests/x87/ExtendedCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/Extended.h"
#include "core/Rounding.h"
#include "core/ToolBarDisplays.h"
#include "games/drom/Drom.h"
#include "games/lopra/Lopra.h"
#include "games/lopra/LopraColours.h"
#include "games/quarn/Quarn.h"
#include "scores/Chiffre.h"

namespace zp::x87 {
namespace {

// ToLongDouble and FromLongDouble copy raw bytes in the x87 layout: a 64-bit significand with an
// explicit leading bit, then 16 bits of sign and biased exponent. This assertion stops the build
// wherever long double has another significand width or exponent range, as with a 64-bit double or
// a 128-bit format.
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "this check needs long double in the x87 80-bit format");

// The explicit integer bit of an x87 significand. It is set in every normal value, and
// FromLongDouble treats a nonzero exponent without it as outside the range checked.
constexpr std::uint64_t kTop = std::uint64_t(1) << 63;
// The long double that the hardware side of both scrambler checks uses where the Extended side
// uses kExtendedPi.
constexpr long double kPi = 0xc.90fdaa22168c235p-2L;

// splitmix64: a fixed sequence for a seed on every machine.
std::uint64_t Next(std::uint64_t& state)
{
    // The state is advanced in place, so every draw moves the one variable that Check seeds, and a
    // run is fixed by its seed and count.
    std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

// A value in 0..n-1 by remainder, so n must be positive: Below(random, 3) gives 0, 1 or 2.
int Below(std::uint64_t& random, int n) { return int(Next(random) % std::uint64_t(n)); }

int Between(std::uint64_t& random, int low, int high) { return low + Below(random, high - low + 1); }

// Writes the x87 image directly: the significand in bytes 0..7, then the sign bit and the exponent
// with bias 16383, with any padding bytes left zero. One is exponent 0 with significand 2^63,
// which gives the field 16383; the exponents drawn here stay far inside the 15-bit field.
long double ToLongDouble(const Extended& x)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::uint64_t significand = x.Significand();
    // A zero's exponent is ignored and written as 0, but its sign is kept, so a negative zero
    // reaches the x87 as one.
    std::uint16_t signExponent = std::uint16_t((x.Negative() ? 0x8000 : 0) | (x.IsZero() ? 0 : x.Exponent() + 16383));
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The x87 value as an Extended; a denormal, an infinity or a NaN has none and says so.
bool FromLongDouble(long double value, Extended& x)
{
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    const bool negative = (signExponent & 0x8000) != 0;
    const int field = signExponent & 0x7fff;
    if (significand == 0 && field == 0) {
        x = Extended::FromParts(negative, 0, 0);
        return true;
    }
    // Field 0 with a nonzero significand is a denormal, field 0x7fff is an infinity or NaN, and a
    // clear top bit under any other field is an unnormal; Compare reports each of these instead of
    // comparing it.
    if (field == 0 || field == 0x7fff || (significand & kTop) == 0) {
        return false;
    }
    x = Extended::FromParts(negative, field - 16383, significand);
    return true;
}

// %La prints every significand bit in hexadecimal, so a mismatch shows both values exactly; going
// through ToLongDouble gives both sides of a line one format.
std::string Show(const Extended& x)
{
    char text[96];
    std::snprintf(text, sizeof text, "%La", ToLongDouble(x));
    return text;
}

std::string Show(long double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

std::string Show(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

// Significands that make the roundings hard: random ones, short ones (exact sums and products,
// halfway results), ones within a unit of a tie of the conversions to double and to float, long
// runs of ones (a rounding that carries far up) and 33-bit odd ones, any two of whose product is
// exactly halfway between two 64-bit values.
std::uint64_t RandomSignificand(std::uint64_t& random)
{
    // Setting the top bit first keeps every case normalised, and no case below clears it.
    const std::uint64_t bits = Next(random) | kTop;
    const std::uint64_t nudge = std::uint64_t(Below(random, 3)) - 1; // -1, 0 or +1 modulo 2^64
    // Values 0, 1 and 2 fall to the default, so three draws in eight keep plain random bits.
    switch (Below(random, 8)) {
    case 3: {
        const int kept = Between(random, 1, 40);
        // Keeps the top `kept` bits and clears the rest; kept 1 leaves exactly 2^63, and the shift
        // stays between 24 and 63, never 64.
        return bits >> (64 - kept) << (64 - kept);
    }
    case 4:
        // The low 11 bits, which the conversion to double's 53 bits drops, become exactly their
        // half, 0x400, and the nudge then moves that a unit either way without reaching the bits
        // above.
        return ((bits & ~std::uint64_t(0x7ff)) | 0x400) + nudge;
    case 5:
        // The same for float: the low 40 bits, dropped on the way to 24, become their half, bit
        // 39.
        return ((bits & ~((std::uint64_t(1) << 40) - 1)) | (std::uint64_t(1) << 39)) + nudge;
    case 6:
        // Fills the low 1 to 63 bits with ones, so a rounding up at that place carries past the
        // whole run.
        return bits | ((std::uint64_t(1) << Between(random, 1, 63)) - 1);
    case 7:
        // Keeps the top 33 bits, forces the lowest of them to 1 and zeros everything below.
        return ((bits >> 31) | 1) << 31;
    default:
        return bits;
    }
}

Extended RandomExtended(std::uint64_t& random, int lowExponent, int highExponent, bool anySign = true)
{
    // One draw in 64 is a zero, of either sign when anySign, so zeros and negative zeros come up
    // in every operation that draws these values.
    const bool negative = anySign && Below(random, 2) == 0;
    if (Below(random, 64) == 0) {
        return Extended::FromParts(negative, 0, 0);
    }
    return Extended::FromParts(negative, Between(random, lowExponent, highExponent), RandomSignificand(random));
}

Extended NonZero(std::uint64_t& random, int lowExponent, int highExponent)
{
    Extended x = RandomExtended(random, lowExponent, highExponent);
    return x.IsZero() ? Extended(1) : x;
}

// A double in [0, 1) as the scrambler holds one: random fraction bits, any exponent below 0.
double RandomFraction(std::uint64_t& random)
{
    // Shifting by 11 leaves 53 bits with the top one set, which times 2^-53 lies in [0.5, 1). The
    // extra scale Below(4) x Below(20), 0..57, is zero in about 29% of draws (1/4 + 3/4 x 1/20),
    // and even the smallest result, 2^-58, is a normal double.
    return std::ldexp(double(RandomSignificand(random) >> 11), -53 - Below(random, 4) * Below(random, 20));
}

// The quickness factor as the games read it: 1/sqrt of a count, mostly of a small one, or the
// ends 0 and 1, or any float in between.
float RandomTimeFactor(std::uint64_t& random)
{
    switch (Below(random, 4)) {
    case 0:
        return QuicknessFactor(Between(random, 1, 5000));
    case 1:
        // Taking the remainder by 2^31 - 1 and adding one covers 1 up to the largest std::int32_t,
        // so int() cannot overflow.
        return QuicknessFactor(int(Next(random) % 2147483647u) + 1);
    case 2:
        return Below(random, 2) == 0 ? 0.0f : 1.0f;
    default:
        // The top 24 bits of a draw times 2^-24 give a multiple of 2^-24 in [0, 1), each exact in
        // float.
        return float(Next(random) >> 40) * 0x1p-24f;
    }
}

// Describes a difference; `inputs` is called only then, so that matching inputs cost no text.
template <class Inputs>
std::string Mismatch(Inputs inputs, const std::string& exact, const std::string& x87)
{
    return inputs() + ": exact " + exact + ", x87 " + x87;
}

template <class Inputs, class T>
std::string CompareValues(Inputs inputs, T exact, T x87)
{
    return exact == x87 ? std::string() : Mismatch(inputs, std::to_string(exact), std::to_string(x87));
}

// Float results arrive widened to double, which is exact and keeps distinct floats distinct, so
// comparing the doubles' bits compares the floats' bits.
template <class Inputs>
std::string CompareFloating(Inputs inputs, double exact, double x87)
{
    // Bit for bit: a zero's sign counts.
    return std::memcmp(&exact, &x87, sizeof exact) == 0 ? std::string() : Mismatch(inputs, Show(exact), Show(x87));
}

// Compares an Extended result with the x87's.
template <class Inputs>
std::string Compare(Inputs inputs, const Extended& exact, long double hardware)
{
    Extended expected;
    // A hardware result with no Extended form, such as a denormal, counts as a difference whatever
    // the exact side gave.
    if (!FromLongDouble(hardware, expected)) {
        return inputs() + ": the x87 result " + Show(hardware) + " is outside the range checked";
    }
    return exact == expected ? std::string() : Mismatch(inputs, Show(exact), Show(hardware));
}

std::string Binary(const char* symbol, const Extended& a, const Extended& b, const Extended& exact, long double hardware)
{
    return Compare([&] { return Show(a) + " " + symbol + " " + Show(b); }, exact, hardware);
}

// The exponent gap between two operands of a sum: around the places where the smaller one
// stops overlapping, or anywhere close.
int SumExponentGap(std::uint64_t& random)
{
    // Entries past 64 put b wholly below a's last significand bit. The uniform half also allows
    // negative gaps, which give b the larger exponent.
    static const int gaps[] = {0, 1, 2, 3, 62, 63, 64, 65, 66, 67, 127, 128, 129, 200};
    return Below(random, 2) == 0 ? gaps[Below(random, int(std::size(gaps)))] : Between(random, -70, 70);
}

// Each operation draws from the one state, computes once with Extended and once in long double
// from the same bits, and returns an empty string when both agree. This order is the order of the
// report.
std::vector<Operation> MakeOperations()
{
    std::vector<Operation> operations;
    operations.push_back({"add and subtract", [](std::uint64_t& random) {
                              Extended a = RandomExtended(random, -100, 100);
                              Extended b = Extended::FromParts(Below(random, 2) == 0,
                                                               a.Exponent() - SumExponentGap(random),
                                                               RandomSignificand(random));
                              if (Below(random, 2) == 0) {
                                  std::swap(a, b);
                              }
                              std::string sum = Binary("+", a, b, a + b, ToLongDouble(a) + ToLongDouble(b));
                              // The difference is checked only when the sum agrees, so a draw
                              // gives at most one line. Neither branch draws further, so the
                              // stream is the same either way.
                              return sum.empty() ? Binary("-", a, b, a - b, ToLongDouble(a) - ToLongDouble(b)) : sum;
                          }});
    operations.push_back({"multiply", [](std::uint64_t& random) {
                              // Exponents within ±2000 keep products and quotients near ±4000, far
                              // inside the x87's range, so these results are never denormal or
                              // infinite.
                              Extended a = RandomExtended(random, -2000, 2000);
                              Extended b = RandomExtended(random, -2000, 2000);
                              return Binary("*", a, b, a * b, ToLongDouble(a) * ToLongDouble(b));
                          }});
    operations.push_back({"divide", [](std::uint64_t& random) {
                              Extended a = RandomExtended(random, -2000, 2000);
                              Extended b = NonZero(random, -2000, 2000);
                              return Binary("/", a, b, a / b, ToLongDouble(a) / ToLongDouble(b));
                          }});
    operations.push_back({"square root", [](std::uint64_t& random) {
                              // Abs keeps the argument out of the negatives, where the x87 gives a
                              // NaN.
                              Extended a = Abs(RandomExtended(random, -2000, 2000));
                              return Compare([&] { return "sqrt " + Show(a); }, Sqrt(a), std::sqrt(ToLongDouble(a)));
                          }});
    operations.push_back({"to double", [](std::uint64_t& random) {
                              // Past both ends of double's range, subnormals included.
                              Extended a = RandomExtended(random, -1100, 1050);
                              // Both sides round once from the same 64-bit value, and comparing
                              // bits catches overflow to infinity and underflow to zero or a
                              // subnormal.
                              return CompareFloating([&] { return Show(a); }, a.NearestDouble(), double(ToLongDouble(a)));
                          }});
    operations.push_back({"to float", [](std::uint64_t& random) {
                              // -170..140 spans float's range on both sides, from below its
                              // smallest subnormal, 2^-149, to above its top exponent.
                              Extended a = RandomExtended(random, -170, 140);
                              return CompareFloating([&] { return Show(a); }, double(a.ToFloat()), double(float(ToLongDouble(a))));
                          }});
    operations.push_back({"from double, float and integer", [](std::uint64_t& random) {
                              std::uint64_t bits = Next(random);
                              if (Below(random, 4) == 0) {
                                  bits &= ~(std::uint64_t(0x7ff) << 52); // a subnormal
                              } else if (((bits >> 52) & 0x7ff) == 0x7ff) {
                                  // An all-ones field, an infinity or NaN, loses its top bit and
                                  // becomes 0x3ff, so d is always finite; such a d lies in [1, 2)
                                  // or (-2, -1].
                                  bits ^= std::uint64_t(1) << 62;
                              }
                              double d;
                              std::memcpy(&d, &bits, sizeof d);
                              std::string fromDouble = Compare([&] { return Show(d); }, Extended(d), (long double)d);
                              // The largest finite double, below 2^1024, falls below 2^124 here,
                              // and small doubles become float subnormals or zero.
                              float f = float(d / 0x1p900); // inside float's range, any double
                              std::string fromFloat = Compare([&] { return Show(double(f)); }, Extended(f), (long double)f);
                              // An arithmetic shift of 0..63 places gives magnitudes from the full
                              // 64 bits down to 0 or -1.
                              std::int64_t n = std::int64_t(Next(random)) >> Below(random, 64);
                              std::string fromInteger = Compare([&] { return std::to_string(n); }, Extended(n), (long double)n);
                              return fromDouble + fromFloat + fromInteger;
                          }});
    operations.push_back({"truncate and round to integer", [](std::uint64_t& random) {
                              // Below 2^62, so that rounding up stays inside std::int64_t.
                              Extended a = RandomExtended(random, -3, 61);
                              long double x = ToLongDouble(a);
                              std::string truncated =
                                  CompareValues([&] { return Show(a) + " truncated"; }, a.Truncated(), std::int64_t(x));
                              std::string rounded = CompareValues([&] { return Show(a) + " rounded"; }, a.RoundedToInteger(),
                                                                  std::int64_t(std::nearbyint(x)));
                              return truncated + rounded;
                          }});
    operations.push_back({"scrambler start |k / pi|", [](std::uint64_t& random) {
                              // A shift of 33..63 places leaves 31 bits down to 1, so k is at most
                              // 2^31 - 1 and negating it cannot overflow.
                              std::int32_t k = std::int32_t(Next(random) >> Between(random, 33, 63));
                              k = Below(random, 2) == 0 ? k : -k;
                              // Both sides take the same steps in the same order: divide, take the
                              // magnitude, then narrow to double.
                              double exact = Abs(Extended(k) / kExtendedPi).NearestDouble();
                              double hardware = static_cast<double>(std::fabs(static_cast<long double>(k) / kPi));
                              return CompareFloating([&] { return "k = " + std::to_string(k); }, exact, hardware);
                          }});
    operations.push_back({"scrambler step 997 x + pi, trunc(L x)", [](std::uint64_t& random) {
                              double x = RandomFraction(random);
                              std::int64_t length = Between(random, 1, Below(random, 2) == 0 ? 256 : 1 << 20);
                              double next = (Extended(997) * x + kExtendedPi).NearestDouble();
                              // On the x87, 997 x is rounded to 64 bits, the sum with kPi is
                              // rounded again, and then the result is narrowed to double.
                              double nextHardware = static_cast<double>(997.0L * static_cast<long double>(x) + kPi);
                              std::int64_t shift = (Extended(length) * x).Truncated();
                              // L x needs up to 20 + 53 = 73 bits, more than long double's 64, so
                              // the hardware truncates a product already rounded to 64 bits.
                              std::int64_t shiftHardware = static_cast<std::int64_t>(static_cast<long double>(length) * x);
                              return CompareFloating([&] { return "x = " + Show(x); }, next, nextHardware) +
                                     CompareValues([&] { return "L = " + std::to_string(length) + ", x = " + Show(x); },
                                                   shift, shiftHardware);
                          }});
    operations.push_back({"DROM, LOPRA and QUARN points", [](std::uint64_t& random) {
                              float t = RandomTimeFactor(random);
                              // With n = 17 and t = 0, the DROM formula gives (1 + 1) x 17 x 1 =
                              // 34.
                              std::int32_t n = Between(random, 1, 108);
                              long double ln = n, lt = t;
                              std::string drom = CompareValues(
                                  [&] { return "DROM n = " + std::to_string(n) + ", t = " + Show(double(t)); },
                                  Drom::GroupPoints(n, t), std::int32_t(std::nearbyint((ln / 17 + 1) * ln * (1 + lt))));
                              int moveClass = Between(random, 1, 3);
                              const long double b = lopra::kBasePoints[std::size_t(moveClass)];
                              std::string lopra = CompareValues(
                                  [&] { return "LOPRA class " + std::to_string(moveClass) + ", t = " + Show(double(t)); },
                                  Lopra::MovePoints(moveClass, t),
                                  std::int32_t(std::nearbyint(((1.0L + t) * b / 67.0L + 1.0L) * b)));
                              // t x 20 rounded to nearest, with a floor of 1: t = 0 gives 1 and t
                              // = 1 gives 20.
                              std::int32_t bonus = std::int32_t(std::nearbyint(static_cast<long double>(t) * 20));
                              std::string quarn = CompareValues([&] { return "QUARN t = " + Show(double(t)); },
                                                                Quarn::DisintegrationBonus(t), bonus < 1 ? 1 : bonus);
                              return drom + lopra + quarn;
                          }});
    operations.push_back({"time factor 1 / sqrt(count)", [](std::uint64_t& random) {
                              // The shift leaves 31 bits down to 1, and a result of 0 is lifted to
                              // 1 so the square root's argument stays positive.
                              std::int32_t count = std::max(std::int32_t(Next(random) >> Between(random, 33, 63)), 1);
                              // The square root and the quotient each round in long double, and
                              // the narrowing to float rounds a third time.
                              float hardware = float(1.0L / std::sqrt(static_cast<long double>(count)));
                              return CompareFloating([&] { return "count " + std::to_string(count); }, double(QuicknessFactor(count)),
                                                     double(hardware));
                          }});
    return operations;
}

} // namespace

const std::vector<Operation>& Operations()
{
    static const std::vector<Operation> operations = MakeOperations();
    return operations;
}

CheckResult Check(const Operation& operation, std::uint64_t count, std::uint64_t seed)
{
    CheckResult result;
    // Every call restarts from seed, so each operation gets the same raw stream however many
    // operations ran before it.
    std::uint64_t random = seed;
    for (; result.inputs < count; ++result.inputs) {
        std::string mismatch = operation.tryOne(random);
        if (!mismatch.empty()) {
            ++result.mismatches;
            // Only the first five texts are kept, but mismatches counts all of them; inputs ends
            // equal to count, and a count of 0 gives an empty result.
            if (result.firstMismatches.size() < 5) {
                result.firstMismatches.push_back(mismatch);
            }
        }
    }
    return result;
}

} // namespace zp::x87
