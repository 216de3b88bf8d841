// The solver's line played out on an ended board: the same board is dealt again on a game object
// of its own, which draws where the ended one drew, and the timer plays the line's moves through
// that game's own handlers, each with its animation, a pause between them. The ended board's game
// object is never touched, and what the watch changes in the shared state is put back when it
// ends, so that the ended board shows again exactly as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Game.h"
#include "core/Shell.h"
#include "core/ShellState.h"
#include "core/SolvedLine.h"
#include "games/kavul/Kavul.h"

namespace zp {

class ParLineWatch {
public:
    // Ticks between the end of one move and the next.
    static constexpr int kPauseTicks = 10;

    // Deals the board of `mode` again from its seed; `shell` serves the watched game (its
    // end-of-game hand-off must count nothing while a watch runs).
    ParLineWatch(ShellState& state, Shell& shell, std::uint8_t mode, std::vector<HintMove> line);
    // Puts back the ended board's score, state, seed, clock and generator.
    ~ParLineWatch();
    ParLineWatch(const ParLineWatch&) = delete;
    ParLineWatch& operator=(const ParLineWatch&) = delete;

    // One timer tick: KAVUL's own tick, then the next move once the last one and its pause are over.
    void Tick();
    // The watched board, to paint.
    Game& Shown() { return *game_; }
    // Every move of the line has been made.
    bool Done() const;

private:
    ShellState& state_;
    const std::uint8_t mode_;
    // The ended board's share of the state.
    const std::int32_t score_;
    const std::uint8_t gameState_;
    const std::uint32_t boardSeed_;
    const std::int32_t timeCount_;
    const float timeFactor_;
    const std::int32_t tickCounter_;
    const std::uint32_t generator_;

    std::unique_ptr<Game> game_;
    Kavul* kavul_ = nullptr; // the watched game when it is KAVUL, which moves on ticks and keys
    std::vector<HintMove> line_;
    std::size_t next_ = 0;
    int pause_ = 0;
};

} // namespace zp
