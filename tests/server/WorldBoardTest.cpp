// The world board over HTTP on loopback, against SQLite and, where with_postgres.sh runs them,
// against a real PostgreSQL: genuine results are ranked, forged ones refused with the right
// status, a second result of a player is a conflict, the rate limits bite, CORS answers only its
// origins, and the player's key is kept only as a hash.
#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <pqxx/pqxx>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "headless/LogReplay.h"
#include "server/WorldBoard.h"
#include "shell/DailyBoard.h"
#include "tests/support/HintedPlay.h"
#include "tests/support/ScratchFolder.h"

namespace zp::server {
namespace {

using nlohmann::json;

// The one day every test plays: the server's clock is set inside it (see Start), and kTodayText
// must spell the same date, because result bodies and request paths send the text form.
const CalendarDay kToday = *ParseDay("2026-03-14");
const std::string kTodayText = "2026-03-14";

// The encoded daily board for a mode and a day, today unless given. The same call builds the code
// a result carries, the forged codes of other days, and the code /v1/daily is compared against.
std::string Daily(std::uint8_t mode, CalendarDay day = kToday) { return EncodeBoardCode(DailyBoard(mode, day)); }

// A DROM daily board played to its end, once for every test.
const testing::PlayedBoard& PlayedDrom()
{
    // A function-local static: the board is played only on the first call and then shared by every
    // test and both store parameters. It does not check ended here, so a test that needs a
    // finished board asserts that itself.
    static const testing::PlayedBoard played = testing::PlayByHints(Daily(ModeDrom), 500);
    return played;
}

// The JSON body of a posted result, always dated today with today's real DROM code. Forged cases
// start from it and overwrite single fields such as date, code or game.
json Result(const std::string& key, const std::string& name, std::int32_t score, const std::vector<std::string>& log)
{
    return {{"date", kTodayText}, {"game", "DROM"}, {"code", Daily(ModeDrom)}, {"name", name},
            {"key", key},         {"score", score}, {"log", log}};
}

// Thirty-two copies of one character. Hex digits make a well-formed key, 'g' makes one that is no
// hex, and cutting one character off makes 31 digits; each case is refused with 400.
std::string Key(char digit) { return std::string(32, digit); }

// The parameter is the store's name, "SQLite" or "PostgreSQL", as listed by Stores().
class WorldBoardTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        if (GetParam() == "PostgreSQL") {
            // getenv cannot be null here, since Stores() adds "PostgreSQL" only when this variable
            // is set.
            url_ = std::getenv("ZP_TEST_POSTGRES");
            // A board of its own for every test: the server makes the schema, the test empties it.
            store_ = OpenResultStore(url_, 2);
            pqxx::connection connection(url_);
            pqxx::work work(connection);
            work.exec("TRUNCATE results");
            work.commit();
        } else {
            // A new file in the test's own scratch folder, so it starts empty and needs no
            // clearing.
            url_ = "sqlite:" + (scratch_.Path() / "board.db").string();
            store_ = OpenResultStore(url_, 2);
        }
    }

    // The serving thread must be joined before the fixture's members are destroyed, because
    // destroying a std::thread that is still joinable calls std::terminate.
    void TearDown() override { StopServing(); }

    // Stops the server and waits for its threads: every request's log line has been written.
    void StopServing()
    {
        // The guard makes a second call do nothing, as when a test has already stopped the server
        // and TearDown calls this again. Stop comes first so that Serve can return and the join
        // can finish.
        if (board_) {
            board_->Stop();
            serving_.join();
            board_.reset();
        }
    }

    // Fixes the program folder, the clock, the log capture and the rates, then binds a free port,
    // serves it on its own thread, and returns the client that Post and Get use, with a 10-second
    // read timeout.
    httplib::Client& Start(WorldBoardOptions options = {})
    {
        options.programDir = ZP_PROGRAM_DIR;
        // 3600 seconds into kToday's day number times 86400, so the server's today is kToday. The
        // results dated two days back or tomorrow are judged against this clock.
        options.unixNow = [] { return kToday.number * 86400 + 3600; };
        // The server writes log lines from its own threads, so each append happens under
        // logMutex_. log_ is read only after StopServing.
        options.log = [this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            log_ += line + '\n';
        };
        // Only the test of the rates meets them.
        if (options.addressPerMinute == WorldBoardOptions{}.addressPerMinute) {
            options.addressPerMinute = 10000;
        }
        if (options.keyPerMinute == WorldBoardOptions{}.keyPerMinute) {
            options.keyPerMinute = 10000;
        }
        board_ = std::make_unique<WorldBoard>(*store_, options);
        // Port 0 lets the system pick a free port. Bind returns the port it got, which is above 0
        // on success.
        port_ = board_->Bind("127.0.0.1", 0);
        EXPECT_GT(port_, 0);
        serving_ = std::thread([this] { board_->Serve(); });
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
        client_->set_read_timeout(10);
        return *client_;
    }

