// TChiffre: the reversible character substitution that keeps the stored high-score rows from
// being read or edited as plain text. It is no cryptography.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

class TChiffre {
public:
    static constexpr const char* kDefaultAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr std::int32_t kDefaultKey = 52817;
    static constexpr std::int32_t kKeyCap = 2147482863;

    // Create: an empty alphabet means the default one; the key is taken as its absolute value,
    // 0 means the default key, and it is capped.
    TChiffre(std::string alphabet, std::int32_t key);

    // Texts are 8-bit characters (Windows-1252 in this program); bytes outside the alphabet pass.
    std::string Scramble(std::string_view text) const { return Transform(text, key_); }
    std::string Unscramble(std::string_view text) const { return Transform(text, -key_); }
    // The sign of k chooses the direction.
    std::string Transform(std::string_view text, std::int32_t k) const;

    const std::string& Alphabet() const { return alphabet_; }
    std::int32_t Key() const { return key_; }

private:
    std::string alphabet_;
    std::int32_t key_;
};

} // namespace zp
