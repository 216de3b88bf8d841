// DROM: the brick-removal game.
#pragma once

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "core/Shell.h"
#include "core/ShellState.h"
#include "games/drom/DromField.h"

namespace zp {

class Drom : public Game {
public:
    // What every brick left on a field without a group costs.
    static constexpr int kPenaltyPerBrick = 7;

    Drom(ShellState& state, Shell& shell) : state_(state), shell_(shell) {}

    void Setup() override;
    void Paint() override;
    void MouseDown(int x, int y) override;
    void Undo() override;
    void Mix() override;
    void Size(int button) override;
    // The hidden colour-count zone: left one colour more, right one less, middle the same.
    void DromColours(int button);

    int Columns() const { return columns_; }
    int Left() const { return left_; }
    const DromField& Cells() const { return cells_; }
    // Entry v - 1 is the brick tile (1..9) that colour v is drawn with.
    const std::array<int, 9>& TileMap() const { return tileMap_; }
    bool UndoValid() const { return undoValid_; }
    // The field and score before the last removal, as Oops gives them back.
    const DromField& UndoCells() const { return undoCells_; }
    std::int32_t UndoScore() const { return undoScore_; }
    // The size of the group found by the last press on a brick.
    std::int32_t GroupSize() const { return groupSize_; }

    // Puts a prepared field in play, as if it had just been dealt (fixtures and tests); the tile
    // map stays and nothing is drawn.
    void SetCells(const DromField& cells);

    // Points for a group of n = groupSize bricks at t = timeFactor, before the colour count
    // multiplies them: rnd((n / 17 + 1) x n x (1 + t)), each step in extended precision.
    static std::int32_t GroupPoints(std::int32_t groupSize, float timeFactor);

private:
    void Layout();
    void DromNewField();
    void EndTest();
    std::int32_t FindGroup(int c, int r);
    void Visit(int c, int r, std::uint8_t colour, std::int32_t& count);
    bool HasGroup() const;
    void RemoveGroup();
    void Falling();
    void ClosingEmptyColumns();
    bool ColumnsEmptyFrom(int first) const;
    int BricksLeft() const;

    std::int32_t& Score() { return state_.Score[ModeDrom]; }
    std::uint8_t& State() { return state_.GameState[ModeDrom]; }
    int Colours() const { return state_.difficulty.gcmode; }

    // Drawing (DromDrawing.cpp).
    void DromPaint();
    void DromDrawCell(int c, int r);
    void DrawField();
    void FlashCell(int c, int r);
    void FallFrame(int c, int q);

    ShellState& state_;
    Shell& shell_;

    int columns_ = 0;
    int left_ = 0;
    DromField cells_;
    // The group found by the last search; what a removal removes.
    DromField marks_;
    DromField undoCells_;
    std::int32_t undoScore_ = 0;
    bool undoValid_ = false;
    std::int32_t groupSize_ = 0;
    std::array<int, 9> tileMap_{1, 2, 3, 4, 5, 6, 7, 8, 9};
};

} // namespace zp
