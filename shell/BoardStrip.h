// The strip under the play area: the board's game and level, its code, a Copy button and the
// Boards button. Every window lays it out the same, in layout pixels at 1x.
#pragma once

#include <cstdint>
#include <string>

#include "core/ShellState.h"

namespace zp {

inline constexpr int kBoardStripHeight = 24;
// The whole window's layout: tool bar, play area, strip.
inline constexpr int kWindowHeight = kToolBarHeight + kPlayHeight + kBoardStripHeight;

struct StripPlace {
    int left, top, width, height; // within the strip
};

inline constexpr StripPlace kBoardLinePlace{6, 3, 340, 18};
inline constexpr StripPlace kCopyButtonPlace{350, 3, 70, 18};
inline constexpr StripPlace kBoardsButtonPlace{424, 3, 72, 18};

// What the strip says about the board on screen.
struct BoardLine {
    std::string game; // the game and level as the high-score table names them, on one line
    std::string code;
};

// The line as shown: "DROM · level 2, 3 colors   Code: DROM-23-0938-NKRP".
std::string BoardLineText(const BoardLine& line, std::int32_t language);
// The line as a screen reader names it, which says a name and not a label's text: "Board and its
// code: DROM · level 2, 3 colors   Code: DROM-23-0938-NKRP".
std::string SpokenBoardLine(const BoardLine& line, std::int32_t language);

} // namespace zp
