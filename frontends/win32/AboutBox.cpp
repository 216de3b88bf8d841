// The about box: the program's name, version and maker.
#include "frontends/win32/Dialogs.h"

#include "frontends/win32/Wide.h"
#include "texts/DialogTexts.h"

namespace zp {

// The language is kept before Run because Create, which lays out the texts, reads it from the
// member rather than taking it as a parameter.
void TAboutBox::Execute(HWND owner, int scale, std::int32_t language)
{
    language_ = language;
    Run(owner, scale, 280, 164, Frame::Caption);
}

HWND TAboutBox::Create()
{
    AboutTexts texts = AboutBoxTexts(language_);
    SetWindowTextW(dialog_, Widen(texts.caption).c_str());
    // The two bold lines start at x 62, clear of the icon Paint draws at 16,16; the grey rule
    // Paint draws at y 58 falls between the version (38 to 54) and the comment (from 64).
    Add(L"STATIC", Widen(texts.product), SS_LEFT | SS_NOPREFIX, 62, 12, 200, 26, -1, Font(20, true, kMessageFace));
    Add(L"STATIC", Widen(texts.version), SS_LEFT | SS_NOPREFIX, 62, 38, 200, 16, -1, Font(12, true, kMessageFace));
    HFONT plain = Font(12, false, kDialogFace);
    Add(L"STATIC", Widen(texts.comment), SS_LEFT | SS_NOPREFIX, 16, 64, 248, 32, -1, plain);
    Add(L"STATIC", Widen(texts.maker), SS_LEFT | SS_NOPREFIX, 16, 100, 248, 16, -1, plain);
    HWND ok = Add(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 105, 127, 70, 27, IDOK, Font(11, false, kDialogFace));
    SIZE outer = OuterSize();
    MoveTo(CentredOnWindow(OwnerFrame(), outer.cx, outer.cy));
    return ok;
}

bool TAboutBox::Command(int id, int)
{
    // Escape and the close box arrive as IDCANCEL; both end the box with kDialogOk, as OK does,
    // since it has nothing to cancel.
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog_, kDialogOk);
        return true;
    }
    return false;
}

bool TAboutBox::Other(UINT, WPARAM, LPARAM) { return false; }

void TAboutBox::Paint(HDC dc)
{
    RECT client;
    GetClientRect(dialog_, &client);
    PaintBackground(dc, 280, 164);
    // A rule one scaled pixel high, from x 16 to 17 pixels short of the client's right edge; the
    // brush is made and deleted on each paint.
    RECT line{S(16), S(58), client.right - S(17), S(59)};
    HBRUSH grey = CreateSolidBrush(RGB(120, 120, 120));
    FillRect(dc, &line, grey);
    DeleteObject(grey);
    DrawProgramIcon(dc, 16, 16);
}

} // namespace zp
