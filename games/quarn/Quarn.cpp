// QUARN's rules: dealing, the palette, a move with its refusal, disintegration and placement,
// the reactivation of placed objects, the end tests and undo.
#include "games/quarn/Quarn.h"

#include <cstdlib>

#include "core/Rounding.h"

namespace zp {

using namespace quarn;

// Example: a factor of 0.625 gives 12.5, which rounds to the even 12; a factor of 0, as the end
// leaves it, gives 0, which the floor below raises to 1.
std::int32_t Quarn::DisintegrationBonus(float timeFactor)
{
    std::int32_t bonus = RoundHalfEven(Extended(timeFactor) * 20);
    return bonus < 1 ? 1 : bonus;
}

void Quarn::Setup()
{
    // This is drawn before QuarnNewBoard records the seed, so the seed stored for the board is the
    // generator's state after this draw.
    selected_ = state_.generator.Random(kTypeCount) + 1;
    QuarnNewBoard();
}

void Quarn::QuarnNewBoard()
{
    // The seed is recorded before the first cell is drawn; any redeal in the loop below keeps
    // drawing from the same generator, so the seed accounts for every redeal too.
    state_.BoardSeed[ModeQuarn] = state_.generator.Seed();
    board_ = QuarnBoard{};
    // A fresh deal fills every cell with a type from 1 to kTypeCount, so it has no empty or placed
    // cells; it is dealt again until at least one free move exists.
    do {
        for (int column = 0; column < Side(); ++column) {
            for (int row = 0; row < Side(); ++row) {
                board_.At(column, row) = state_.generator.Random(kTypeCount) + 1;
            }
        }
        freeMoves_ = CountFreeMoves();
    } while (freeMoves_ == 0);
    // The counts can be set directly because the deal leaves every cell holding an ordinary
    // object.
    objectCount_ = Side() * Side();
    placedCount_ = 0;
    Score() = 0;
    state_.TimeCount = 0;
    undoTakenOnThisBoard_ = false;
}

int Quarn::CountFreeMoves() const
{
    int count = 0;
    // Counts pairs of an ordinary object and another type k such that none of its up to eight
    // neighbours is an ordinary k. A cell can add at most kTypeCount - 1, that is 5. Placed
    // (negative) cells are never counted and never equal k, so they never block.
    for (int column = 0; column < Side(); ++column) {
        for (int row = 0; row < Side(); ++row) {
            int v = board_.At(column, row);
            if (v <= 0) {
                continue;
            }
            for (int k = 1; k <= kTypeCount; ++k) {
                if (k == v) {
                    continue;
                }
                // Only ordinary objects block here; the move itself also refuses next to placed ones.
                bool blocked = false;
                for (int dc = -1; dc <= 1 && !blocked; ++dc) {
                    for (int dr = -1; dr <= 1 && !blocked; ++dr) {
                        if ((dc != 0 || dr != 0) && Inside(column + dc, row + dr)) {
                            blocked = board_.At(column + dc, row + dr) == k;
                        }
                    }
                }
                count += blocked ? 0 : 1;
            }
        }
    }
    return count;
}

void Quarn::LoadBoard(const QuarnBoard& board)
{
    board_ = board;
    RecountObjects();
    freeMoves_ = CountFreeMoves();
    undoTakenOnThisBoard_ = false;
}

void Quarn::Mix()
{
    QuarnNewBoard();
    Paint();
}

void Quarn::Size(int button)
{
    std::int32_t& imode = state_.difficulty.imode;
    if (button == LeftButton) {
        imode = imode == kMaxSide ? kMinSide : imode + 1;
    } else if (button == RightButton) {
        imode = imode == kMinSide ? kMaxSide : imode - 1;
    }
    Mix();
}

void Quarn::MouseDown(int x, int y)
{
    // The palette lies right of every board size, so its presses never reach a cell.
    if (x >= kPaletteLeft) {
        PalettePress(x, y);
    } else {
        BoardPress(x, y);
    }
}

void Quarn::PalettePress(int x, int y)
{
    for (int k = 1; k <= kTypeCount; ++k) {
        if (!InPaletteItem(k, x, y)) {
            continue;
        }
        if (k == selected_) {
            return;
        }
        int old = selected_;
        selected_ = k;
        DrawPaletteItem(old);
        shell_.PlayEffect(13);
        DrawPaletteItem(k);
        return;
    }
}

void Quarn::BoardPress(int x, int y)
{
    if (GameState() == Solved || GameState() == NoMoves) {
        return;
    }
    // Integer division truncates toward zero, so these negative checks are needed: a dx of -10
    // would otherwise give column 0. With side 4, BoardLeft is 88, so x = 200 gives dx 112 and
    // column 2.
    int dx = x - BoardLeft(Side());
    int dy = y - BoardTop(Side());
    if (dx < 0 || dy < 0) {
        return;
    }
    int column = dx / kCellPitch;
    int row = dy / kCellPitch;
    // Presses right of the board but left of the palette land here and are ignored.
    if (column > Side() - 1 || row > Side() - 1) {
        return;
    }
    QuarnPlay(column, row);
    shell_.scoreboxPaint();
    // P, Q and C are read as they stand: a refused move or an undo leaves them as they were.
    if (objectCount_ + placedCount_ == 0) {
        state_.TimeFactor = 0.0f;
        shell_.TimeBarPaint();
        shell_.PuzzleSolved();
    } else if (freeMoves_ == 0) {
        state_.TimeFactor = 0.0f;
        shell_.TimeBarPaint();
        shell_.NoMoreMoves();
    }
    // Any press inside the board starts play, even one on an empty cell or one the rules refuse.
    if (GameState() == Ready) {
        GameState() = Playing;
    }
}

void Quarn::QuarnPlay(int column, int row)
{
    const int v = board_.At(column, row);
    const int s = selected_;
    if (v <= 0) {
        shell_.PlayEffect(9);
        return;
    }
    // Pressing an object of the selected type costs 10 and takes no undo copy.
    if (v == s) {
        shell_.PlayEffect(8);
        FlashCell(column, row);
        AddScore(-10);
        // The penalty also lands in the saved score, so Oops cannot give it back.
        savedScore_ = Score();
        return;
    }

    int e = 0; // neighbours of the selected type, placed ones included
    int f = 0; // every other neighbour on the board
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            if ((dc == 0 && dr == 0) || !Inside(column + dc, row + dr)) {
                continue;
            }
            // abs makes placed objects of the selected type block too, whereas CountFreeMoves
            // counts only ordinary ones.
            if (std::abs(board_.At(column + dc, row + dr)) == s) {
                shell_.PlayEffect(8);
                FlashCell(column + dc, row + dr);
                ++e;
            } else {
                ++f;
            }
        }
    }

    // The copy is taken before the refusal below, so after a refused move Undo restores the same
    // board, with the penalised score set just after.
    TakeUndoSnapshot();
    if (e > 0) {
        // Example: two neighbours of the selected type cost 14.
        AddScore(-7 * e);
        savedScore_ = Score();
        return;
    }

    // Counterparts are the pairs 1-2, 3-4 and 5-6. Otherwise the cell becomes a placed object of
    // the selected type. Since e is 0 here, f is every neighbour inside the board, empty cells
    // included: 3 in a corner, 5 on an edge, 8 inside.
    if (Counterparts(s, v)) {
        shell_.PlayEffect(10);
        AddScore(DisintegrationBonus(state_.TimeFactor));
        board_.At(column, row) = 0;
    } else {
        shell_.PlayEffect(12);
        board_.At(column, row) = -s;
        FlashCell(column, row);
        AddScore(-f);
    }

    state_.TimeCount = 1;
    DrawBoardCell(column, row, false);
    RecountObjects();
    freeMoves_ = CountFreeMoves();

    // When only placed objects remain they become ordinary again, so a board ends as solved only
    // when both counts reach zero.
    if (objectCount_ == 0 && placedCount_ > 0) {
        ReactivatePlacedObjects();
    }
}

