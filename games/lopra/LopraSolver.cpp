// LOPRA's moves, evaluation and hints for the beam search.
#include "games/lopra/LopraSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "core/BeamSearch.h"
#include "games/lopra/LopraColours.h"

namespace zp {
namespace {

constexpr int kMaxWidth = 4000;
// Even the smallest board, dealt full, has too many positions for the exact search over the whole
// board to get through within the budget: where it cannot, its share goes to the beams instead.
constexpr int kExactSearchPlates = 12;
constexpr LopraDirection kDirections[4] = {kPushLeft, kPushRight, kPushUp, kPushDown};
// Where in a cell a press pushes each way: away from the point pressed, well off the diagonals.
constexpr int kPressOffset = 12;
constexpr int kSide = LopraBoard::kMaxSize;

// Cells of the top row and of the bottom row, as bits.
constexpr LopraGroups::Cells kTopRow = 0x0101010101010101ull;
constexpr LopraGroups::Cells kBottomRow = kTopRow << (kSide - 1);

// What a group too large to be valued exactly is likely still worth, fitted to the exact values of
// groups of 9 to 14 plates: so much a plate and a pair of equal neighbours, less what a group
// leaves over at its end, and about one plate more where its colours cannot all vanish. The fit
// gave 22 a plate; a little less, which favours the pairs over the colour changes early on, finds
// better lines on the large boards.
constexpr double kLivePlate = 20;
constexpr double kEqualPair = 6;
constexpr double kGroupEnd = -35;
constexpr double kPlateLeftOver = -29;

LopraGroups::Cells Bit(int cell) { return LopraGroups::Cells(1) << cell; }

// The neighbour of a cell in a direction, if it is on the 8 x 8 board.
std::optional<int> Beside(int cell, int direction)
{
    const LopraDirection d = kDirections[direction];
    const int c = cell / kSide + d.dx;
    const int r = cell % kSide + d.dy;
    if (c < 0 || r < 0 || c >= kSide || r >= kSide) {
        return std::nullopt;
    }
    return kSide * c + r;
}

// Points of a push by its class, at quickness factor 1.
const std::array<std::int32_t, 4>& ClassPoints()
{
    static const std::array<std::int32_t, 4> points{0, Lopra::MovePoints(1, 1.0f), Lopra::MovePoints(2, 1.0f),
                                                    Lopra::MovePoints(3, 1.0f)};
    return points;
}

// Calls push(from, direction, to, class) for every push within `group` that the colours accept,
// in the order of the cells and then of kDirections; a pair of equal plates once.
template <typename Push>
void ForEachPush(const LopraGroups::Colours& colours, LopraGroups::Cells group, Push push)
{
    for (LopraGroups::Cells rest = group; rest != 0; rest &= rest - 1) {
        const int from = std::countr_zero(rest);
        for (int d = 0; d < 4; ++d) {
            std::optional<int> to = Beside(from, d);
            if (!to || (group & Bit(*to)) == 0) {
                continue;
            }
            const int cls = Lopra::LopraClass(colours[std::size_t(from)], colours[std::size_t(*to)]);
            // Equal plates vanish together whichever is pushed: offer the push right or down only.
            if (cls > 0 && !(cls == 1 && *to < from)) {
                push(from, d, *to, cls);
            }
        }
    }
}

// A push played on the colours, taken back when it goes out of scope.
struct PushOn {
    PushOn(LopraGroups::Colours& colours, int from, int to) : colours_(colours), from_(from), to_(to)
    {
        s_ = colours[std::size_t(from)];
        t_ = colours[std::size_t(to)];
        colours[std::size_t(to)] = std::uint8_t(Lopra::LopraResult(s_, t_));
        colours[std::size_t(from)] = 0;
    }
    ~PushOn()
    {
        colours_[std::size_t(from_)] = s_;
        colours_[std::size_t(to_)] = t_;
    }
    PushOn(const PushOn&) = delete;
    PushOn& operator=(const PushOn&) = delete;

