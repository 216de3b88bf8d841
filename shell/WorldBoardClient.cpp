/*
 * Sends the queued world-board results to the server one at a time and turns each answer into a
 * report for the player, and also builds the request body, the report texts, the leaderboard path
 * and its rows. SendWaitingResults checks the address, the queue and the player key, then starts
 * SendNext. SendNext posts the first untried result; its callback settles the answer through
 * SettleWorldBoardAnswer, reports it, and either continues or ends the round. State is shared
 * through the store: the queue, from which settled results are removed, and the offline flag,
 * which makes the "later" text appear once until an answer is settled. The store and transport are
 * captured by reference and must outlive a round.
 */
#include "shell/WorldBoardClient.h"

#include <algorithm>
#include <memory>

#include "shell/Json.h"
#include "shell/JsonReader.h"
#include "shell/WorldBoardSettings.h"
#include "texts/StatisticsTexts.h"
#include "texts/WorldBoardTexts.h"

namespace zp {
namespace {

// In the world board section, non-empty text means the player has already been told that results
// are waiting.
constexpr const char* kOfflineToldValue = "offlinetold";

// The game is the code's part before the first dash, so "DROM-23" gives "DROM"; a code without a
// dash gives the whole code.
std::string GameOfCode(const std::string& code) { return code.substr(0, code.find('-')); }

// The server rejected the result for good, so it is settled and removed rather than sent again.
bool Refused(int status) { return status == 400 || status == 413 || status == 422; }
// A 2xx status, or 409, which the code treats as already taken; any status that is neither this
// nor refused leaves the result waiting.
bool Taken(int status) { return (status >= 200 && status < 300) || status == 409; }

// Whom a sending tells of each answer, and of its end.
struct Telling {
    // Shared by every callback of one round, so that each answer is reported and finished is
    // called once when the round ends.
    std::function<void(const WorldBoardReport&)> report;
    std::function<void()> finished;
};
using Teller = std::shared_ptr<Telling>;

// One result after another: the next is sent once the answer to the one before has come. `tried`
// keeps a result the store could not remove from being sent again in the same round.
void SendNext(SettingsStore& store, WorldBoardTransport& transport, const std::string& address, const std::string& key,
              const Teller& told, std::vector<std::string> tried)
{
    // The queue is read again on each step, so results removed by earlier answers are not seen
    // again.
    std::optional<WaitingResult> next;
    for (WaitingResult& result : ReadWaitingResults(store)) {
        if (std::find(tried.begin(), tried.end(), result.id) == tried.end()) {
            next = std::move(result);
            break;
        }
    }
    if (!next) {
        told->finished();
        return;
    }
    // tried is a copy for each step and travels with the callback, so each step carries its own
    // list of attempts.
    tried.push_back(next->id);
    const std::string body = WorldBoardRequestBody(*next, key);
    transport.Post(address, kWorldBoardResultsPath, body,
                   [&store, &transport, address, key, told, tried, result = *next](const WorldBoardAnswer& answer) {
                       const WorldBoardReport report = SettleWorldBoardAnswer(store, result, answer);
                       told->report(report);
                       // A Later answer ends the round instead of trying each remaining result
                       // against a server that is not answering.
                       if (report.outcome != WorldBoardOutcome::Later) {
                           SendNext(store, transport, address, key, told, tried);
                       } else {
                           told->finished();
                       }
                   });
}

// Sets whether the player has been told that results wait; returns whether it was set before.
bool MarkToldOffline(SettingsStore& store, bool told)
{
    bool before = false;
    // The check and the change happen in one transaction, and the value is written only when it
    // actually changes.
    store.Transact([&](SettingsEdit& edit) {
        before = !edit.Read(kWorldBoardSection, kOfflineToldValue).value_or("").empty();
        if (before != told) {
            edit.Write(kWorldBoardSection, kOfflineToldValue, told ? "1" : "");
        }
    });
    return before;
}

} // namespace

std::optional<std::string> WorldBoardReportText(const WorldBoardReport& report, CalendarDay today,
                                                std::int32_t language)
{
    const std::string board = DailyBoardName(report.game, FormatDay(report.day), language);
    switch (report.outcome) {
    case WorldBoardOutcome::Ranked:
        // The rank text is told whether the ranked day is today.
        return WorldBoardRankText(report.rank, report.of, report.betterThan, report.day == today, language);
    case WorldBoardOutcome::Taken:
        return WorldBoardTakenText(board, language);
    case WorldBoardOutcome::Refused:
        return WorldBoardRefusedText(board, report.status, report.reason, language);
    case WorldBoardOutcome::Later:
        break;
    }
    // A Later outcome gives a text only when the report asks to tell the player; otherwise it
    // gives none.
    return report.tell ? std::optional(WorldBoardLaterText(language)) : std::nullopt;
}

std::string WorldBoardRequestBody(const WaitingResult& result, const std::string& key)
{
    JsonWriter j;
    j.BeginObject()
        .Key("date").Value(FormatDay(result.board.day))
        .Key("game").Value(GameOfCode(result.board.code))
        .Key("code").Value(result.board.code)
        .Key("name").Value(result.name)
        .Key("key").Value(key)
        .Key("score").Value(std::int64_t(result.board.score))
        .Key("log").BeginArray();
    // The move log is sent as a JSON array of strings in its stored order.
    for (const std::string& line : result.board.log) {
        j.Value(line);
    }
    return j.EndArray().EndObject().Text();
}

WorldBoardReport SettleWorldBoardAnswer(SettingsStore& store, const WaitingResult& result, const WorldBoardAnswer& answer)
{
    WorldBoardReport report;
    report.game = GameOfCode(result.board.code);
    report.day = result.board.day;
    report.name = result.name;
    report.status = answer.status;
    // Any other status leaves the result queued. tell is set only when the offline flag was not
    // already set, so the player hears about waiting results once.
    if (!Taken(answer.status) && !Refused(answer.status)) {
        report.tell = !MarkToldOffline(store, true);
        return report;
    }
    // An unreadable body does not change the outcome: a refusal stays Refused, just without a
    // reason, and a taken result without all three numbers counts as Taken.
    const std::optional<JsonMembers> members = ReadJsonMembers(answer.body);
    auto number = [&](const char* name) -> std::optional<std::int64_t> {
        if (!members || members->numbers.count(name) == 0) {
            return std::nullopt;
        }
        return members->numbers.at(name);
    };
    if (Refused(answer.status)) {
        report.outcome = WorldBoardOutcome::Refused;
        if (members && members->texts.count("error")) {
            report.reason = members->texts.at("error");
        }
    } else if (answer.status != 409 && number("rank") && number("of") && number("better_than")) {
        report.outcome = WorldBoardOutcome::Ranked;
        report.rank = *number("rank");
        report.of = *number("of");
        report.betterThan = *number("better_than");
    } else {
        report.outcome = WorldBoardOutcome::Taken;
    }
    // A settled answer clears the offline flag, so the next failure is told again, and the result
    // leaves the queue.
    MarkToldOffline(store, false);
    RemoveWaitingResult(store, result.id);
    return report;
}

void SendWaitingResults(SettingsStore& store, WorldBoardTransport& transport,
                        std::function<void(const WorldBoardReport&)> told, std::function<void()> finished)
{
    // An empty finished callback is replaced by one that does nothing, so later calls to finished
    // need no check.
    auto teller = std::make_shared<Teller::element_type>(
        Telling{std::move(told), finished ? std::move(finished) : [] {}});
    const std::string address = ReadWorldBoardAddress(store);
    std::optional<std::string> key;
    // With no address, an empty queue or no player key, nothing is sent and the round ends at
    // once; key is set here only when the other checks pass.
    if (address.empty() || ReadWaitingResults(store).empty() || !(key = PlayerKey(store))) {
        teller->finished();
        return;
    }
    SendNext(store, transport, address, *key, teller, {});
}

std::string WorldBoardLeaderboardPath(CalendarDay day, std::string_view game, int top)
{
    // For example, a top of 10 for game "DROM" gives "/v1/leaderboard/", the formatted day,
    // "/DROM?top=10".
    return "/v1/leaderboard/" + FormatDay(day) + "/" + std::string(game) + "?top=" + std::to_string(top);
}

std::optional<std::vector<WorldBoardRow>> ReadWorldBoardRows(const WorldBoardAnswer& answer)
{
    // Only a 200 answer is read; any other status gives none.
    const std::optional<JsonMembers> members = answer.status == 200 ? ReadJsonMembers(answer.body) : std::nullopt;
    if (!members || members->lists.count("rows") == 0) {
        return std::nullopt;
    }
    std::vector<WorldBoardRow> rows;
    for (const JsonMembers& row : members->lists.at("rows")) {
        // A row missing its rank, name or score rejects the whole answer rather than giving a
        // partial board; an empty rows list gives an empty board.
        if (row.numbers.count("rank") == 0 || row.texts.count("name") == 0 || row.numbers.count("score") == 0) {
            return std::nullopt;
        }
        rows.push_back({row.numbers.at("rank"), row.texts.at("name"), row.numbers.at("score")});
    }
    return rows;
}

} // namespace zp
