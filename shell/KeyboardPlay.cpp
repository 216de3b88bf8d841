// The cursor walks the cells a click would hit and presses their middles, so every rule, sound
// and score is the click's own.
#include "shell/KeyboardPlay.h"

#include <algorithm>

#include "games/drom/DromSheet.h"
#include "games/quarn/QuarnLayout.h"

namespace zp {
namespace {

// The QUARN palette is walked as a two-column, three-row grid of its items, apart from the board's
// own grid.
constexpr int kPaletteColumns = 2;
constexpr int kPaletteRows = 3;
// How far from a LOPRA cell's middle the press lands: it pushes away from the point pressed.
constexpr int kPushOffset = 10;

// Turns a palette grid spot back into a piece type by trying each type from 1 up to
// quarn::kTypeCount. A spot that no type occupies answers type 1, so a press there lands on type
// 1's item.
int PaletteType(int column, int row)
{
    for (int type = 1; type <= quarn::kTypeCount; ++type) {
        if (quarn::PaletteColumn(type) == column && quarn::PaletteRow(type) == row) {
            return type;
        }
    }
    return 1;
}

} // namespace

// Ctrl picks between two key sets: Ctrl+Z and Ctrl+C are shortcuts, while plain Z or C are not,
// and F1 to F3 and the hint key count only without Ctrl.
bool IsShortcut(std::uint16_t key, bool ctrl)
{
    return ctrl ? key == vk::kZ || key == vk::kC
                : key == vk::kF1 || key == vk::kF2 || key == vk::kF3 || key == MainForm::kHintKey;
}

bool KeyboardPlay::KeyDown(std::uint16_t key, bool ctrl, bool shift)
{
    // Runs before the key is sorted out, so even a key that is passed back to the window ends the
    // watched line.
    form_.StopWatching(); // a watched par line gives way to any key
    if (IsShortcut(key, ctrl)) {
        if (key == vk::kF2) {
            form_.MixBtnMouseDown(LeftButton);
        } else if (key == vk::kZ) {
            form_.OopsBtnClick();
        } else if (key == vk::kC) {
            form_.CopyBtnClick();
        } else if (key == vk::kF3) {
            form_.BoardsBtnClick();
        } else if (key == vk::kF1) {
            form_.HelpBtnClick();
        } else {
            form_.ShowHint();
        }
        return true;
    }
    // Shift+Tab and Ctrl+Tab are left to the window in every game, ahead of any game's keys.
    if (key == vk::kTab && (shift || ctrl)) {
        return false;
    }
    std::uint8_t mode = form_.State().GameMode;
    if (mode == ModeKavul) {
        // Tab belongs to the focus; every other key is KAVUL's as it always was.
        if (key == vk::kTab) {
            return false;
        }
        form_.FormKeyDown(key);
        return true;
    }
    if (mode != ModeDrom && mode != ModeQuarn && mode != ModeLopra) {
        return false;
    }
    return CursorKey(key);
}

bool KeyboardPlay::CursorKey(std::uint16_t key)
{
    std::uint8_t mode = form_.State().GameMode;
    // Arrows become a one-step offset: Left gives dx -1 and dy 0; any other key gives 0 and 0.
    int dx = key == vk::kLeft ? -1 : key == vk::kRight ? 1 : 0;
    int dy = key == vk::kUp ? -1 : key == vk::kDown ? 1 : 0;
    bool press = key == vk::kEnter || key == vk::kSpace;
    // Tab is a cursor key only in QUARN, where it swaps board and palette; elsewhere it falls
    // through to false and the window moves the focus.
    bool tab = key == vk::kTab && mode == ModeQuarn;
    // Escape is used only while a LOPRA plate is held; otherwise it reaches the window.
    bool release = key == vk::kEscape && holding_;
    if (dx == 0 && dy == 0 && !press && !tab && !release) {
        return false;
    }
    if (!shown_) {
        // The first key only shows where the cursor stands.
        shown_ = true;
        holding_ = false;
        return true;
    }
    // The order decides an arrow's meaning: while a plate is held it pushes, otherwise it moves
    // the cursor.
    if (tab) {
        quarnArea_ = quarnArea_ == Area::Board ? Area::Palette : Area::Board;
    } else if (release) {
        holding_ = false;
    } else if (holding_ && (dx != 0 || dy != 0)) {
        Push(dx, dy);
    } else if (dx != 0 || dy != 0) {
        Move(dx, dy);
    } else if (mode == ModeLopra) {
        // A LOPRA press needs a direction: Enter takes the plate up, an arrow pushes it.
        const Cell& cell = Placed();
        // Enter first takes up a plate, but only on a cell that is non-zero in lopra().Cells(). A
        // second Enter puts it down again without a press.
        holding_ = !holding_ && form_.lopra().Cells()(cell.column, cell.row) != 0;
    } else {
        Press();
    }
    return true;
}

// The cells keep their places, so the next key shows the cursor where it was left.
void KeyboardPlay::MousePressed()
{
    shown_ = false;
    holding_ = false;
}

// Any other mode gets a one-by-one grid, which keeps the clamps in Placed within bounds.
std::pair<int, int> KeyboardPlay::Grid() const
{
    switch (form_.State().GameMode) {
    case ModeDrom:
        return {form_.drom().Columns(), kDromRows};
    case ModeQuarn:
        if (quarnArea_ == Area::Palette) {
            return {kPaletteColumns, kPaletteRows};
        }
        return {form_.quarn().Side(), form_.quarn().Side()};
    case ModeLopra:
        return {form_.lopra().BoardSize(), form_.lopra().BoardSize()};
    default:
        return {1, 1};
    }
}

KeyboardPlay::Cell& KeyboardPlay::Current()
{
    switch (form_.State().GameMode) {
    case ModeDrom:
        return drom_;
    case ModeQuarn:
        return quarnArea_ == Area::Palette ? quarnPalette_ : quarnBoard_;
    default:
        return lopra_;
    }
}

// A cell at -1 is placed on first use. In DROM with 10 columns it starts at column 5 on the last
// row; in the palette it starts on the selected type's item. The clamps then pull in a cell left
// outside a smaller grid, so column 6 on a board that shrank to 5 becomes 4.
KeyboardPlay::Cell& KeyboardPlay::Placed()
{
    Cell& cell = Current();
    auto [columns, rows] = Grid();
    if (cell.column < 0) {
        if (form_.State().GameMode == ModeQuarn && quarnArea_ == Area::Palette) {
            int type = form_.quarn().Selected();
            cell = {quarn::PaletteColumn(type), quarn::PaletteRow(type)};
        } else {
            // DROM's bricks lie at the bottom: it starts there.
            cell = {columns / 2, form_.State().GameMode == ModeDrom ? rows - 1 : rows / 2};
        }
    }
    cell.column = std::clamp(cell.column, 0, columns - 1);
    cell.row = std::clamp(cell.row, 0, rows - 1);
    return cell;
}

// The cursor stops at the edges and does not wrap: column 0 with dx -1 stays 0.
void KeyboardPlay::Move(int dx, int dy)
{
    Cell& cell = Placed();
    auto [columns, rows] = Grid();
    cell.column = std::clamp(cell.column + dx, 0, columns - 1);
    cell.row = std::clamp(cell.row + dy, 0, rows - 1);
}

ZoneRect KeyboardPlay::CellRect(const Cell& cell) const
{
    switch (form_.State().GameMode) {
    case ModeDrom:
        return {form_.drom().Left() + dromsheet::kCell * cell.column, dromsheet::kFieldTop + dromsheet::kCell * cell.row,
                dromsheet::kCell, dromsheet::kCell};
    case ModeQuarn:
        if (quarnArea_ == Area::Palette) {
            quarn::Point p = quarn::PalettePosition(PaletteType(cell.column, cell.row));
            return {p.x, p.y, quarn::kPaletteItemSize, quarn::kPaletteItemSize};
        } else {
            int side = form_.quarn().Side();
            return {quarn::BoardLeft(side) + quarn::kCellPitch * cell.column,
                    quarn::BoardTop(side) + quarn::kCellPitch * cell.row, quarn::kCellPitch, quarn::kCellPitch};
        }
    default:
        return {form_.lopra().Left() + Lopra::kCellSize * cell.column, form_.lopra().Top() + Lopra::kCellSize * cell.row,
                Lopra::kCellSize, Lopra::kCellSize};
    }
}

// The middle of the cell is pressed; a rectangle at left 100 with width 30 gives x 115.
void KeyboardPlay::Press()
{
    ZoneRect r = CellRect(Placed());
    form_.PlayAreaPress(r.left + r.width / 2, r.top + r.height / 2, LeftButton);
}

// Holding ends whether or not the push is taken.
void KeyboardPlay::Push(int dx, int dy)
{
    holding_ = false;
    Cell& cell = Placed();
    ZoneRect r = CellRect(cell);
    // The press lands on the side the plate moves away from.
    int x = r.left + Lopra::kCellSize / 2 - dx * kPushOffset;
    int y = r.top + Lopra::kCellSize / 2 - dy * kPushOffset;
    // Reading the cell before and after the press tells whether the plate actually left it.
    bool plate = form_.lopra().Cells()(cell.column, cell.row) != 0;
    form_.PlayAreaPress(x, y, LeftButton);
    // The cursor goes along with an accepted push, onto the cell the plate went to.
    if (plate && form_.lopra().Cells()(cell.column, cell.row) == 0) {
        Move(dx, dy);
    }
}

// Calling Placed here can place or clamp the stored cell, so asking for the mark has effects of
// its own.
std::optional<CursorMark> KeyboardPlay::Mark()
{
    std::uint8_t mode = form_.State().GameMode;
    if (!shown_ || (mode != ModeDrom && mode != ModeQuarn && mode != ModeLopra)) {
        return std::nullopt;
    }
    return CursorMark{CellRect(Placed()), holding_};
}

void ComposePlayArea(Bitmap& composed, const Bitmap& box, const PixelRect& part, const std::optional<CursorMark>& mark)
{
    CopyRect(composed, part.left, part.top, part.Width(), part.Height(), box, part.left, part.top);
    if (mark) {
        const ZoneRect& r = mark->rect;
        // This is a half-open overlap test between the mark and the part. When they meet, the
        // whole frame is drawn, including any pixels outside the part.
        if (r.left < part.right && part.left < r.left + r.width && r.top < part.bottom && part.top < r.top + r.height) {
            DrawCursorMark(composed, *mark);
        }
    }
    composed.TakeDirty();
}

// The result is a ring four pixels deep: black, two pixels of white or yellow, then black again.
void DrawCursorMark(Bitmap& target, const CursorMark& mark)
{
    const ZoneRect& r = mark.rect;
    Pixel inner = mark.holding ? Rgb(255, 230, 0) : Rgb(255, 255, 255);
    FrameRect(target, r.left, r.top, r.left + r.width, r.top + r.height, 1, kBlack);
    FrameRect(target, r.left + 1, r.top + 1, r.left + r.width - 1, r.top + r.height - 1, 1, inner);
    FrameRect(target, r.left + 2, r.top + 2, r.left + r.width - 2, r.top + r.height - 2, 1, inner);
    FrameRect(target, r.left + 3, r.top + 3, r.left + r.width - 3, r.top + r.height - 3, 1, kBlack);
}

} // namespace zp
