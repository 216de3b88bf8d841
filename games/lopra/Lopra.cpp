// LOPRA rules and drawing: dealing, the press, the push with its slide or bump, scoring, the end
// test and undo.
#include "games/lopra/Lopra.h"

#include <cstdlib>

#include "core/Rounding.h"
#include "games/lopra/LopraColours.h"

namespace zp {

// Looks up the precomputed combination table without a range check, so both s and t must be 0..7.
// For example, pushing colour 1 (component A) onto colour 3 (component B) leaves colour 2 (A and
// B) with class 2.
int Lopra::LopraResult(int s, int t) { return lopra::kCombinations[std::size_t(s)][std::size_t(t)].result; }

int Lopra::LopraClass(int s, int t) { return lopra::kCombinations[std::size_t(s)][std::size_t(t)].moveClass; }

std::int32_t Lopra::MovePoints(int moveClass, float tv)
{
    const Extended b = lopra::kBasePoints[std::size_t(moveClass)];
    // The quickness factor lifts the points above the base. For class 1 (base 31): at tv = 0,
    // (31/67 + 1) * 31 = 45.34, which rounds to 45; at tv = 1, (62/67 + 1) * 31 = 59.69, which
    // rounds to 60.
    return RoundHalfEven(((1 + Extended(tv)) * b / 67 + 1) * b);
}

LopraDirection Lopra::PushDirection(int dx, int dy)
{
    // On a diagonal, the middle pixel included, the push goes along the column.
    if (std::abs(dx) > std::abs(dy)) {
        // A press right of the middle pushes left. For example, offset (13, -7) gives |13| > |-7|
        // and dx >= 0, so the push goes left.
        return dx >= 0 ? kPushLeft : kPushRight;
    }
    // Ties, and the middle pixel (0, 0), land here; since dy >= 0 at the middle, a press there
    // pushes up.
    return dy >= 0 ? kPushUp : kPushDown;
}

void Lopra::Layout()
{
    size_ = state_.difficulty.smode;
    // With size 5 the grid's corner is at (105, 81), and its 175-pixel side reaches x = 280.
    left_ = 190 - 17 * size_;
    top_ = 166 - 17 * size_;
}

void Lopra::Setup()
{
    Layout();
    LopraNewBoard();
}

void Lopra::Mix()
{
    Layout();
    state_.TimeCount = 0;
    LopraNewBoard();
    Paint();
}

void Lopra::Size(int button)
{
    int& smode = state_.difficulty.smode;
    if (button == LeftButton) {
        // The left button grows the board and wraps 8 round to 4; the right button shrinks it and
        // wraps 4 round to 8. Mix then deals afresh at the new size.
        smode = smode == 8 ? 4 : smode + 1;
    } else if (button == RightButton) {
        smode = smode == 4 ? 8 : smode - 1;
    }
    Mix();
}

void Lopra::LopraNewBoard()
{
    state_.BoardSeed[ModeLopra] = state_.generator.Seed();
    // Cells beyond the current size are never read; clearing them keeps a board one clean value,
    // the same whatever size came before, so that its fingerprint finds it again.
    cells_ = {};
    for (int c = 0; c < size_; ++c) {
        for (int r = 0; r < size_; ++r) {
            cells_(c, r) = state_.generator.Random(kColours) + 1;
        }
    }
    // A freshly dealt board has nothing to undo.
    undoValid_ = false;
}

void Lopra::SetCells(const LopraBoard& cells)
{
    cells_ = cells;
    undoValid_ = false;
}

void Lopra::MouseDown(int x, int y)
{
    if (State() == Solved || State() == NoMoves) {
        return;
    }
    // This test must come before the division below: integer division truncates towards zero, so a
    // press a few pixels left of or above the grid would otherwise land in column or row 0.
    if (x < left_ || y < top_) {
        return;
    }
    const int c = (x - left_) / kCellSize;
    const int r = (y - top_) / kCellSize;
    if (c > size_ - 1 || r > size_ - 1) {
        return;
    }
    if (cells_(c, r) == 0) {
        return;
    }
    // Gives offsets of -17..17 from the middle of a 35-pixel cell. A press at (30, 10) inside the
    // cell gives dx = 13 and dy = -7.
    const int dx = (x - left_) % kCellSize - 17;
    const int dy = (y - top_) % kCellSize - 17;
    LopraMove(c, r, PushDirection(dx, dy));
    // Any press on a plate starts play, even one that only bumps.
    if (State() == Ready) {
        State() = Playing;
    }
    // The end test runs after every press, so a board that is already stuck ends, with its
    // penalty, on the next press on a plate.
    LopraEndTest();
}

void Lopra::LopraEndTest()
{
    if (LopraCountMoves() > 0) {
        return;
    }
    const int m = LopraCountPlates();
    state_.TimeFactor = 0.0f;
    shell_.TimeBarPaint();
    if (m == 0) {
        shell_.PuzzleSolved();
        return;
    }
    // For example, three plates left cost 81, and AddToScore stops the score at 0.
    AddToScore(-kPenaltyPerPlate * m);
    shell_.scoreboxPaint();
    shell_.NoMoreMoves();
}

void Lopra::AddToScore(std::int32_t points)
{
    Score() += points;
    if (Score() < 0) {
        Score() = 0;
    }
}

void Lopra::LopraMove(int c, int r, LopraDirection d)
{
    if (cells_(c, r) == 0) {
        return;
    }
    const int tc = c + d.dx;
    const int tr = r + d.dy;
    if (!OnBoard(tc, tr)) {
        LopraBump(c, r, d);
        return;
    }
    const int s = cells_(c, r);
    const int t = cells_(tc, tr);
    const int result = LopraResult(s, t);
    // Pushing onto an empty cell, or with a refused colour pair, only twitches the plate; nothing
    // changes and no undo is recorded.
    if (result < 0 || LopraClass(s, t) == 0) {
        LopraBump(c, r, d);
        return;
    }
    // The snapshot is taken before any points are added, and only for accepted pushes, so undo
    // reaches back exactly one move.
    undoCells_ = cells_;
    undoScore_ = Score();
    undoValid_ = true;
    shell_.PlayEffect(result == 0 ? 15 : 14);
    // Points use the quickness factor as it stands before TimeCount is reset just below.
    AddToScore(MovePoints(LopraClass(s, t), state_.TimeFactor));
    shell_.scoreboxPaint();
    // The slide is drawn from s and result while cells_ still holds the old board. The two redraws
    // at the end replace its last frame, in which the plate has moved only 30 of its 35 pixels.
    LopraSlide(c, r, d, s, result);
    state_.TimeCount = 1;
    cells_(tc, tr) = result;
    cells_(c, r) = 0;
    LopraDrawCell(c, r);
    LopraDrawCell(tc, tr);
}

int Lopra::LopraCountMoves() const
{
    // Counts ordered pushes, so an equal pair is counted from both sides; LopraEndTest only asks
    // whether the count is 0.
    static constexpr LopraDirection kNeighbours[] = {kPushLeft, kPushRight, kPushUp, kPushDown};
    int moves = 0;
    for (int c = 0; c < size_; ++c) {
        for (int r = 0; r < size_; ++r) {
            const int s = cells_(c, r);
            if (s == 0) {
                continue;
            }
            for (LopraDirection d : kNeighbours) {
                if (OnBoard(c + d.dx, r + d.dy) && LopraClass(s, cells_(c + d.dx, r + d.dy)) > 0) {
                    ++moves;
                }
            }
        }
    }
    return moves;
}

int Lopra::LopraCountPlates() const
{
    int plates = 0;
    for (int c = 0; c < size_; ++c) {
        for (int r = 0; r < size_; ++r) {
            plates += cells_(c, r) != 0 ? 1 : 0;
        }
    }
    return plates;
}

void Lopra::Undo()
{
    // undoValid_ stays set after an undo, so a second Undo restores the same snapshot again.
    if (State() != Playing || !undoValid_) {
        return;
    }
    cells_ = undoCells_;
    Score() = undoScore_;
    for (int c = 0; c < size_; ++c) {
        for (int r = 0; r < size_; ++r) {
            LopraDrawCell(c, r);
        }
    }
}

void Lopra::CopyBackground(int x, int y, int w, int h)
{
    // The background sits at the play area's own coordinates in the picture.
    CopyRect(state_.box, x, y, w, h, state_.GamePicture, x, y);
}

void Lopra::CopyTile(int x, int y, int w, int h, Point tile, int offsetX, int offsetY)
{
    CopyRect(state_.box, x, y, w, h, state_.GamePicture, tile.x + offsetX, tile.y + offsetY);
}

void Lopra::LopraDrawCell(int c, int r)
{
    const Point at = CellOrigin(c, r);
    const int k = cells_(c, r);
    if (k == 0) {
        CopyBackground(at.x, at.y, kCellSize, kCellSize);
    } else {
        CopyTile(at.x, at.y, kCellSize, kCellSize, PlateTile(k), 0, 0);
    }
}

void Lopra::Paint()
{
    CopyBackground(0, 0, kPlayWidth, kPlayHeight);
    for (int c = 0; c < size_; ++c) {
        for (int r = 0; r < size_; ++r) {
            LopraDrawCell(c, r);
        }
    }
}

void Lopra::LopraBump(int c, int r, LopraDirection d)
{
    const Point at = CellOrigin(c, r);
    const Point tile = PlateTile(cells_(c, r));
    const int n = kCellSize;
    shell_.PlayEffect(16);
    CopyBackground(at.x, at.y, n, n);
    // The plate twitches one pixel towards the push, clipped to its own cell.
    if (d == kPushLeft) {
        CopyTile(at.x, at.y, n - 1, n, tile, 1, 0);
    } else if (d == kPushRight) {
        CopyTile(at.x + 1, at.y, n - 1, n, tile, 0, 0);
    } else if (d == kPushUp) {
        CopyTile(at.x, at.y, n, n - 1, tile, 0, 1);
    } else {
        CopyTile(at.x, at.y + 1, n, n - 1, tile, 0, 0);
    }
    // The shifted plate stays on screen for 100 ms before it is redrawn in place.
    shell_.Delay(100);
    LopraDrawCell(c, r);
}

void Lopra::LopraSlide(int c, int r, LopraDirection d, int s, int result)
{
    const Point at = CellOrigin(c, r);
    const Point own = PlateTile(s);
    const int n = kCellSize;
    const int x = at.x;
    const int y = at.y;
    // The band of the target cell that the plate covers shows the result already, or the
    // empty cell when both plates vanish.
    auto coveredBand = [&](int bx, int by, int w, int h, int offsetX, int offsetY) {
        if (result == 0) {
            CopyBackground(bx, by, w, h);
        } else {
            CopyTile(bx, by, w, h, PlateTile(result), offsetX, offsetY);
        }
    };
    // Ten frames of 3 pixels each. On a push right at k = 4 (step 12), the target's band shows
    // columns 23..34 of the result tile, the part of the moving plate that overlaps it.
    for (int k = 1; k <= 10; ++k) {
        const int step = 3 * k;
        // Left or top strip first, then the middle one, then the right or bottom one.
        if (d == kPushLeft) {
            coveredBand(x - step, y, step, n, 0, 0);
            CopyTile(x, y, n - step, n, own, step, 0);
            CopyBackground(x + n - step, y, step, n);
        } else if (d == kPushRight) {
            CopyBackground(x, y, step, n);
            CopyTile(x + step, y, n - step, n, own, 0, 0);
            coveredBand(x + n, y, step, n, n - step, 0);
        } else if (d == kPushUp) {
            coveredBand(x, y - step, n, step, 0, 0);
            CopyTile(x, y, n, n - step, own, 0, step);
            CopyBackground(x, y + n - step, n, step);
        } else {
            CopyBackground(x, y, n, step);
            CopyTile(x, y + step, n, n - step, own, 0, 0);
            coveredBand(x, y + n, n, step, 0, n - step);
        }
        // At 50 ms a frame, the whole slide takes about half a second.
        shell_.Delay(50);
    }
}

} // namespace zp
