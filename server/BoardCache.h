// Leaderboard answers kept for a moment: however many players look at a board, the database is
// asked about it at most once per moment and server process. A result this process accepts
// forgets its board's answers at once, so its player sees it there.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace zp::server {

class BoardCache {
public:
    using Clock = std::chrono::steady_clock;

    explicit BoardCache(Clock::duration life, std::size_t maxAnswers = 4096) : life_(life), maxAnswers_(maxAnswers) {}

    // The answer kept for `board` (day and game) and `variant` (e.g. how many rows), while fresh.
    std::optional<std::string> Find(const std::string& board, const std::string& variant, Clock::time_point now);
    void Keep(const std::string& board, const std::string& variant, std::string answer, Clock::time_point now);
    // Every answer about `board`.
    void Forget(const std::string& board);

private:
    struct Kept {
        std::string answer;
        Clock::time_point at;
    };

    const Clock::duration life_;
    const std::size_t maxAnswers_;
    std::mutex mutex_;
    std::map<std::string, std::map<std::string, Kept>> boards_;
    std::size_t answers_ = 0;
};

} // namespace zp::server
