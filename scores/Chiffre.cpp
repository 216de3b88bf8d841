// The scrambler's shift sequence. Stored rows are reproducible bit for bit only when the
// real-number steps run in extended precision (64-bit significands, as the x87 computes) with a
// rounding to double after each step, in exactly this order; plain double arithmetic reads back
// what it wrote but drifts away from the stored values after a few dozen characters.
#include "scores/Chiffre.h"

#include <cmath>
#include <utility>

#include "core/Extended.h"

namespace zp {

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
    double x = Abs(Extended(k) / kExtendedPi).NearestDouble();
    for (std::size_t i = 0; i < text.size(); ++i) {
        x = x - std::trunc(x);
        // The product of a double and a small count is exact in 64 bits, so its truncation is
        // the exact one; the bound only matters for alphabets of thousands of characters.
        std::int64_t d = (Extended(length) * x).Truncated();
        if (d >= length) {
            d = length - 1;
        }
        if (k < 0) {
            d = -d;
        }
        x = (Extended(997) * x + kExtendedPi).NearestDouble();
        std::size_t j = alphabet_.find(text[i]);
        if (j != std::string::npos) {
            result[i] = alphabet_[std::size_t((length + std::int64_t(j) + d) % length)];
        }
    }
    return result;
}

} // namespace zp
