// The solvers against other players on seeded boards: for every board the par, the score of the
// greedy player (always the largest immediate score), the par the same search finds with ten
// times the budget, and where the score is additive the exhaustive optimum if it is found within
// a bounded budget; with the processor time and the memory a par takes. One line of JSON per game
// and difficulty, for bench/par-bench.sh.
//
//   zp_par_bench GAME LEVEL [BOARDS [BUDGET [TENFOLD [OPTIMUM [PERBOARD]]]]]
//     GAME kavul|drom|quarn|lopra; LEVEL tmode, gmode (DROM: gmode*10+gcmode, e.g. 43), imode or
//     smode; BUDGET the par's expansions (0: the game's own); TENFOLD 0 leaves the tenfold search
//     out; OPTIMUM the exhaustive search's expansions (0 leaves it out; default 20 million);
//     PERBOARD 1 adds one line per board on stderr (seed, par, greedy, 10x, optimum, CPU ms), to
//     compare a changed search with figures kept from before
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/BeamSearch.h"
#include "core/ExactSearch.h"
#include "games/drom/DromSolver.h"
#include "games/kavul/KavulSolver.h"
#include "games/lopra/LopraSolver.h"
#include "games/quarn/QuarnSolver.h"

namespace zp {
namespace {

struct Options {
    int boards = 200;
    std::int64_t budget = 0;
    bool tenfold = true;
    std::int64_t optimum = 20000000;
    bool perBoard = false;
};

struct Row {
    std::int32_t par = 0;
    bool optimal = false; // the par says it is the optimum
    std::int32_t greedy = 0;
    std::optional<std::int32_t> tenfold;
    std::optional<std::int32_t> optimum;
    double cpuMs = 0; // the thread's own processor time: what the par costs on a machine not shared
    double ms = 0;    // wall time

    std::int32_t Best() const { return std::max({par, greedy, tenfold.value_or(0), optimum.value_or(0)}); }
};

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Far more than any board the exhaustive search gets through within its budget needs: 128 MiB.
constexpr std::size_t kOptimumEntries = std::size_t(1) << 22;

template <typename Game, typename Rules, typename Solve>
struct Bench {
    Difficulty difficulty;
    std::uint8_t mode;
    Solve solve;
    Options options;

    typename Rules::Position Dealt(std::uint32_t seed) const
    {
        ShellState state;
        MakeQuiet(state, mode, difficulty);
        SimulationShell shell(state);
        Game game(state, shell);
        state.generator.SetSeed(seed);
        game.Setup();
        state.GameState[mode] = Ready;
        return Rules::Of(game, state);
    }

    SearchBudget Budget(std::int64_t factor) const
    {
        SearchBudget budget;
        budget.expansions = factor * (options.budget > 0 ? options.budget : Rules::kParExpansions);
        budget.quick = Rules::kQuickExpansions;
        return budget;
    }

    // The par of every board first, so that the peak memory is the pars' own.
    void Pars(std::vector<Row>& rows) const
    {
        for (int b = 0; b < options.boards; ++b) {
            typename Rules::Position root = Dealt(std::uint32_t(1000 + b));
            Row row;
            auto start = std::chrono::steady_clock::now();
            double cpuStart = ThreadCpuMs();
            SolvedLine line = solve(root, difficulty, Budget(1));
            row.cpuMs = ThreadCpuMs() - cpuStart;
            row.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            row.par = line.par;
            row.optimal = line.optimal;
            Rules rules(difficulty);
            row.greedy = BeamSearch<Rules>(rules, Budget(1), 1).Greedy(root).score;
            rows.push_back(row);
        }
    }

