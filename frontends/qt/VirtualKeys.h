// Qt key events as the 16-bit virtual-key codes the games know.
#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace zp {

// Arrows are 37..40 and the numeric-pad digits 96..105 (with NumLock off the pad's arrows give the
// arrow codes, as on the original platform). Keys without a code of their own give 0.
std::uint16_t VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

inline std::uint16_t VirtualKeyCode(const QKeyEvent& event) { return VirtualKeyCode(event.key(), event.modifiers()); }

} // namespace zp