    // The status and the body of a posted result.
    std::pair<int, json> Post(const json& body) { return Post(body.dump()); }
    // Parsing with exceptions off turns a body that is not JSON into a discarded value instead of
    // throwing. A missing answer is returned as status 0 with an empty body, after recording a
    // failure.
    std::pair<int, json> Post(const std::string& body)
    {
        httplib::Result res = client_->Post("/v1/results", body, "application/json");
        if (!res) {
            ADD_FAILURE() << "no answer";
            return {0, {}};
        }
        return {res->status, json::parse(res->body, nullptr, false)};
    }

    // Checks the status, which defaults to 200, and parses the body the same way Post does,
    // without throwing.
    json Get(const std::string& path, int status = 200)
    {
        httplib::Result res = client_->Get(path.c_str());
        if (!res) {
            ADD_FAILURE() << "no answer";
            return {};
        }
        EXPECT_EQ(res->status, status) << path << ": " << res->body;
        return json::parse(res->body, nullptr, false);
    }

    testing::ScratchFolder scratch_{"world-board"};
    std::string url_;
    std::unique_ptr<ResultStore> store_;
    std::unique_ptr<WorldBoard> board_;
    std::thread serving_;
    int port_ = 0;
    std::unique_ptr<httplib::Client> client_;
    std::mutex logMutex_;
    std::string log_;
};

TEST_P(WorldBoardTest, GenuineResultsAreRankedAndASecondResultOfAPlayerIsAConflict)
{
    Start();
    const testing::PlayedBoard& played = PlayedDrom();
    ASSERT_TRUE(played.ended);
    // The same moves with a pause after the first: DROM's quickness counts, so another score.
    std::vector<std::string> paused = played.log;
    // Pausing after the first move makes the replay score differently. ReplayLog gives that score
    // locally, so it is known before anything is sent.
    paused.insert(paused.begin() + 1, "tick 200");
    ReplayOutcome other = ReplayLog(ZP_PROGRAM_DIR, Daily(ModeDrom), paused);
    ASSERT_TRUE(other.ended);
    ASSERT_NE(other.score, played.score);
    // Which of the two scores is higher is not known in advance, so the logs are paired with the
    // scores by comparing them.
    const bool pausedLower = other.score < played.score;
    const std::int32_t high = std::max(other.score, played.score);
    const std::vector<std::string>& highLog = pausedLower ? played.log : paused;
    const std::vector<std::string>& lowLog = pausedLower ? paused : played.log;

    // better_than is the percentage of the other results beaten, rounded down. High Hal beats 1 of
    // 1, so 100; Tied Tom beats 1 of 2, so 50; Zoë beats 1 of 3, so 33.
    struct Step {
        std::string key, name;
        std::int32_t score;
        // A reference into lowLog, highLog, which outlive the steps array.
        const std::vector<std::string>& log;
        json answer;
    } steps[] = {
        {Key('1'), "Low Lou", std::min(other.score, played.score), lowLog,
         {{"rank", 1}, {"of", 1}, {"better_than", 0}}},
        {Key('2'), "High Hal", high, highLog, {{"rank", 1}, {"of", 2}, {"better_than", 100}}},
        // A tie goes to the earlier result.
        {Key('3'), "Tied Tom", high, highLog, {{"rank", 2}, {"of", 3}, {"better_than", 50}}},
        {"ABCDEF" + Key('4').substr(6), "Zoë Ünal", high, highLog, {{"rank", 3}, {"of", 4}, {"better_than", 33}}},
    };
    for (const Step& step : steps) {
        auto [status, body] = Post(Result(step.key, step.name, step.score, step.log));
        EXPECT_EQ(status, 201) << step.name << ": " << body;
        EXPECT_EQ(body, step.answer) << step.name;
    }
    // The same player again, also with the key in other letters: the first result counts.
    for (const std::string& key : {Key('2'), "abcdef" + Key('4').substr(6)}) {
        // The second key differs from Zoë's only in the case of its letters, so a 409 here shows
        // that keys are compared without regard to case.
        auto [status, body] = Post(Result(key, "Again", high, highLog));
        EXPECT_EQ(status, 409) << body;
    }

    // top=3 returns 3 of the 4 rows, leaving out Low Lou in 4th place, while "of" still counts all
    // four.
    json board = Get("/v1/leaderboard/" + kTodayText + "/DROM?top=3");
    EXPECT_EQ(board["of"], 4);
    EXPECT_EQ(board["rows"], json::parse(R"([
        {"rank": 1, "name": "High Hal", "score": )" + std::to_string(high) + R"(},
        {"rank": 2, "name": "Tied Tom", "score": )" + std::to_string(high) + R"(},
        {"rank": 3, "name": "Zoë Ünal", "score": )" + std::to_string(high) + R"(}])"));
    // A game nobody has sent a result for answers 200 with of 0, not an error.
    EXPECT_EQ(Get("/v1/leaderboard/" + kTodayText + "/LOPRA")["of"], 0);
    EXPECT_EQ(Get("/v1/daily/" + kTodayText)["boards"]["DROM"], Daily(ModeDrom));
    EXPECT_EQ(Get("/v1/health")["status"], "ok");
    // top=0 and top=101 are refused while top=100 in the next test is accepted. A day that does
    // not exist, an unknown game and month 13 are each refused with 400.
    for (const char* bad : {"/v1/leaderboard/2026-03-14/DROM?top=0", "/v1/leaderboard/2026-03-14/DROM?top=101",
                            "/v1/leaderboard/2026-03-14/DROM?top=x", "/v1/leaderboard/2026-02-30/DROM",
                            "/v1/leaderboard/2026-03-14/CHESS", "/v1/daily/2026-13-01"}) {
        Get(bad, 400);
    }
}

