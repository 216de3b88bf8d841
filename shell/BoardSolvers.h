// The bridge between the shell and the four solvers: the current board of a game as a solve that
// can run on another thread, and as a fingerprint that finds it on a solved line.
#pragma once

#include <cstdint>

#include "core/ShellState.h"
#include "games/drom/Drom.h"
#include "games/kavul/Kavul.h"
#include "games/lopra/Lopra.h"
#include "games/quarn/Quarn.h"
#include "shell/ParKeeper.h"

namespace zp {

struct GameSet {
    const Kavul& kavul;
    const Drom& drom;
    const Quarn& quarn;
    const Lopra& lopra;
};

// The position is copied now; the job may run later and anywhere.
SolveJob SolveCurrentBoard(const GameSet& games, const ShellState& state, std::uint8_t mode);
std::uint64_t CurrentFingerprint(const GameSet& games, const ShellState& state, std::uint8_t mode);

} // namespace zp
