// DROM's moves, evaluation and hints for the beam search.
#include "games/drom/DromSolver.h"

#include <array>

#include "core/BeamSearch.h"
#include "games/drom/DromSheet.h"

namespace zp {
namespace {

// The quick answer's widest beam: wide enough for the biggest field with the quick budget.
constexpr int kMaxWidth = 4000;
// How much of the points its colour could still make one position is credited with. Bricks of one
// colour kept together are worth more than in proportion, so the search learns to clear the other
// colours around them first.
constexpr double kColourPotential = 0.6;
// What a colour split into one more group than it needs is charged, in units of a brick's points.
// On the wide fields with many colours the potential alone cannot tell a colour that still lies
// together from one scattered over the field, and the beams fill with positions that break every
// colour up.
constexpr double kSplitCost = 1.0;

double GroupPoints(int n, int colours) { return (n / 17.0 + 1) * n * 2 * colours; }

// The bricks of each colour on the field (index 0: empty cells).
std::array<int, 6> BricksPerColour(const DromField& cells)
{
    std::array<int, 6> count{};
    for (std::uint8_t v : cells.cells) {
        ++count[v];
    }
    return count;
}

} // namespace

DromRules::Position DromRules::Of(const Drom& game, const ShellState& state)
{
    std::uint8_t s = state.GameState[ModeDrom];
    return {game.Cells(), state.Score[ModeDrom], s == Solved || s == NoMoves};
}

int DromRules::GroupOf(const DromField& cells, int c0, int r0, std::vector<std::pair<int, int>>* group) const
{
    const int columns = game_.Columns();
    std::uint8_t colour = cells(c0, r0);
    std::array<bool, kDromMaxColumns * kDromRows> seen{};
    std::array<std::pair<int, int>, kDromMaxColumns * kDromRows> stack;
    int top = 0;
    int count = 0;
    stack[std::size_t(top++)] = {c0, r0};
    seen[std::size_t(kDromRows * (c0 - 1) + r0 - 1)] = true;
    while (top > 0) {
        auto [c, r] = stack[std::size_t(--top)];
        ++count;
        if (group != nullptr) {
            group->push_back({c, r});
        }
        const int next[4][2] = {{c + 1, r}, {c - 1, r}, {c, r + 1}, {c, r - 1}};
        for (const auto& n : next) {
            if (n[0] < 1 || n[0] > columns || n[1] < 1 || n[1] > kDromRows) {
                continue;
            }
            std::size_t i = std::size_t(kDromRows * (n[0] - 1) + n[1] - 1);
            if (!seen[i] && cells(n[0], n[1]) == colour) {
                seen[i] = true;
                stack[std::size_t(top++)] = {n[0], n[1]};
            }
        }
    }
    return count;
}

void DromRules::Moves(const Position& p, std::vector<Move>& out) const
{
    const int columns = game_.Columns();
    std::array<bool, kDromMaxColumns * kDromRows> covered{};
    std::vector<std::pair<int, int>> group;
    for (int c = 1; c <= columns; ++c) {
        for (int r = 1; r <= kDromRows; ++r) {
            std::size_t i = std::size_t(kDromRows * (c - 1) + r - 1);
            if (p.cells(c, r) == 0 || covered[i]) {
                continue;
            }
            group.clear();
            if (GroupOf(p.cells, c, r, &group) > 1) {
                out.push_back({std::int8_t(c), std::int8_t(r)});
            }
            for (auto [gc, gr] : group) {
                covered[std::size_t(kDromRows * (gc - 1) + gr - 1)] = true;
            }
        }
    }
    // A field without a group still ends at the next press inside it, with its penalty.
    if (out.empty() && !p.over) {
        out.push_back({1, std::int8_t(kDromRows)});
    }
}

bool DromRules::Play(const Position& p, const Move& m, Position& out)
{
    game_.SetCells(p.cells);
    state_.Score[ModeDrom] = p.score;
    state_.GameState[ModeDrom] = Playing;
    state_.TimeFactor = 1.0f;
    game_.MouseDown(game_.Left() + dromsheet::kCell * (m.c - 1) + dromsheet::kCell / 2,
                    dromsheet::kFieldTop + dromsheet::kCell * (m.r - 1) + dromsheet::kCell / 2);
    std::uint8_t s = state_.GameState[ModeDrom];
    out = {game_.Cells(), state_.Score[ModeDrom], s == Solved || s == NoMoves};
    return out.over || !(out.cells == p.cells);
}

std::array<int, 6> DromRules::GroupsPerColour(const DromField& cells) const
{
    const int last = kDromRows * game_.Columns();
    std::array<int, 6> groups{};
    std::array<bool, kDromMaxColumns * kDromRows> covered{};
    std::array<int, kDromMaxColumns * kDromRows> stack;
    for (int start = 0; start < last; ++start) {
        const std::uint8_t colour = cells.cells[std::size_t(start)];
        if (colour == 0 || covered[std::size_t(start)]) {
            continue;
        }
        ++groups[colour];
        int top = 0;
        stack[std::size_t(top++)] = start;
        covered[std::size_t(start)] = true;
        while (top > 0) {
            const int i = stack[std::size_t(--top)];
            const int r = i % kDromRows;
            const int next[4] = {i + kDromRows < last ? i + kDromRows : -1, i - kDromRows, r + 1 < kDromRows ? i + 1 : -1,
                                 r > 0 ? i - 1 : -1};
            for (int n : next) {
                if (n >= 0 && !covered[std::size_t(n)] && cells.cells[std::size_t(n)] == colour) {
                    covered[std::size_t(n)] = true;
                    stack[std::size_t(top++)] = n;
                }
            }
        }
    }
    return groups;
}

double DromRules::Evaluate(const Position& p) const
{
    const int colours = state_.difficulty.gcmode;
    const std::array<int, 6> count = BricksPerColour(p.cells);
    const std::array<int, 6> groups = GroupsPerColour(p.cells);
    double potential = 0;
    double stuck = 0;
    for (int v = 1; v <= colours; ++v) {
        int n = count[std::size_t(v)];
        // A brick alone in its colour can never go: it is the end's penalty already.
        if (n == 1) {
            stuck += Drom::kPenaltyPerBrick;
        } else {
            potential += GroupPoints(n, colours);
            stuck += kSplitCost * (groups[std::size_t(v)] - 1) * 2 * colours;
        }
    }
    return p.score + kColourPotential * potential - stuck;
}

std::int32_t DromRules::Bound(const Position& p) const
{
    const int colours = state_.difficulty.gcmode;
    const std::array<int, 6> count = BricksPerColour(p.cells);
    std::int32_t bound = 0;
    int single = 0;
    for (int v = 1; v <= colours; ++v) {
        const std::int32_t n = count[std::size_t(v)];
        if (n == 1) {
            ++single;
        } else {
            // (n / 17 + 1) * 2n rounded: split into groups, the rounding gains at most half a
            // point a group, and each split loses more than that.
            bound += (4 * n * n + 68 * n + 17) / 34 * colours;
        }
    }
    if (single > 0) {
        return bound - Drom::kPenaltyPerBrick * single;
    }
    // The cleared field's bonus, the square root of colours x 555 rounded: rounded up here, which
    // is never less.
    std::int32_t bonus = 0;
    while (bonus * bonus < colours * 555) {
        ++bonus;
    }
    return bound + bonus;
}

HintMove DromRules::Hint(const Position& p, const Move& m) const
{
    HintMove hint;
    const int left = game_.Left();
    hint.press = PlayAreaPoint{left + dromsheet::kCell * (m.c - 1) + dromsheet::kCell / 2,
                               dromsheet::kFieldTop + dromsheet::kCell * (m.r - 1) + dromsheet::kCell / 2};
    std::vector<std::pair<int, int>> group;
    GroupOf(p.cells, m.c, m.r, &group);
    for (auto [c, r] : group) {
        int x = left + dromsheet::kCell * (c - 1);
        int y = dromsheet::kFieldTop + dromsheet::kCell * (r - 1);
        hint.marks.push_back({x, y, x + dromsheet::kCell, y + dromsheet::kCell});
    }
    return hint;
}

SolvedLine SolveDrom(const DromRules::Position& p, const Difficulty& difficulty, SearchBudget budget)
{
    DromRules rules(difficulty);
    return SolveLine(rules, p, budget, kMaxWidth);
}

} // namespace zp
