// KAVUL: the pill-eating game, moved by mouse or arrow keys and animated by the timer.
#pragma once

#include <cstdint>

#include "core/Game.h"
#include "core/Shell.h"
#include "core/ShellState.h"
#include "games/kavul/KavulBoard.h"

namespace zp {

class Kavul : public Game {
public:
    Kavul(ShellState& state, Shell& shell) : state_(state), shell_(shell) {}
    // A copy of other's board and running move that plays on another shell.
    Kavul(const Kavul& other, ShellState& state, Shell& shell);

    void Setup() override;
    void Paint() override;
    void MouseDown(int x, int y) override;
    void Undo() override;
    void Mix() override;
    void Size(int button) override;
    // Every 50 ms tick of the main window's timer while KAVUL is shown.
    void KavulTick();
    // A key press in the main window; key is the 16-bit virtual-key code.
    void KavulKeyDown(std::uint16_t key);

    const KavulLayout& Layout() const { return layout_; }
    const KavulBoard& Cells() const { return cells_; }
    int Column() const { return column_; }
    int Row() const { return row_; }
    bool Moving() const { return moving_; }
    // 0..15, advanced on every tick.
    int Frame() const { return frame_; }
    // Pixels the KAVUL has advanced towards the next cell of a move.
    int Offset() const { return offset_; }
    // Whether the KAVUL at rest could move one way: the neighbour still holds a pill and its value
    // does not carry the KAVUL off the board.
    bool CanMove(int dx, int dy) const;
    int CountMoves() const;
    // The undo copy of the last move: where the KAVUL stood, the board and the score.
    const KavulBoard& UndoCells() const { return undo_.cells; }
    int UndoColumn() const { return undo_.column; }
    int UndoRow() const { return undo_.row; }
    std::int32_t UndoScore() const { return undo_.score; }
    bool UndoValid() const { return undo_.onCurrentBoard; }

    // Puts a position at rest on the board, with no undo copy (fixtures and the solver).
    void LoadPosition(const KavulBoard& cells, int column, int row);

private:
    struct UndoSnapshot {
        int column = 0;
        int row = 0;
        KavulBoard cells;
        std::int32_t score = 0;
        bool onCurrentBoard = false;
    };

    void ApplyLayout();
    void KavulNewBoard();
    // Turns Ready into Playing for every input that a running move does not drop.
    void NoteInput();
    void TryMove(int dx, int dy);
    void BeginMove(int dx, int dy);
    void EnterNextCell();

    // Drawing (KavulDraw.cpp).
    void DrawCell(int column, int row);
    void DrawKavulAtRest();
    void DrawKavulMoving();
    int CellLeft(int column) const { return layout_.left + kKavulCellSize * column; }
    int CellTop(int row) const { return layout_.top + kKavulCellSize * row; }

    std::int32_t& Score() { return state_.Score[ModeKavul]; }
    std::uint8_t& State() { return state_.GameState[ModeKavul]; }

    ShellState& state_;
    Shell& shell_;

    KavulLayout layout_;
    KavulBoard cells_;
    int column_ = 0;
    int row_ = 0;

    int dx_ = 0;
    int dy_ = 0;
    int targetColumn_ = 0;
    int targetRow_ = 0;
    int offset_ = 0;
    bool moving_ = false;
    int frame_ = 0;

    UndoSnapshot undo_;
};

} // namespace zp
