// QUARN's moves, evaluation and hints for the beam search.
#include "games/quarn/QuarnSolver.h"

#include <optional>

#include "core/BeamSearch.h"

namespace zp {
namespace {

using namespace quarn;

constexpr int kMaxWidth = 4000;
// A disintegration at quickness factor 1, the most any object can bring.
constexpr std::int32_t kBonus = 20;
// A placement inside the board, with eight cells around it.
constexpr std::int32_t kDearestPlacement = 8;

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

bool QuarnRules::Beside(const QuarnBoard& board, int c, int r, int value, bool placedToo) const
{
    const int n = game_.Side();
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            int nc = c + dc;
            int nr = r + dr;
            if ((dc != 0 || dr != 0) && nc >= 0 && nr >= 0 && nc < n && nr < n) {
                int v = board.At(nc, nr);
                if (v == value || (placedToo && v == -value)) {
                    return true;
                }
            }
        }
    }
    return false;
}

int QuarnRules::PlacementCost(int c, int r) const
{
    const int n = game_.Side();
    const int across = (c > 0 && c < n - 1) ? 3 : 2;
    const int down = (r > 0 && r < n - 1) ? 3 : 2;
    return across * down - 1;
}

void QuarnRules::Moves(const Position& p, std::vector<Move>& out) const
{
    const int n = game_.Side();
    if (p.over || p.depth >= 3 * n * n) {
        return;
    }
    std::optional<Move> disintegration;
    int stuck = 0;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            int v = p.board.At(c, r);
            if (v <= 0) {
                continue;
            }
            if (Blocked(p.board, c, r, CounterpartOf(v))) {
                ++stuck;
            } else if (!disintegration) {
                disintegration = Move{std::int8_t(CounterpartOf(v)), std::int8_t(c), std::int8_t(r)};
            }
        }
    }
    if (disintegration) {
        out.push_back(*disintegration);
    }
    if (stuck == 0 || (disintegration && p.score >= kDearestPlacement * stuck)) {
        return;
    }
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            int v = p.board.At(c, r);
            if (v <= 0 || !Blocked(p.board, c, r, CounterpartOf(v))) {
                continue;
            }
            for (int t = 1; t <= kTypeCount; ++t) {
                if (t != v && !Quarn::Counterparts(t, v) && !Blocked(p.board, c, r, t)) {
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
    out = {game_.Board(), state_.Score[ModeQuarn], s == Solved || s == NoMoves, std::int16_t(p.depth + 1)};
    return out.over || !(out.board == p.board);
}

double QuarnRules::Evaluate(const Position& p) const
{
    // Every object left, placed or not, can still be disintegrated for the full bonus, less what
    // the placements still needed cost (in half points):
    // - two counterparts side by side block each other: placing one frees both, half a placement
    //   each;
    // - an object blocked by a placed one must be placed itself, and if no type is left for it the
    //   phase can never end: it and every placed object are lost;
    // - placed counterparts side by side will block each other once the placed ones come back.
    // The costs count whatever the score: a placement made while the score stands at 0 costs
    // nothing, and so raises the value by what it saves.
    const int n = game_.Side();
    std::int32_t objects = 0;
    std::int32_t placed = 0;
    std::int32_t halfCosts = 0;
    bool deadlocked = false;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            const int v = p.board.At(c, r);
            if (v == 0) {
                continue;
            }
            ++objects;
            if (v < 0) {
                ++placed;
                if (Beside(p.board, c, r, -CounterpartOf(-v), false)) {
                    halfCosts += PlacementCost(c, r);
                }
                continue;
            }
            if (!Blocked(p.board, c, r, CounterpartOf(v))) {
                continue;
            }
            if (!Beside(p.board, c, r, -CounterpartOf(v), false)) {
                halfCosts += PlacementCost(c, r);
            } else if (CanBePlaced(p.board, c, r)) {
                halfCosts += 2 * PlacementCost(c, r);
            } else {
                deadlocked = true;
                --objects;
            }
        }
    }
    if (deadlocked) {
        objects -= placed;
    }
    return p.score + kBonus * objects - halfCosts / 2.0;
}

bool QuarnRules::CanBePlaced(const QuarnBoard& board, int c, int r) const
{
    const int v = board.At(c, r);
    for (int t = 1; t <= kTypeCount; ++t) {
        if (t != v && !Quarn::Counterparts(t, v) && !Blocked(board, c, r, t)) {
            return true;
        }
    }
    return false;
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
