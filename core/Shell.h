// The services the shell offers every game.
#pragma once

namespace zp {

class Shell {
public:
    // Plays clip n (1..18) when sound effects are on; never waits.
    virtual void PlayEffect(int n) = 0;
    // Shows everything drawn so far, then waits ms milliseconds handling no event.
    virtual void Delay(int ms) = 0;
    virtual void scoreboxPaint() = 0;
    virtual void TimeBarPaint() = 0;
    // The end-of-game hand-off; returns after the player has closed its dialogs.
    virtual void PuzzleSolved() = 0;
    virtual void NoMoreMoves() = 0;

protected:
    ~Shell() = default;
};

} // namespace zp
