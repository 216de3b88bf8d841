/*
 * Each thread started by the constructor runs Work, taking jobs from the front of jobs_, while
 * enqueue blocks as long as jobs_ holds maxQueued_ jobs. One condition variable serves both waits,
 * so every change notifies all. shutdown sets stopping_, wakes every waiter and joins the threads;
 * workers leave only when the queue is empty, so jobs queued before they leave still run.
 */
#include "server/BoundedTaskQueue.h"

namespace zp::server {

BoundedTaskQueue::BoundedTaskQueue(int threads, std::size_t maxQueued) : maxQueued_(maxQueued)
{
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { Work(); });
    }
}

BoundedTaskQueue::~BoundedTaskQueue() { shutdown(); }

void BoundedTaskQueue::enqueue(std::function<void()> job)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return jobs_.size() < maxQueued_ || stopping_; });
    // Even while stopping the job runs: it is what closes the connection's socket.
    jobs_.push_back(std::move(job));
    changed_.notify_all();
}

void BoundedTaskQueue::shutdown()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& thread : threads_) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void BoundedTaskQueue::Work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return !jobs_.empty() || stopping_; });
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Wakes an enqueue waiting for room.
        changed_.notify_all();
        job();
    }
}

} // namespace zp::server
