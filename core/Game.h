// The contract every game fulfils; the shell calls only these (and each game's named extras).
#pragma once

namespace zp {

class Game {
public:
    virtual ~Game() = default;
    virtual void Setup() = 0;
    virtual void Paint() = 0;
    virtual void MouseDown(int x, int y) = 0;
    virtual void Undo() = 0;
    virtual void Mix() = 0;
    virtual void Size(int button) = 0;
};

} // namespace zp
