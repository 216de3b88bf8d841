// THighscoreDlg: the five rows of one table, and the name field over a new row.
#include "frontends/win32/Dialogs.h"

#include <algorithm>

#include "frontends/win32/Wide.h"
#include "scores/Cp1252.h"
#include "scores/HighscoreTable.h"
#include "shell/NameFieldHint.h"
#include "texts/AccessibleTexts.h"
#include "texts/DialogTexts.h"

namespace zp {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr int kClearBox = 100;
constexpr int kNameField = 101;
constexpr COLORREF kNameFieldColour = RGB(255, 128, 128);
constexpr UINT_PTR kHintTimer = 1;
constexpr UINT kHintMs = 6000;

} // namespace

HighscoreAnswer THighscoreDlg::Execute(HWND owner, int scale, const HighscoreView& view, std::int32_t language)
{
    view_ = &view;
    language_ = language;
    answer_ = {};
    hint_ = nullptr; // the last showing's went with its dialog
    nameBrush_ = CreateSolidBrush(kNameFieldColour);
    INT_PTR result = Run(owner, scale, kWidth, kHeight, Frame::None);
    DeleteObject(nameBrush_);
    nameBrush_ = nullptr;
    answer_.ok = result == kDialogOk;
    return answer_;
}

HWND THighscoreDlg::Create()
{
    HighscoreTexts texts = HighscoreDialogTexts(language_);
    SetWindowTextW(dialog_, Widen(texts.title).c_str());
    HFONT rows = Font(15, true, kMessageFace);
    HFONT small = Font(11, false, kDialogFace);
    // ClearBox first in the tab order.
    clear_ = Add(L"BUTTON", L"", BS_AUTOCHECKBOX | WS_TABSTOP, 175, 139, 13, 13, kClearBox, small);
    Name(clear_, Widen(texts.clearLabel)); // its caption is a label of its own beside it
    for (int i = 0; i < 5; ++i) {
        const HighscoreRow& row = view_->rows[std::size_t(i)];
        int top = 20 + 21 * i;
        Add(L"STATIC", Widen(RankLabelText(i)), SS_RIGHT | SS_NOPREFIX, 20, top, 40, 21, -1, rows);
        Add(L"STATIC", Widen(row.name), SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 60, top, 140, 21, -1, rows);
        Add(L"STATIC", Widen(ScoreLabelText(row.score)), SS_RIGHT | SS_NOPREFIX, 200, top, 90, 21, -1, rows);
    }
    Add(L"STATIC", Widen(texts.clearLabel), SS_LEFT | SS_NOPREFIX, 196, 140, 110, 14, -1, small);
    AddButton(Widen(texts.cancel), LoadGlyph("hs-cancel.png"), 168, 164, 70, 27, IDCANCEL, false, small);
    HWND ok = AddButton(Widen(texts.ok), LoadGlyph("hs-ok.png"), 244, 164, 70, 27, IDOK, true, small);
    AddTableName(Widen(HighscoreTableName(view_->key, language_)), rows);
    SIZE outer = OuterSize();
    MoveTo(CentredOnWindow(OwnerFrame(), outer.cx, outer.cy));
    if (view_->namingRow < 0) {
        name_ = nullptr;
        return ok;
    }
    // Over the new row's name, not reachable with Tab, its whole text selected.
    name_ = Add(L"EDIT", Widen(*view_->proposedName), ES_AUTOHSCROLL, 60, 20 + 21 * view_->namingRow, 140, 15,
                kNameField, rows);
    SendMessageW(name_, EM_LIMITTEXT, kNameFieldMaxLength, 0);
    Name(name_, Widen(AccessibleTextsFor(language_).nameField));
    SetWindowPos(name_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SendMessageW(name_, EM_SETSEL, 0, -1);
    accepted_ = Widen(*view_->proposedName);
    // A stored name the table cannot hold (edited by hand) is said at once, not mended unseen.
    if (std::string hint = NameFieldHint(language_, "", *view_->proposedName); !hint.empty()) {
        ShowHint(Widen(hint));
    }
    return name_;
}

void THighscoreDlg::AddTableName(const std::wstring& name, HFONT font)
{
    // Which table this is stands in the free corner left of the check box and the buttons, its
    // lines centred in the corner's height; the window's title stays the program's. A screen
    // reader hears it with the dialog as its description, and as the label's text.
    constexpr int kTop = 138;
    constexpr int kHeight = 52;
    RECT text{0, 0, S(150), 0};
    HDC dc = GetDC(dialog_);
    HGDIOBJ old = SelectObject(dc, font);
    DrawTextW(dc, name.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(dialog_, dc);
    int height = std::min(kHeight, int((text.bottom + scale_ - 1) / scale_));
    Add(L"STATIC", name, SS_LEFT | SS_NOPREFIX, 12, kTop + (kHeight - height) / 2, 150, height, -1, font);
    Describe(dialog_, name);
}

void THighscoreDlg::NameChanged()
{
    std::wstring typed = WindowText(name_);
    std::string hint = NameFieldHint(language_, Narrow(accepted_), Narrow(typed));
    if (hint.empty()) {
        accepted_ = typed;
        HideHint();
        return;
    }
    // The field keeps the name it had, the caret where the refused text went in.
    auto differs = std::mismatch(accepted_.begin(), accepted_.end(), typed.begin(), typed.end());
    WPARAM caret = WPARAM(differs.first - accepted_.begin());
    filtering_ = true;
    SetWindowTextW(name_, accepted_.c_str());
    SendMessageW(name_, EM_SETSEL, caret, LPARAM(caret));
    filtering_ = false;
    ShowHint(Widen(hint));
}

void THighscoreDlg::ShowHint(const std::wstring& text)
{
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = dialog_;
    tool.uId = reinterpret_cast<UINT_PTR>(name_);
    hintText_ = text;
    tool.lpszText = hintText_.data();
    if (hint_ == nullptr) {
        // Owned by the dialog, so it goes with it.
        hint_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0,
                                0, dialog_, nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(hint_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        SendMessageW(hint_, TTM_SETMAXTIPWIDTH, 0, S(300));
    }
    SendMessageW(hint_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    RECT field;
    GetWindowRect(name_, &field);
    SendMessageW(hint_, TTM_TRACKPOSITION, 0, MAKELPARAM(field.left, field.bottom + S(2)));
    SendMessageW(hint_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    SetTimer(dialog_, kHintTimer, kHintMs, nullptr);
}

void THighscoreDlg::HideHint()
{
    if (hint_ == nullptr) {
        return;
    }
    KillTimer(dialog_, kHintTimer);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = dialog_;
    tool.uId = reinterpret_cast<UINT_PTR>(name_);
    SendMessageW(hint_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

bool THighscoreDlg::Command(int id, int code)
{
    switch (id) {
    case IDOK:
        answer_.clearTable = SendMessageW(clear_, BM_GETCHECK, 0, 0) == BST_CHECKED;
        answer_.name = name_ != nullptr ? Narrow(WindowText(name_)) : std::string();
        EndDialog(dialog_, kDialogOk);
        return true;
    case IDCANCEL:
        EndDialog(dialog_, kDialogCancel);
        return true;
    case kNameField:
        if (code == EN_CHANGE && !filtering_) {
            NameChanged();
        }
        return true;
    default:
        return false;
    }
}

HBRUSH THighscoreDlg::ControlColour(HDC dc, HWND control, UINT message)
{
    if (control == name_ && name_ != nullptr) {
        SetBkColor(dc, kNameFieldColour);
        SetTextColor(dc, RGB(0, 0, 0));
        return nameBrush_;
    }
    return ModalDialog::ControlColour(dc, control, message);
}

bool THighscoreDlg::Other(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kHintTimer) {
        HideHint();
        return true;
    }
    // The check box's square is the system's at its own size; drawn here it comes at the scale,
    // while the button keeps its state, keys and name.
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (message != WM_NOTIFY || header->hwndFrom != clear_ || header->code != NM_CUSTOMDRAW) {
        return false;
    }
    auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(lParam);
    LRESULT result = CDRF_DODEFAULT;
    if (draw->dwDrawStage == CDDS_PREPAINT) {
        RECT box = draw->rc;
        UINT state = DFCS_BUTTONCHECK | DFCS_FLAT |
                     (SendMessageW(clear_, BM_GETCHECK, 0, 0) == BST_CHECKED ? DFCS_CHECKED : 0) |
                     ((draw->uItemState & CDIS_SELECTED) != 0 ? DFCS_PUSHED : 0);
        DrawFrameControl(draw->hdc, &box, DFC_BUTTON, state);
        if ((draw->uItemState & CDIS_FOCUS) != 0) {
            InflateRect(&box, -S(2), -S(2));
            DrawFocusRect(draw->hdc, &box);
        }
        result = CDRF_SKIPDEFAULT;
    }
    SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, result);
    return true;
}

void THighscoreDlg::Paint(HDC dc)
{
    PaintBackground(dc, kWidth, kHeight);
    Outline(dc, 0, 0, kWidth, kHeight);
    Outline(dc, 8, 8, 305, 121);
    Outline(dc, 168, 136, 145, 21);
}

} // namespace zp
