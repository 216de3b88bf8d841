// A shell for playing a game's own code out of sight: no sound, no waiting, nothing to draw on,
// and the end of a board only sets its state. The solvers play their moves through it.
#pragma once

#include "core/Shell.h"
#include "core/ShellState.h"

namespace zp {

class SimulationShell : public Shell {
public:
    explicit SimulationShell(ShellState& state) : state_(state) {}

    void PlayEffect(int) override {}
    void Delay(int) override {}
    void scoreboxPaint() override {}
    void TimeBarPaint() override {}
    void PuzzleSolved() override { state_.State() = Solved; }
    void NoMoreMoves() override { state_.State() = NoMoves; }

private:
    ShellState& state_;
};

// Shell state for one game mode whose drawing goes nowhere: every surface is empty, so each copy
// the game makes is clipped away at once.
inline void MakeQuiet(ShellState& state, std::uint8_t mode, const Difficulty& difficulty)
{
    state.GameMode = mode;
    state.difficulty = difficulty;
    state.box = Bitmap();
    state.GamePicture = Bitmap();
    state.ScratchBitmap = Bitmap();
    state.scorebox = Bitmap();
    state.timeBar = Bitmap();
    state.GameState[mode] = Playing;
}

// A game of mode `Mode` on quiet shell state, set up once, for the solvers to play positions
// through: each solver's rules hold one.
template <typename Game, std::uint8_t Mode> class QuietGame {
public:
    explicit QuietGame(const Difficulty& difficulty)
    {
        MakeQuiet(state_, Mode, difficulty);
        game_.Setup();
    }
    QuietGame(const QuietGame&) = delete;
    QuietGame& operator=(const QuietGame&) = delete;

protected:
    ShellState state_;
    SimulationShell shell_{state_};
    Game game_{state_, shell_};
};

} // namespace zp
