// QUARN's moves, evaluation and hints for the beam search.
#include "games/quarn/QuarnSolver.h"

#include <cstdlib>

#include "core/BeamSearch.h"

namespace zp {
namespace {

using namespace quarn;

constexpr int kMaxWidth = 4000;
// Every object left may still be disintegrated for 20; one that is stuck beside its counterpart
// first needs a placement.
constexpr double kObjectLeft = 20;
constexpr double kStuck = 6;

int CounterpartOf(int type) { return type % 2 == 1 ? type + 1 : type - 1; }

PlayAreaPoint PaletteItemPress(int type)
{
    Point p = PaletteMiddle(type);
    return {p.x, p.y};
}

} // namespace

QuarnRules::Position QuarnRules::Of(const Quarn& game, const ShellState& state)
{
    std::uint8_t s = state.GameState[ModeQuarn];
    return {game.Board(), state.Score[ModeQuarn], s == Solved || s == NoMoves};
}

bool QuarnRules::Free(const QuarnBoard& board, int c, int r, int t) const
{
    const int n = game_.Side();
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            int nc = c + dc;
            int nr = r + dr;
            if ((dc != 0 || dr != 0) && nc >= 0 && nr >= 0 && nc < n && nr < n && std::abs(board.At(nc, nr)) == t) {
                return false;
            }
        }
    }
    return true;
}

void QuarnRules::Moves(const Position& p, std::vector<Move>& out) const
{
    if (p.over) {
        return;
    }
    const int n = game_.Side();
    bool disintegration = false;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            int v = p.board.At(c, r);
            if (v <= 0) {
                continue;
            }
            if (Free(p.board, c, r, CounterpartOf(v))) {
                if (!disintegration) {
                    out.push_back({std::int8_t(CounterpartOf(v)), std::int8_t(c), std::int8_t(r)});
                    disintegration = true;
                }
                continue;
            }
            // A placement costs nothing while the score stands at 0, so it may pay to place early.
            for (int t = 1; t <= kTypeCount; ++t) {
                if (t != v && !Quarn::Counterparts(t, v) && Free(p.board, c, r, t)) {
                    out.push_back({std::int8_t(t), std::int8_t(c), std::int8_t(r)});
                }
            }
        }
    }
}

bool QuarnRules::Play(const Position& p, const Move& m, Position& out)
{
    game_.LoadBoard(p.board);
    state_.Score[ModeQuarn] = p.score;
    state_.GameState[ModeQuarn] = Playing;
    state_.TimeFactor = 1.0f;
    HintMove presses = Hint(p, m);
    game_.MouseDown(presses.press->x, presses.press->y);
    game_.MouseDown(presses.then->x, presses.then->y);
    std::uint8_t s = state_.GameState[ModeQuarn];
    out = {game_.Board(), state_.Score[ModeQuarn], s == Solved || s == NoMoves};
    return out.over || !(out.board == p.board);
}

double QuarnRules::Evaluate(const Position& p) const
{
    const int n = game_.Side();
    double value = p.score;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            int v = p.board.At(c, r);
            if (v != 0) {
                value += kObjectLeft;
            }
            if (v > 0 && !Free(p.board, c, r, CounterpartOf(v))) {
                value -= kStuck;
            }
        }
    }
    return value;
}

HintMove QuarnRules::Hint(const Position&, const Move& m) const
{
    HintMove hint;
    hint.press = PaletteItemPress(m.type);
    Point cell = CellPosition(game_.Side(), m.c, m.r);
    hint.then = PlayAreaPoint{cell.x + kObjectSize / 2, cell.y + kObjectSize / 2};
    Point item = PalettePosition(m.type);
    hint.marks.push_back({item.x, item.y, item.x + kPaletteItemSize, item.y + kPaletteItemSize});
    hint.marks.push_back({cell.x, cell.y, cell.x + kObjectSize, cell.y + kObjectSize});
    return hint;
}

SolvedLine SolveQuarn(const QuarnRules::Position& p, const Difficulty& difficulty, SearchBudget budget)
{
    QuarnRules rules(difficulty);
    return SolveLine(rules, p, budget, kMaxWidth);
}

} // namespace zp
