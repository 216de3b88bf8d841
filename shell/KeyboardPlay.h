// Playing without a mouse: the tool buttons' shortcuts and the hint key, and a cursor over the
// boards of DROM, QUARN and LOPRA whose presses are the very presses a left click makes. KAVUL
// keeps its own keys.
// Every front end hands its keys here first and draws the cursor it reports.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Bitmap.h"
#include "shell/MainForm.h"

namespace zp {

// Virtual-key codes the shell reads.
namespace vk {
constexpr std::uint16_t kTab = 9;
constexpr std::uint16_t kEnter = 13;
constexpr std::uint16_t kEscape = 27;
constexpr std::uint16_t kSpace = 32;
constexpr std::uint16_t kLeft = 37;
constexpr std::uint16_t kUp = 38;
constexpr std::uint16_t kRight = 39;
constexpr std::uint16_t kDown = 40;
constexpr std::uint16_t kC = 'C';
constexpr std::uint16_t kZ = 'Z';
constexpr std::uint16_t kF1 = 112;
constexpr std::uint16_t kF2 = 113;
constexpr std::uint16_t kF3 = 114;
} // namespace vk

// The cursor as drawn: a cell or palette item in play-area pixels; `holding` while a LOPRA plate
// waits for the direction of its push.
struct CursorMark {
    ZoneRect rect;
    bool holding = false;
    bool operator==(const CursorMark& o) const
    {
        return rect.left == o.rect.left && rect.top == o.rect.top && rect.width == o.rect.width &&
               rect.height == o.rect.height && holding == o.holding;
    }
};

class KeyboardPlay {
public:
    explicit KeyboardPlay(MainForm& form) : form_(form) {}

    // A key as the window saw it, before any control. True when it was used; false leaves it to
    // the window (Shift+Tab and, outside QUARN, Tab move the focus).
    bool KeyDown(std::uint16_t key, bool ctrl, bool shift = false);
    // Any mouse press: the cursor hides until the next key.
    void MousePressed();
    // Where the cursor stands now; none while hidden and in KAVUL.
    std::optional<CursorMark> Mark();

private:
    enum class Area { Board, Palette };
    struct Cell {
        int column = -1, row = -1; // -1: not placed yet, the middle of the board when first shown
    };

    bool Shortcut(std::uint16_t key, bool ctrl);
    bool CursorKey(std::uint16_t key);
    void Move(int dx, int dy);
    void Press();
    void Push(int dx, int dy);
    // The grid the cursor walks in the current game and area: columns, rows.
    std::pair<int, int> Grid() const;
    Cell& Current();
    // The current cell, placed and kept inside a grid that may have shrunk since.
    Cell& Placed();
    ZoneRect CellRect(const Cell& cell) const;

    MainForm& form_;
    bool shown_ = false;
    bool holding_ = false;
    Area quarnArea_ = Area::Board;
    Cell drom_, quarnBoard_, quarnPalette_, lopra_;
};

// F1, F2, F3, Ctrl+Z, Ctrl+C and H: the keys that do the same in every game, wherever the focus is.
bool IsShortcut(std::uint16_t key, bool ctrl);

// A window's record of the cursor it shows, kept up with `mark` wherever the window shows what the
// shell drew (a move's frames and the board under an end message included): when they differ,
// `refresh` is called with the old place and the new one (each that there is), then `shown`
// becomes `mark`.
template <typename Refresh>
void FollowCursorMark(std::optional<CursorMark>& shown, const std::optional<CursorMark>& mark, Refresh&& refresh)
{
    if (mark == shown) {
        return;
    }
    for (const std::optional<CursorMark>& m : {shown, mark}) {
        if (m) {
            refresh(m->rect);
        }
    }
    shown = mark;
}

// The part of the play area `box` as shown: copied into `composed` (of the same size), with the
// cursor drawn over it where it reaches into the part.
void ComposePlayArea(Bitmap& composed, const Bitmap& box, const PixelRect& part, const std::optional<CursorMark>& mark);

// Draws the mark onto a copy of the play area: a white frame inside a black one, yellow while a
// plate is held, clear on every board's colours.
void DrawCursorMark(Bitmap& target, const CursorMark& mark);

} // namespace zp
