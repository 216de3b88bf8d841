// The KAVUL solver: a beam search over moves, each made with the game's own key handler and timer
// ticks on a copy of the board until the KAVUL comes to rest.
#pragma once

#include <cstdint>
#include <vector>

#include "core/SimulationShell.h"
#include "core/SolvedLine.h"
#include "games/kavul/Kavul.h"

namespace zp {

class KavulRules : private QuietGame<Kavul, ModeKavul> {
public:
    struct Position {
        KavulBoard cells;
        std::int8_t column = 0;
        std::int8_t row = 0;
        std::int32_t score = 0;
        bool over = false;
        // Moves made from the search's start. Re-entering empty cells gives their pills back, so
        // a line could go round for ever: one as long as the board has cells stops there.
        std::int16_t depth = 0;
    };
    // 0 left, 1 up, 2 right, 3 down: the arrow keys' order.
    struct Move {
        std::int8_t direction = 0;
    };

    // The work a par may take: what the largest board affords in a few hundred milliseconds.
    static constexpr std::int64_t kParExpansions = 60000;
    // The work of the first answer, which an early hint waits for.
    static constexpr std::int64_t kQuickExpansions = 60000;

    explicit KavulRules(const Difficulty& difficulty) : QuietGame(difficulty) {}

    // The board in play; a move under way is first played to its end.
    static Position Of(const Kavul& game, const ShellState& state);

    void Moves(const Position& p, std::vector<Move>& out);
    bool Play(const Position& p, const Move& m, Position& out);
    double Evaluate(const Position& p);
    static std::uint64_t Key(const Position& p);
    HintMove Hint(const Position& p, const Move& m) const;

private:
    void Load(const Position& p);
};

// The par line from position p of a board of the given difficulty.
SolvedLine SolveKavul(const KavulRules::Position& p, const Difficulty& difficulty, SearchBudget budget);

} // namespace zp
