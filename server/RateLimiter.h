// Requests per minute per address or per player key: a bucket of `perMinute` tokens each, filled
// again evenly over a minute. Bounded in memory: full buckets are forgotten first, and when every
// tracked one is in use, newcomers wait.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace zp::server {

// Whose bucket a client address draws from: an IPv4 address its own, an IPv6 address its /64
// network (one subscriber's, who may take any address in it), an IPv4-mapped one its IPv4 address.
std::string AddressBucket(const std::string& address);

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(int perMinute, std::size_t maxTracked = 100000);

    // Takes a token of `who`'s bucket; false when it is empty.
    bool Allow(const std::string& who, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point filled;
    };
    double Tokens(const Bucket& bucket, Clock::time_point now) const;

    const double perMinute_;
    const std::size_t maxTracked_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

} // namespace zp::server
