// The recording shell's end-of-game hand-off mirrors the real one's state changes.
#include "tests/support/RecordingShell.h"

namespace zp::testing {

// Starts from the FNV offset basis, then for each pixel XORs it in and multiplies by the FNV
// prime, one whole pixel per step; an empty bitmap hashes to the basis.
std::uint64_t HashBitmap(const Bitmap& bitmap)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (Pixel p : bitmap.Pixels()) {
        hash = (hash ^ p) * 1099511628211ull;
    }
    return hash;
}

void RecordingShell::Delay(int ms)
{
    delays.push_back(ms);
    // Pushed together with the delay, so delays[i] and frameHashes[i] describe the same frame.
    frameHashes.push_back(HashBitmap(state_.box));
}

void RecordingShell::PuzzleSolved()
{
    ++solvedCalls;
    // Every call is counted, but a board already Solved keeps its state and gets no second effect.
    if (state_.State() == Solved) {
        return;
    }
    state_.State() = Solved;
    effects.push_back(17);
    state_.TimeCount = 0;
}

void RecordingShell::NoMoreMoves()
{
    ++noMoreMovesCalls;
    // A Solved board is never turned into NoMoves; from any other state, NoMoves included, effect
    // 18 is recorded and TimeCount cleared.
    if (state_.State() == Solved) {
        return;
    }
    state_.State() = NoMoves;
    effects.push_back(18);
    state_.TimeCount = 0;
}

} // namespace zp::testing
