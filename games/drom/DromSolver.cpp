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

// Cells of the field by their index (DromField::Index), marked once their group was found.
using Cover = std::array<bool, kDromMaxColumns * kDromRows>;

// Marks in `covered` the bricks of the colour of cell `start` that touch it, directly or through
// others, and calls visit(index) for each, `start` first; returns how many there are.
template <typename Visit>
int FillGroup(const DromField& cells, int columns, int start, Cover& covered, Visit visit)
{
    const int last = kDromRows * columns;
    const std::uint8_t colour = cells.cells[std::size_t(start)];
    std::array<int, kDromMaxColumns * kDromRows> stack;
    int top = 0;
    int count = 0;
    stack[std::size_t(top++)] = start;
    covered[std::size_t(start)] = true;
    while (top > 0) {
        const int i = stack[std::size_t(--top)];
        ++count;
        visit(i);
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
    return count;
}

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
    Cover seen{};
    return FillGroup(cells, game_.Columns(), kDromRows * (c0 - 1) + r0 - 1, seen, [&](int i) {
        if (group != nullptr) {
            group->push_back({i / kDromRows + 1, i % kDromRows + 1});
        }
    });
}

void DromRules::Moves(const Position& p, std::vector<Move>& out) const
{
    const int columns = game_.Columns();
    Cover covered{};
    for (int i = 0; i < kDromRows * columns; ++i) {
        if (p.cells.cells[std::size_t(i)] != 0 && !covered[std::size_t(i)] &&
            FillGroup(p.cells, columns, i, covered, [](int) {}) > 1) {
            out.push_back({std::int8_t(i / kDromRows + 1), std::int8_t(i % kDromRows + 1)});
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
    const int columns = game_.Columns();
    std::array<int, 6> groups{};
    Cover covered{};
    for (int i = 0; i < kDromRows * columns; ++i) {
        const std::uint8_t colour = cells.cells[std::size_t(i)];
        if (colour != 0 && !covered[std::size_t(i)]) {
            ++groups[colour];
            FillGroup(cells, columns, i, covered, [](int) {});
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
