// A shell for game tests: records every effect and delay, takes a hash of the play area at each
// Delay so an animation can be checked frame by frame, and ends games as the real shell does.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Shell.h"
#include "core/ShellState.h"

namespace zp::testing {

class RecordingShell : public Shell {
public:
    explicit RecordingShell(ShellState& state) : state_(state) {}

    void PlayEffect(int n) override { effects.push_back(n); }
    void Delay(int ms) override;
    void scoreboxPaint() override { ++scoreboxPaints; }
    void TimeBarPaint() override { ++timeBarPaints; }
    void PuzzleSolved() override;
    void NoMoreMoves() override;

    std::vector<int> effects;
    std::vector<int> delays;
    std::vector<std::uint64_t> frameHashes; // the play area at each Delay
    int scoreboxPaints = 0;
    int timeBarPaints = 0;
    int solvedCalls = 0;
    int noMoreMovesCalls = 0;

private:
    ShellState& state_;
};

// FNV-1a over the pixels.
std::uint64_t HashBitmap(const Bitmap& bitmap);

} // namespace zp::testing
