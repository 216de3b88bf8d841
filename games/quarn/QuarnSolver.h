// The QUARN solver: a beam search over moves, each made as a player makes it (a press on the
// palette, then one on the board) through the game's own handler on a copy, at quickness factor 1.
#pragma once

#include <cstdint>
#include <vector>

#include "core/SimulationShell.h"
#include "core/SolvedLine.h"
#include "games/quarn/Quarn.h"

namespace zp {

class QuarnRules : private QuietGame<Quarn, ModeQuarn> {
public:
    struct Position {
        QuarnBoard board;
        std::int32_t score = 0;
        bool over = false;
        // Moves made from the search's start. While the score stands at 0 placements are free, and
        // placing every object left brings the placed ones back, so a line could go round for ever:
        // one of three moves a cell stops there.
        std::int16_t depth = 0;
    };
    // Apply type `type` to the object on (c, r).
    struct Move {
        std::int8_t type = 0;
        std::int8_t c = 0;
        std::int8_t r = 0;
    };

    // The work a par may take: about two seconds of one core on the largest board.
    static constexpr std::int64_t kParExpansions = 500000;
    // The work of the first answer, which an early hint waits for.
    static constexpr std::int64_t kQuickExpansions = 40000;

    explicit QuarnRules(const Difficulty& difficulty) : QuietGame(difficulty) {}

    static Position Of(const Quarn& game, const ShellState& state);

    // Disintegrations never block anything and all score alike, so only the first one is offered.
    // A placement only pays on an object that cannot be disintegrated now, and costs the same
    // whenever it is made, unless the score is too low to pay for it: so placements (every
    // type on every such object) are offered when no disintegration is left, or while the score
    // could not pay for all of them.
    void Moves(const Position& p, std::vector<Move>& out) const;
    bool Play(const Position& p, const Move& m, Position& out);
    double Evaluate(const Position& p) const;
    static std::uint64_t Key(const Position& p) { return Fingerprint(p.board); }
    HintMove Hint(const Position& p, const Move& m) const;

private:
    // Whether a neighbour of (c, r) holds `value`, or, with placedToo, its placed form.
    bool Beside(const QuarnBoard& board, int c, int r, int value, bool placedToo) const;
    // Whether type t may not be applied to (c, r): a neighbour, placed or not, is of type t.
    bool Blocked(const QuarnBoard& board, int c, int r, int t) const { return Beside(board, c, r, t, true); }
    // Whether some type may still replace the object on (c, r).
    bool CanBePlaced(const QuarnBoard& board, int c, int r) const;
    // What placing the object on (c, r) costs: one point per cell around it.
    int PlacementCost(int c, int r) const;
};

// The par line from position p of a board of the given difficulty.
SolvedLine SolveQuarn(const QuarnRules::Position& p, const Difficulty& difficulty, SearchBudget budget);

} // namespace zp
