// The scrambler: its key rules, what it leaves alone, and its exact output.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "scores/Chiffre.h"

namespace zp {
namespace {

TEST(TChiffre, CreateTakesTheKeysMagnitudeWithDefaultAndCap)
{
    const struct {
        std::int32_t given, used;
    } cases[] = {{0, 52817}, {-7, 7}, {7, 7}, {2147483647, 2147482863}, {2147482863, 2147482863},
                 {2147482864, 2147482863}, {INT_MIN, 2147482863}};
    for (const auto& c : cases) {
        EXPECT_EQ(TChiffre("", c.given).Key(), c.used) << c.given;
    }
    EXPECT_EQ(TChiffre("", 0).Alphabet(), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_EQ(TChiffre("xyz", 0).Alphabet(), "xyz");
}

TEST(TChiffre, LeavesEmptyTextsAndCharactersOutsideTheAlphabetInPlace)
{
    TChiffre chiffre("", 0);
    EXPECT_EQ(chiffre.Scramble(""), "");
    EXPECT_EQ(chiffre.Unscramble(""), "");
    EXPECT_EQ(chiffre.Scramble(", .-"), ", .-");

    // A row in Windows-1252: the comma, the blank and the umlaut (0xE4) keep their places.
    std::string row = "250,M\xE4rz Bob";
    std::string scrambled = chiffre.Scramble(row);
    ASSERT_EQ(scrambled.size(), row.size());
    for (std::size_t i : {3u, 5u, 8u}) {
        EXPECT_EQ(scrambled[i], row[i]) << i;
    }
    EXPECT_NE(scrambled.substr(0, 3), "250");
}

TEST(TChiffre, ShiftDependsOnThePositionAloneAndAdvancesOnEveryCharacter)
{
    TChiffre chiffre("", 0);
    EXPECT_EQ(chiffre.Scramble("Anna")[0], chiffre.Scramble("Axyz")[0]);
    // The sequence also steps over a character outside the alphabet.
    EXPECT_EQ(chiffre.Scramble("A,A")[2], chiffre.Scramble("AAA")[2]);
}

// Expected outputs come from an independent model of the steps in exact rational arithmetic,
// rounding to 64 and then 53 significant bits where the steps say so. By hand, for the default
// key: 52817 / pi = 16812.1732585692..., so the first shift is trunc(62 * 0.17325857) = 10
// ('A' -> 'K', '0' -> 'A'); then 997 * 0.1732585692 + pi = 175.8804..., shift trunc(62 * 0.8804) =
// 54 ('B' -> '3'). Arithmetic in plain doubles gives other letters from position 34 of the
// 62-character row on, and from position 20 of the digits.
TEST(TChiffre, ScramblesExactlyAsTheExtendedPrecisionStepsGive)
{
    const struct {
        const char* alphabet;
        std::int32_t key;
        std::string text, scrambled;
    } cases[] = {
        {"", 0, "0,Mr. Brain", "A,Ez. qb3ZI"},
        {"", 0, "123,Mr. Brain", "Buv,ww. ei5N0"},
        {"", 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "K34LoKv1lAp0ZVpdaGgleTpHS3sdxG89pDqfjOZ2krNDjTSrr5A4evQo7CFObu"},
        {"", 7, std::string(50, 'A'), "Omih0ihXz5p3uoQrpmf2VyLnCTLDFx5O8BA4hWpFxneI418dvo"},
        {"", 2147483647, std::string(50, 'A'), "rMfz9VgCtEnVRhu6XbjtMAlXmhFn5fYYWh5NpAcmXixThZQo8G"},
        {"0123456789", 1000, "31415926535897932384626433832795", "61345860251787116874030687528193"},
    };
    for (const auto& c : cases) {
        TChiffre chiffre(c.alphabet, c.key);
        EXPECT_EQ(chiffre.Scramble(c.text), c.scrambled) << c.text;
        EXPECT_EQ(chiffre.Unscramble(c.scrambled), c.text) << c.text;
    }
}

TEST(TChiffre, UnscrambleRestoresTextsOfAnyLength)
{
    TChiffre chiffre("", 0);
    std::string text;
    for (int i = 0; i < 900; ++i) {
        text += char((i * 37 + 11) % 256); // every byte value, alphabet or not
    }
    for (std::size_t length : {1u, 2u, 61u, 62u, 300u, 900u}) {
        std::string part = text.substr(0, length);
        EXPECT_EQ(chiffre.Unscramble(chiffre.Scramble(part)), part) << length;
    }
}

} // namespace
} // namespace zp
