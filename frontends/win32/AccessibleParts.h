// A window that draws several controls itself (the tool bar) shown to screen readers as one
// Active Accessibility object with a simple child element per control: the window answers
// WM_GETOBJECT with it, and the screen reader asks it for names, roles, states and places.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace zp {

// One control drawn inside the window.
struct AccessiblePart {
    std::wstring name;
    std::wstring description;
    std::wstring shortcut; // the key that does the same, or empty
    long role = ROLE_SYSTEM_PUSHBUTTON;
    long state = 0;  // STATE_SYSTEM_* besides focusable and focused, which the window's focus decides
    bool focusable = true;
    RECT place{};    // in the window's client pixels
};

// What the window tells about its parts; parts are numbered from 0.
class AccessibleSource {
public:
    virtual ~AccessibleSource() = default;
    virtual int PartCount() const = 0;
    virtual AccessiblePart Part(int index) const = 0;
    // The part with the keyboard focus while the window has it, else -1.
    virtual int FocusedPart() const = 0;
    // What a click on the part does.
    virtual void PressPart(int index) = 0;
};

// The object handed out for WM_GETOBJECT, reference-counted as COM wants. The window keeps one
// reference and disconnects it when it goes, so that a screen reader holding on to it gets an
// error instead of a dead window.
class AccessibleParts;

AccessibleParts* CreateAccessibleParts(HWND window, AccessibleSource& source);
// The answer to WM_GETOBJECT(wParam, lParam), or 0 to let the system answer.
LRESULT AnswerGetObject(AccessibleParts* parts, WPARAM wParam, LPARAM lParam);
// The window is going: every later question fails.
void DisconnectAccessibleParts(AccessibleParts* parts);

} // namespace zp
