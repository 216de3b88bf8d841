// The world board's settings and outbox without a server: the address as typed, the player's key,
// and what each answer does to a waiting result.
#include <gtest/gtest.h>

#include "shell/JsonReader.h"
#include "shell/Statistics.h"
#include "shell/WorldBoardClient.h"
#include "shell/WorldBoardSettings.h"
#include "tests/support/ScriptedTransport.h"

namespace zp {
namespace {

TEST(WorldBoardAddress, OnlyAnHttpAddressIsKeptAndItsTrailingSlashDropped)
{
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
        {"https://board.example/zp", "https://board.example/zp"},
        {"http://", std::nullopt},
        {"http:///path", std::nullopt},
        {"ftp://board.example", std::nullopt},
        {"board.example", std::nullopt},
        {"http://board example", std::nullopt},
        {"http://board.example/\n", std::nullopt},
        {"http://" + std::string(200, 'a'), std::nullopt},
    };
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(NormalWorldBoardAddress(typed), kept) << typed;
    }
    MemorySettingsStore store;
    EXPECT_EQ(ReadWorldBoardAddress(store), "");
    // A rejected address is not written and returns false.
    EXPECT_FALSE(WriteWorldBoardAddress(store, "ftp://x"));
    EXPECT_TRUE(WriteWorldBoardAddress(store, "http://x/"));
    EXPECT_EQ(ReadWorldBoardAddress(store), "http://x");
    // An empty address is accepted and reads back empty.
    EXPECT_TRUE(WriteWorldBoardAddress(store, ""));
    EXPECT_EQ(ReadWorldBoardAddress(store), "");
}

class RefusingStore : public MemorySettingsStore {
public:
    // Fails every write, so nothing can ever be stored.
    bool Transact(const std::function<void(SettingsEdit&)>&) override { return false; }
};

TEST(PlayerKey, IsMadeOnceKeptAndReplacedOnlyWhenWhatIsStoredIsNoKey)
{
    MemorySettingsStore store;
    const std::optional<std::string> key = PlayerKey(store);
    ASSERT_TRUE(key);
    // A new key is 32 lowercase hexadecimal characters.
    EXPECT_EQ(key->find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(key->size(), 32u);
    // Asking again returns the stored key instead of making another.
    EXPECT_EQ(PlayerKey(store), key);
    MemorySettingsStore other;
    // A fresh store gets a different key, so keys differ from store to store.
    EXPECT_NE(PlayerKey(other), key);

    store.Write(kWorldBoardSection, "key", "ABCDEF" + std::string(26, '0'));
    // A stored upper-case key is read as lowercase.
    EXPECT_EQ(PlayerKey(store), "abcdef" + std::string(26, '0'));
    // Empty, too short, 31 characters and non-hexadecimal values are all replaced.
    for (const std::string& damaged : {std::string(), std::string("xyz"), std::string(31, '1'), std::string(32, 'g')}) {
        store.Write(kWorldBoardSection, "key", damaged);
        std::optional<std::string> made = PlayerKey(store);
        ASSERT_TRUE(made) << damaged;
        EXPECT_EQ(made->size(), 32u);
        // The new key is written back, so the next call returns it.
        EXPECT_EQ(store.Read(kWorldBoardSection, "key"), made);
    }
    // A key that could not be kept is never used.
    RefusingStore refusing;
    EXPECT_EQ(PlayerKey(refusing), std::nullopt);
}

using testing::ScriptedTransport;

// A store with the world board on and today's daily board of DROM-23 finished with 419.
MemorySettingsStore FinishedDaily(CalendarDay day = *ParseDay("2026-03-14"))
{
    MemorySettingsStore store;
    WriteWorldBoardAddress(store, "http://board.example");
    BoardOutcome outcome{"DROM-23", true, 419, false, std::nullopt, day, "DROM-23-CODE", {"press 1 2", "tick 3"}};
    // The result must count as the day's, because only a counted daily result ends up waiting to
    // be sent.
    EXPECT_TRUE(RecordBoardOutcome(store, outcome).dailyCounted);
    return store;
}

std::vector<WorldBoardReport> Send(SettingsStore& store, ScriptedTransport& transport)
{
    std::vector<WorldBoardReport> reports;
    // Collects each report the callback receives, one for each waiting result the round tries.
    SendWaitingResults(store, transport, [&](const WorldBoardReport& r) { reports.push_back(r); });
    return reports;
}

TEST(WorldBoardOutbox, EachAnswerSettlesTheWaitingResult)
{
    struct Case {
        WorldBoardAnswer answer;
        WorldBoardOutcome outcome;
        bool kept;
    } cases[] = {
        {{201, R"({"rank":12,"of":340,"better_than":96})"}, WorldBoardOutcome::Ranked, false},
        {{201, "not json"}, WorldBoardOutcome::Taken, false},
        {{409, R"({"error":"already"})"}, WorldBoardOutcome::Taken, false},
        {{400, R"({"error":"malformed"})"}, WorldBoardOutcome::Refused, false},
        {{413, ""}, WorldBoardOutcome::Refused, false},
        {{422, R"({"error":"the log scores 1","replay":{"score":1}})"}, WorldBoardOutcome::Refused, false},
        {{0, ""}, WorldBoardOutcome::Later, true},
        {{429, ""}, WorldBoardOutcome::Later, true},
        {{503, ""}, WorldBoardOutcome::Later, true},
        {{404, "<html>"}, WorldBoardOutcome::Later, true}, // a wrong address loses nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.status);
        MemorySettingsStore store = FinishedDaily();
        ScriptedTransport transport;
        transport.answers = {c.answer};
        std::vector<WorldBoardReport> reports = Send(store, transport);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].outcome, c.outcome);
        EXPECT_EQ(ReadWaitingResults(store).size(), c.kept ? 1u : 0u);
        ASSERT_EQ(transport.asked.size(), 1u);
        // The request is a POST to the address plus /v1/results, carrying date, game, code, name,
        // key, score and move log as JSON.
        EXPECT_EQ(transport.asked[0],
                  "POST http://board.example/v1/results "
                  R"({"date":"2026-03-14","game":"DROM","code":"DROM-23-CODE","name":"Mr. Brain","key":")" +
                      *PlayerKey(store) + R"(","score":419,"log":["press 1 2","tick 3"]})");
    }
    MemorySettingsStore ranked = FinishedDaily();
    ScriptedTransport transport;
    transport.answers = {{201, R"({"rank":12,"of":340,"better_than":96})"}};
    WorldBoardReport report = Send(ranked, transport).at(0);
    // Rank, total and better-than are taken from the answer, and the reason stays empty.
    EXPECT_EQ(std::tuple(report.rank, report.of, report.betterThan), std::tuple(12, 340, 96));
    EXPECT_EQ(report.reason, "");
}

