// Sending the waiting daily results to the world board and settling each by the server's answer.
// Every window brings its own WorldBoardTransport (its HTTP client); the rest is the same for all.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SettingsStore.h"
#include "shell/DailyBoard.h"
#include "shell/WorldBoardOutbox.h"

namespace zp {

inline constexpr const char* kWorldBoardResultsPath = "/v1/results";

// An HTTP answer; status 0 when none came (no network, no server, a timeout).
struct WorldBoardAnswer {
    int status = 0;
    std::string body;
};

class WorldBoardTransport {
public:
    virtual ~WorldBoardTransport() = default;
    // Posts `json` (Content-Type application/json) to `address` followed by `path`, and calls
    // `done` exactly once with the answer: at once or later, on the thread that called Post.
    virtual void Post(const std::string& address, const std::string& path, const std::string& json,
                      std::function<void(const WorldBoardAnswer&)> done) = 0;
    // The same for a GET of `address` followed by `path`.
    virtual void Get(const std::string& address, const std::string& path,
                     std::function<void(const WorldBoardAnswer&)> done) = 0;
};

enum class WorldBoardOutcome {
    Ranked,       // taken: its place is known
    Taken,        // taken without a place to tell: the server had this player's result of the board (409)
    Refused,      // refused for good: malformed, too large, or the replay disagrees
    Later,        // no answer, too many requests or a server fault: it waits and is sent later
};

struct WorldBoardReport {
    WorldBoardOutcome outcome = WorldBoardOutcome::Later;
    std::string game;          // KAVUL, DROM, QUARN, LOPRA
    CalendarDay day;
    std::string name;          // as it was sent
    std::int64_t rank = 0, of = 0, betterThan = 0; // Ranked
    int status = 0;            // the HTTP status, 0 for none
    std::string reason;        // Refused: the server's reason as it gave it
    bool tell = true;          // Later: false when the player has been told already
};

// What the player is told of a report, in their language; none when nothing is to be told (a
// Later told before). `today` tells whether a rank is today's or yesterday's.
std::optional<std::string> WorldBoardReportText(const WorldBoardReport& report, CalendarDay today,
                                                std::int32_t language);

// The request body of a waiting result: {"date","game","code","name","key","score","log"}.
std::string WorldBoardRequestBody(const WaitingResult& result, const std::string& key);

// Settles a waiting result by the answer to its request: removed from the store when the server
// took it (2xx, 409) or refused it for good (400, 413, 422); kept for any other answer (429, 5xx,
// none, and whatever a wrong address brings), so that nothing is lost. A Later is told once until
// the server takes or refuses a result again.
WorldBoardReport SettleWorldBoardAnswer(SettingsStore& store, const WaitingResult& result, const WorldBoardAnswer& answer);

// Sends the waiting results one after another while a world board address is set, each settled
// and reported through `told`; stops at the first that has to wait, and tries each at most once.
// Does nothing when no result waits, and sends nothing when the player's key cannot be kept.
// `finished` is called once at the end, whatever happened. `store` and `transport` outlive the
// sending, which an asynchronous transport finishes later.
void SendWaitingResults(SettingsStore& store, WorldBoardTransport& transport,
                        std::function<void(const WorldBoardReport&)> told, std::function<void()> finished = {});

// One row of a day's leaderboard.
struct WorldBoardRow {
    std::int64_t rank = 0;
    std::string name;
    std::int64_t score = 0;
};

// "/v1/leaderboard/2026-12-14/DROM?top=10": the day's best `top` of a game.
std::string WorldBoardLeaderboardPath(CalendarDay day, std::string_view game, int top);
// The rows of a leaderboard's answer; none for an answer that is not one.
std::optional<std::vector<WorldBoardRow>> ReadWorldBoardRows(const WorldBoardAnswer& answer);

} // namespace zp
