// The solvers against simpler players on seeded boards: for every board the par, the score of the
// greedy player (always the largest immediate score) and the best of 100 random playouts, with
// the time each par took. One line of JSON per game and difficulty, for bench/par-bench.sh.
//
//   zp_par_bench GAME LEVEL [BOARDS [BUDGET]]    GAME kavul|drom|quarn|lopra; LEVEL tmode, gmode
//                                                (DROM: gmode*10+gcmode, e.g. 43), imode or smode
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/BeamSearch.h"
#include "games/drom/DromSolver.h"
#include "games/kavul/KavulSolver.h"
#include "games/lopra/LopraSolver.h"
#include "games/quarn/QuarnSolver.h"

namespace zp {
namespace {

struct Row {
    std::int32_t par, greedy, random;
    std::optional<DromRules::Position> drom; // the dealt field, for the optimum
    double ms;    // wall time
    double cpuMs; // the thread's own processor time: what the par costs on a machine not shared
};

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

template <typename Rules>
std::int32_t BestRandomPlayout(Rules& rules, const typename Rules::Position& root, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::int32_t best = 0;
    std::vector<typename Rules::Move> moves;
    for (int playout = 0; playout < 100; ++playout) {
        typename Rules::Position p = root;
        for (;;) {
            moves.clear();
            rules.Moves(p, moves);
            bool played = false;
            while (!moves.empty() && !played) {
                std::size_t pick = std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random);
                typename Rules::Position next;
                played = rules.Play(p, moves[pick], next);
                if (played) {
                    p = next;
                } else {
                    moves.erase(moves.begin() + std::ptrdiff_t(pick));
                }
            }
            if (!played) {
                break;
            }
        }
        best = std::max(best, p.score);
    }
    return best;
}

// The best score a DROM field allows: every line of play, each field met again looked up. Gives up
// (none) beyond `limit` distinct fields, which only the fields with two colours stay within.
class DromOptimum {
public:
    DromOptimum(const Difficulty& difficulty, std::int64_t limit) : rules_(difficulty), limit_(limit) {}

    std::optional<std::int32_t> Of(DromRules::Position root)
    {
        // A high score to start from keeps the penalty at the end from being cut off at zero, so
        // that what a field still gains does not depend on the score that led to it.
        const std::int32_t start = root.score;
        root.score = 1 << 24;
        std::optional<std::int32_t> gain = Gain(root);
        if (!gain) {
            return std::nullopt;
        }
        return std::max(0, start + *gain);
    }

private:
    struct FieldHash {
        std::size_t operator()(const DromField& f) const
        {
            std::uint64_t h = 1469598103934665603ull;
            for (std::uint8_t v : f.cells) {
                h = (h ^ v) * 1099511628211ull;
            }
            return std::size_t(h);
        }
    };

    std::optional<std::int32_t> Gain(const DromRules::Position& p)
    {
        if (auto known = gains_.find(p.cells); known != gains_.end()) {
            return known->second;
        }
        if (std::int64_t(gains_.size()) >= limit_) {
            return std::nullopt;
        }
        std::vector<DromRules::Move> moves;
        rules_.Moves(p, moves);
        std::optional<std::int32_t> best;
        for (const DromRules::Move& m : moves) {
            DromRules::Position next;
            if (!rules_.Play(p, m, next)) {
                continue;
            }
            std::optional<std::int32_t> after = next.over ? 0 : Gain(next);
            if (!after) {
                return std::nullopt;
            }
            best = std::max(best.value_or(*after + next.score - p.score), *after + next.score - p.score);
        }
        gains_[p.cells] = best.value_or(0);
        return best.value_or(0);
    }

