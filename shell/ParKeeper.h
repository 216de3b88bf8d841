// The par of every dealt board, worked out on a thread of its own so that no press or repaint
// waits for it, and the line of play behind it, which the hints follow; and the searches for a
// hint from a position off that line, on the same thread.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/GameState.h"
#include "core/SolvedLine.h"
#include "shell/ParBook.h"

namespace zp {

// Told each better line a solve finds before its end, on the solving thread.
using LineTold = std::function<void(const SolvedLine&)>;
// A solve of one position, ready to run on any thread; it gives up once *stop is set, and tells
// its better lines on the way when `told` is set.
using SolveJob = std::function<SolvedLine(const std::atomic<bool>* stop, const LineTold& told)>;

// What the worker thread does first: a window lowers it to the lowest priority its system has, so
// that it gives way to everything else; a script's driver, which waits for every par it asks for,
// leaves it as any thread (none).
using WorkerSetup = void (*)();

class ParKeeper {
public:
    explicit ParKeeper(WorkerSetup setup = nullptr) : setup_(setup) {}
    ParKeeper(const ParKeeper&) = delete;
    ParKeeper& operator=(const ParKeeper&) = delete;
    ~ParKeeper();

    // A new board of game `mode` was dealt: its solve replaces the earlier one of that game, which
    // is stopped unless it was kept.
    void Deal(std::uint8_t mode, SolveJob job);
    // Whether the par of the current board of `mode` is final; never waits.
    bool Ready(std::uint8_t mode) const;
    // The final line of the current board of `mode`, waiting for the end of its solve if needed;
    // none when no board of that game was dealt.
    const SolvedLine* Line(std::uint8_t mode);
    // The best line known so far for the current board of `mode`; never waits. None before the
    // solve told its first.
    std::shared_ptr<const SolvedLine> BestLine(std::uint8_t mode) const;

    // The solve of the current board of `mode` goes on to its end even after the next deal of that
    // game (the board has ended, and its par is still wanted). The ticket its par is fetched with.
    std::uint64_t Keep(std::uint8_t mode);
    // The final par of the kept solve `ticket` once it has ended, which then forgets it; `wait`
    // waits for that end.
    std::optional<std::int32_t> KeptPar(std::uint64_t ticket, bool wait);

    // A search from `position` of game `mode`, for a hint; it replaces any search asked for
    // before, which nobody waits for any more.
    void AskFrom(std::uint8_t mode, std::uint64_t position, SolveJob job);
    // The answer for `position`, once the worker has it; `wait` waits for it. None when no search
    // from there was asked for.
    std::optional<SolvedLine> Answer(std::uint8_t mode, std::uint64_t position, bool wait);

private:
    struct Solve {
        std::uint64_t ticket = 0; // 0: no board dealt
        SolveJob job;             // waiting to run (again)
        std::shared_ptr<const SolvedLine> best;
        bool final = false;
        bool kept = false;
    };

    struct Question {
        std::uint8_t mode = 0;
        std::uint64_t position = 0;
        SolveJob job; // waiting to run
        std::optional<SolvedLine> answer;
    };

    void Work();
    void StartWorker();
    // The solve that runs next: the oldest kept one first (its board ended before the others).
    Solve* NextSolve();
    void RunSolve(std::unique_lock<std::mutex>& lock, Solve& solve);
    void RunQuestion(std::unique_lock<std::mutex>& lock);
    // Runs `job` outside the lock; false when it was stopped or the thread is to quit.
    bool RunUnlocked(std::unique_lock<std::mutex>& lock, const SolveJob& job, const LineTold& told,
                     SolvedLine& result);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    ParBook<Solve> solves_;
    std::uint64_t lastTicket_ = 0;
    std::optional<Question> question_;
    // The ticket of the solve under way (0 while a question is), and the stop flag of the running
    // job.
    std::uint64_t running_ = 0;
    std::atomic<bool> stopRunning_{false};
    bool quit_ = false;
    const WorkerSetup setup_;
    std::thread worker_;
};

} // namespace zp