TEST_P(WorldBoardTest, ResultsSentAtOnceAreEachStoredOnceWithPlacesOfTheirOwn)
{
    WorldBoardOptions options;
    // Four server threads let the eight posts be handled at the same time.
    options.threads = 4;
    Start(options);
    const testing::PlayedBoard& played = PlayedDrom();
    const int players = 8;
    std::vector<json> answers(players);
    std::vector<std::thread> senders;
    for (int i = 0; i < players; ++i) {
        senders.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", port_);
            // Each sender takes its own hex digit, so there are eight different players with the
            // same score, and only the order of storing decides their places.
            json result = Result(Key("0123456789abcdef"[i]), "P" + std::to_string(i), played.score, played.log);
            httplib::Result res = client.Post("/v1/results", result.dump(), "application/json");
            // A refused or failed post leaves its answer null, and the check after the joins
            // reports it on the test's own thread.
            if (res && res->status == 201) {
                answers[i] = json::parse(res->body);
            }
        });
    }
    for (std::thread& sender : senders) {
        sender.join();
    }
    std::vector<int> ranks;
    for (const json& answer : answers) {
        ASSERT_TRUE(answer.contains("rank")) << "a result was refused";
        ranks.push_back(answer["rank"].get<int>());
    }
    std::sort(ranks.begin(), ranks.end());
    // Exactly 1 to 8 after sorting means no two results were given the same place and none was
    // lost.
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Get("/v1/leaderboard/" + kTodayText + "/DROM?top=100")["rows"].size(), std::size_t(players));
}

