// A result as a player's program sends it, read strictly from its JSON, and the checks that
// decide whether it is ranked: the day's board, a day still open, and a replay that agrees.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless/LogReplay.h"
#include "server/ResultStore.h"
#include "shell/DailyBoard.h"

namespace zp::server {

struct Submission {
    BoardKey board;
    CalendarDay day;
    std::uint8_t mode = 0;
    std::string code;
    std::string key; // 32 lowercase hex digits; hashed before it goes anywhere
    std::string name;
    std::int32_t score = 0;
    std::vector<std::string> log;
};

// A refusal as the answer gives it: the status and a JSON body with at least "error".
struct Refusal {
    int status;
    nlohmann::json body;
};

Refusal MakeRefusal(int status, std::string_view reason);

// The body read as a submission: 400 for anything malformed, 413 for a log over `maxLines`.
std::variant<Submission, Refusal> ReadSubmission(std::string_view body, std::size_t maxLines);

// 422 unless the code is the daily board of its date and game, the date is `today` or the day
// before, and the log replayed from the code ends the board, unhinted, with exactly the claimed
// score; 400 or 413 for a log the replay refuses. Nothing when the result may be ranked.
std::optional<Refusal> VerifySubmission(const Submission& submission, CalendarDay today, const std::string& programDir,
                                        const ReplayLimits& limits, PictureCache& pictures);

} // namespace zp::server
