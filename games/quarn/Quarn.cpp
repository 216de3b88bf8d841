// QUARN rules and drawing (to be written).
#include "games/quarn/Quarn.h"

namespace zp {

void Quarn::Setup() {}
void Quarn::Paint() { CopyRect(state_.box, 0, 0, kPlayWidth, kPlayHeight, state_.GamePicture, 0, 0); }
void Quarn::MouseDown(int, int) {}
void Quarn::Undo() {}
void Quarn::Mix() { Paint(); }
void Quarn::Size(int) { Mix(); }

} // namespace zp
