// The world board's address dialog, in the code dialog's style: the prompt, the field, OK and Cancel.
#include "frontends/win32/Dialogs.h"

#include "frontends/win32/Wide.h"
#include "texts/BoardTexts.h"
#include "texts/WorldBoardTexts.h"

namespace zp {
namespace {

// The dialogs' background texture is 320 x 200: the prompt wraps within it.
constexpr int kWidth = 320;
constexpr int kHeight = 148;
constexpr int kPromptHeight = 66;
constexpr int kFieldId = 10;
// Longer than any address the shell keeps, so that a pasted one too long is refused with a
// message instead of being cut to something else.
constexpr int kFieldLength = 1024;

} // namespace

std::optional<std::string> TWorldBoardDlg::Execute(HWND owner, int scale, const std::string& address,
                                                   std::int32_t language)
{
    language_ = language;
    address_ = Widen(address);
    return RunForText(owner, scale, kWidth, kHeight);
}

HWND TWorldBoardDlg::Create()
{
    const WorldBoardDialogTexts& texts = WorldBoardDialogTextsFor(language_);
    const BoardStripTexts& buttons = BoardStripTextsFor(language_);
    SetWindowTextW(dialog_, Widen(texts.title).c_str());
    HFONT font = Font(11, false, kDialogFace);
    Add(L"STATIC", Widen(texts.addressPrompt), SS_LEFT | SS_NOPREFIX, 12, 10, kWidth - 24, kPromptHeight, -1, font);
    field_ = Add(L"EDIT", address_, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 12, 14 + kPromptHeight, kWidth - 24, 22,
                 kFieldId, font);
    SendMessageW(field_, EM_SETLIMITTEXT, kFieldLength, 0);
    SendMessageW(field_, EM_SETSEL, 0, -1);
    Name(field_, Widen(texts.addressPrompt));
    Add(L"BUTTON", Widen(buttons.ok), BS_DEFPUSHBUTTON | WS_TABSTOP, kWidth - 162, kHeight - 34, 72, 24, IDOK, font);
    Add(L"BUTTON", Widen(buttons.cancel), BS_PUSHBUTTON | WS_TABSTOP, kWidth - 84, kHeight - 34, 72, 24, IDCANCEL,
        font);
    SIZE outer = OuterSize();
    MoveTo(CentredOnWindow(OwnerFrame(), outer.cx, outer.cy));
    return field_;
}

void TWorldBoardDlg::Paint(HDC dc) { PaintBackground(dc, kWidth, kHeight); }

} // namespace zp
