// The mapping from Qt keys to virtual-key codes.
#include "frontends/qt/VirtualKeys.h"

namespace zp {

std::uint16_t VirtualKeyCode(int key, Qt::KeyboardModifiers modifiers)
{
    // Keypad digits are checked before the plain digit range, which would otherwise give their
    // ASCII codes 48..57. With the keypad modifier, Key_5 gives 96 + 5 = 101.
    if ((modifiers & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9) {
        return std::uint16_t(96 + (key - Qt::Key_0)); // VK_NUMPAD0..9
    }
    switch (key) {
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Clear: // numeric-pad 5 with NumLock off
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        break;
    }
    // Qt's codes for 0..9 and A..Z are their ASCII values, so they pass through unchanged. Letters
    // arrive as upper-case keys, for example Key_A is 65.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return std::uint16_t(key); // same codes as ASCII
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // F1..F24 map to 112..135 in order, so F5 gives 112 + 4 = 116.
        return std::uint16_t(112 + (key - Qt::Key_F1));
    }
    // Any key not matched above gets 0.
    return 0;
}

} // namespace zp
