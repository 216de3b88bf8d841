// The bounded soak: a few seeds of a long random session each, every invariant after every line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/soak/Soak.h"

namespace zp::soak {
namespace {

// ZP_SOAK_EVENTS sets the length of each run; the default keeps the whole test near a minute
// under the sanitizers.
std::size_t EventsPerSeed()
{
    const char* text = std::getenv("ZP_SOAK_EVENTS");
    return text != nullptr ? std::size_t(std::strtoull(text, nullptr, 10)) : 40000;
}

class SoakSeed : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(SoakSeed, EveryInvariantHoldsAfterEveryEvent)
{
    RunResult run = RunSoak(GetParam(), EventsPerSeed(), ZP_PROGRAM_DIR);
    if (run.failure) {
        std::vector<std::string> script =
            ShortestFailing(run.script, *run.failure, ZP_PROGRAM_DIR, std::chrono::seconds(60));
        FAIL() << Report(GetParam(), *run.failure, script);
    }
    // The stream reaches what it is meant to reach: every game played to its end, tables filled,
    // boards dealt again and moves taken back.
    for (std::size_t g = 0; g < run.tally.boardsFinished.size(); ++g) {
        EXPECT_GT(run.tally.boardsFinished[g], 0u) << "game " << g;
    }
    EXPECT_GT(run.tally.highscoresStored, 0u);
    EXPECT_GT(run.tally.rightMixes, 0u);
    EXPECT_GT(run.tally.undos, 0u);
    RecordProperty("events", std::to_string(run.tally.events));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakSeed, ::testing::Values(1u, 2u, 3u, 4u));

TEST(Soak, TheSameSeedPlaysTheSameScript)
{
    RunResult first = RunSoak(7, 3000, ZP_PROGRAM_DIR);
    RunResult second = RunSoak(7, 3000, ZP_PROGRAM_DIR);
    ASSERT_FALSE(first.failure);
    EXPECT_EQ(first.script, second.script);
    EXPECT_FALSE(Replay(first.script, ZP_PROGRAM_DIR));
}

TEST(Soak, ShrinkKeepsTheOpeningAndOnlyTheLinesTheFailureNeeds)
{
    // A made-up fault: it shows once an Oops follows a right-button Mix somewhere later.
    auto fails = [](const std::vector<std::string>& script) {
        auto mix = std::find(script.begin(), script.end(), "mix right");
        return mix != script.end() && std::find(mix, script.end(), "oops") != script.end();
    };
    std::vector<std::string> script{"answer language english", "start 5", "tick 3", "mix right", "press 1 2",
                                    "key 37", "tick", "oops", "mix", "oops", "tick 9"};
    bool finished = false;
    std::vector<std::string> shrunk = Shrink(script, fails, std::chrono::seconds(60), &finished);
    EXPECT_TRUE(finished);
    EXPECT_EQ(shrunk, (std::vector<std::string>{"answer language english", "start 5", "mix right", "oops"}));
}

} // namespace
} // namespace zp::soak