    void Comparisons(std::vector<Row>& rows) const
    {
        for (int b = 0; b < options.boards; ++b) {
            typename Rules::Position root = Dealt(std::uint32_t(1000 + b));
            Row& row = rows[std::size_t(b)];
            if (options.tenfold) {
                row.tenfold = solve(root, difficulty, Budget(10)).par;
            }
            if constexpr (AdditiveScore<Rules>) {
                if (options.optimum > 0) {
                    Rules rules(difficulty);
                    ExactSearch<Rules> exact(rules, kOptimumEntries);
                    std::int64_t expanded = 0;
                    if (exact.Resume(root, options.optimum, expanded, nullptr)) {
                        row.optimum = std::max(0, root.score + exact.Gain());
                    }
                }
            }
        }
    }
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Mean(const std::vector<double>& v)
{
    double sum = 0;
    for (double x : v) {
        sum += x;
    }
    return v.empty() ? 0 : sum / double(v.size());
}

template <typename Game, typename Rules, typename Solve>
std::vector<Row> Measure(std::uint8_t mode, const Difficulty& difficulty, Solve solve, const Options& options, long& parRssKiB)
{
    Bench<Game, Rules, Solve> bench{difficulty, mode, solve, options};
    std::vector<Row> rows;
    bench.Pars(rows);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    parRssKiB = usage.ru_maxrss;
    bench.Comparisons(rows);
    return rows;
}

} // namespace
} // namespace zp

int main(int argc, char** argv)
{
    using namespace zp;
    if (argc < 3) {
        std::fprintf(stderr, "usage: zp_par_bench kavul|drom|quarn|lopra LEVEL [BOARDS [BUDGET [TENFOLD [OPTIMUM [PERBOARD]]]]]\n");
        return 2;
    }
    std::string game = argv[1];
    int level = std::atoi(argv[2]);
    Options options;
    options.boards = argc > 3 ? std::max(1, std::atoi(argv[3])) : options.boards;
    options.budget = argc > 4 ? std::atoll(argv[4]) : options.budget;
    options.tenfold = argc > 5 ? std::atoi(argv[5]) != 0 : options.tenfold;
    options.optimum = argc > 6 ? std::atoll(argv[6]) : options.optimum;
    options.perBoard = argc > 7 && std::atoi(argv[7]) != 0;
    Difficulty d;
    std::vector<Row> rows;
    long parRssKiB = 0;
    if (game == "kavul") {
        d.tmode = level;
        rows = Measure<Kavul, KavulRules>(ModeKavul, d, SolveKavul, options, parRssKiB);
    } else if (game == "drom") {
        d.gmode = level / 10;
        d.gcmode = level % 10;
        rows = Measure<Drom, DromRules>(ModeDrom, d, SolveDrom, options, parRssKiB);
    } else if (game == "quarn") {
        d.imode = level;
        rows = Measure<Quarn, QuarnRules>(ModeQuarn, d, SolveQuarn, options, parRssKiB);
    } else if (game == "lopra") {
        d.smode = level;
        rows = Measure<Lopra, LopraRules>(ModeLopra, d, SolveLopra, options, parRssKiB);
    } else {
        std::fprintf(stderr, "unknown game %s\n", game.c_str());
        return 2;
    }
    std::vector<double> par, greedy, tenfold, ratio, cpu, ms;
    int belowGreedy = 0, tenfoldAbove = 0, optima = 0, parIsOptimum = 0, optimalClaimed = 0, optimalWrong = 0;
    for (std::size_t b = 0; b < rows.size() && options.perBoard; ++b) {
        const Row& r = rows[b];
        std::fprintf(stderr, "seed %zu par %d greedy %d 10x %d optimum %d cpu-ms %.0f\n", 1000 + b, r.par, r.greedy,
                     r.tenfold.value_or(-1), r.optimum.value_or(-1), r.cpuMs);
    }
    for (const Row& r : rows) {
        par.push_back(r.par);
        greedy.push_back(r.greedy);
        cpu.push_back(r.cpuMs);
        ms.push_back(r.ms);
        ratio.push_back(r.Best() > 0 ? double(r.par) / r.Best() : 1.0);
        belowGreedy += r.par < r.greedy ? 1 : 0;
        if (r.tenfold) {
            tenfold.push_back(*r.tenfold);
            tenfoldAbove += *r.tenfold > r.par ? 1 : 0;
        }
        if (r.optimum) {
            ++optima;
            parIsOptimum += r.par == *r.optimum ? 1 : 0;
        }
        optimalClaimed += r.optimal ? 1 : 0;
        // A par that says it is the optimum and is beaten would be a fault of the search.
        optimalWrong += r.optimal && r.Best() > r.par ? 1 : 0;
    }
    std::printf("{\"game\": \"%s\", \"level\": %d, \"boards\": %d, \"parMedian\": %.1f, \"parMean\": %.1f, \"greedyMedian\": %.1f, "
                "\"tenfoldMedian\": %s, \"tenfoldAbove\": %d, \"optima\": %d, \"parIsOptimum\": %d, "
                "\"optimalClaimed\": %d, \"optimalWrong\": %d, \"belowGreedy\": %d, "
                "\"ratioMedian\": %.4f, \"ratioWorst\": %.4f, \"cpuMsMedian\": %.1f, \"cpuMsMax\": %.1f, "
                "\"msMedian\": %.1f, \"msMax\": %.1f, \"parRssKiB\": %ld}\n",
                game.c_str(), level, options.boards, Median(par), Mean(par), Median(greedy),
                tenfold.empty() ? "null" : std::to_string(Median(tenfold)).c_str(), tenfoldAbove, optima, parIsOptimum,
                optimalClaimed, optimalWrong, belowGreedy, Median(ratio), *std::min_element(ratio.begin(), ratio.end()),
                Median(cpu), *std::max_element(cpu.begin(), cpu.end()), Median(ms), *std::max_element(ms.begin(), ms.end()),
                parRssKiB);
    return 0;
}
