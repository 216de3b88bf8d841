// KAVUL rules: dealing a board, starting a move by mouse or key, the timer's step-by-step move
// with eating and restoring pills, undo and the difficulty.
#include "games/kavul/Kavul.h"

#include <algorithm>
#include <optional>

#include "games/kavul/KavulPictureLayout.h"

namespace zp {
namespace {

constexpr int kSoundIdle = 1;
constexpr int kSoundEat = 2;
constexpr int kSoundReenter = 3;
constexpr int kSoundRefused = 4;

constexpr int kStepPixels = 4;

struct Direction {
    int dx;
    int dy;
};

// Arrow keys and their numeric-pad twins, by virtual-key code.
std::optional<Direction> DirectionOfKey(std::uint16_t key)
{
    switch (key) {
    case 37:
    case 100:
        return Direction{-1, 0};
    case 39:
    case 102:
        return Direction{1, 0};
    case 38:
    case 104:
        return Direction{0, -1};
    case 40:
    case 98:
        return Direction{0, 1};
    default:
        return std::nullopt;
    }
}

} // namespace

// Copies the board, the running move, the animation frame and the undo copy, but binds the new
// object to the given state and shell, so its score, sounds and drawing go through them.
Kavul::Kavul(const Kavul& other, ShellState& state, Shell& shell)
    : state_(state), shell_(shell), layout_(other.layout_), cells_(other.cells_), column_(other.column_),
      row_(other.row_), dx_(other.dx_), dy_(other.dy_), targetColumn_(other.targetColumn_),
      targetRow_(other.targetRow_), offset_(other.offset_), moving_(other.moving_), frame_(other.frame_),
      undo_(other.undo_)
{
}

void Kavul::Setup()
{
    ApplyLayout();
    KavulNewBoard();
}

void Kavul::Mix()
{
    ApplyLayout();
    KavulNewBoard();
    Paint();
}

void Kavul::Size(int button)
{
    std::int32_t& tmode = state_.difficulty.tmode;
    if (button == LeftButton) {
        // Cycles tmode through 1..3: the left button wraps 3 to 1, the right wraps 1 to 3, and any
        // other button keeps it; every button still deals a new board through Mix.
        tmode = tmode == 3 ? 1 : tmode + 1;
    } else if (button == RightButton) {
        tmode = tmode == 1 ? 3 : tmode - 1;
    }
    Mix();
}

void Kavul::ApplyLayout() { layout_ = KavulLayoutFor(state_.difficulty.tmode); }

void Kavul::KavulNewBoard()
{
    // The seed is taken before any draw of this board.
    state_.BoardSeed[ModeKavul] = state_.generator.Seed();
    const int n = layout_.pillValues;
    // Cells beyond the current layout are never read; clearing them keeps a board one clean value,
    // the same whatever layout came before, so that its fingerprint finds it again.
    cells_ = {};
    for (int column = 0; column < layout_.columns; ++column) {
        for (int row = 0; row < layout_.rows; ++row) {
            // The top value gets a second draw, which keeps it rare.
            std::int32_t v = state_.generator.Random(n) + 1;
            // With n = 5, the top value comes up with chance 1/5 × 1/5 = 1/25, and each other
            // value with 1/5 + 1/25 = 6/25.
            if (v == n) {
                v = state_.generator.Random(n) + 1;
            }
            cells_.At(column, row) = v;
        }
    }
    column_ = state_.generator.Random(layout_.columns);
    row_ = state_.generator.Random(layout_.rows);
    // The starting cell is drawn again, once and without the second draw, replacing the value it
    // got in the loop.
    cells_.At(column_, row_) = state_.generator.Random(n) + 1;

    Score() = 0;
    state_.TimeCount = 0;
    shell_.TimeBarPaint();
    shell_.scoreboxPaint();
    moving_ = false;
    // An undo copy from an earlier board must not be restored onto this one.
    undo_.onCurrentBoard = false;
}

void Kavul::LoadPosition(const KavulBoard& cells, int column, int row)
{
    cells_ = cells;
    column_ = column;
    row_ = row;
    moving_ = false;
    offset_ = 0;
    undo_.onCurrentBoard = false;
}

bool Kavul::CanMove(int dx, int dy) const
{
    const int c = column_ + dx;
    const int r = row_ + dy;
    if (!layout_.OnBoard(c, r)) {
        return false;
    }
    const std::int32_t v = cells_.At(c, r);
    // Eaten pills are stored negated, so a negative neighbour blocks the move.
    if (v < 0) {
        return false;
    }
    // The landing cell is the neighbour's value away; for example, from column 2 moving right past
    // a neighbour of 3, column 5 must lie on the board.
    return layout_.OnBoard(column_ + dx * v, row_ + dy * v);
}

int Kavul::CountMoves() const
{
    const Direction directions[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    return int(std::count_if(std::begin(directions), std::end(directions),
                             [this](Direction d) { return CanMove(d.dx, d.dy); }));
}

void Kavul::NoteInput()
{
    if (State() == Ready) {
        State() = Playing;
    }
}

void Kavul::MouseDown(int x, int y)
{
    if (moving_) {
        return;
    }
    // Any press, even one outside the board, turns Ready into Playing.
    NoteInput();
    const int px = x - layout_.left;
    const int py = y - layout_.top;
    // Integer division truncates towards zero, so without this check a point just left of or above
    // the board would map to column or row 0.
    if (px < 0 || py < 0) {
        return;
    }
    const int column = px / kKavulCellSize;
    const int row = py / kKavulCellSize;
    if (column > layout_.columns - 1 || row > layout_.rows - 1) {
        return;
    }
    // Presses that are diagonal to the KAVUL or on its own cell start nothing.
    if ((column != column_ && row != row_) || (column == column_ && row == row_)) {
        return;
    }
    // Only the direction counts; the distance of the pressed cell does not.
    if (column == column_) {
        TryMove(0, row > row_ ? 1 : -1);
    } else {
        TryMove(column > column_ ? 1 : -1, 0);
    }
}

void Kavul::KavulKeyDown(std::uint16_t key)
{
    if (moving_) {
        return;
    }
    NoteInput();
    if (std::optional<Direction> direction = DirectionOfKey(key)) {
        TryMove(direction->dx, direction->dy);
    }
}

void Kavul::TryMove(int dx, int dy)
{
    if (!CanMove(dx, dy)) {
        shell_.PlayEffect(kSoundRefused);
        return;
    }
    BeginMove(dx, dy);
}

void Kavul::BeginMove(int dx, int dy)
{
    // The snapshot is taken once, before the first step, so Undo restores the position from before
    // the whole move.
    undo_ = {column_, row_, cells_, Score(), true};
    dx_ = dx;
    dy_ = dy;
    // The neighbour's value is the length of the whole move, the neighbour being its first cell.
    targetColumn_ = column_;
    targetRow_ = row_;
    if (dy != 0) {
        targetRow_ = row_ + dy * cells_.At(column_, row_ + dy);
    } else {
        targetColumn_ = column_ + dx * cells_.At(column_ + dx, row_);
    }
    offset_ = 0;
    moving_ = true;
}

void Kavul::KavulTick()
{
    // The frame advances even at rest, and the idle sound plays each time it wraps to 0.
    frame_ = (frame_ + 1) % kavul_picture::kFrameCount;
    if (frame_ == 0) {
        shell_.PlayEffect(kSoundIdle);
    }
    if (!moving_) {
        DrawKavulAtRest();
        return;
    }
    offset_ += kStepPixels;
    DrawKavulMoving();
    // A cell is crossed in kKavulCellSize / kStepPixels ticks; only when the offset reaches a full
    // cell is the next cell entered.
    if (offset_ < kKavulCellSize) {
        return;
    }
    EnterNextCell();
}

void Kavul::EnterNextCell()
{
    column_ += dx_;
    row_ += dy_;
    std::int32_t& cell = cells_.At(column_, row_);
    const std::int32_t w = cell;
    if (w > 0) {
        shell_.PlayEffect(kSoundEat);
    } else if (w < 0) {
        shell_.PlayEffect(kSoundReenter);
    }
    // A positive pill adds its value times kKavulPointsPerValue, and re-entering an eaten one
    // takes the same amount away. The score never drops below 0, so the subtraction can be cut
    // short.
    Score() = std::max(Score() + kKavulPointsPerValue * w, 0);
    shell_.scoreboxPaint();
    // Negating the cell marks a pill as eaten; re-entering it makes it positive again, so it can
    // be eaten once more.
    cell = -w;
    offset_ = 0;
    DrawKavulAtRest();
    // The move ends only on the target cell, and the shell is told when the KAVUL then cannot move
    // in any direction.
    if (column_ == targetColumn_ && row_ == targetRow_) {
        moving_ = false;
        if (CountMoves() == 0) {
            shell_.NoMoreMoves();
        }
    }
}

void Kavul::Undo()
{
    // Undo works only while Playing and with a snapshot from the current board; a move still
    // running is dropped.
    if (State() != Playing || !undo_.onCurrentBoard) {
        return;
    }
    moving_ = false;
    column_ = undo_.column;
    row_ = undo_.row;
    cells_ = undo_.cells;
    Score() = undo_.score;
    // Every cell is redrawn because the restored board may differ from the shown one anywhere
    // along the undone move.
    for (int column = 0; column < layout_.columns; ++column) {
        for (int row = 0; row < layout_.rows; ++row) {
            DrawCell(column, row);
        }
    }
}

} // namespace zp
