// DROM: the brick-removal game.
#pragma once

#include <cstdint>

#include "core/Game.h"
#include "core/Shell.h"
#include "core/ShellState.h"

namespace zp {

class Drom : public Game {
public:
    Drom(ShellState& state, Shell& shell) : state_(state), shell_(shell) {}

    void Setup() override;
    void Paint() override;
    void MouseDown(int x, int y) override;
    void Undo() override;
    void Mix() override;
    void Size(int button) override;
    // The hidden colour-count zone: left one colour more, right one less, middle the same.
    void DromColours(int button);

private:
    ShellState& state_;
    Shell& shell_;
};

} // namespace zp
