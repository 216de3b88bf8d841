// The window's hints: one common-controls tooltip control, a tool per button or hot zone.
#pragma once

#include <windows.h>

#include <string>

namespace zp {

class Tooltips {
public:
    explicit Tooltips(HWND owner);
    ~Tooltips();
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;

    // A tool over `area` of `window` (client pixels); an empty area shows no hint.
    void Add(HWND window, UINT id, const RECT& area);
    void Move(HWND window, UINT id, const RECT& area);
    // The hint's text; a carriage return on its own starts a new line.
    void SetText(HWND window, UINT id, const std::wstring& text);

private:
    HWND tips_ = nullptr;
};

} // namespace zp
