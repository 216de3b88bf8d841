// The program's side against a real server on loopback: a daily board played in the headless
// driver waits in the store from its first finish until it is sent, and each answer settles it.
#include <gtest/gtest.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "core/GameState.h"
#include "server/WorldBoard.h"
#include "settings/IniSettingsStore.h"
#include "shell/DailyBoard.h"
#include "shell/WorldBoardClient.h"
#include "shell/WorldBoardSettings.h"
#include "scores/HighscoreTable.h"
#include "texts/StatisticsTexts.h"
#include "texts/WorldBoardTexts.h"
#include "tests/support/HintedPlay.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScriptRunner.h"

namespace zp::server {
namespace {

using nlohmann::json;

const CalendarDay kToday = *ParseDay("2026-03-14");

// Today's DROM daily board played along the hints, once for every test.
const testing::PlayedBoard& DromPlayed()
{
    static const testing::PlayedBoard played = testing::PlayByHints(EncodeBoardCode(DailyBoard(ModeDrom, kToday)), 500);
    EXPECT_TRUE(played.ended);
    return played;
}
const std::vector<std::string>& DromMoves() { return DromPlayed().log; }
std::int32_t DromScore() { return DromPlayed().score; }

// What a window's HTTP client does, here with cpp-httplib.
class HttpTransport : public WorldBoardTransport {
public:
    void Post(const std::string& address, const std::string& path, const std::string& body,
              std::function<void(const WorldBoardAnswer&)> done) override
    {
        httplib::Client client(address);
        client.set_connection_timeout(2);
        client.set_read_timeout(10);
        httplib::Result res = client.Post(path, body, "application/json");
        done(res ? WorldBoardAnswer{res->status, res->body} : WorldBoardAnswer{});
    }
    void Get(const std::string& address, const std::string& path, std::function<void(const WorldBoardAnswer&)> done) override
    {
        httplib::Client client(address);
        client.set_connection_timeout(2);
        client.set_read_timeout(10);
        httplib::Result res = client.Get(path);
        done(res ? WorldBoardAnswer{res->status, res->body} : WorldBoardAnswer{});
    }
};

// What a session showed of the world board: the last place window (null for none) and the notices.
struct Shown {
    json place;
    std::vector<std::string> told;
};

class WorldBoardClientTest : public ::testing::Test {
protected:
    void SetUp() override { results_ = OpenResultStore("sqlite:" + (scratch_.Path() / "board.db").string(), 2); }
    void TearDown() override { Stop(); }

    // Serves on a port of its own; the address to give the program.
    std::string Serve()
    {
        WorldBoardOptions options;
        options.programDir = ZP_PROGRAM_DIR;
        options.unixNow = [] { return kToday.number * 86400 + 3600; };
        options.log = [](const std::string&) {};
        board_ = std::make_unique<WorldBoard>(*results_, options);
        const int port = board_->Bind("127.0.0.1", 0);
        EXPECT_GT(port, 0);
        serving_ = std::thread([this] { board_->Serve(); });
        // Serving once it answers: a Stop before then would find nothing to stop.
        httplib::Client client("127.0.0.1", port);
        for (int tries = 0; tries < 500 && !client.Get("/v1/health"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "http://127.0.0.1:" + std::to_string(port);
    }

    void Stop()
    {
        if (board_) {
            board_->Stop();
            serving_.join();
            board_.reset();
        }
    }

    // A session on `store` that plays today's DROM daily board after `before` (which may set the
    // world board and ask for a hint): at its end the program sends it as a window does.
    Shown Play(SettingsStore& store, const std::string& before)
    {
        testing::ScriptRunner run(&store);
        run.Session().SetWorldBoardTransport(&transport_);
        run.Run("answer highscore cancel\nstart 1\ntoday 2026-03-14\ngame 1\ndaily\n" + before);
        for (const std::string& line : DromMoves()) {
            run.Run(line);
        }
        const std::uint8_t state = run.State().GameState[ModeDrom];
        EXPECT_TRUE(state == Solved || state == NoMoves) << before;
        return ShownBy(run);
    }

    // A start of the program on `store`, which sends what waits.
    Shown Start(SettingsStore& store)
    {
        testing::ScriptRunner run(&store);
        run.Session().SetWorldBoardTransport(&transport_);
        run.Run("answer highscore cancel\nstart 1\ntoday 2026-03-14");
        return ShownBy(run);
    }

    static Shown ShownBy(testing::ScriptRunner& run)
    {
        return {json::parse(run.Run("place")), run.Session().Frontend().errors};
    }

    testing::ScratchFolder scratch_{"world-board-client"};
    std::unique_ptr<ResultStore> results_;
    std::unique_ptr<WorldBoard> board_;
    std::thread serving_;
    HttpTransport transport_;
};

TEST_F(WorldBoardClientTest, AGenuineDailyBoardIsSentAtItsFirstFinishAndRanked)
{
    MemorySettingsStore store;
    // As long as a name may be: 25 characters, more bytes.
    const std::string name = "Zoë Ünal Öztürk-Ärmelkanä";
    store.Write(kHighscoreSection, kPlayerValue, name);
    const std::string address = Serve();
    Shown shown = Play(store, "worldboard " + address);
    EXPECT_EQ(shown.place["place"], "You are 1st of 1 today, better than 0 %.") << shown.place;
    EXPECT_EQ(shown.place["rows"], json::parse(R"([["1st", ")" + name + R"(", ")" + std::to_string(DromScore()) +
                                                R"(", true]])"));
    EXPECT_TRUE(shown.told.empty());
    EXPECT_TRUE(ReadWaitingResults(store).empty());

