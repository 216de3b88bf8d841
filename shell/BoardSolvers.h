// The bridge between the shell and the four solvers: the current board of a game as a solve that
// can run on another thread, and as a fingerprint that finds it on a solved line.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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

// What a solve is for: a board's par gets the game's whole budget and tells its better lines on
// the way; a hint's search from off the par line gets the work of a first answer, so that the hint
// comes at once. A quick par is a par with only that work: for scripts that deal and end boards by
// the hundred and look at what the shell does with a par, not at how good it is.
enum class SolveWork : std::uint8_t { Par, Hint, QuickPar };

// The position is copied now; the job may run later and anywhere.
SolveJob SolveCurrentBoard(const GameSet& games, const ShellState& state, std::uint8_t mode, SolveWork work);
std::uint64_t CurrentFingerprint(const GameSet& games, const ShellState& state, std::uint8_t mode);

// The same solve as plain bytes (the game, the work, its difficulty and the position), for a solver
// in another module: the browser works out its pars in a worker, which shares no memory with the
// page.
std::vector<unsigned char> SolveRequestOf(const GameSet& games, const ShellState& state, std::uint8_t mode,
                                          SolveWork work);
// The line of a request, worked out to the end: the same as the job of SolveCurrentBoard gives
// (and tells) when nothing stops it. Nothing for bytes that are no request.
std::optional<SolvedLine> SolveRequested(std::span<const unsigned char> request, const LineTold& told = nullptr);

// A line as 32-bit numbers and back, to cross from the worker to the page; nothing for numbers
// that are no line.
std::vector<std::int32_t> EncodeLine(const SolvedLine& line);
std::optional<SolvedLine> DecodeLine(std::span<const std::int32_t> numbers);

} // namespace zp
