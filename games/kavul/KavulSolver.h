// The KAVUL solver: a beam search over moves, each worked out on the board value by the rules the
// game's own timer ticks apply one cell at a time (the replay test holds the two together).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/ShellState.h"
#include "core/SolvedLine.h"
#include "games/kavul/Kavul.h"

namespace zp {

// The board as the search keeps it: a byte a cell (no pill is worth more than a few), a quarter of
// the game's own, since a beam holds tens of thousands of positions and copies one for every move.
struct KavulCells {
    std::array<std::int8_t, kKavulMaxColumns * kKavulMaxRows> values{};

    KavulCells() = default;
    explicit KavulCells(const KavulBoard& board);
    KavulBoard Board() const;

    std::int8_t& At(int column, int row) { return values[std::size_t(column * kKavulMaxRows + row)]; }
    std::int32_t At(int column, int row) const { return values[std::size_t(column * kKavulMaxRows + row)]; }
};

class KavulRules {
public:
    struct Position {
        KavulCells cells;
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

    // The work a par may take: two to three seconds of one core on the largest board.
    static constexpr std::int64_t kParExpansions = 1000000;
    // The work of the first answer, which an early hint waits for.
    static constexpr std::int64_t kQuickExpansions = 60000;

    explicit KavulRules(const Difficulty& difficulty) : layout_(KavulLayoutFor(difficulty.tmode)) {}

    // The board in play; a move under way is first played to its end.
    static Position Of(const Kavul& game, const ShellState& state);

    void Moves(const Position& p, std::vector<Move>& out) const;
    bool Play(const Position& p, const Move& m, Position& out) const;
    double Evaluate(const Position& p) const;
    static std::uint64_t Key(const Position& p);
    HintMove Hint(const Position& p, const Move& m) const;

private:
    // The game's own move test: the neighbour holds a pill whose value keeps the KAVUL on the board.
    bool CanMove(const KavulCells& cells, int column, int row, int direction) const;

    KavulLayout layout_;
};

// The par line from position p of a board of the given difficulty.
SolvedLine SolveKavul(const KavulRules::Position& p, const Difficulty& difficulty, SearchBudget budget);

} // namespace zp
