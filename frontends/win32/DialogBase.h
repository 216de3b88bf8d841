// What the modal dialogs share: a real dialog (the system's dialog manager: Enter, Escape, Tab,
// modal loop) made from an in-memory template, its controls placed in pixels at the window's
// whole display scale, fonts, the shared background texture and outlines.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "frontends/win32/Annotations.h"
#include "frontends/win32/Glyphs.h"
#include "shell/DialogPlacement.h"

namespace zp {

// Modal results as the callers read them.
inline constexpr INT_PTR kDialogOk = 1;
inline constexpr INT_PTR kDialogCancel = 2;

// The face that stands in for the dialogs' "MS Sans Serif" and the messages' Arial.
inline constexpr const wchar_t* kDialogFace = L"Tahoma";
inline constexpr const wchar_t* kMessageFace = L"Arial";

// The text a control holds, whatever its length.
std::wstring WindowText(HWND window);

class ModalDialog {
public:
    virtual ~ModalDialog();

protected:
    enum class Frame { None, Caption };

    // Shows the dialog modally over owner, its client area width x height (unscaled pixels), and
    // returns the result it ended with.
    INT_PTR Run(HWND owner, int scale, int width, int height, Frame frame, bool topmost = false);

    // WM_INITDIALOG: make the controls, set the texts, place the dialog. Returns the control to
    // focus.
    virtual HWND Create() = 0;
    // WM_COMMAND from a control; true when handled.
    virtual bool Command(int id, int code) = 0;
    // The background, before the controls draw themselves.
    virtual void Paint(HDC dc) = 0;
    // WM_CTLCOLOR*: the brush behind a control; by default statics and check boxes are
    // transparent with black text.
    virtual HBRUSH ControlColour(HDC dc, HWND control, UINT message);
    // Any other message; true when handled.
    virtual bool Other(UINT message, WPARAM wParam, LPARAM lParam);

    HWND Add(const wchar_t* windowClass, const std::wstring& text, DWORD style, int x, int y, int width, int height,
             int id, HFONT font);
    // A push button with a glyph left of its caption.
    HWND AddButton(const std::wstring& caption, const Glyph& glyph, int x, int y, int width, int height, int id,
                   bool isDefault, HFONT font);
    HFONT Font(int pixels, bool bold, const wchar_t* face);
    // The name a screen reader gives a control whose caption stands apart or is missing, or one
    // of its elements (Annotations::Set's child).
    void Name(HWND control, const std::wstring& name, DWORD child = CHILDID_SELF);
    // What a screen reader says about a window after its name.
    void Describe(HWND window, const std::wstring& description);
    Glyph LoadGlyph(const char* name) const { return Glyph(name, scale_); }
    // A new client size (unscaled pixels), for a dialog that knows its height once its controls
    // have measured themselves.
    void Resize(int width, int height);
    // The dialog's outer top-left in screen pixels.
    void MoveTo(ScreenPoint at);
    WindowRect OwnerFrame() const;
    SIZE OuterSize() const;
    // Scales a length from the layout's pixels to the screen's.
    int S(int length) const { return length * scale_; }
    // The 320 x 200 texture, the block from (0, 200 - client height) on; a taller dialog has it
    // again and again from the top.
    void PaintBackground(HDC dc, int width, int height) const;
    // A 1-pixel black outline (at the scale's thickness).
    void Outline(HDC dc, int x, int y, int width, int height) const;
    // The program's icon, 32 x 32, at (x, y); nothing in a program without one.
    void DrawProgramIcon(HDC dc, int x, int y);

    HWND dialog_ = nullptr;
    HWND owner_ = nullptr;
    int scale_ = 1;

private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    void Release();

    std::vector<HFONT> fonts_;
    std::vector<HIMAGELIST> imageLists_;
    Annotations names_;
    HICON icon_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace zp
