// DROM rules: dealing a field, the press with its group search, removal, falling and closing of
// columns, the end test, undo and the two difficulty controls.
#include "games/drom/Drom.h"

#include <cmath>
#include <utility>

#include "core/Rounding.h"
#include "games/drom/DromSheet.h"

namespace zp {
namespace {

constexpr int kSoundVanish = 5;
constexpr int kSoundScored = 6;
constexpr int kSoundColumnClosed = 7;

constexpr int kFlashMs = 200;
constexpr int kScoredMs = 100;

constexpr int kTileSwaps = 1000;

// Left one more, right one less, both wrapping inside first..last; middle keeps the value.
std::int32_t Cycle(std::int32_t value, int button, std::int32_t first, std::int32_t last)
{
    if (button == LeftButton) {
        return value >= last ? first : value + 1;
    }
    if (button == RightButton) {
        return value <= first ? last : value - 1;
    }
    return value;
}

} // namespace

void Drom::Layout()
{
    columns_ = 2 * state_.difficulty.gmode + 4;
    left_ = dromsheet::FieldLeft(columns_);
}

void Drom::Setup()
{
    Layout();
    DromNewField();
}

void Drom::Mix()
{
    Layout();
    DromNewField();
    state_.TimeCount = 0;
    Score() = 0;
    DromPaint();
}

void Drom::Size(int button)
{
    state_.difficulty.gmode = Cycle(state_.difficulty.gmode, button, 1, 4);
    Mix();
}

void Drom::DromColours(int button)
{
    state_.difficulty.gcmode = Cycle(state_.difficulty.gcmode, button, 2, 5);
    Mix();
}

void Drom::SetCells(const DromField& cells)
{
    cells_ = cells;
    undoValid_ = false;
}

// The order of draws is fixed (tiles first, then the cells column by column), so that a stored
// seed deals the same field in the same tiles again.
void Drom::DromNewField()
{
    state_.BoardSeed[ModeDrom] = state_.generator.Seed();
    for (int i = 1; i <= 9; ++i) {
        tileMap_[i - 1] = i;
    }
    for (int swap = 0; swap < kTileSwaps; ++swap) {
        int a = state_.generator.Random(9) + 1;
        int b = state_.generator.Random(9) + 1;
        std::swap(tileMap_[a - 1], tileMap_[b - 1]);
    }
    // Columns beyond the current width are never read; clearing them keeps the field one clean value.
    cells_ = {};
    marks_ = {};
    for (int c = 1; c <= columns_; ++c) {
        for (int r = 1; r <= kDromRows; ++r) {
            cells_(c, r) = std::uint8_t(state_.generator.Random(Colours()) + 1);
        }
    }
    undoValid_ = false;
}

void Drom::MouseDown(int x, int y)
{
    if (State() == Solved || State() == NoMoves) {
        return;
    }
    if (x < left_ || y < dromsheet::kFieldTop) {
        return;
    }
    int c = (x - left_) / dromsheet::kCell + 1;
    int r = (y - dromsheet::kFieldTop) / dromsheet::kCell + 1;
    if (c > columns_ || r > kDromRows) {
        return;
    }
    // Any press inside the field counts as play, so Mix and Size ask before giving it up.
    if (State() == Ready) {
        State() = Playing;
    }
    if (cells_(c, r) != 0) {
        std::int32_t n = FindGroup(c, r);
        groupSize_ = n;
        if (n > 1) {
            undoCells_ = cells_;
            undoScore_ = Score();
            undoValid_ = true;
            RemoveGroup();
            DrawField();
        }
    }
    EndTest();
}

std::int32_t Drom::GroupPoints(std::int32_t groupSize, float timeFactor)
{
    // Bigger groups earn more than in proportion, a quick move up to twice as much.
    const Extended n = groupSize;
    const Extended t = timeFactor;
    return RoundHalfEven((n / 17 + 1) * n * (1 + t));
}

void Drom::EndTest()
{
    if (HasGroup()) {
        return;
    }
    int k = BricksLeft();
    state_.TimeFactor = 0.0f;
    shell_.TimeBarPaint();
    if (k == 0) {
        Score() += RoundHalfEven(Sqrt(Extended(Colours() * 555)));
        shell_.scoreboxPaint();
        shell_.PuzzleSolved();
    } else {
        Score() -= kPenaltyPerBrick * k;
        if (Score() < 0) {
            Score() = 0;
        }
        shell_.scoreboxPaint();
        shell_.NoMoreMoves();
    }
}

std::int32_t Drom::FindGroup(int c, int r)
{
    for (int col = 1; col <= columns_; ++col) {
        for (int row = 1; row <= kDromRows; ++row) {
            marks_(col, row) = 0;
        }
    }
    std::int32_t count = 0;
    Visit(c, r, cells_(c, r), count);
    return count;
}

// Depth-first over edge neighbours only, at most 108 levels deep.
void Drom::Visit(int c, int r, std::uint8_t colour, std::int32_t& count)
{
    if (c < 1 || c > columns_ || r < 1 || r > kDromRows) {
        return;
    }
    if (marks_(c, r) != 0 || cells_(c, r) != colour) {
        return;
    }
    ++count;
    marks_(c, r) = 1;
    Visit(c + 1, r, colour, count);
    Visit(c - 1, r, colour, count);
    Visit(c, r + 1, colour, count);
    Visit(c, r - 1, colour, count);
}

// A group of two or more exists exactly when some brick has an edge neighbour of its colour, so
// the test needs no group search; it runs after every press.
bool Drom::HasGroup() const
{
    for (int c = 1; c <= columns_; ++c) {
        for (int r = kDromRows; r >= 1; --r) {
            std::uint8_t v = cells_(c, r);
            if (v != 0 && ((c < columns_ && cells_(c + 1, r) == v) || (r > 1 && cells_(c, r - 1) == v))) {
                return true;
            }
        }
    }
    return false;
}

void Drom::RemoveGroup()
{
    shell_.PlayEffect(kSoundVanish);
    for (int c = 1; c <= columns_; ++c) {
        for (int r = 1; r <= kDromRows; ++r) {
            if (marks_(c, r) != 0) {
                FlashCell(c, r);
                cells_(c, r) = 0;
            }
        }
    }
    shell_.Delay(kFlashMs);
    for (int c = 1; c <= columns_; ++c) {
        for (int r = 1; r <= kDromRows; ++r) {
            if (marks_(c, r) != 0) {
                DromDrawCell(c, r);
            }
        }
    }

    Score() += GroupPoints(groupSize_, state_.TimeFactor) * Colours();
    shell_.scoreboxPaint();
    shell_.PlayEffect(kSoundScored);
    shell_.Delay(kScoredMs);

    Falling();
    ClosingEmptyColumns();
    state_.TimeCount = 1;
}

// Each gap is filled from the bottom up, and each brick falls all the way to its gap before the
// next one above it starts.
void Drom::Falling()
{
    for (int c = 1; c <= columns_; ++c) {
        for (int r = kDromRows; r >= 2; --r) {
            if (cells_(c, r) != 0) {
                continue;
            }
            int r0 = r - 1;
            while (r0 >= 1 && cells_(c, r0) == 0) {
                --r0;
            }
            if (r0 < 1) {
                continue;
            }
            for (int q = r0; q <= r - 1; ++q) {
                FallFrame(c, q);
                cells_(c, q + 1) = cells_(c, q);
                cells_(c, q) = 0;
            }
        }
    }
}

bool Drom::ColumnsEmptyFrom(int first) const
{
    for (int c = first; c <= columns_; ++c) {
        if (cells_(c, kDromRows) != 0) {
            return false;
        }
    }
    return true;
}

// After the falling a column is empty exactly when its bottom cell is. The screen is left as it
// is here: the press redraws the whole field afterwards.
void Drom::ClosingEmptyColumns()
{
    int i = 1;
    for (;;) {
        if (cells_(i, kDromRows) != 0) {
            ++i;
        } else {
            shell_.PlayEffect(kSoundColumnClosed);
            for (int j = i + 1; j <= columns_; ++j) {
                for (int r = 1; r <= kDromRows; ++r) {
                    cells_(j - 1, r) = cells_(j, r);
                }
            }
            for (int r = 1; r <= kDromRows; ++r) {
                cells_(columns_, r) = 0;
            }
        }
        if (i == columns_ || ColumnsEmptyFrom(i + 1)) {
            return;
        }
    }
}

int Drom::BricksLeft() const
{
    int k = 0;
    for (int c = 1; c <= columns_; ++c) {
        for (int r = 1; r <= kDromRows; ++r) {
            k += cells_(c, r) != 0 ? 1 : 0;
        }
    }
    return k;
}

void Drom::Undo()
{
    if (State() != Playing || !undoValid_) {
        return;
    }
    cells_ = undoCells_;
    Score() = undoScore_;
    DrawField();
}

} // namespace zp