void Quarn::TakeUndoSnapshot()
{
    undoBoard_ = board_;
    savedScore_ = Score();
    undoTakenOnThisBoard_ = true;
}

void Quarn::RecountObjects()
{
    objectCount_ = 0;
    placedCount_ = 0;
    for (int column = 0; column < Side(); ++column) {
        for (int row = 0; row < Side(); ++row) {
            int v = board_.At(column, row);
            objectCount_ += v > 0 ? 1 : 0;
            placedCount_ += v < 0 ? 1 : 0;
        }
    }
}

void Quarn::ReactivatePlacedObjects()
{
    for (int column = 0; column < Side(); ++column) {
        for (int row = 0; row < Side(); ++row) {
            if (board_.At(column, row) < 0) {
                // Negating a placed value gives its type back, so -3 becomes the ordinary 3.
                board_.At(column, row) = -board_.At(column, row);
                shell_.PlayEffect(11);
                FlashCell(column, row);
            }
        }
    }
    freeMoves_ = CountFreeMoves();
    // Every placed object is now ordinary, so the counts can simply move across; this relies on
    // objectCount_ being 0 on entry, which the caller checks.
    objectCount_ = placedCount_;
    placedCount_ = 0;
}

void Quarn::AddScore(std::int32_t d)
{
    // Example: a score of 5 with a penalty of 10 ends at 0, never below.
    Score() += d;
    if (Score() < 0) {
        Score() = 0;
    }
}

void Quarn::Undo()
{
    // Undo does not recount P, Q or C, and it leaves the copy valid, so pressing it again restores
    // the same copy.
    if (GameState() != Playing || !undoTakenOnThisBoard_) {
        return;
    }
    board_ = undoBoard_;
    Score() = savedScore_;
    for (int column = 0; column < Side(); ++column) {
        for (int row = 0; row < Side(); ++row) {
            DrawBoardCell(column, row, false);
        }
    }
}

} // namespace zp
