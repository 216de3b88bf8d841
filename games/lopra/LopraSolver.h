// The LOPRA solver: a beam search over pushes, every push made by the game's own press handler on
// a copy of the board, at quickness factor 1.
#pragma once

#include <cstdint>
#include <vector>

#include "core/SimulationShell.h"
#include "core/SolvedLine.h"
#include "games/lopra/Lopra.h"

namespace zp {

class LopraRules : private QuietGame<Lopra, ModeLopra> {
public:
    struct Position {
        LopraBoard cells;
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

    // Every push the colours accept; a pair of equal plates is offered once.
    void Moves(const Position& p, std::vector<Move>& out) const;
    bool Play(const Position& p, const Move& m, Position& out);
    double Evaluate(const Position& p) const;
    static std::uint64_t Key(const Position& p) { return Fingerprint(p.cells); }
    HintMove Hint(const Position& p, const Move& m) const;

private:
    PlayAreaPoint PressPoint(const Move& m) const;
};

// The par line from position p of a board of the given difficulty.
SolvedLine SolveLopra(const LopraRules::Position& p, const Difficulty& difficulty, SearchBudget budget);

} // namespace zp
