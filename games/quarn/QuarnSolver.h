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
    };
    // Apply type `type` to the object on (c, r).
    struct Move {
        std::int8_t type = 0;
        std::int8_t c = 0;
        std::int8_t r = 0;
    };

    // The work a par may take: what the largest board affords in a few hundred milliseconds.
    static constexpr std::int64_t kParExpansions = 40000;
    // The work of the first answer, which an early hint waits for.
    static constexpr std::int64_t kQuickExpansions = 40000;

    explicit QuarnRules(const Difficulty& difficulty) : QuietGame(difficulty) {}

    static Position Of(const Quarn& game, const ShellState& state);

    // Disintegrations never block anything and all score alike, so only the first one is offered;
    // besides it, every placement on an object that cannot be disintegrated now.
    void Moves(const Position& p, std::vector<Move>& out) const;
    bool Play(const Position& p, const Move& m, Position& out);
    double Evaluate(const Position& p) const;
    static std::uint64_t Key(const Position& p) { return Fingerprint(p.board); }
    HintMove Hint(const Position& p, const Move& m) const;

private:
    // Whether type t may be applied to (c, r): no neighbour, placed or not, is of type t.
    bool Free(const QuarnBoard& board, int c, int r, int t) const;
};

// The par line from position p of a board of the given difficulty.
SolvedLine SolveQuarn(const QuarnRules::Position& p, const Difficulty& difficulty, SearchBudget budget);

} // namespace zp
