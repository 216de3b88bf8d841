// The par of every dealt board, worked out on a thread of its own so that no press or repaint
// waits for it, and the line of play behind it, which the hints follow; and the searches for a
// hint from a position off that line, on the same thread.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "core/GameState.h"
#include "core/SolvedLine.h"

namespace zp {

// A solve of one position, ready to run on any thread; it gives up once *stop is set.
using SolveJob = std::function<SolvedLine(const std::atomic<bool>* stop)>;

class ParKeeper {
public:
    ParKeeper() = default;
    ParKeeper(const ParKeeper&) = delete;
    ParKeeper& operator=(const ParKeeper&) = delete;
    ~ParKeeper();

    // A new board of game `mode` was dealt: its solve replaces any earlier one of that game.
    void Deal(std::uint8_t mode, SolveJob job);
    // Whether the par of the current board of `mode` is known yet; never waits.
    bool Ready(std::uint8_t mode) const;
    // The line of the current board of `mode`, waiting for the worker if needed; none when no
    // board of that game was dealt.
    const SolvedLine* Line(std::uint8_t mode);

    // A search from `position` of game `mode`, for a hint; it replaces any search asked for
    // before, which nobody waits for any more.
    void AskFrom(std::uint8_t mode, std::uint64_t position, SolveJob job);
    // The answer for `position`, once the worker has it; `wait` waits for it. None when no search
    // from there was asked for.
    std::optional<SolvedLine> Answer(std::uint8_t mode, std::uint64_t position, bool wait);

private:
    struct Slot {
        std::uint64_t deal = 0;
        SolveJob job; // waiting to run
        std::optional<SolvedLine> line;
    };

    struct Question {
        std::uint8_t mode = 0;
        std::uint64_t position = 0;
        SolveJob job; // waiting to run
        std::optional<SolvedLine> answer;
    };

    void Work();
    // Runs `job` outside the lock; false when it was stopped or the thread is to quit.
    bool RunUnlocked(std::unique_lock<std::mutex>& lock, const SolveJob& job, SolvedLine& result);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::array<Slot, kGameCount> slots_;
    std::optional<Question> question_;
    // The deal being solved (none while a question is), and the stop flag of the running job.
    int runningMode_ = -1;
    std::atomic<bool> stopRunning_{false};
    bool quit_ = false;
    std::thread worker_;
};

} // namespace zp
