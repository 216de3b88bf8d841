// KAVUL rules and drawing (to be written).
#include "games/kavul/Kavul.h"

namespace zp {

void Kavul::Setup() {}
void Kavul::Paint() { CopyRect(state_.box, 0, 0, kPlayWidth, kPlayHeight, state_.GamePicture, 0, 0); }
void Kavul::MouseDown(int, int) {}
void Kavul::Undo() {}
void Kavul::Mix() { Paint(); }
void Kavul::Size(int) { Mix(); }
void Kavul::KavulTick() {}
void Kavul::KavulKeyDown(std::uint16_t) {}

} // namespace zp
