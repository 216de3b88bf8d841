// The HTTP server's workers: a fixed number of threads and a bounded queue of accepted
// connections. When the queue is full the accepting thread waits, so further connections stay in
// the kernel's listen backlog (and beyond it are refused) instead of piling up in memory.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace zp::server {

class BoundedTaskQueue : public httplib::TaskQueue {
public:
    BoundedTaskQueue(int threads, std::size_t maxQueued);
    ~BoundedTaskQueue() override;

    void enqueue(std::function<void()> job) override;
    void shutdown() override;

private:
    void Work();

    const std::size_t maxQueued_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

} // namespace zp::server
