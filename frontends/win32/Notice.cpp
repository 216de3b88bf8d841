// A message with an OK button at the window's scale: a notice that does not stop the game (a small
// modeless dialog that frees itself when closed), or an error box that waits for its OK.
#include "frontends/win32/Dialogs.h"

namespace zp {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 110;

// Allocated on the heap by the callers and handed over through lParam. From WM_INITDIALOG on, the
// dialog owns it, and it is freed along with its font at WM_NCDESTROY.
struct NoticeWindow {
    std::wstring text;
    int scale = 1;
    bool modal = false;
    HFONT font = nullptr;
};

// A DLGTEMPLATE with no controls, followed by three zero WORDs: no menu, the standard dialog class
// and an empty title. The header must be DWORD-aligned, hence alignas(4).
struct alignas(4) EmptyTemplate {
    DLGTEMPLATE header;
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

INT_PTR CALLBACK NoticeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Read on every message. It is null until WM_INITDIALOG stores it, which is why WM_NCDESTROY
    // checks for null.
    auto* notice = reinterpret_cast<NoticeWindow*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        notice = reinterpret_cast<NoticeWindow*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        int s = notice->scale;
        // A negative height asks for a character height of 11 layout pixels times the scale.
        notice->font = CreateFontW(-11 * s, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, kDialogFace);
        SetWindowTextW(dialog, L"Zinky Plok V1.1");
        // AdjustWindowRectEx turns the scaled client size into the frame size for the dialog's own
        // styles; at scale 2, for example, the client area is 600 by 220.
        RECT outer{0, 0, kWidth * s, kHeight * s};
        AdjustWindowRectEx(&outer, DWORD(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                           DWORD(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
        int width = outer.right - outer.left, height = outer.bottom - outer.top;
        RECT owner{};
        GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
        ScreenPoint at = CentredOnWindow({owner.left, owner.top, owner.right, owner.bottom}, width, height);
        // SWP_NOACTIVATE keeps the activation where it was while the dialog is placed.
        SetWindowPos(dialog, HWND_TOP, at.x, at.y, width, height, SWP_NOACTIVATE);
        HWND text = CreateWindowExW(0, L"STATIC", notice->text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                    12 * s, 12 * s, (kWidth - 24) * s, 56 * s, dialog, nullptr, nullptr, nullptr);
        HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 115 * s,
                                  74 * s, 70 * s, 27 * s, dialog, reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
        for (HWND control : {text, ok}) {
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(notice->font), FALSE);
        }
        // An error box takes the focus to its OK button; a notice leaves it with the game.
        return notice->modal ? TRUE : FALSE;
    }
    case WM_COMMAND:
        // IDCANCEL comes from Escape or the close box, and it closes the dialog just as OK does.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            if (notice->modal) {
                // EndDialog makes DialogBoxIndirectParamW return; a modeless notice is destroyed
                // instead. Both paths end in WM_NCDESTROY.
                EndDialog(dialog, IDOK);
            } else {
                DestroyWindow(dialog);
            }
        }
        return TRUE;
    case WM_NCDESTROY:
        if (notice != nullptr) {
            DeleteObject(notice->font);
            delete notice;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

void ShowErrorWindow(HWND owner, int scale, const std::wstring& text)
{
    // The template is value-initialised, so it has no controls, no position and no size;
    // WM_INITDIALOG sets them all.
    EmptyTemplate dialogTemplate{};
    dialogTemplate.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, owner, &NoticeProc,
                            reinterpret_cast<LPARAM>(new NoticeWindow{text, scale, true, nullptr}));
}

void ShowNoticeWindow(HWND owner, int scale, const std::wstring& text)
{
    auto* notice = new NoticeWindow{text, scale, false, nullptr};
    EmptyTemplate dialogTemplate{};
    dialogTemplate.header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialogTemplate.header, owner, &NoticeProc,
                                             reinterpret_cast<LPARAM>(notice));
    // No dialog came back to take the notice, so it is freed here.
    if (dialog == nullptr) {
        delete notice;
        return;
    }
    // Shown without activation, so the keyboard stays with the game.
    ShowWindow(dialog, SW_SHOWNOACTIVATE);
}

} // namespace zp
