// The window's timer may sleep while ticks only count: passing the slept ticks in one step must
// leave the half-second clock exactly as the ticks themselves would have.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ScriptRunner.h"

namespace zp {
namespace {

TEST(CountingTicks, PassingThemAtOnceMatchesTickingOneByOne)
{
    const struct {
        int counter;
        int ticks;
    } cases[] = {{0, 0}, {0, 1}, {0, 9}, {0, 10}, {3, 6}, {3, 7}, {9, 1}, {9, 11}, {5, 123}, {0, 20}};
    for (int game : {1, 2, 3}) {
        for (const auto& c : cases) {
            std::string where = "game " + std::to_string(game) + ", counter " + std::to_string(c.counter) +
                                ", " + std::to_string(c.ticks) + " ticks";
            testing::ScriptRunner ticked, passed;
            for (testing::ScriptRunner* run : {&ticked, &passed}) {
                run->Run("start 1\nmusic off\ngame " + std::to_string(game));
                run->State().TickCounter = c.counter;
                run->State().TimeFactor = 0.0f; // as a new board leaves it
                ASSERT_TRUE(run->Form().TickOnlyCounts()) << where;
            }
            ticked.Run("tick " + std::to_string(c.ticks));
            passed.Form().PassCountingTicks(c.ticks);
            EXPECT_EQ(passed.State().TickCounter, ticked.State().TickCounter) << where;
            EXPECT_EQ(passed.State().TimeFactor, ticked.State().TimeFactor) << where;
        }
    }
}

TEST(CountingTicks, KavulAndARunningClockNeedEveryTick)
{
    testing::ScriptRunner run;
    run.Run("start 1\nmusic off");
    EXPECT_FALSE(run.Form().TickOnlyCounts()) << "KAVUL moves at every tick";
    run.Run("game 1");
    EXPECT_TRUE(run.Form().TickOnlyCounts());
    run.State().TimeCount = 1; // a move started the quickness clock
    EXPECT_FALSE(run.Form().TickOnlyCounts());
}

} // namespace
} // namespace zp
