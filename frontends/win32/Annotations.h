// Names and descriptions for screen readers on windows whose own text does not say what they are:
// the system's direct annotation (Active Accessibility's IAccPropServices). Each annotation is
// taken back before its window goes.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace zp {

class Annotations {
public:
    Annotations() = default;
    ~Annotations() { Clear(); }
    Annotations(const Annotations&) = delete;
    Annotations& operator=(const Annotations&) = delete;

    // What a screen reader says for the window's client area, e.g. PROPID_ACC_NAME, or for one of
    // its elements (a list view's row n is child n + 1). Without the service (Wine has none) the
    // window keeps its own.
    void Set(HWND window, const MSAAPROPID& property, const std::wstring& text, DWORD child = CHILDID_SELF);
    // Every annotation made, taken back; call it before the windows go.
    void Clear();

private:
    IAccPropServices* service_ = nullptr;
    struct Made {
        HWND window;
        DWORD child;
        MSAAPROPID property;
    };
    std::vector<Made> made_;
};

} // namespace zp
