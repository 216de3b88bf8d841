// The DROM solver: a beam search over removals, every removal made by the game's own press
// handler on a copy of the field, at quickness factor 1.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/SimulationShell.h"
#include "core/SolvedLine.h"
#include "games/drom/Drom.h"

namespace zp {

class DromRules : private QuietGame<Drom, ModeDrom> {
public:
    struct Position {
        DromField cells;
        std::int32_t score = 0;
        bool over = false;
    };
    // A press on cell (c, r), 1-based like the field.
    struct Move {
        std::int8_t c = 0;
        std::int8_t r = 0;
    };

    // The work a par may take: about two seconds of one core on the largest board.
    static constexpr std::int64_t kParExpansions = 1000000;
    // The work of the first answer, which an early hint waits for.
    static constexpr std::int64_t kQuickExpansions = 60000;
    // A removal scores by its group alone, and only the end's penalty can take the score below zero.
    static constexpr bool kAdditiveScore = true;

    explicit DromRules(const Difficulty& difficulty) : QuietGame(difficulty) {}

    // The field in play, as the search starts from it.
    static Position Of(const Drom& game, const ShellState& state);

    // One press on every group of two or more, column by column.
    void Moves(const Position& p, std::vector<Move>& out) const;
    bool Play(const Position& p, const Move& m, Position& out);
    double Evaluate(const Position& p) const;
    // At least what the rest of the game can add to p's score: each colour's bricks all in one
    // group (a group earns more than any two that split it), then the end's bonus if no colour is
    // down to a single brick, otherwise the penalty for those single bricks, which can never go.
    std::int32_t Bound(const Position& p) const;
    static std::uint64_t Key(const Position& p) { return Fingerprint(p.cells); }
    HintMove Hint(const Position& p, const Move& m) const;

private:
    // How many groups each colour lies in, a lone brick counting as one.
    std::array<int, 6> GroupsPerColour(const DromField& cells) const;
    // The cells of the group of (c, r) in `group`, its size returned.
    int GroupOf(const DromField& cells, int c, int r, std::vector<std::pair<int, int>>* group) const;
};

// The par line from position p of a board of the given difficulty.
SolvedLine SolveDrom(const DromRules::Position& p, const Difficulty& difficulty, SearchBudget budget);

} // namespace zp
