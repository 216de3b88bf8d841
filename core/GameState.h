// The shared vocabulary between the shell and the games: modes, board states, mouse buttons.
#pragma once

#include <cstdint>

namespace zp {

enum GameModeValue : std::uint8_t { ModeKavul = 0, ModeDrom = 1, ModeQuarn = 2, ModeLopra = 3 };
constexpr int kGameCount = 4;

enum GameStateValue : std::uint8_t { Ready = 0, Playing = 1, NotSetUp = 2, Solved = 3, NoMoves = 4 };

// Mouse buttons as the handlers receive them.
enum MouseButton : int { LeftButton = 0, RightButton = 1, MiddleButton = 2 };

// Modal results of the message dialogs.
constexpr int kResultOk = 1;
constexpr int kResultCancel = 2;

} // namespace zp
