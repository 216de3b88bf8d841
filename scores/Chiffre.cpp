// The scrambler's shift sequence. Stored rows are reproducible bit for bit only when the
// real-number steps run in x87 extended precision with a rounding to double after each step, in
// exactly this order; plain double arithmetic reads back what it wrote but drifts away from the
// stored values after a few dozen characters.
#include "scores/Chiffre.h"

#include <cmath>
#include <limits>
#include <utility>

namespace zp {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the scrambler needs long double with a 64-bit significand (x87 extended precision)");

// Pi rounded to 64 significant bits, as the x87 loads it.
constexpr long double kPi = 0xc.90fdaa22168c235p-2L;

} // namespace

TChiffre::TChiffre(std::string alphabet, std::int32_t key)
    : alphabet_(alphabet.empty() ? std::string(kDefaultAlphabet) : std::move(alphabet)), key_(kDefaultKey)
{
    // In 64 bits, so that the most negative key is capped instead of overflowing.
    std::int64_t magnitude = key < 0 ? -std::int64_t(key) : std::int64_t(key);
    if (magnitude > kKeyCap) {
        magnitude = kKeyCap;
    }
    if (magnitude != 0) {
        key_ = std::int32_t(magnitude);
    }
}

std::string TChiffre::Transform(std::string_view text, std::int32_t k) const
{
    std::string result(text);
    if (text.empty()) {
        return result;
    }
    const std::int64_t length = std::int64_t(alphabet_.size());
    double x = static_cast<double>(std::fabs(static_cast<long double>(k) / kPi));
    for (std::size_t i = 0; i < text.size(); ++i) {
        x = x - std::trunc(x);
        // The product of a double and a small count is exact in 64 bits, so its truncation is
        // the exact one; the bound only matters for alphabets of thousands of characters.
        std::int64_t d = static_cast<std::int64_t>(static_cast<long double>(length) * x);
        if (d >= length) {
            d = length - 1;
        }
        if (k < 0) {
            d = -d;
        }
        x = static_cast<double>(997.0L * static_cast<long double>(x) + kPi);
        std::size_t j = alphabet_.find(text[i]);
        if (j != std::string::npos) {
            result[i] = alphabet_[std::size_t((length + std::int64_t(j) + d) % length)];
        }
    }
    return result;
}

} // namespace zp
