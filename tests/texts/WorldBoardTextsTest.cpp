/*
 * Checks the world board's ordinals and rank line: English suffixes, with 11 to 13 taking th,
 * German a trailing dot, thousands grouped in both, and the rank line worded for today or
 * yesterday.
 */
#include <gtest/gtest.h>

#include "texts/WorldBoardTexts.h"

namespace zp {
namespace {

constexpr std::int32_t kEnglish = 0;
constexpr std::int32_t kGerman = 1;

TEST(WorldBoardTexts, OrdinalsAndTheRankInBothLanguages)
{
    const std::pair<std::int64_t, const char*> ordinals[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},  {4, "4th"},
                                                             {11, "11th"},   {12, "12th"},   {13, "13th"}, {21, "21st"},
                                                             {112, "112th"}, {1001, "1,001st"}};
    for (const auto& [number, text] : ordinals) {
        EXPECT_EQ(OrdinalText(number, kEnglish), text);
    }
    EXPECT_EQ(OrdinalText(1001, kGerman), "1.001.");
    // The bool picks today (true) or yesterday (false), and the total is grouped, 1340 showing as
    // 1,340.
    EXPECT_EQ(WorldBoardRankText(12, 340, 96, true, kEnglish), "You are 12th of 340 today, better than 96 %.");
    EXPECT_EQ(WorldBoardRankText(12, 1340, 96, false, kEnglish), "You were 12th of 1,340 yesterday, better than 96 %.");
    EXPECT_EQ(WorldBoardRankText(12, 340, 96, true, kGerman), "Du bist heute 12. von 340, besser als 96 %.");
}

} // namespace
} // namespace zp
