// One worker thread takes the newest waiting solve of any game; a newer deal of the same game
// stops the solve under way, whose answer nobody wants any more.
#include "shell/ParKeeper.h"

namespace zp {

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

void ParKeeper::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] {
            if (quit_) {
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
        for (int mode = 0; mode < kGameCount; ++mode) {
            Slot& slot = slots_[std::size_t(mode)];
            if (!slot.job) {
                continue;
            }
            SolveJob job = std::move(slot.job);
            slot.job = nullptr;
            runningMode_ = mode;
            runningDeal_ = slot.deal;
            stopRunning_ = false;
            lock.unlock();
            SolvedLine line = job(&stopRunning_);
            lock.lock();
            runningMode_ = -1;
            if (!stopRunning_ && slot.deal == runningDeal_) {
                slot.line = std::move(line);
            }
            changed_.notify_all();
            if (quit_) {
                return;
            }
        }
    }
}

} // namespace zp
