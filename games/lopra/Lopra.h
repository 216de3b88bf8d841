// LOPRA: the plate-pushing colour game.
#pragma once

#include <cstdint>

#include "core/Game.h"
#include "core/Shell.h"
#include "core/ShellState.h"

namespace zp {

class Lopra : public Game {
public:
    Lopra(ShellState& state, Shell& shell) : state_(state), shell_(shell) {}

    void Setup() override;
    void Paint() override;
    void MouseDown(int x, int y) override;
    void Undo() override;
    void Mix() override;
    void Size(int button) override;

private:
    ShellState& state_;
    Shell& shell_;
};

} // namespace zp