TEST_P(WorldBoardTest, ForgedOrMalformedResultsAreRefusedWithTheirStatus)
{
    Start();
    const testing::PlayedBoard& played = PlayedDrom();
    std::vector<std::string> changed = played.log;
    // Changing the first press, adding a hint, dropping the last line, or giving another day's or
    // game's code all still parse, so each is refused with 422 by replay. "seed 1" is no move at
    // all, so it is refused with 400.
    changed[0] = "press 3 3";
    std::vector<std::string> hinted = played.log;
    hinted.insert(hinted.begin(), "hint");
    std::vector<std::string> unfinished(played.log.begin(), played.log.end() - 1);
    std::vector<std::string> foreign = played.log;
    foreign.insert(foreign.begin(), "seed 1");

    json otherDay = Result(Key('a'), "Ann", played.score, played.log);
    // The date says today but the code is yesterday's, so the two disagree.
    otherDay["code"] = Daily(ModeDrom, {kToday.number - 1});
    json tooOld = Result(Key('a'), "Ann", played.score, played.log);
    // Date and code agree here, but both are two days before the server's clock.
    tooOld["date"] = "2026-03-12";
    tooOld["code"] = Daily(ModeDrom, {kToday.number - 2});
    json tomorrow = Result(Key('a'), "Ann", played.score, played.log);
    // The day after the server's clock.
    tomorrow["date"] = "2026-03-15";
    tomorrow["code"] = Daily(ModeDrom, {kToday.number + 1});
    json wrongGame = Result(Key('a'), "Ann", played.score, played.log);
    wrongGame["game"] = "LOPRA";

    struct Case {
        const char* what;
        std::string body;
        int status;
    } cases[] = {
        {"a raised score", Result(Key('a'), "Ann", played.score + 1, played.log).dump(), 422},
        {"a changed press", Result(Key('a'), "Ann", played.score, changed).dump(), 422},
        {"a hint", Result(Key('a'), "Ann", played.score, hinted).dump(), 422},
        {"a board not ended", Result(Key('a'), "Ann", played.score, unfinished).dump(), 422},
        {"another day's code", otherDay.dump(), 422},
        {"a day two days ago", tooOld.dump(), 422},
        {"tomorrow", tomorrow.dump(), 422},
        {"the code of another game", wrongGame.dump(), 422},
        {"a command that is no move", Result(Key('a'), "Ann", played.score, foreign).dump(), 400},
        {"a key of 31 digits", Result(Key('a').substr(1), "Ann", played.score, played.log).dump(), 400},
        {"a key that is no hex", Result(Key('g'), "Ann", played.score, played.log).dump(), 400},
        {"a name of 26 characters", Result(Key('a'), std::string(26, 'n'), played.score, played.log).dump(), 400},
        {"a name outside Windows-1252", Result(Key('a'), "Ann \xE2\x98\x83", played.score, played.log).dump(), 400},
        {"an empty name", Result(Key('a'), " ", played.score, played.log).dump(), 400},
        {"a score as text", R"({"date":"2026-03-14","game":"DROM","code":"x","name":"A","key":")" + Key('a') +
                                R"(","score":"5","log":[]})", 400},
        {"no JSON", "{\"date\":", 400},
        {"nesting", std::string(100000, '[') + std::string(100000, ']'), 400},
        {"a log of too many lines", Result(Key('a'), "Ann", 0, std::vector<std::string>(10001, "tick")).dump(), 413},
        {"a body over its limit", Result(Key('a'), "Ann", 0, std::vector<std::string>(30000, "press 100 100")).dump(),
         413},
    };
    // Every refusal carries an "error" field whatever its status.
    for (const Case& c : cases) {
        auto [status, body] = Post(c.body);
        EXPECT_EQ(status, c.status) << c.what << ": " << body;
        EXPECT_TRUE(body.contains("error")) << c.what;
    }
    // A refused score answers with the server's own replay, giving the true score, that the board
    // ended, and that no hint was used.
    auto [status, body] = Post(Result(Key('a'), "Ann", played.score + 1, played.log));
    EXPECT_EQ(body["replay"], json({{"score", played.score}, {"ended", true}, {"hinted", false}}));
    // Nothing refused was stored, and the key can still send its genuine result, which its board
    // shows at once.
    EXPECT_EQ(Get("/v1/leaderboard/" + kTodayText + "/DROM")["of"], 0);
    EXPECT_EQ(Post(Result(Key('a'), "Ann", played.score, played.log)).first, 201);
    EXPECT_EQ(Get("/v1/leaderboard/" + kTodayText + "/DROM")["of"], 1);
}

