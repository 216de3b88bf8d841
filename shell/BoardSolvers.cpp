// Each game's budget is what its largest board can afford within a few hundred milliseconds.
#include "shell/BoardSolvers.h"

#include "games/drom/DromSolver.h"
#include "games/kavul/KavulSolver.h"
#include "games/lopra/LopraSolver.h"
#include "games/quarn/QuarnSolver.h"

namespace zp {
namespace {

constexpr std::int64_t kExpansions[kGameCount] = {60000, 60000, 40000, 60000};

template <typename Rules, typename Solve>
SolveJob Job(typename Rules::Position position, Difficulty difficulty, std::uint8_t mode, Solve solve)
{
    return [position, difficulty, mode, solve](const std::atomic<bool>* stop) {
        SearchBudget budget{kExpansions[mode], stop};
        return solve(position, difficulty, budget);
    };
}

} // namespace

SolveJob SolveCurrentBoard(const GameSet& games, const ShellState& state, std::uint8_t mode)
{
    switch (mode) {
    case ModeKavul:
        return Job<KavulRules>(KavulRules::Of(games.kavul, state), state.difficulty, mode, SolveKavul);
    case ModeDrom:
        return Job<DromRules>(DromRules::Of(games.drom, state), state.difficulty, mode, SolveDrom);
    case ModeQuarn:
        return Job<QuarnRules>(QuarnRules::Of(games.quarn, state), state.difficulty, mode, SolveQuarn);
    default:
        return Job<LopraRules>(LopraRules::Of(games.lopra, state), state.difficulty, mode, SolveLopra);
    }
}

std::uint64_t CurrentFingerprint(const GameSet& games, const ShellState& state, std::uint8_t mode)
{
    switch (mode) {
    case ModeKavul:
        return KavulRules::Key(KavulRules::Of(games.kavul, state));
    case ModeDrom:
        return DromRules::Key(DromRules::Of(games.drom, state));
    case ModeQuarn:
        return QuarnRules::Key(QuarnRules::Of(games.quarn, state));
    default:
        return LopraRules::Key(LopraRules::Of(games.lopra, state));
    }
}

} // namespace zp
