// The code dialog, laid out as the Linux window's: the prompt, the field, OK and Cancel; and what
// every dialog around one field does.
#include "frontends/win32/Dialogs.h"

#include "frontends/win32/Wide.h"
#include "texts/BoardTexts.h"

namespace zp {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 96;
constexpr int kFieldId = 10;
// Room for a code written with blanks between its groups, and not much more.
constexpr int kFieldLength = 40;

} // namespace

std::optional<std::string> TCodeDlg::Execute(HWND owner, int scale, std::int32_t language)
{
    language_ = language;
    return RunForText(owner, scale, kWidth, kHeight);
}

HWND TCodeDlg::Create()
{
    const BoardStripTexts& texts = BoardStripTextsFor(language_);
    SetWindowTextW(dialog_, Widen(texts.dialogTitle).c_str());
    HFONT font = Font(11, false, kDialogFace);
    Add(L"STATIC", Widen(texts.dialogPrompt), SS_LEFT | SS_NOPREFIX, 12, 10, 276, 16, -1, font);
    field_ = Add(L"EDIT", L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 12, 30, 276, 22, kFieldId, font);
    SendMessageW(field_, EM_SETLIMITTEXT, kFieldLength, 0);
    Name(field_, Widen(texts.dialogPrompt));
    Add(L"BUTTON", Widen(texts.ok), BS_DEFPUSHBUTTON | WS_TABSTOP, 138, 62, 72, 24, IDOK, font);
    Add(L"BUTTON", Widen(texts.cancel), BS_PUSHBUTTON | WS_TABSTOP, 216, 62, 72, 24, IDCANCEL, font);
    SIZE outer = OuterSize();
    MoveTo(CentredOnWindow(OwnerFrame(), outer.cx, outer.cy));
    return field_;
}

std::optional<std::string> FieldDialog::RunForText(HWND owner, int scale, int width, int height)
{
    text_.clear();
    if (Run(owner, scale, width, height, Frame::Caption) != kDialogOk) {
        return std::nullopt;
    }
    return Narrow(text_);
}

bool FieldDialog::Command(int id, int)
{
    if (id == IDOK) {
        text_ = WindowText(field_);
        EndDialog(dialog_, kDialogOk);
        return true;
    }
    if (id == IDCANCEL) {
        EndDialog(dialog_, kDialogCancel);
        return true;
    }
    return false;
}

void TCodeDlg::Paint(HDC dc) { PaintBackground(dc, kWidth, kHeight); }

} // namespace zp
