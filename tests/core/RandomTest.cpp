// The shared generator against values of the sequence worked out by hand.
#include <gtest/gtest.h>

#include "core/Random.h"

namespace zp {
namespace {

TEST(Random, FollowsTheLinearCongruentialSequenceAndScalesByTheUpperHalf)
{
    // Each call advances the seed before scaling it, so from seed 0 the first value comes from
    // seed 1. The seeds shown imply the step seed × 134775813 + 1, modulo 2^32.
    RandomGenerator r;
    r.SetSeed(0);
    // seed 1 -> 1 x 100 >> 32 = 0; seed 134775814 -> 3; 3698175007 -> 86; 870078620 -> 20.
    const std::pair<std::uint32_t, int> expected[] = {{1u, 0}, {134775814u, 3}, {3698175007u, 86}, {870078620u, 20}};
    for (auto [seed, value] : expected) {
        EXPECT_EQ(r.Random(100), value);
        EXPECT_EQ(r.Seed(), seed);
    }
}

TEST(Random, SettingTheSeedBackRepeatsTheSequence)
{
    RandomGenerator r;
    r.SetSeed(12345);
    // 1655067934 × 9 >> 32 is 3.
    EXPECT_EQ(r.Random(9), 3); // seed becomes 1655067934
    EXPECT_EQ(r.Seed(), 1655067934u);
    int again[5], first[5];
    for (int& v : first) v = r.Random(1000);
    // Restoring the seed taken after the first call replays the same five values.
    r.SetSeed(1655067934u);
    for (int& v : again) v = r.Random(1000);
    EXPECT_TRUE(std::equal(first, first + 5, again));
}

TEST(Random, TimeOfDaySeedCountsMillisecondsSinceMidnight)
{
    EXPECT_EQ(RandomGenerator::TimeOfDaySeed(0, 0, 0, 0), 0u);
    EXPECT_EQ(RandomGenerator::TimeOfDaySeed(23, 59, 59, 999), 86399999u);
    // 1 h, 2 min, 3 s and 4 ms give 3600000 + 120000 + 3000 + 4 = 3723004.
    EXPECT_EQ(RandomGenerator::TimeOfDaySeed(1, 2, 3, 4), 3723004u);
}

} // namespace
} // namespace zp
