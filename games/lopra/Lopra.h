// LOPRA: the plate-pushing colour game.
#pragma once

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "core/Shell.h"
#include "core/ShellState.h"

namespace zp {

// The board value: plates 1..7 (0 = empty), column first, sized for the biggest board.
struct LopraBoard {
    static constexpr int kMaxSize = 8;

    std::array<std::int32_t, kMaxSize * kMaxSize> cells{};

    std::int32_t& operator()(int c, int r) { return cells[std::size_t(kMaxSize * c + r)]; }
    std::int32_t operator()(int c, int r) const { return cells[std::size_t(kMaxSize * c + r)]; }
    bool operator==(const LopraBoard&) const = default;
};

// A push one cell along a column or a row.
struct LopraDirection {
    int dx = 0;
    int dy = 0;
    bool operator==(const LopraDirection&) const = default;
};

constexpr LopraDirection kPushLeft{-1, 0};
constexpr LopraDirection kPushRight{1, 0};
constexpr LopraDirection kPushUp{0, -1};
constexpr LopraDirection kPushDown{0, 1};

class Lopra : public Game {
public:
    static constexpr int kCellSize = 35;
    static constexpr int kColours = 7;
    // What every plate left on a stuck board costs.
    static constexpr int kPenaltyPerPlate = 27;

    Lopra(ShellState& state, Shell& shell) : state_(state), shell_(shell) {}

    void Setup() override;
    void Paint() override;
    void MouseDown(int x, int y) override;
    void Undo() override;
    void Mix() override;
    void Size(int button) override;

    // The colour left on the target after plate s is pushed onto plate t: 0 both vanish,
    // -1 refused. s is 1..7, t is 0..7 (an empty target refuses).
    static int LopraResult(int s, int t);
    // 0 refused, 1 same colours, 2 and 3 the two kinds of colour change.
    static int LopraClass(int s, int t);
    // The points of one move of the given class at quickness factor tv.
    static std::int32_t MovePoints(int moveClass, float tv);
    // A press at offset (dx, dy) from a cell's middle pushes away from the point pressed.
    static LopraDirection PushDirection(int dx, int dy);

    void LopraNewBoard();
    void LopraMove(int c, int r, LopraDirection d);
    int LopraCountMoves() const;
    int LopraCountPlates() const;

    int BoardSize() const { return size_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    const LopraBoard& Cells() const { return cells_; }
    const LopraBoard& UndoCells() const { return undoCells_; }
    std::int32_t UndoScore() const { return undoScore_; }
    bool UndoValid() const { return undoValid_; }

    // Puts a prepared position in play, as if it had just been dealt (fixtures and tests).
    void SetCells(const LopraBoard& cells);

private:
    struct Point {
        int x, y;
    };

    void Layout();
    bool OnBoard(int c, int r) const { return c >= 0 && r >= 0 && c < size_ && r < size_; }
    void LopraEndTest();
    void LopraSlide(int c, int r, LopraDirection d, int s, int result);
    void LopraBump(int c, int r, LopraDirection d);
    void LopraDrawCell(int c, int r);
    void AddToScore(std::int32_t points);

    // The picture's regions: the play area's own background and the plate tiles.
    Point CellOrigin(int c, int r) const { return {left_ + kCellSize * c, top_ + kCellSize * r}; }
    static Point PlateTile(int colour) { return {500, kCellSize * (colour - 1)}; }
    void CopyBackground(int x, int y, int w, int h);
    void CopyTile(int x, int y, int w, int h, Point tile, int offsetX, int offsetY);

    std::int32_t& Score() { return state_.Score[ModeLopra]; }
    std::uint8_t& State() { return state_.GameState[ModeLopra]; }

    ShellState& state_;
    Shell& shell_;
    int size_ = 5;
    int left_ = 0;
    int top_ = 0;
    LopraBoard cells_;
    LopraBoard undoCells_;
    std::int32_t undoScore_ = 0;
    bool undoValid_ = false;
};

} // namespace zp