    DromRules rules_;
    std::int64_t limit_;
    std::unordered_map<DromField, std::int32_t, FieldHash> gains_;
};

constexpr std::int64_t kOptimumFieldLimit = 1000000;

template <typename Game, typename Rules, typename Solve>
Row Measure(std::uint8_t mode, const Difficulty& difficulty, std::uint32_t seed, std::int64_t given, Solve solve)
{
    SearchBudget budget{given > 0 ? given : Rules::kParExpansions};
    ShellState state;
    MakeQuiet(state, mode, difficulty);
    SimulationShell shell(state);
    Game game(state, shell);
    state.generator.SetSeed(seed);
    game.Setup();
    state.GameState[mode] = Ready;

    auto start = std::chrono::steady_clock::now();
    double cpuStart = ThreadCpuMs();
    SolvedLine line = solve(Rules::Of(game, state), difficulty, budget);
    double cpuMs = ThreadCpuMs() - cpuStart;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    Rules rules(difficulty);
    typename Rules::Position root = Rules::Of(game, state);
    std::int32_t greedy = BeamSearch<Rules>(rules, budget, 1).Greedy(root).score;
    std::int32_t random = BestRandomPlayout(rules, root, seed);
    std::optional<DromRules::Position> drom;
    if constexpr (std::is_same_v<Rules, DromRules>) {
        drom = root;
    }
    return {line.par, greedy, random, drom, ms, cpuMs};
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace
} // namespace zp

int main(int argc, char** argv)
{
    using namespace zp;
    if (argc < 3) {
        std::fprintf(stderr, "usage: zp_par_bench kavul|drom|quarn|lopra LEVEL [BOARDS [BUDGET]]\n");
        return 2;
    }
    std::string game = argv[1];
    int level = std::atoi(argv[2]);
    int boards = argc > 3 ? std::atoi(argv[3]) : 200;
    // Without BUDGET, each game's own par budget.
    std::int64_t given = argc > 4 ? std::atoll(argv[4]) : 0;
    Difficulty d;
    std::vector<Row> rows;
    for (int b = 0; b < boards; ++b) {
        std::uint32_t seed = std::uint32_t(1000 + b);
        if (game == "kavul") {
            d.tmode = level;
            rows.push_back(Measure<Kavul, KavulRules>(ModeKavul, d, seed, given, SolveKavul));
        } else if (game == "drom") {
            d.gmode = level / 10;
            d.gcmode = level % 10;
            rows.push_back(Measure<Drom, DromRules>(ModeDrom, d, seed, given, SolveDrom));
        } else if (game == "quarn") {
            d.imode = level;
            rows.push_back(Measure<Quarn, QuarnRules>(ModeQuarn, d, seed, given, SolveQuarn));
        } else if (game == "lopra") {
            d.smode = level;
            rows.push_back(Measure<Lopra, LopraRules>(ModeLopra, d, seed, given, SolveLopra));
        } else {
            std::fprintf(stderr, "unknown game %s\n", game.c_str());
            return 2;
        }
    }
    // The memory the pars took, before the exhaustive searches below take far more.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::vector<double> par, greedy, random, ms, cpu, optimum;
    int belowGreedy = 0;
    int parIsOptimum = 0;
    for (const Row& r : rows) {
        par.push_back(r.par);
        greedy.push_back(r.greedy);
        random.push_back(r.random);
        ms.push_back(r.ms);
        cpu.push_back(r.cpuMs);
        belowGreedy += r.par < r.greedy ? 1 : 0;
        // With more than two colours, or on the widest field, the fields are far too many.
        if (r.drom && d.gcmode == 2 && d.gmode < 4) {
            if (std::optional<std::int32_t> best = DromOptimum(d, kOptimumFieldLimit).Of(*r.drom)) {
                optimum.push_back(*best);
                parIsOptimum += r.par == *best ? 1 : 0;
            }
        }
    }
    // The optimum only where it is known on every board.
    std::string optimumJson = "null";
    if (optimum.size() == rows.size()) {
        char text[96];
        std::snprintf(text, sizeof text, "{\"median\": %.1f, \"parIsOptimum\": %d}", Median(optimum), parIsOptimum);
        optimumJson = text;
    }
    std::printf("{\"game\": \"%s\", \"level\": %d, \"boards\": %d, \"parMedian\": %.1f, "
                "\"greedyMedian\": %.1f, \"randomMedian\": %.1f, \"parOverGreedy\": %.3f, \"belowGreedy\": %d, "
                "\"msMedian\": %.1f, \"msMax\": %.1f, \"cpuMsMedian\": %.1f, \"cpuMsMax\": %.1f, \"maxRssKiB\": %ld, "
                "\"optimum\": %s}\n",
                game.c_str(), level, boards, Median(par), Median(greedy),
                Median(random), Median(greedy) > 0 ? Median(par) / Median(greedy) : 0.0, belowGreedy, Median(ms),
                *std::max_element(ms.begin(), ms.end()), Median(cpu), *std::max_element(cpu.begin(), cpu.end()),
                usage.ru_maxrss, optimumJson.c_str());
    return 0;
}
