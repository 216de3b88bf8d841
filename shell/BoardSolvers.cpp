#include "shell/BoardSolvers.h"

#include "games/drom/DromSolver.h"
#include "games/kavul/KavulSolver.h"
#include "games/lopra/LopraSolver.h"
#include "games/quarn/QuarnSolver.h"

namespace zp {
namespace {

template <typename Rules, typename Solve>
SolveJob Job(typename Rules::Position position, Difficulty difficulty, Solve solve)
{
    return [position, difficulty, solve](const std::atomic<bool>* stop) {
        SearchBudget budget{Rules::kParExpansions, stop};
        return solve(position, difficulty, budget);
    };
}

} // namespace

SolveJob SolveCurrentBoard(const GameSet& games, const ShellState& state, std::uint8_t mode)
{
    switch (mode) {
    case ModeKavul:
        return Job<KavulRules>(KavulRules::Of(games.kavul, state), state.difficulty, SolveKavul);
    case ModeDrom:
        return Job<DromRules>(DromRules::Of(games.drom, state), state.difficulty, SolveDrom);
    case ModeQuarn:
        return Job<QuarnRules>(QuarnRules::Of(games.quarn, state), state.difficulty, SolveQuarn);
    default:
        return Job<LopraRules>(LopraRules::Of(games.lopra, state), state.difficulty, SolveLopra);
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
