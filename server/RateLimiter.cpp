/*
 * Maps client addresses to rate-limit keys and keeps, for each key, a token count that refills
 * from the time elapsed. Tokens works out the refill only when asked. Allow, under one mutex,
 * refills the bucket, stamps the time and spends one token on each call.
 */
#include "server/RateLimiter.h"

#include <arpa/inet.h>

#include <algorithm>

namespace zp::server {

std::string AddressBucket(const std::string& address)
{
    unsigned char bytes[16];
    if (inet_pton(AF_INET6, address.c_str(), bytes) != 1) {
        return address;
    }
    static constexpr unsigned char kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    char text[INET6_ADDRSTRLEN];
    if (std::equal(bytes, bytes + 12, kMappedPrefix)) {
        return inet_ntop(AF_INET, bytes + 12, text, sizeof text);
    }
    // Zeroing the low 8 bytes keeps the /64 network: 2001:db8::1:2:3:4 becomes "2001:db8::/64".
    std::fill(bytes + 8, bytes + 16, 0);
    return std::string(inet_ntop(AF_INET6, bytes, text, sizeof text)) + "/64";
}

RateLimiter::RateLimiter(int perMinute, std::size_t maxTracked) : perMinute_(perMinute), maxTracked_(maxTracked) {}

double RateLimiter::Tokens(const Bucket& bucket, Clock::time_point now) const
{
    std::chrono::duration<double, std::ratio<60>> minutes = now - bucket.filled;
    // At 60 per minute, a bucket left at 0 tokens 30 seconds ago holds min(60, 0 + 0.5 * 60) = 30.
    return std::min(perMinute_, bucket.tokens + minutes.count() * perMinute_);
}

bool RateLimiter::Allow(const std::string& who, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    auto found = buckets_.find(who);
    if (found == buckets_.end()) {
        if (buckets_.size() >= maxTracked_) {
            // A full bucket is the same as a fresh one, so forgetting it loses nothing; only
            // partly spent buckets must stay.
            std::erase_if(buckets_, [&](auto& entry) { return Tokens(entry.second, now) >= perMinute_; });
            if (buckets_.size() >= maxTracked_) {
                return false;
            }
        }
        found = buckets_.emplace(who, Bucket{perMinute_, now}).first;
    }
    Bucket& bucket = found->second;
    bucket.tokens = Tokens(bucket, now);
    // Stamping the time after the refill keeps a later refill from counting the same interval
    // twice.
    bucket.filled = now;
    if (bucket.tokens < 1.0) {
        return false;
    }
    bucket.tokens -= 1.0;
    return true;
}

} // namespace zp::server
