// Boards played in tests as a player plays them: the solver's moves made through the shell's own
// entry points, a KAVUL move ticked to its end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SolvedLine.h"
#include "tests/support/ScriptRunner.h"

namespace zp::testing {

// The script lines that deal the smallest board of `mode` in a started run, its game chosen.
std::string SmallestBoard(std::uint8_t mode);

std::uint64_t BoardFingerprint(ScriptRunner& run);
bool BoardEnded(ScriptRunner& run);
void MakeMove(ScriptRunner& run, const HintMove& move);

// Plays the current board of `player` to its end with the moves the solver finds for a twin that
// deals the same code and never waits: before each move `waits` ticks pass in turn (passed in one
// step while a tick would only count, as a sleeping window passes them), and Oops takes back the
// move numbered `oopsAfter`, in both. The player's board gets no hint.
void PlayToEndBesideTwin(ScriptRunner& player, const std::vector<int>& waits, std::size_t oopsAfter);

} // namespace zp::testing
