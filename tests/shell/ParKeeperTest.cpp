// The worker's order of business: a hint's search comes before any par, a par it interrupted is
// still worked out, only the newest of each is ever answered, the lines a solve tells on its way
// are the best known until its end, and an ended board's solve outlives the next deal.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "shell/ParKeeper.h"

namespace zp {
namespace {

SolvedLine LineOf(std::int32_t par)
{
    SolvedLine line;
    line.par = par;
    return line;
}

// Jobs that end only when the test lets them (or they are stopped), each reporting that it
// started; `told` is a line each tells first, as a search tells its first answer.
class Gate {
public:
    SolveJob Job(std::int32_t par, std::optional<std::int32_t> told = std::nullopt)
    {
        return [this, par, told](const std::atomic<bool>* stop, const LineTold& tell) {
            if (told && tell) {
                tell(LineOf(*told));
            }
            std::unique_lock lock(mutex_);
            ++started_;
            changed_.notify_all();
            // Solvers look at the stop flag as they go; so does this one, every millisecond.
            while (!open_ && !stop->load()) {
                changed_.wait_for(lock, std::chrono::milliseconds(1));
            }
            stopped_ += open_ ? 0 : 1;
            changed_.notify_all();
            return LineOf(par);
        };
    }
    void WaitStarted(int count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ >= count; });
    }
    void WaitStopped(int count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ >= count; });
    }
    int Stops()
    {
        std::lock_guard lock(mutex_);
        return stopped_;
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
    int stopped_ = 0;
    bool open_ = false;
};

TEST(ParKeeper, AQuestionInterruptsAParWhichIsStillWorkedOutAfterwards)
{
    Gate gate;
    ParKeeper keeper;
    keeper.Deal(1, gate.Job(100));
    gate.WaitStarted(1);
    EXPECT_FALSE(keeper.Ready(1));

    keeper.AskFrom(2, 7, [](const std::atomic<bool>*, const LineTold&) { return LineOf(42); });
    std::optional<SolvedLine> answer = keeper.Answer(2, 7, true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->par, 42);
    EXPECT_FALSE(keeper.Answer(2, 8, false)) << "no answer for a position nobody asked about";

    gate.WaitStarted(2); // the par began again
    gate.Open();
    ASSERT_NE(keeper.Line(1), nullptr);
    EXPECT_EQ(keeper.Line(1)->par, 100);
}

TEST(ParKeeper, OnlyTheNewestQuestionAndTheNewestDealAreAnsweredAndALeftBoardsSolveStops)
{
    Gate gate;
    ParKeeper keeper;
    keeper.AskFrom(0, 1, gate.Job(1));
    gate.WaitStarted(1);
    keeper.AskFrom(0, 2, gate.Job(2));
    EXPECT_FALSE(keeper.Answer(0, 1, true)) << "the older question is dropped, not waited for";
    gate.WaitStopped(1);
    gate.Open();
    std::optional<SolvedLine> answer = keeper.Answer(0, 2, true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->par, 2);

    Gate held;
    keeper.Deal(3, held.Job(30));
    held.WaitStarted(1);
    keeper.Deal(3, held.Job(31));
    held.WaitStopped(1); // the board was left: its solve does not run on
    held.WaitStarted(2);
    held.Open();
    EXPECT_EQ(keeper.Line(3)->par, 31);
}

TEST(ParKeeper, TheLinesToldOnTheWayAreTheBestKnownUntilTheFinalOne)
{
    Gate gate;
    ParKeeper keeper;
    EXPECT_EQ(keeper.BestLine(1), nullptr);
    keeper.Deal(1, gate.Job(100, 60));
    gate.WaitStarted(1);
    ASSERT_NE(keeper.BestLine(1), nullptr);
    EXPECT_EQ(keeper.BestLine(1)->par, 60);
    EXPECT_FALSE(keeper.Ready(1)) << "a told line is not the par";

    // A question stops the solve, which begins again and tells the same line once more.
    keeper.AskFrom(2, 7, [](const std::atomic<bool>*, const LineTold&) { return LineOf(1); });
    ASSERT_TRUE(keeper.Answer(2, 7, true));
    gate.WaitStarted(2);
    EXPECT_EQ(keeper.BestLine(1)->par, 60);
    EXPECT_FALSE(keeper.Ready(1));

    gate.Open();
    EXPECT_EQ(keeper.Line(1)->par, 100);
    EXPECT_TRUE(keeper.Ready(1));
    EXPECT_EQ(keeper.BestLine(1)->par, 100);
}

TEST(ParKeeper, AKeptSolveRunsToItsEndAfterTheNextDealAndItsParIsFetchedOnce)
{
    Gate ended;
    ParKeeper keeper;
    keeper.Deal(2, ended.Job(500, 300));
    ended.WaitStarted(1);
    const std::uint64_t ticket = keeper.Keep(2);

    Gate next;
    keeper.Deal(2, next.Job(700));
    EXPECT_FALSE(keeper.KeptPar(ticket, false));
    EXPECT_EQ(keeper.BestLine(2), nullptr) << "the new board has no line yet";
    ended.Open();
    next.Open();
    EXPECT_EQ(keeper.Line(2)->par, 700);
    EXPECT_EQ(ended.Stops(), 0) << "the next deal did not stop it";
    EXPECT_EQ(keeper.KeptPar(ticket, false), 500) << "the final par, not the line told on the way";
    EXPECT_FALSE(keeper.KeptPar(ticket, false)) << "fetched once, then forgotten";

    // Kept while it is still the current board, fetched before any other deal.
    const std::uint64_t current = keeper.Keep(2);
    EXPECT_EQ(keeper.KeptPar(current, false), 700);
}

} // namespace
} // namespace zp
