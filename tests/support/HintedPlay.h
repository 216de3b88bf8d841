// A board played as a player would, move by move along the solver's hints, with the log of the
// driver commands that made each move: a genuine move log to replay.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zp::testing {

struct PlayedBoard {
    std::vector<std::string> log;
    std::int32_t score = 0;
    bool ended = false;
};

// Deals `code` and makes at most `maxMoves` hinted moves (a KAVUL move ticked to its end).
PlayedBoard PlayByHints(const std::string& code, int maxMoves);

} // namespace zp::testing
