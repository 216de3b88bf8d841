// One worker thread answers the waiting question first (a player is waiting for that hint), then
// takes the newest waiting solve of any game; a newer deal of the same game, or a newer question,
// stops the job under way, whose answer nobody wants any more.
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

void ParKeeper::Deal(std::uint8_t mode, SolveJob job)
{
    {
        std::lock_guard lock(mutex_);
        Slot& slot = slots_[mode];
        ++slot.deal;
        slot.job = std::move(job);
        slot.line.reset();
        if (runningMode_ == mode) {
            stopRunning_ = true;
        }
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Work(); });
        }
    }
    changed_.notify_all();
}

bool ParKeeper::Ready(std::uint8_t mode) const
{
    std::lock_guard lock(mutex_);
    return slots_[mode].line.has_value();
}

const SolvedLine* ParKeeper::Line(std::uint8_t mode)
{
    std::unique_lock lock(mutex_);
    Slot& slot = slots_[mode];
    if (slot.deal == 0) {
        return nullptr;
    }
    changed_.wait(lock, [&] { return slot.line.has_value(); });
    return &*slot.line;
}

void ParKeeper::AskFrom(std::uint8_t mode, std::uint64_t position, SolveJob job)
{
    {
        std::lock_guard lock(mutex_);
        if (question_ && !question_->job && !question_->answer) {
            stopRunning_ = true; // the earlier question is being answered
        }
        question_ = Question{mode, position, std::move(job), std::nullopt};
        if (runningMode_ >= 0) {
            stopRunning_ = true; // a par of another game: the worker comes back to it afterwards
        }
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Work(); });
        }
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

bool ParKeeper::RunUnlocked(std::unique_lock<std::mutex>& lock, const SolveJob& job, SolvedLine& result)
{
    stopRunning_ = false;
    lock.unlock();
    result = job(&stopRunning_);
    GiveBackFreedMemory();
    lock.lock();
    return !stopRunning_ && !quit_;
}

void ParKeeper::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] {
            if (quit_ || (question_ && question_->job)) {
                return true;
            }
            for (const Slot& s : slots_) {
                if (s.job) {
                    return true;
                }
            }
            return false;
        });
        if (quit_) {
            return;
        }
        if (question_ && question_->job) {
            SolveJob job = std::move(question_->job);
            question_->job = nullptr;
            const std::uint64_t position = question_->position;
            SolvedLine answer;
            bool finished = RunUnlocked(lock, job, answer);
            if (finished && question_ && question_->position == position && !question_->job) {
                question_->answer = std::move(answer);
            }
            changed_.notify_all();
            continue;
        }
        for (int mode = 0; mode < kGameCount; ++mode) {
            Slot& slot = slots_[std::size_t(mode)];
            if (!slot.job) {
                continue;
            }
            SolveJob job = std::move(slot.job);
            slot.job = nullptr;
            runningMode_ = mode;
            const std::uint64_t deal = slot.deal;
            SolvedLine line;
            bool finished = RunUnlocked(lock, job, line);
            runningMode_ = -1;
            if (finished && slot.deal == deal) {
                slot.line = std::move(line);
            } else if (!slot.job && slot.deal == deal) {
                slot.job = std::move(job); // stopped for a question: solved again afterwards
            }
            changed_.notify_all();
            break; // a question may be waiting now
        }
    }
}

} // namespace zp