TEST(WorldBoardOutbox, NoNetworkIsToldOnceUntilTheServerAnswersAgainAndEveryResultWaitsInOrder)
{
    MemorySettingsStore store = FinishedDaily(*ParseDay("2026-03-13"));
    // A second counted daily result, on the 14th, queues behind the one from the 13th.
    RecordBoardOutcome(store, {"DROM-23", true, 500, false, std::nullopt, *ParseDay("2026-03-14"), "DROM-23-NEXT", {}});
    ScriptedTransport transport;
    // With no answers queued, each round stops at the first result that has to wait; the first
    // round reports it with tell set, and the second round without.
    std::vector<WorldBoardReport> first = Send(store, transport);
    std::vector<WorldBoardReport> second = Send(store, transport);
    ASSERT_EQ(first.size(), 1u); // the first that has to wait stops the round
    EXPECT_TRUE(first[0].tell);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second[0].tell);
    // An untold report gives no text, so the player hears about the lost network only once.
    EXPECT_EQ(WorldBoardReportText(second[0], *ParseDay("2026-03-14"), 0), std::nullopt);
    EXPECT_EQ(ReadWaitingResults(store).size(), 2u);

    // 409 settles the 13th, and 0 keeps the 14th waiting; because an answer came in between, tell
    // is set again.
    transport.answers = {{409, ""}, {0, ""}};
    std::vector<WorldBoardReport> third = Send(store, transport);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0].day, *ParseDay("2026-03-13"));
    EXPECT_TRUE(third[1].tell); // news again after an answer
    ASSERT_EQ(ReadWaitingResults(store).size(), 1u);
    EXPECT_EQ(ReadWaitingResults(store)[0].board.code, "DROM-23-NEXT");
}

TEST(JsonReader, ReadsTheTopLevelNumbersAndTextsOfAStrictObject)
{
    std::optional<JsonMembers> read =
        ReadJsonMembers(R"( {"rank": 12, "of":-3, "x": 1.5, "error": "a \"b\" \u00fc \ud83d\ude00", "n": {"rank": 1}, "a": [true, null]} )");
    ASSERT_TRUE(read);
    // Only integers count as numbers: 1.5 is dropped, and the nested object and array are passed
    // over.
    EXPECT_EQ(read->numbers, (std::map<std::string, std::int64_t>{{"rank", 12}, {"of", -3}}));
    // Escapes are decoded to UTF-8, a surrogate pair included.
    EXPECT_EQ(read->texts.at("error"), "a \"b\" \xC3\xBC \xF0\x9F\x98\x80");
    // Rejected: empty input, an array at the top, an open object, a trailing comma, a leading
    // zero, text after the object, a lone surrogate, a raw tab in a string and an unquoted key.
    for (const char* bad : {"", "[]", "{", R"({"a":1,})", R"({"a":01})", R"({"a":1} x)", R"({"a":"\ud83d"})",
                            R"({"a":"tab	"})", R"({a:1})"}) {
        EXPECT_FALSE(ReadJsonMembers(bad)) << bad;
    }
    // Forty nested arrays are valid JSON yet are rejected, so the nesting depth is bounded.
    EXPECT_FALSE(ReadJsonMembers(R"({"a":)" + std::string(40, '[') + std::string(40, ']') + "}"));
}

TEST(JsonReader, ReadsATopLevelArrayOfObjectsAsAList)
{
    std::optional<JsonMembers> read = ReadJsonMembers(
        R"({"rows": [{"rank": 1, "name": "Ana", "score": 900}, {"rank": 2, "name": "Bo", "x": [1]}], "of": 2,
            "mixed": [{"rank": 1}, 2], "empty": []})");
    ASSERT_TRUE(read);
    // Each object in the array is read as members of its own; inside one, "x":[1] is passed over.
    ASSERT_EQ(read->lists.at("rows").size(), 2u);
    EXPECT_EQ(read->lists.at("rows")[0].numbers.at("score"), 900);
    EXPECT_EQ(read->lists.at("rows")[1].texts.at("name"), "Bo");
    EXPECT_EQ(read->numbers.at("of"), 2);
    // Only arrays of objects are lists; any other array is checked and passed over.
    EXPECT_EQ(read->lists.count("mixed"), 0u);
    EXPECT_TRUE(read->lists.at("empty").empty());
    // One bad object inside a list rejects the whole text.
    EXPECT_FALSE(ReadJsonMembers(R"({"rows": [{"rank": 1}, {"rank": }]})"));
}

} // namespace
} // namespace zp
