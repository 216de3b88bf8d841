// KAVUL's moves, evaluation and hints for the beam search.
#include "games/kavul/KavulSolver.h"

#include <algorithm>
#include <array>

#include "core/BeamSearch.h"
#include "core/SimulationShell.h"

namespace zp {
namespace {

// The widest beam: a layer of it, children included, holds some 9 MB.
constexpr int kMaxWidth = 20000;
constexpr int kDx[4] = {-1, 0, 1, 0};
constexpr int kDy[4] = {0, -1, 0, 1};
// The arrow keys, left, up, right, down.
constexpr std::uint16_t kKeys[4] = {37, 38, 39, 40};
constexpr int kCells = kKavulMaxColumns * kKavulMaxRows;

// A KAVUL that can still go several ways has more of the board ahead of it.
constexpr double kPerWayOut = 6;
// The share of the pills on the routes still open that a position is credited with: they cannot
// all be eaten, and a position that has eaten them already is worth more.
constexpr double kReachable = 0.25;

} // namespace

KavulCells::KavulCells(const KavulBoard& board)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = std::int8_t(board.cells[i]);
    }
}

KavulBoard KavulCells::Board() const
{
    KavulBoard board;
    for (std::size_t i = 0; i < values.size(); ++i) {
        board.cells[i] = values[i];
    }
    return board;
}

KavulRules::Position KavulRules::Of(const Kavul& game, const ShellState& state)
{
    std::uint8_t s = state.GameState[ModeKavul];
    Position p{KavulCells(game.Cells()), std::int8_t(game.Column()), std::int8_t(game.Row()), state.Score[ModeKavul],
               s == Solved || s == NoMoves};
    if (game.Moving()) {
        // Finish the move on a copy: the copy ticks in a quiet shell of its own.
        ShellState quiet;
        MakeQuiet(quiet, ModeKavul, state.difficulty);
        quiet.Score[ModeKavul] = state.Score[ModeKavul];
        SimulationShell shell(quiet);
        Kavul copy(game, quiet, shell);
        while (copy.Moving()) {
            copy.KavulTick();
        }
        std::uint8_t cs = quiet.GameState[ModeKavul];
        p = {KavulCells(copy.Cells()), std::int8_t(copy.Column()), std::int8_t(copy.Row()), quiet.Score[ModeKavul],
             cs == Solved || cs == NoMoves};
    }
    return p;
}

bool KavulRules::CanMove(const KavulCells& cells, int column, int row, int direction) const
{
    const int c = column + kDx[direction];
    const int r = row + kDy[direction];
    if (!layout_.OnBoard(c, r)) {
        return false;
    }
    const std::int32_t v = cells.At(c, r);
    return v > 0 && layout_.OnBoard(column + kDx[direction] * v, row + kDy[direction] * v);
}

void KavulRules::Moves(const Position& p, std::vector<Move>& out) const
{
    if (p.over || p.depth >= layout_.columns * layout_.rows) {
        return;
    }
    for (int d = 0; d < 4; ++d) {
        if (CanMove(p.cells, p.column, p.row, d)) {
            out.push_back({std::int8_t(d)});
        }
    }
}

bool KavulRules::Play(const Position& p, const Move& m, Position& out) const
{
    if (p.over || !CanMove(p.cells, p.column, p.row, m.direction)) {
        return false;
    }
    out = p;
    const int dx = kDx[m.direction];
    const int dy = kDy[m.direction];
    // The neighbour's value is the length of the whole move; every cell entered is eaten or given
    // back, the score never below 0, as the game's ticks do it.
    const int length = p.cells.At(p.column + dx, p.row + dy);
    for (int k = 0; k < length; ++k) {
        out.column = std::int8_t(out.column + dx);
        out.row = std::int8_t(out.row + dy);
        std::int8_t& cell = out.cells.At(out.column, out.row);
        out.score = std::max(out.score + kKavulPointsPerValue * cell, 0);
        cell = std::int8_t(-cell);
    }
    out.depth = std::int16_t(p.depth + 1);
    out.over = true;
    for (int d = 0; d < 4 && out.over; ++d) {
        out.over = !CanMove(out.cells, out.column, out.row, d);
    }
    return true;
}

double KavulRules::Evaluate(const Position& p) const
{
    // The pills on the routes the KAVUL could still take from here if the board stood still: a
    // cheap measure of what the rest of the board can bring.
    std::array<bool, kCells> rest{};
    std::array<bool, kCells> crossed{};
    std::array<std::int16_t, kCells> queue{};
    auto index = [](int c, int r) { return c * kKavulMaxRows + r; };
    int head = 0;
    int tail = 0;
    queue[std::size_t(tail++)] = std::int16_t(index(p.column, p.row));
    rest[std::size_t(index(p.column, p.row))] = true;
    std::int32_t reachable = 0;
    int ways = 0;
    while (head < tail) {
        const int at = queue[std::size_t(head++)];
        const int c = at / kKavulMaxRows;
        const int r = at % kKavulMaxRows;
        for (int d = 0; d < 4; ++d) {
            if (!CanMove(p.cells, c, r, d)) {
                continue;
            }
            ways += head == 1 ? 1 : 0;
            const int length = p.cells.At(c + kDx[d], r + kDy[d]);
            int nc = c;
            int nr = r;
            for (int k = 0; k < length; ++k) {
                nc += kDx[d];
                nr += kDy[d];
                const std::size_t i = std::size_t(index(nc, nr));
                if (!crossed[i]) {
                    crossed[i] = true;
                    reachable += std::max(p.cells.At(nc, nr), 0);
                }
            }
            const std::size_t landing = std::size_t(index(nc, nr));
            if (!rest[landing]) {
                rest[landing] = true;
                queue[std::size_t(tail++)] = std::int16_t(landing);
            }
        }
    }
    return p.score + kReachable * kKavulPointsPerValue * reachable + kPerWayOut * ways;
}

std::uint64_t KavulRules::Key(const Position& p)
{
    return Fingerprint(p.row, Fingerprint(p.column, Fingerprint(p.cells)));
}

HintMove KavulRules::Hint(const Position& p, const Move& m) const
{
    HintMove hint;
    hint.key = kKeys[m.direction];
    int c = p.column + kDx[m.direction];
    int r = p.row + kDy[m.direction];
    int length = p.cells.At(c, r);
    for (int k = 0; k < length; ++k, c += kDx[m.direction], r += kDy[m.direction]) {
        int x = layout_.left + kKavulCellSize * c;
        int y = layout_.top + kKavulCellSize * r;
        hint.marks.push_back({x, y, x + kKavulCellSize, y + kKavulCellSize});
    }
    return hint;
}

SolvedLine SolveKavul(const KavulRules::Position& p, const Difficulty& difficulty, SearchBudget budget)
{
    KavulRules rules(difficulty);
    return SolveLine(rules, p, budget, kMaxWidth);
}

} // namespace zp
