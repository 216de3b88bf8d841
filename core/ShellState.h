// Everything the shell shares with the games, owned by the shell and handed to each game by
// reference: mode, per-game state, score and seed, the clock, the generator, the difficulties
// and the drawing surfaces.
#pragma once

#include <array>
#include <cstdint>

#include "core/Bitmap.h"
#include "core/GameState.h"
#include "core/Random.h"

namespace zp {

constexpr int kPlayWidth = 500;
constexpr int kPlayHeight = 333;
constexpr int kToolBarHeight = 33;

struct Difficulty {
    std::int32_t tmode = 2;  // KAVUL, 1..3
    std::int32_t gmode = 2;  // DROM width, 1..4
    std::int32_t gcmode = 3; // DROM colours, 2..5
    std::int32_t imode = 6;  // QUARN size, 4..7
    std::int32_t smode = 5;  // LOPRA size, 4..8
};

struct ShellState {
    std::uint8_t GameMode = ModeKavul;
    std::array<std::uint8_t, kGameCount> GameState{NotSetUp, NotSetUp, NotSetUp, NotSetUp};
    std::array<std::int32_t, kGameCount> Score{};
    std::array<std::uint32_t, kGameCount> BoardSeed{};
    std::int32_t TimeCount = 0;
    float TimeFactor = 1.0f;
    std::int32_t TickCounter = 0;
    std::int32_t Language = -1;
    bool SoundOn = true; // soundbtn down
    bool MusicOn = true; // MidiBtn down
    Difficulty difficulty;
    RandomGenerator generator;

    Bitmap box{kPlayWidth, kPlayHeight};            // the play area
    Bitmap GamePicture;                             // the current game's picture
    Bitmap ScratchBitmap{kPlayWidth, kPlayHeight};  // off-screen frames
    Bitmap scorebox{77, 20};                        // the six score digits
    Bitmap timeBar{100, 2};                         // the quickness bar

    std::uint8_t& State() { return GameState[GameMode]; }
    std::int32_t& CurrentScore() { return Score[GameMode]; }
};

} // namespace zp
