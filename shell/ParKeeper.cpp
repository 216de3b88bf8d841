// One worker thread answers the waiting question first (a player is waiting for that hint), then
// the solves of ended boards left since (their par is still to be recorded), then the current
// board of each game; a newer deal of the same game, or a newer question, stops the job under way,
// whose answer nobody wants any more. The thread runs only where a core would idle otherwise.
#include "shell/ParKeeper.h"


#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zp {
namespace {

// A search takes a few megabytes in a burst and frees them all when it returns; glibc keeps what
// was freed in its heap (the holes for good, the top until it passes a threshold that grows with
// the blocks freed), where an idle window would carry it. Handing it back costs well under a
// millisecond against a search's tens.
void GiveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

ParKeeper::~ParKeeper()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        stopRunning_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void ParKeeper::StartWorker()
{
    if (!worker_.joinable()) {
        worker_ = std::thread([this] { Work(); });
    }
}

void ParKeeper::Deal(std::uint8_t mode, SolveJob job)
{
    {
        std::lock_guard lock(mutex_);
        solves_.SetAsideKept(mode);
        Solve& current = solves_.Current(mode);
        if (current.ticket != 0 && running_ == current.ticket) {
            stopRunning_ = true; // the board was left: nothing more of its solve is wanted
        }
        current = Solve{++lastTicket_, std::move(job), nullptr, false, false};
        StartWorker();
    }
    changed_.notify_all();
}

bool ParKeeper::Ready(std::uint8_t mode) const
{
    std::lock_guard lock(mutex_);
    return solves_.Current(mode).final;
}

const SolvedLine* ParKeeper::Line(std::uint8_t mode)
{
    std::unique_lock lock(mutex_);
    const Solve& current = solves_.Current(mode);
    if (current.ticket == 0) {
        return nullptr;
    }
    changed_.wait(lock, [&] { return current.final; });
    // Final: the worker leaves it alone until the next deal.
    return current.best.get();
}

std::shared_ptr<const SolvedLine> ParKeeper::BestLine(std::uint8_t mode) const
{
    std::lock_guard lock(mutex_);
    return solves_.Current(mode).best;
}

std::uint64_t ParKeeper::Keep(std::uint8_t mode)
{
    std::lock_guard lock(mutex_);
    return solves_.Keep(mode);
}

std::optional<std::int32_t> ParKeeper::KeptPar(std::uint64_t ticket, bool wait)
{
    std::unique_lock lock(mutex_);
    if (ticket == 0) {
        return std::nullopt; // no board was dealt
    }
    if (wait) {
        changed_.wait(lock, [&] {
            const Solve* kept = solves_.Find(ticket);
            return kept == nullptr || kept->final;
        });
    }
    return solves_.TakeKeptPar(ticket);
}

void ParKeeper::AskFrom(std::uint8_t mode, std::uint64_t position, SolveJob job)
{
    {
        std::lock_guard lock(mutex_);
        if (question_ && !question_->job && !question_->answer) {
            stopRunning_ = true; // the earlier question is being answered
        }
        question_ = Question{mode, position, std::move(job), std::nullopt};
        if (running_ != 0) {
            stopRunning_ = true; // a par: the worker comes back to it afterwards
        }
        StartWorker();
    }
    changed_.notify_all();
}

std::optional<SolvedLine> ParKeeper::Answer(std::uint8_t mode, std::uint64_t position, bool wait)
{
    std::unique_lock lock(mutex_);
    auto asked = [&] { return question_ && question_->mode == mode && question_->position == position; };
    if (wait) {
        changed_.wait(lock, [&] { return !asked() || question_->answer.has_value(); });
    }
    if (!asked() || !question_->answer) {
        return std::nullopt;
    }
    return question_->answer;
}

ParKeeper::Solve* ParKeeper::NextSolve()
{
    return solves_.FirstWhere([](const Solve& solve) { return bool(solve.job); });
}

bool ParKeeper::RunUnlocked(std::unique_lock<std::mutex>& lock, const SolveJob& job, const LineTold& told,
                            SolvedLine& result)
{
    stopRunning_ = false;
    lock.unlock();
    result = job(&stopRunning_, told);
    GiveBackFreedMemory();
    lock.lock();
    return !stopRunning_ && !quit_;
}

void ParKeeper::RunSolve(std::unique_lock<std::mutex>& lock, Solve& solve)
{
    const std::uint64_t ticket = solve.ticket;
    SolveJob job = std::move(solve.job);
    solve.job = nullptr;
    running_ = ticket;
    // A solve begun again after a question tells its lines once more: only better ones count.
    // The line is copied before the lock is taken: this thread runs at the lowest priority, and
    // the window must never wait on the lock while it copies.
    LineTold told = [this, ticket](const SolvedLine& line) {
        auto better = std::make_shared<const SolvedLine>(line);
        std::lock_guard inner(mutex_);
        Solve* told = solves_.Find(ticket);
        if (told != nullptr && (!told->best || better->par > told->best->par)) {
            told->best = std::move(better);
            changed_.notify_all();
        }
    };
    SolvedLine line;
    const bool finished = RunUnlocked(lock, job, told, line);
    running_ = 0;
    // Pointers to the kept solves may have moved meanwhile; a solve that is gone was left.
    if (Solve* after = solves_.Find(ticket)) {
        if (finished) {
            after->best = std::make_shared<const SolvedLine>(std::move(line));
            after->final = true;
        } else if (!quit_) {
            after->job = std::move(job); // stopped for a question: solved again afterwards
        }
    }
    changed_.notify_all();
}

void ParKeeper::RunQuestion(std::unique_lock<std::mutex>& lock)
{
    SolveJob job = std::move(question_->job);
    question_->job = nullptr;
    const std::uint64_t position = question_->position;
    SolvedLine answer;
    const bool finished = RunUnlocked(lock, job, nullptr, answer);
    if (finished && question_ && question_->position == position && !question_->job) {
        question_->answer = std::move(answer);
    }
    changed_.notify_all();
}

void ParKeeper::Work()
{
    if (setup_ != nullptr) {
        setup_();
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return quit_ || (question_ && question_->job) || NextSolve() != nullptr; });
        if (quit_) {
            return;
        }
        if (question_ && question_->job) {
            RunQuestion(lock);
        } else {
            RunSolve(lock, *NextSolve());
        }
    }
}

} // namespace zp
