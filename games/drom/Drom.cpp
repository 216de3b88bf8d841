// DROM rules and drawing (to be written).
#include "games/drom/Drom.h"

namespace zp {

void Drom::Setup() {}
void Drom::Paint() { CopyRect(state_.box, 0, 0, kPlayWidth, kPlayHeight, state_.GamePicture, 0, 0); }
void Drom::MouseDown(int, int) {}
void Drom::Undo() {}
void Drom::Mix() { Paint(); }
void Drom::Size(int) { Mix(); }
void Drom::DromColours(int) { Mix(); }

} // namespace zp
