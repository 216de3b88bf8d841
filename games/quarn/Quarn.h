// QUARN: the counterpart game with its palette.
#pragma once

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "core/Shell.h"
#include "core/ShellState.h"
#include "games/quarn/QuarnLayout.h"

namespace zp {

// A value 1..6 is an object of that type, 0 an empty cell, -k a placed object of type k.
struct QuarnBoard {
    std::array<std::array<std::int32_t, quarn::kMaxSide>, quarn::kMaxSide> cells{}; // [column][row]

    std::int32_t& At(int column, int row) { return cells[std::size_t(column)][std::size_t(row)]; }
    std::int32_t At(int column, int row) const { return cells[std::size_t(column)][std::size_t(row)]; }
    bool operator==(const QuarnBoard&) const = default;
};

class Quarn : public Game {
public:
    Quarn(ShellState& state, Shell& shell) : state_(state), shell_(shell) {}

    void Setup() override;
    void Paint() override;
    void MouseDown(int x, int y) override;
    void Undo() override;
    void Mix() override;
    void Size(int button) override;

    // Composes the cell off-screen and puts it on the play area; inverted shows object and
    // background in inverse colours.
    void DrawBoardCell(int column, int row, bool inverted);

    // Puts a position on the board with its counts recomputed and no undo copy, for set-ups that
    // no deal reaches quickly.
    void LoadBoard(const QuarnBoard& board);

    int Side() const { return state_.difficulty.imode; }
    const QuarnBoard& Board() const { return board_; }
    int Selected() const { return selected_; }
    int ObjectCount() const { return objectCount_; } // P
    int PlacedCount() const { return placedCount_; } // Q
    int FreeMoves() const { return freeMoves_; }     // C
    // The undo copy: the board before the last move and the score that Oops gives back.
    const QuarnBoard& UndoBoard() const { return undoBoard_; }
    std::int32_t UndoScore() const { return savedScore_; }
    bool UndoValid() const { return undoTakenOnThisBoard_; }
    int CountFreeMoves() const;

    static bool Counterparts(int a, int b) { return a != b && (a - 1) / 2 == (b - 1) / 2; }
    // 20 x the quickness factor, rounded (halves to even), at least 1.
    static std::int32_t DisintegrationBonus(float timeFactor);

private:
    void QuarnNewBoard();
    void PalettePress(int x, int y);
    void BoardPress(int x, int y);
    void QuarnPlay(int column, int row);
    void TakeUndoSnapshot();
    void RecountObjects();
    void ReactivatePlacedObjects();
    void AddScore(std::int32_t d);
    void FlashCell(int column, int row);
    void DrawPaletteItem(int type);
    bool Inside(int column, int row) const { return column >= 0 && row >= 0 && column < Side() && row < Side(); }
    std::int32_t& Score() { return state_.Score[ModeQuarn]; }
    std::uint8_t& GameState() { return state_.GameState[ModeQuarn]; }

    ShellState& state_;
    Shell& shell_;
    QuarnBoard board_;
    QuarnBoard undoBoard_;
    std::int32_t savedScore_ = 0;
    bool undoTakenOnThisBoard_ = false;
    int selected_ = 1;
    int objectCount_ = 0;
    int placedCount_ = 0;
    int freeMoves_ = 0;
};

} // namespace zp
