// The parts of the server that need no socket: the rate limiter's buckets, the leaderboard
// answers kept, the bounded queue of connections, the percentage, the schema's version, the
// command line.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <future>

#include "server/BoardCache.h"
#include "server/BoundedTaskQueue.h"
#include "server/RateLimiter.h"
#include "server/ResultStore.h"
#include "server/ServerOptions.h"
#include "tests/support/ScratchFolder.h"

namespace zp::server {
namespace {

TEST(RateLimiter, ABucketEmptiesAndFillsAgainOverAMinuteAndEachCallerHasItsOwn)
{
    RateLimiter limiter(2);
    const auto t0 = RateLimiter::Clock::time_point{};
    EXPECT_TRUE(limiter.Allow("a", t0));
    EXPECT_TRUE(limiter.Allow("a", t0));
    EXPECT_FALSE(limiter.Allow("a", t0));
    EXPECT_TRUE(limiter.Allow("b", t0));
    EXPECT_FALSE(limiter.Allow("a", t0 + std::chrono::seconds(29))); // half a minute gives one token
    EXPECT_TRUE(limiter.Allow("a", t0 + std::chrono::seconds(31)));
    EXPECT_FALSE(limiter.Allow("a", t0 + std::chrono::seconds(31)));
}

TEST(RateLimiter, WhenEveryTrackedCallerIsBusyNewcomersWaitUntilABucketIsFull)
{
    RateLimiter limiter(1, 2);
    const auto t0 = RateLimiter::Clock::time_point{};
    EXPECT_TRUE(limiter.Allow("a", t0));
    EXPECT_TRUE(limiter.Allow("b", t0));
    EXPECT_FALSE(limiter.Allow("c", t0));
    EXPECT_TRUE(limiter.Allow("c", t0 + std::chrono::minutes(1)));
}

TEST(RateLimiter, AnIPv6SubscribersNetworkSharesOneBucket)
{
    struct Case {
        const char* address;
        const char* bucket;
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:eeee:dddd:cccc", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"::1", "::/64"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddressBucket(c.address), c.bucket) << c.address;
    }
}

TEST(BoardCache, AnAnswerServesForItsLifeUntilItsBoardIsForgottenAndTheCacheStaysBounded)
{
    BoardCache cache(std::chrono::seconds(1), 3);
    const auto t0 = BoardCache::Clock::time_point{};
    cache.Keep("2026-03-14/DROM", "10", "ten", t0);
    cache.Keep("2026-03-14/DROM", "3", "three", t0);
    cache.Keep("2026-03-14/LOPRA", "10", "lopra", t0);
    EXPECT_EQ(cache.Find("2026-03-14/DROM", "10", t0 + std::chrono::milliseconds(999)), "ten");
    EXPECT_EQ(cache.Find("2026-03-14/DROM", "10", t0 + std::chrono::seconds(1)), std::nullopt);
    EXPECT_EQ(cache.Find("2026-03-14/DROM", "5", t0), std::nullopt);
    cache.Forget("2026-03-14/DROM");
    EXPECT_EQ(cache.Find("2026-03-14/DROM", "3", t0), std::nullopt);
    EXPECT_EQ(cache.Find("2026-03-14/LOPRA", "10", t0), "lopra");
    // Full: the next answer kept starts it afresh.
    cache.Keep("2026-03-15/DROM", "10", "a", t0);
    cache.Keep("2026-03-16/DROM", "10", "b", t0);
    cache.Keep("2026-03-17/DROM", "10", "c", t0);
    EXPECT_EQ(cache.Find("2026-03-14/LOPRA", "10", t0), std::nullopt);
    EXPECT_EQ(cache.Find("2026-03-17/DROM", "10", t0), "c");
}

TEST(BoundedTaskQueue, AConnectionBeyondTheQueueWaitsUntilAThreadIsFree)
{
    BoundedTaskQueue queue(1, 1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> done{0};
    auto job = [&] {
        released.wait();
        ++done;
    };
    queue.enqueue(job); // the thread takes it and waits
    queue.enqueue(job); // returns once the thread has taken the first: the one place is in use
    std::future<void> third = std::async(std::launch::async, [&] { queue.enqueue(job); });
    EXPECT_EQ(third.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(third.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    queue.shutdown();
    EXPECT_EQ(done, 3);
}

TEST(BetterThan, IsThePercentageOfTheOthersWithALowerScoreRoundedDown)
{
    struct Case {
        Standing standing;
        int percent;
    } cases[] = {
        {{1, 1, 0}, 0}, {{1, 2, 1}, 100}, {{2, 2, 0}, 0}, {{2, 4, 1}, 33}, {{1, 4, 2}, 66}, {{1, 1001, 999}, 99},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BetterThanPercent(c.standing), c.percent) << c.standing.of << " " << c.standing.lower;
    }
}

TEST(SqliteStore, KeepsItsResultsAcrossOpeningsAndRefusesASchemaNewerThanItsOwn)
{
    testing::ScratchFolder scratch("schema");
    const std::string path = (scratch.Path() / "board.db").string();
    const BoardKey board{"2026-03-14", "DROM"};
    ASSERT_TRUE(OpenResultStore("sqlite:" + path, 1)->Add({board, std::string(64, 'a'), "Ann", 7}));
    std::int64_t of = 0;
    EXPECT_EQ(OpenResultStore("sqlite:" + path, 1)->Top(board, 10, of).size(), 1u);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const char* newer = "INSERT INTO schema_version (version) VALUES (99)";
    ASSERT_EQ(sqlite3_exec(db, newer, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_THROW(OpenResultStore("sqlite:" + path, 1), std::runtime_error);
}

TEST(ServerOptions, TheCommandLineIsReadOrRefusedWithAReason)
{
    auto ok = ParseServerOptions({"--listen", "[::1]:9000", "--db", "sqlite:/tmp/x.db", "--cors-origin", "https://a",
                                  "--cors-origin", "https://b", "--threads", "8", "--today", "2026-03-14"});
    ASSERT_TRUE(std::holds_alternative<ServerOptions>(ok)) << std::get<std::string>(ok);
    const ServerOptions& o = std::get<ServerOptions>(ok);
    EXPECT_EQ(o.host, "::1");
    EXPECT_EQ(o.port, 9000);
    EXPECT_EQ(o.board.corsOrigins, (std::vector<std::string>{"https://a", "https://b"}));
    EXPECT_EQ(o.board.threads, 8);
    EXPECT_EQ(o.today, ParseDay("2026-03-14"));
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {},
             {"--db"},
             {"--db", "sqlite:x", "--listen", "8080"},
             {"--db", "sqlite:x", "--listen", "h:70000"},
             {"--db", "sqlite:x", "--threads", "0"},
             {"--db", "sqlite:x", "--today", "14.03.2026"},
             {"--db", "sqlite:x", "--verbose", "1"},
         }) {
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseServerOptions(bad))) << ::testing::PrintToString(bad);
    }
    EXPECT_THROW(OpenResultStore("mysql://x", 1), std::runtime_error);
}

} // namespace
} // namespace zp::server
