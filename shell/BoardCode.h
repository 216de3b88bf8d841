// A board as a short code a player can write down or pass on: the game, the difficulty settings
// that shape its board and the generator state its deal starts from, e.g. DROM-23-0938-NKRP.
// Dealing the code again gives the same board on every build.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ShellState.h"

namespace zp {

struct BoardCode {
    std::uint8_t mode = ModeKavul;
    // Only the settings of mode's game belong to the code; the others are left at their defaults.
    Difficulty difficulty;
    std::uint32_t seed = 0;
};

// GAME-LEVEL-XXXX-XXXX: the game's name; its difficulty digits (KAVUL's level, DROM's width and
// colours, QUARN's and LOPRA's size); the seed in seven Crockford base-32 symbols and a check
// symbol that catches any one wrong symbol and any two neighbours swapped.
std::string EncodeBoardCode(const BoardCode& code);

// Any case, and the look-alikes O for 0 and I or L for 1; blanks around it are ignored. Nothing
// for text that is not a code of this form with every value in range and the check right.
std::optional<BoardCode> DecodeBoardCode(std::string_view text);

// The game and its level digits as the code writes them ("DROM-23"): the name of a level whose
// boards share their statistics.
std::string BoardLevelName(std::uint8_t mode, const Difficulty& difficulty);
// Every level of every game, in game-mode order.
std::vector<std::string> AllBoardLevelNames();

// Copies the settings of the code's game into `into`, leaving the other games' settings alone.
void ApplyBoardDifficulty(const BoardCode& code, Difficulty& into);

} // namespace zp
