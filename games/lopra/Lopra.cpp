// LOPRA rules and drawing (to be written).
#include "games/lopra/Lopra.h"

namespace zp {

void Lopra::Setup() {}
void Lopra::Paint() { CopyRect(state_.box, 0, 0, kPlayWidth, kPlayHeight, state_.GamePicture, 0, 0); }
void Lopra::MouseDown(int, int) {}
void Lopra::Undo() {}
void Lopra::Mix() { Paint(); }
void Lopra::Size(int) { Mix(); }

} // namespace zp