    // The plates of `group` left after the push.
    LopraGroups::Cells Left(LopraGroups::Cells group) const
    {
        return group & ~Bit(from_) & (colours_[std::size_t(to_)] == 0 ? ~Bit(to_) : ~LopraGroups::Cells(0));
    }

    LopraGroups::Colours& colours_;
    int from_, to_;
    std::uint8_t s_ = 0, t_ = 0;
};

LopraGroups::Cells Occupied(const LopraGroups::Colours& colours)
{
    LopraGroups::Cells cells = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        cells |= colours[i] != 0 ? Bit(int(i)) : 0;
    }
    return cells;
}

// Pairs of equal neighbours within a group.
int EqualPairs(const LopraGroups::Colours& colours, LopraGroups::Cells group)
{
    int pairs = 0;
    for (int k = 1; k <= Lopra::kColours; ++k) {
        LopraGroups::Cells same = 0;
        for (LopraGroups::Cells rest = group; rest != 0; rest &= rest - 1) {
            const int cell = std::countr_zero(rest);
            same |= colours[std::size_t(cell)] == k ? Bit(cell) : 0;
        }
        pairs += std::popcount(same & (same >> kSide)) + std::popcount(same & (same >> 1) & ~kBottomRow);
    }
    return pairs;
}

// Whether a group must leave a plate: two colours combine into the exclusive or of their
// components or its complement, so the exclusive or over a group's plates, up to the complement,
// never changes, and a group that vanishes would end with none.
bool Unclearable(const LopraGroups::Colours& colours, LopraGroups::Cells group)
{
    constexpr int all = lopra::kA | lopra::kB | lopra::kC;
    int sum = 0;
    for (LopraGroups::Cells rest = group; rest != 0; rest &= rest - 1) {
        sum ^= lopra::kComponents[colours[std::size_t(std::countr_zero(rest))]];
    }
    return sum != 0 && sum != all;
}

} // namespace

LopraGroups::Cells LopraGroups::Neighbours(Cells cells)
{
    return (cells << kSide) | (cells >> kSide) | ((cells << 1) & ~kTopRow) | ((cells >> 1) & ~kBottomRow);
}

LopraGroups::Cells LopraGroups::GroupOf(Cells seed, Cells occupied)
{
    Cells group = seed & occupied;
    for (Cells before = 0; group != before;) {
        before = group;
        group = (group | Neighbours(group)) & occupied;
    }
    return group;
}

std::size_t LopraGroups::ShapeHash::operator()(const Shape& s) const
{
    return std::size_t(s.cells * 0x9E3779B97F4A7C15ull ^ ((s.colours * 0xC2B2AE3D27D4EB4Full) >> 7));
}

std::int32_t LopraGroups::Best(Colours& colours, Cells group)
{
    const int plates = std::popcount(group);
    if (plates == 1) {
        return -Lopra::kPenaltyPerPlate;
    }
    // The same plates anywhere on the board play the same: the group is known by its shape moved
    // into the top left corner.
    Cells columns = 0;
    for (Cells g = group; g != 0; g >>= kSide) {
        columns |= g & 0xFF;
    }
    Shape shape{group >> (std::countr_zero(group) / kSide * kSide + std::countr_zero(columns)), 0};
    int shift = 0;
    for (Cells rest = group; rest != 0; rest &= rest - 1, shift += 3) {
        shape.colours |= std::uint64_t(colours[std::size_t(std::countr_zero(rest))]) << shift;
    }
    if (auto it = known_.find(shape); it != known_.end()) {
        return it->second;
    }
    std::optional<std::int32_t> best;
    ForEachPush(colours, group, [&](int from, int, int to, int cls) {
        PushOn push(colours, from, to);
        const std::int32_t value = ClassPoints()[std::size_t(cls)] + BestOfGroups(colours, push.Left(group));
        best = std::max(best.value_or(value), value);
    });
    if (known_.size() >= kRemembered) {
        known_.clear();
    }
    const std::int32_t value = best.value_or(-Lopra::kPenaltyPerPlate * plates);
    known_.emplace(shape, value);
    return value;
}