    httplib::Client client(address);
    httplib::Result board = client.Get("/v1/leaderboard/2026-03-14/DROM");
    ASSERT_TRUE(board);
    EXPECT_EQ(json::parse(board->body)["rows"][0]["name"], name);
    // The key sent is the one kept, never shown.
    EXPECT_EQ(shown.place.dump().find(*PlayerKey(store)), std::string::npos);
}

TEST_F(WorldBoardClientTest, HintedBoardsReplaysAndBoardsPlayedWithTheWorldBoardOffAreNotQueued)
{
    const std::string address = Serve();
    MemorySettingsStore hinted, off, replayed;
    Play(replayed, "");
    const std::pair<MemorySettingsStore*, std::string> cases[] = {
        {&hinted, "worldboard " + address + "\nhint"},
        {&off, ""},
        {&replayed, "worldboard " + address},
    };
    for (const auto& [store, before] : cases) {
        Shown shown = Play(*store, before);
        EXPECT_TRUE(shown.place.is_null()) << before;
        EXPECT_TRUE(shown.told.empty()) << before;
        EXPECT_TRUE(ReadWaitingResults(*store).empty()) << before;
    }
    httplib::Client client(address);
    httplib::Result board = client.Get("/v1/leaderboard/2026-03-14/DROM");
    ASSERT_TRUE(board);
    EXPECT_EQ(json::parse(board->body)["of"], 0);
}

TEST_F(WorldBoardClientTest, AResultWaitsThroughARestartWhileTheServerIsDownAndIsSentOnceItIsUp)
{
    const std::string path = (scratch_.Path() / "V1.ini").string();
    const std::string downAddress = Serve();
    Stop(); // nothing listens there now
    {
        IniSettingsStore store(path);
        Shown first = Play(store, "worldboard " + downAddress);
        EXPECT_EQ(first.told, std::vector<std::string>{WorldBoardLaterText(0)});
        EXPECT_TRUE(first.place.is_null());
        // Told once.
        EXPECT_TRUE(Start(store).told.empty());
    }
    IniSettingsStore reopened(path);
    ASSERT_EQ(ReadWaitingResults(reopened).size(), 1u);
    WriteWorldBoardAddress(reopened, Serve());
    Shown sent = Start(reopened);
    EXPECT_NE(sent.place["place"].get<std::string>().find("1st of 1"), std::string::npos) << sent.place;
    EXPECT_TRUE(ReadWaitingResults(reopened).empty());
}

TEST_F(WorldBoardClientTest, AConflictOrARefusalEmptiesTheOutboxAndIsToldOnce)
{
    const std::string address = Serve();
    const std::string board = DailyBoardName("DROM", "2026-03-14", 0);
    struct Case {
        std::string told; // what the player is told, up to the server's own reason
        // Makes the server answer so: the same result sent before, or a raised score.
        std::function<void(MemorySettingsStore&, const WaitingResult&)> prepare;
    } cases[] = {
        {WorldBoardTakenText(board, 0),
         [&](MemorySettingsStore& store, const WaitingResult& waiting) {
             httplib::Client client(address);
             httplib::Result res = client.Post(kWorldBoardResultsPath, WorldBoardRequestBody(waiting, *PlayerKey(store)),
                                               "application/json");
             ASSERT_TRUE(res);
             ASSERT_EQ(res->status, 201);
         }},
        {WorldBoardRefusedText(board, 422, "", 0),
         [](MemorySettingsStore& store, const WaitingResult& waiting) {
             DailyBoardLog raised = waiting.board;
             raised.score += 1;
             store.Transact([&](SettingsEdit& edit) {
                 WriteBoardLogValues(edit, {kWorldBoardSection, waiting.id + ".board", waiting.id + ".log"}, raised);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        MemorySettingsStore store;
        Play(store, "worldboard http://127.0.0.1:1"); // nothing listens there: the result waits
        const std::vector<WaitingResult> waiting = ReadWaitingResults(store);
        ASSERT_EQ(waiting.size(), 1u);
        c.prepare(store, waiting[0]);
        WriteWorldBoardAddress(store, address);
        Shown shown = Start(store);
        ASSERT_EQ(shown.told.size(), 1u);
        EXPECT_EQ(shown.told[0].rfind(c.told, 0), 0u) << shown.told[0];
        EXPECT_TRUE(shown.place.is_null());
        EXPECT_TRUE(ReadWaitingResults(store).empty());
        EXPECT_TRUE(Start(store).told.empty());
    }
}

} // namespace
} // namespace zp::server
