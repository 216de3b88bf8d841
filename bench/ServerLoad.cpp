// zp_server_load: many clients at once against running zinkyplok-server processes (loopback only),
// for bench/server-bench.sh. Sends genuine results of one daily board, each under a key of its
// own, then reads its leaderboard; prints throughput and latencies, and checks afterwards that the
// board holds every accepted result exactly once.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shell/DailyBoard.h"
#include "tests/support/HintedPlay.h"

namespace {

using Clock = std::chrono::steady_clock;

// The tally of one phase, merged from every client thread; Run sorts latenciesMs before returning
// it, which Quantile relies on.
struct Phase {
    std::vector<double> latenciesMs;
    int ok = 0;
    int failed = 0;
    std::map<int, int> failures; // by status; 0: no answer
    double seconds = 0;
};

// `clients` threads share `total` requests; client i talks to ports[i % ports.size()].
template <class Request>
Phase Run(const std::vector<int>& ports, int clients, int total, Request request, int okStatus)
{
    Phase phase;
    std::mutex mutex;
    // Each request number from 0 to total-1 goes to exactly one thread through this counter, so
    // faster clients take more; a thread stops once its number reaches total.
    std::atomic<int> next{0};
    const Clock::time_point start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            // Clients take ports in turn: with 3 ports and 8 clients, client 5 talks to ports[2].
            httplib::Client client("127.0.0.1", ports[std::size_t(c) % ports.size()]);
            client.set_read_timeout(30);
            std::vector<double> mine;
            std::map<int, int> failures;
            int ok = 0;
            for (int n = next++; n < total; n = next++) {
                const Clock::time_point sent = Clock::now();
                httplib::Result res = request(client, n);
                // Every request's latency is kept, failed ones included.
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                if (res && res->status == okStatus) {
                    ++ok;
                } else {
                    ++failures[res ? res->status : 0];
                }
            }
            // Each thread merges its own figures once, at the end, so the threads do not wait on
            // the lock for every request.
            std::lock_guard lock(mutex);
            phase.latenciesMs.insert(phase.latenciesMs.end(), mine.begin(), mine.end());
            phase.ok += ok;
            for (auto [status, count] : failures) {
                phase.failures[status] += count;
                phase.failed += count;
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    // Wall time from before the threads start until all have joined.
    phase.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::sort(phase.latenciesMs.begin(), phase.latenciesMs.end());
    return phase;
}

double Quantile(const std::vector<double>& sorted, double q)
{
    // Index q*n rounded down, clamped to the last sample: with 200 latencies, q 0.99 picks index
    // 198 and q 0.5 picks index 100; an empty list gives 0.
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, std::size_t(q * double(sorted.size())))];
}

void Report(const char* what, const Phase& p, unsigned cores)
{
    // Throughput counts only requests answered with the expected status.
    double perSecond = p.ok / p.seconds;
    std::printf("%s: %d ok, %d failed in %.2f s: %.0f/s, %.0f/s per core; latency median %.1f ms, p99 %.1f ms\n",
                what, p.ok, p.failed, p.seconds, perSecond, perSecond / cores, Quantile(p.latenciesMs, 0.5),
                Quantile(p.latenciesMs, 0.99));
    for (auto [status, count] : p.failures) {
        std::printf("  %d answered %d\n", count, status);
    }
}

int Usage()
{
    std::fprintf(stderr, "usage: zp_server_load DAY CLIENTS RESULTS READS PORT...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Six arguments guarantee at least one port, which the modulo in Run and ports.front() below
    // need.
    if (argc < 6) {
        return Usage();
    }
    std::optional<zp::CalendarDay> day = zp::ParseDay(argv[1]);
    const int clients = std::atoi(argv[2]);
    const int results = std::atoi(argv[3]);
    const int reads = std::atoi(argv[4]);
    std::vector<int> ports;
    for (int i = 5; i < argc; ++i) {
        ports.push_back(std::atoi(argv[i]));
    }
    if (!day || clients < 1 || results < 0 || reads < 0) {
        return Usage();
    }
    const std::string date = zp::FormatDay(*day);
    const std::string code = zp::EncodeBoardCode(zp::DailyBoard(zp::ModeDrom, *day));
    // Every result sent carries this one played log and score; only the key and the name differ
    // from request to request.
    const zp::testing::PlayedBoard played = zp::testing::PlayByHints(code, 500);
    if (!played.ended) {
        std::fprintf(stderr, "zp_server_load: the hints did not end %s\n", code.c_str());
        return 1;
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::printf("%s, %zu log lines, score %d; %d clients, %zu server process(es), %u cores\n", code.c_str(),
                played.log.size(), played.score, clients, ports.size(), cores);

    Phase sent = Run(
        ports, clients, results,
        [&](httplib::Client& client, int n) {
            // 32 zero-padded hex digits of n+1, plus the terminator: n 0 gives 31 zeros followed
            // by 1, so each request has a key of its own.
            char key[33];
            std::snprintf(key, sizeof key, "%032x", n + 1);
            nlohmann::json body = {{"date", date},  {"game", "DROM"},         {"code", code},
                                   {"key", key},    {"name", "P" + std::to_string(n)},
                                   {"score", played.score}, {"log", played.log}};
            return client.Post("/v1/results", body.dump(), "application/json");
        },
        201);
    Report("results", sent, cores);

    const std::string path = "/v1/leaderboard/" + date + "/DROM?top=10";
    Phase read = Run(
        ports, clients, reads, [&](httplib::Client& client, int) { return client.Get(path.c_str()); }, 200);
    Report("leaderboard reads", read, cores);

    httplib::Client check("127.0.0.1", ports.front());
    httplib::Result board = check.Get(path.c_str());
    // The leaderboard's "of" field is the number of results it holds; -1 stands for a read that
    // failed.
    const long long of = board && board->status == 200 ? nlohmann::json::parse(board->body)["of"].get<long long>() : -1;
    std::printf("the board holds %lld results; %d were accepted\n", of, sent.ok);
    // Success only when the board holds exactly the accepted results and no send failed.
    return of == sent.ok && sent.failed == 0 ? 0 : 1;
}
