// A board's move log played again from its board code, strictly: only the commands a player's
// moves are recorded as, bounded in size and work, through the same MainForm as the driver. What
// the board came to says whether a claimed score can be played on that board.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/PictureCache.h"

namespace zp {

struct ReplayLimits {
    std::size_t maxLines = 20000;
    std::size_t maxLineLength = 40;
    // Two hours of the 50 ms timer: no daily board takes a player longer.
    std::int64_t maxTicks = 2 * 60 * 60 * 20;
    // Wall-clock time for the whole replay, checked between lines and within long ticks.
    std::chrono::milliseconds maxTime{3000};
};

enum class ReplayRefusal {
    None,
    BadCode,   // the text is no board code
    BadLine,   // a line that is not a move command of the allowed form
    TooLarge,  // more lines, longer lines or more ticks than the limits allow
    TooSlow,   // the replay ran out of time
};

struct ReplayOutcome {
    ReplayRefusal refusal = ReplayRefusal::None;
    std::string reason;        // what was refused, for a person to read; empty when played
    std::uint8_t mode = 0;     // the code's game
    std::int32_t score = 0;    // the board's score where the replay stopped
    bool ended = false;        // the board was solved or had no move left
    bool hinted = false;       // the log asks for a hint (the `hint` command or the H key)
    std::size_t linesPlayed = 0;
};

// Deals `code` and plays `log` on it. Lines after the board ended are not played: the result is
// the board's when it ended. programDir (ending in a path separator) holds the games' pictures,
// which `pictures` may keep from one replay to the next.
ReplayOutcome ReplayLog(const std::string& programDir, std::string_view code, const std::vector<std::string>& log,
                        const ReplayLimits& limits = {}, PictureCache* pictures = nullptr);

} // namespace zp
