// The LOPRA solver: a beam search over pushes, every push made by the game's own press handler on
// a copy of the board, at quickness factor 1.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/SimulationShell.h"
#include "core/SolvedLine.h"
#include "games/lopra/Lopra.h"

namespace zp {

// Plates that touch along an edge form a group. A push joins two plates of one group and never
// brings a plate next to another, so groups only ever split, and each one is played out apart
// from the rest: a board is worth the sum of what its groups are worth. A small group's worth is
// found exactly, every line of its play tried, and remembered for the next board that holds it,
// wherever on the board it stands.
class LopraGroups {
public:
    // Cells as bits, bit 8 x c + r, as the board holds them.
    using Cells = std::uint64_t;
    // Plate colours by cell, 0 where empty.
    using Colours = std::array<std::uint8_t, LopraBoard::kMaxSize * LopraBoard::kMaxSize>;

    // Groups up to this many plates are valued exactly.
    static constexpr int kExactPlates = 8;

    // The group of occupied cells that holds `seed`.
    static Cells GroupOf(Cells seed, Cells occupied);
    // The cells left of, right of, above or below any of `cells`.
    static Cells Neighbours(Cells cells);

    // The most a group of at most kExactPlates plates adds to the score until it is stuck, its
    // penalty included.
    std::int32_t Best(Colours& colours, Cells group);
    // The same for plates of several such groups: the sum of theirs.
    std::int32_t BestOfGroups(Colours& colours, Cells plates);

private:
    struct Shape {
        Cells cells; // moved to the board's corner
        std::uint64_t colours; // three bits a plate, in cell order
        bool operator==(const Shape&) const = default;
    };
    struct ShapeHash {
        std::size_t operator()(const Shape& s) const;
    };

    // Enough for the groups of a par's search; a full table is emptied and filled again, which
    // costs only the work of finding the values again.
    static constexpr std::size_t kRemembered = std::size_t(1) << 16;

    std::unordered_map<Shape, std::int32_t, ShapeHash> known_;
};

// The board as the search keeps it: a byte a cell, a quarter of the game's own board value, since
// a beam holds many thousands of positions.
struct LopraPlates {
    LopraGroups::Colours colours{};

    LopraPlates() = default;
    LopraPlates(const LopraBoard& board);
    LopraBoard Board() const;
    bool operator==(const LopraPlates&) const = default;
};

class LopraRules : private QuietGame<Lopra, ModeLopra> {
public:
    struct Position {
        LopraPlates cells;
        std::int32_t score = 0;
        bool over = false;
    };
    // Push the plate on (c, r) one cell along direction 0 left, 1 right, 2 up, 3 down.
    struct Move {
        std::int8_t c = 0;
        std::int8_t r = 0;
        std::int8_t direction = 0;
    };

    // The work a par may take: about two seconds of one core on the largest board.
    static constexpr std::int64_t kParExpansions = 2000000;
    // The work of the first answer, which an early hint waits for.
    static constexpr std::int64_t kQuickExpansions = 60000;
    // A push scores by its colours alone, and only the end's penalty can take the score below zero.
    static constexpr bool kAdditiveScore = true;

    explicit LopraRules(const Difficulty& difficulty) : QuietGame(difficulty) {}

    static Position Of(const Lopra& game, const ShellState& state);

    // The pushes of one group only, the first that can still move: the groups are played out
    // apart, so the order among them changes nothing. Of a group small enough to be valued
    // exactly, its best push alone; of a larger one every push the colours accept, a pair of
    // equal plates once.
    void Moves(const Position& p, std::vector<Move>& out);
    bool Play(const Position& p, const Move& m, Position& out);
    double Evaluate(const Position& p);
    static std::uint64_t Key(const Position& p) { return Fingerprint(p.cells); }
    HintMove Hint(const Position& p, const Move& m) const;

private:
    PlayAreaPoint PressPoint(const Move& m) const;

    LopraGroups groups_;
};

// The par line from position p of a board of the given difficulty.
SolvedLine SolveLopra(const LopraRules::Position& p, const Difficulty& difficulty, SearchBudget budget);

} // namespace zp
