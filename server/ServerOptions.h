// The command line of zinkyplok-server.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "server/WorldBoard.h"
#include "shell/DailyBoard.h"

namespace zp::server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string db;
    std::optional<CalendarDay> today; // a fixed day instead of the clock's, for tests
    WorldBoardOptions board;
};

// The options, or a message saying what is wrong.
std::variant<ServerOptions, std::string> ParseServerOptions(const std::vector<std::string>& args);

inline constexpr const char* kServerUsage =
    "usage: zinkyplok-server [--listen HOST:PORT] [--db sqlite:PATH | --db postgresql://...]\n"
    "                        [--cors-origin ORIGIN]... [--data DIR] [--threads N]\n"
    "                        [--address-rate PER_MINUTE] [--key-rate PER_MINUTE] [--today YYYY-MM-DD]\n";

} // namespace zp::server
