// The worker's order of business: a hint's search comes before any par, a par it interrupted is
// still worked out, and only the newest of each is ever answered.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "shell/ParKeeper.h"

namespace zp {
namespace {

// Jobs that run only when the test lets them, each reporting that it started.
class Gate {
public:
    SolveJob Job(std::int32_t par)
    {
        return [this, par](const std::atomic<bool>* stop) {
            std::unique_lock lock(mutex_);
            ++started_;
            changed_.notify_all();
            // Solvers look at the stop flag as they go; so does this one, every millisecond.
            while (!open_ && !stop->load()) {
                changed_.wait_for(lock, std::chrono::milliseconds(1));
            }
            SolvedLine line;
            line.par = par;
            return line;
        };
    }
    void WaitStarted(int count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= count; });
    }
    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int started_ = 0;
    bool open_ = false;
};

TEST(ParKeeper, AQuestionInterruptsAParWhichIsStillWorkedOutAfterwards)
{
    Gate gate;
    ParKeeper keeper;
    keeper.Deal(1, gate.Job(100));
    gate.WaitStarted(1);
    EXPECT_FALSE(keeper.Ready(1));

    keeper.AskFrom(2, 7, [](const std::atomic<bool>*) {
        SolvedLine line;
        line.par = 42;
        return line;
    });
    std::optional<SolvedLine> answer = keeper.Answer(2, 7, true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->par, 42);
    EXPECT_FALSE(keeper.Answer(2, 8, false)) << "no answer for a position nobody asked about";

    gate.WaitStarted(2); // the par began again
    gate.Open();
    ASSERT_NE(keeper.Line(1), nullptr);
    EXPECT_EQ(keeper.Line(1)->par, 100);
}

TEST(ParKeeper, OnlyTheNewestQuestionAndTheNewestDealAreAnswered)
{
    Gate gate;
    ParKeeper keeper;
    keeper.AskFrom(0, 1, gate.Job(1));
    gate.WaitStarted(1);
    keeper.AskFrom(0, 2, gate.Job(2));
    EXPECT_FALSE(keeper.Answer(0, 1, true)) << "the older question is dropped, not waited for";
    gate.Open();
    std::optional<SolvedLine> answer = keeper.Answer(0, 2, true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->par, 2);

    keeper.Deal(3, gate.Job(30));
    keeper.Deal(3, gate.Job(31));
    EXPECT_EQ(keeper.Line(3)->par, 31);
}

} // namespace
} // namespace zp
