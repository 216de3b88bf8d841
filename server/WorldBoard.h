// The world board's HTTP API (JSON, under /v1): the daily boards, results replayed before they are
// ranked, the leaderboards and a health check, with CORS for the configured origins only, rate
// limits per address and per player key, and bounded bodies, connections and threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "headless/LogReplay.h"
#include "headless/PictureCache.h"
#include "server/BoardCache.h"
#include "server/RateLimiter.h"
#include "server/ResultStore.h"

namespace httplib {
class Server;
}

namespace zp::server {

struct WorldBoardOptions {
    std::string programDir; // holds the games' pictures, which the replay loads; ends in '/'
    std::vector<std::string> corsOrigins;
    int addressPerMinute = 120; // every request
    int keyPerMinute = 6;       // results per player key
    std::size_t maxBody = 256 * 1024;
    ReplayLimits replay{.maxLines = 10000};
    // A thread serves one connection at a time, kept-alive ones included.
    int threads = 16;
    std::size_t maxQueued = 256; // accepted connections waiting for a thread
    // How long a leaderboard answer is served again before the database is asked anew.
    std::chrono::milliseconds boardLife{1000};
    std::function<std::int64_t()> unixNow; // the clock that says which days are open
    std::function<void(const std::string&)> log; // one line per request; none: standard error
};

class WorldBoard {
public:
    WorldBoard(ResultStore& store, WorldBoardOptions options);
    ~WorldBoard();

    // Binds host:port (port 0: any free port); the port bound, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; false when it could not.
    bool Serve();
    void Stop();

private:
    void Routes();

    ResultStore& store_;
    WorldBoardOptions options_;
    RateLimiter perAddress_;
    RateLimiter perKey_;
    PictureCache pictures_;
    BoardCache boards_;
    std::unique_ptr<httplib::Server> http_;
};

} // namespace zp::server