std::int32_t LopraGroups::BestOfGroups(Colours& colours, Cells plates)
{
    std::int32_t value = 0;
    while (plates != 0) {
        const Cells group = GroupOf(plates & -plates, plates);
        value += Best(colours, group);
        plates &= ~group;
    }
    return value;
}

LopraPlates::LopraPlates(const LopraBoard& board)
{
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = std::uint8_t(board.cells[i]);
    }
}

LopraBoard LopraPlates::Board() const
{
    LopraBoard board;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        board.cells[i] = colours[i];
    }
    return board;
}

LopraRules::Position LopraRules::Of(const Lopra& game, const ShellState& state)
{
    std::uint8_t s = state.GameState[ModeLopra];
    return {game.Cells(), state.Score[ModeLopra], s == Solved || s == NoMoves};
}

void LopraRules::Moves(const Position& p, std::vector<Move>& out)
{
    LopraGroups::Colours colours = p.cells.colours;
    const LopraGroups::Cells occupied = Occupied(colours);
    auto offer = [&](int from, int d) {
        out.push_back({std::int8_t(from / kSide), std::int8_t(from % kSide), std::int8_t(d)});
    };
    for (LopraGroups::Cells rest = occupied & LopraGroups::Neighbours(occupied); rest != 0 && out.empty();) {
        const LopraGroups::Cells group = LopraGroups::GroupOf(rest & -rest, occupied);
        rest &= ~group;
        if (std::popcount(group) <= LopraGroups::kExactPlates) {
            // The first of the pushes that keep the group's best still in reach.
            std::optional<std::int32_t> best;
            int bestFrom = 0, bestDirection = 0;
            ForEachPush(colours, group, [&](int from, int d, int to, int cls) {
                PushOn push(colours, from, to);
                const std::int32_t value = ClassPoints()[std::size_t(cls)] + groups_.BestOfGroups(colours, push.Left(group));
                if (!best || value > *best) {
                    best = value;
                    bestFrom = from;
                    bestDirection = d;
                }
            });
            if (best) {
                offer(bestFrom, bestDirection);
            }
        } else {
            ForEachPush(colours, group, [&](int from, int d, int, int) {
                offer(from, d);
            });
        }
    }
    // A board without a move still ends at the next press on a plate, with its penalty.
    if (out.empty() && !p.over && occupied != 0) {
        offer(std::countr_zero(occupied), 0);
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
    game_.SetCells(p.cells.Board());
    state_.Score[ModeLopra] = p.score;
    state_.GameState[ModeLopra] = Playing;
    state_.TimeFactor = 1.0f;
    PlayAreaPoint press = PressPoint(m);
    game_.MouseDown(press.x, press.y);
    std::uint8_t s = state_.GameState[ModeLopra];
    out = {game_.Cells(), state_.Score[ModeLopra], s == Solved || s == NoMoves};
    return out.over || !(out.cells == p.cells);
}

double LopraRules::Evaluate(const Position& p)
{
    LopraGroups::Colours colours = p.cells.colours;
    LopraGroups::Cells plates = Occupied(colours);
    double value = p.score;
    while (plates != 0) {
        const LopraGroups::Cells group = LopraGroups::GroupOf(plates & -plates, plates);
        plates &= ~group;
        const int count = std::popcount(group);
        if (count <= LopraGroups::kExactPlates) {
            value += groups_.Best(colours, group);
        } else {
            value += kLivePlate * count + kEqualPair * EqualPairs(colours, group) + kGroupEnd +
                     (Unclearable(colours, group) ? kPlateLeftOver : 0);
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

namespace {

// The same rules without the exact search.
struct LopraBeamRules : LopraRules {
    using LopraRules::LopraRules;
    static constexpr bool kAdditiveScore = false;
};

} // namespace

SolvedLine SolveLopra(const LopraRules::Position& p, const Difficulty& difficulty, SearchBudget budget)
{
    if (std::popcount(Occupied(p.cells.colours)) > kExactSearchPlates) {
        LopraBeamRules rules(difficulty);
        return SolveLine(rules, p, budget, kMaxWidth);
    }
    LopraRules rules(difficulty);
    return SolveLine(rules, p, budget, kMaxWidth);
}

} // namespace zp
