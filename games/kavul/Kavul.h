// KAVUL: the pill-eating game, moved by mouse or arrow keys and animated by the timer.
#pragma once

#include <cstdint>

#include "core/Game.h"
#include "core/Shell.h"
#include "core/ShellState.h"

namespace zp {

class Kavul : public Game {
public:
    Kavul(ShellState& state, Shell& shell) : state_(state), shell_(shell) {}

    void Setup() override;
    void Paint() override;
    void MouseDown(int x, int y) override;
    void Undo() override;
    void Mix() override;
    void Size(int button) override;
    // Every 50 ms tick of the main window's timer while KAVUL is shown.
    void KavulTick();
    // A key press in the main window; key is the 16-bit virtual-key code.
    void KavulKeyDown(std::uint16_t key);

private:
    ShellState& state_;
    Shell& shell_;
};

} // namespace zp
