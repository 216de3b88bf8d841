// LOPRA's moves, evaluation and hints for the beam search.
#include "games/lopra/LopraSolver.h"

#include "core/BeamSearch.h"

namespace zp {
namespace {

constexpr int kMaxWidth = 4000;
constexpr LopraDirection kDirections[4] = {kPushLeft, kPushRight, kPushUp, kPushDown};
// Where in a cell a press pushes each way: away from the point pressed, well off the diagonals.
constexpr int kPressOffset = 12;

// What a plate is likely still worth: one that can meet another may yet score, one with no plate
// beside it is stuck for good (plates never move into an empty cell) and costs its penalty; two
// equal neighbours are the best pair there is.
constexpr double kLivePlate = 30;
constexpr double kEqualPair = 8;

} // namespace

LopraRules::Position LopraRules::Of(const Lopra& game, const ShellState& state)
{
    std::uint8_t s = state.GameState[ModeLopra];
    return {game.Cells(), state.Score[ModeLopra], s == Solved || s == NoMoves};
}

void LopraRules::Moves(const Position& p, std::vector<Move>& out) const
{
    const int n = game_.BoardSize();
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            int s = p.cells(c, r);
            if (s == 0) {
                continue;
            }
            for (int d = 0; d < 4; ++d) {
                int tc = c + kDirections[d].dx;
                int tr = r + kDirections[d].dy;
                if (tc < 0 || tr < 0 || tc >= n || tr >= n) {
                    continue;
                }
                int cls = Lopra::LopraClass(s, p.cells(tc, tr));
                // Equal plates vanish together whichever is pushed: offer the push right or down only.
                if (cls > 0 && !(cls == 1 && (d == 0 || d == 2))) {
                    out.push_back({std::int8_t(c), std::int8_t(r), std::int8_t(d)});
                }
            }
        }
    }
    // A board without a move still ends at the next press on a plate, with its penalty.
    if (out.empty() && !p.over) {
        for (int c = 0; c < n && out.empty(); ++c) {
            for (int r = 0; r < n && out.empty(); ++r) {
                if (p.cells(c, r) != 0) {
                    out.push_back({std::int8_t(c), std::int8_t(r), 0});
                }
            }
        }
    }
}

PlayAreaPoint LopraRules::PressPoint(const Move& m) const
{
    const int half = Lopra::kCellSize / 2;
    LopraDirection d = kDirections[m.direction];
    return {game_.Left() + Lopra::kCellSize * m.c + half - kPressOffset * d.dx,
            game_.Top() + Lopra::kCellSize * m.r + half - kPressOffset * d.dy};
}

bool LopraRules::Play(const Position& p, const Move& m, Position& out)
{
    game_.SetCells(p.cells);
    state_.Score[ModeLopra] = p.score;
    state_.GameState[ModeLopra] = Playing;
    state_.TimeFactor = 1.0f;
    PlayAreaPoint press = PressPoint(m);
    game_.MouseDown(press.x, press.y);
    std::uint8_t s = state_.GameState[ModeLopra];
    out = {game_.Cells(), state_.Score[ModeLopra], s == Solved || s == NoMoves};
    return out.over || !(out.cells == p.cells);
}

double LopraRules::Evaluate(const Position& p) const
{
    const int n = game_.BoardSize();
    double value = p.score;
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            int s = p.cells(c, r);
            if (s == 0) {
                continue;
            }
            bool neighbour = false;
            for (LopraDirection d : kDirections) {
                int tc = c + d.dx;
                int tr = r + d.dy;
                if (tc < 0 || tr < 0 || tc >= n || tr >= n || p.cells(tc, tr) == 0) {
                    continue;
                }
                neighbour = true;
                if ((d == kPushRight || d == kPushDown) && p.cells(tc, tr) == s) {
                    value += kEqualPair;
                }
            }
            value += neighbour ? kLivePlate : -Lopra::kPenaltyPerPlate;
        }
    }
    return value;
}

HintMove LopraRules::Hint(const Position&, const Move& m) const
{
    HintMove hint;
    hint.press = PressPoint(m);
    LopraDirection d = kDirections[m.direction];
    for (int k = 0; k < 2; ++k) {
        int x = game_.Left() + Lopra::kCellSize * (m.c + k * d.dx);
        int y = game_.Top() + Lopra::kCellSize * (m.r + k * d.dy);
        hint.marks.push_back({x, y, x + Lopra::kCellSize, y + Lopra::kCellSize});
    }
    return hint;
}

SolvedLine SolveLopra(const LopraRules::Position& p, const Difficulty& difficulty, SearchBudget budget)
{
    LopraRules rules(difficulty);
    return SolveLine(rules, p, budget, kMaxWidth);
}

} // namespace zp
