// KAVUL's moves, evaluation and hints for the beam search.
#include "games/kavul/KavulSolver.h"

#include "core/BeamSearch.h"

namespace zp {
namespace {

constexpr int kMaxWidth = 4000;
constexpr int kDx[4] = {-1, 0, 1, 0};
constexpr int kDy[4] = {0, -1, 0, 1};
// The arrow keys, left, up, right, down.
constexpr std::uint16_t kKeys[4] = {37, 38, 39, 40};
// A KAVUL that can still go several ways has more of the board ahead of it.
constexpr double kPerWayOut = 6;

} // namespace

KavulRules::Position KavulRules::Of(const Kavul& game, const ShellState& state)
{
    std::uint8_t s = state.GameState[ModeKavul];
    Position p{game.Cells(), std::int8_t(game.Column()), std::int8_t(game.Row()), state.Score[ModeKavul],
               s == Solved || s == NoMoves};
    if (game.Moving()) {
        // Finish the move on a copy: the copy ticks in a quiet shell of its own.
        ShellState quiet;
        MakeQuiet(quiet, ModeKavul, state.difficulty);
        quiet.Score[ModeKavul] = state.Score[ModeKavul];
        SimulationShell shell(quiet);
        Kavul copy(game, quiet, shell);
        while (copy.Moving()) {
            copy.KavulTick();
        }
        std::uint8_t cs = quiet.GameState[ModeKavul];
        p = {copy.Cells(), std::int8_t(copy.Column()), std::int8_t(copy.Row()), quiet.Score[ModeKavul],
             cs == Solved || cs == NoMoves};
    }
    return p;
}

void KavulRules::Load(const Position& p)
{
    game_.LoadPosition(p.cells, p.column, p.row);
    state_.Score[ModeKavul] = p.score;
    state_.GameState[ModeKavul] = Playing;
}

void KavulRules::Moves(const Position& p, std::vector<Move>& out)
{
    const KavulLayout& layout = game_.Layout();
    if (p.over || p.depth >= layout.columns * layout.rows) {
        return;
    }
    Load(p);
    for (int d = 0; d < 4; ++d) {
        if (game_.CanMove(kDx[d], kDy[d])) {
            out.push_back({std::int8_t(d)});
        }
    }
}

bool KavulRules::Play(const Position& p, const Move& m, Position& out)
{
    Load(p);
    game_.KavulKeyDown(kKeys[m.direction]);
    if (!game_.Moving()) {
        return false;
    }
    while (game_.Moving()) {
        game_.KavulTick();
    }
    std::uint8_t s = state_.GameState[ModeKavul];
    out = {game_.Cells(), std::int8_t(game_.Column()), std::int8_t(game_.Row()), state_.Score[ModeKavul],
           s == Solved || s == NoMoves, std::int16_t(p.depth + 1)};
    return true;
}

double KavulRules::Evaluate(const Position& p)
{
    Load(p);
    return p.score + kPerWayOut * game_.CountMoves();
}

std::uint64_t KavulRules::Key(const Position& p)
{
    return Fingerprint(p.row, Fingerprint(p.column, Fingerprint(p.cells)));
}

HintMove KavulRules::Hint(const Position& p, const Move& m) const
{
    HintMove hint;
    hint.key = kKeys[m.direction];
    const KavulLayout& layout = game_.Layout();
    int c = p.column + kDx[m.direction];
    int r = p.row + kDy[m.direction];
    int length = p.cells.At(c, r);
    for (int k = 0; k < length; ++k, c += kDx[m.direction], r += kDy[m.direction]) {
        int x = layout.left + kKavulCellSize * c;
        int y = layout.top + kKavulCellSize * r;
        hint.marks.push_back({x, y, x + kKavulCellSize, y + kKavulCellSize});
    }
    return hint;
}

SolvedLine SolveKavul(const KavulRules::Position& p, const Difficulty& difficulty, SearchBudget budget)
{
    KavulRules rules(difficulty);
    return SolveLine(rules, p, budget, kMaxWidth);
}

} // namespace zp