// Worked through: the first post is the key's one and the address's 1st request; the second is the
// address's 2nd and the key is spent, so 429; key c's post is the 3rd; the first health check is
// the 4th; the fifth request is refused. Refused posts count against both rates.
TEST_P(WorldBoardTest, RequestsBeyondTheRatesAreRefused)
{
    WorldBoardOptions options;
    options.addressPerMinute = 4;
    options.keyPerMinute = 1;
    Start(options);
    const json forged = Result(Key('b'), "Bo", 1, {"tick"});
    EXPECT_EQ(Post(forged).first, 422);
    EXPECT_EQ(Post(forged).first, 429); // the key's one result a minute is spent
    json otherKey = forged;
    otherKey["key"] = Key('c');
    EXPECT_EQ(Post(otherKey).first, 422);
    Get("/v1/health");
    Get("/v1/health", 429); // the address's four requests a minute are spent
}

TEST_P(WorldBoardTest, CorsAnswersTheConfiguredOriginsOnly)
{
    WorldBoardOptions options;
    options.corsOrigins = {"https://plok.example"};
    httplib::Client& client = Start(options);
    // The third origin only begins with the allowed one, so a 403 for it shows that origins must
    // match whole.
    for (const char* origin : {"https://plok.example", "https://evil.example", "https://plok.example.evil"}) {
        const bool allowed = std::string(origin) == "https://plok.example";
        httplib::Result get = client.Get("/v1/health", {{"Origin", origin}});
        ASSERT_TRUE(get);
        EXPECT_EQ(get->get_header_value("Access-Control-Allow-Origin"), allowed ? origin : "") << origin;
        httplib::Result preflight = client.Options("/v1/results", {{"Origin", origin}});
        ASSERT_TRUE(preflight);
        EXPECT_EQ(preflight->status, allowed ? 204 : 403) << origin;
        EXPECT_EQ(preflight->get_header_value("Access-Control-Allow-Methods"), allowed ? "GET, POST" : "");
    }
}

TEST_P(WorldBoardTest, ThePlayersKeyIsKeptOnlyAsItsHashAndTheLogHoldsNeitherKeyNorControls)
{
    Start();
    // The path carries an escape sequence and a newline, percent-encoded. Its log line is checked
    // below for ESC and CR.
    Get("/v1/%1B%5B2J%0Aforged", 404);
    // Upper-case letters in the second half, so the lower-cased form checked below differs from
    // the key as sent.
    const std::string key = "0123456789abcdef0123456789ABCDEF";
    const testing::PlayedBoard& played = PlayedDrom();
    ASSERT_EQ(Post(Result(key, "Kim", played.score, played.log)).first, 201);
    // Refused by replay, so it stores nothing but still writes a log line.
    Post(Result(key, "Kim", played.score + 1, played.log));
    std::string stored;
    if (GetParam() == "SQLite") {
        // Recent writes may still sit in the -wal file rather than the main file, so both are
        // read. A missing file adds nothing.
        for (const char* file : {"board.db", "board.db-wal"}) {
            std::ifstream in(scratch_.Path() / file, std::ios::binary);
            stored.append(std::istreambuf_iterator<char>(in), {});
        }
    } else {
        pqxx::connection connection(url_);
        pqxx::read_transaction work(connection);
        for (const pqxx::row& row : work.exec("SELECT key_hash, name FROM results")) {
            stored += row[0].as<std::string>() + row[1].as<std::string>();
        }
    }
    // Finding the name shows that the bytes read really hold the stored row, so the key's absence
    // below counts for something.
    ASSERT_NE(stored.find("Kim"), std::string::npos);
    // After this no server thread is left to append to log_.
    StopServing();
    for (const std::string& form : {key, std::string("0123456789abcdef0123456789abcdef")}) {
        EXPECT_EQ(stored.find(form), std::string::npos);
        EXPECT_EQ(log_.find(form), std::string::npos);
    }
    EXPECT_EQ(log_.find_first_of("\x1B\r"), std::string::npos);
    // One line each for the 404, the accepted post and the refused post.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), '\n'), 3); // one line per request
    // SHA-256 of the key in lowercase.
    EXPECT_NE(stored.find("3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7f9"), std::string::npos);
}

// PostgreSQL where with_postgres.sh has started one and named it.
std::vector<std::string> Stores()
{
    // SQLite always runs; PostgreSQL is added only where the environment names a database.
    std::vector<std::string> stores{"SQLite"};
    if (std::getenv("ZP_TEST_POSTGRES") != nullptr) {
        stores.push_back("PostgreSQL");
    }
    return stores;
}

// The parameter itself becomes the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Stores, WorldBoardTest, ::testing::ValuesIn(Stores()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace zp::server
