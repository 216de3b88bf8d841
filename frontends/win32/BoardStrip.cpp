// The strip's controls are the system's own (an edit field and two push buttons), so that they
// draw, press and speak as every Windows control does; only their keys are ours.
#include "frontends/win32/BoardStrip.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "frontends/win32/DialogBase.h"
#include "frontends/win32/Wide.h"
#include "frontends/win32/WindowRouting.h"
#include "shell/KeyboardPlay.h"
#include "texts/AccessibleTexts.h"
#include "texts/BoardTexts.h"

namespace zp {
namespace {

constexpr const wchar_t* kClassName = L"ZinkyPlokBoardStrip";
constexpr int kCopyId = 1;
constexpr int kBoardsId = 2;

// Strip places are in unscaled pixels; a place at left 4, top 2, width 100, height 20 gives {8, 4,
// 208, 44} at scale 2.
RECT Scaled(const StripPlace& place, int scale)
{
    return {place.left * scale, place.top * scale, (place.left + place.width) * scale, (place.top + place.height) * scale};
}

} // namespace

BoardStripBar::BoardStripBar(HWND parent, Handlers handlers) : handlers_(std::move(handlers))
{
    WNDCLASSEXW c{};
    c.cbSize = sizeof(c);
    c.lpfnWndProc = &RouteToObject<BoardStripBar>;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    c.lpszClassName = kClassName;
    RegisterClassExW(&c);
    // window_ is not assigned here: it must be set while CreateWindowExW runs, through the this
    // pointer passed last, before the children below use it as their parent.
    CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, kToolBarHeight + kPlayHeight,
                    kPlayWidth, kBoardStripHeight, parent, nullptr, c.hInstance, this);
    // The three stops are made with no size; SetScale(1) at the end gives each its place and font.
    stops_[0] = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, 0, 0,
                                0, 0, window_, nullptr, c.hInstance, nullptr);
    stops_[1] = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                                window_, reinterpret_cast<HMENU>(INT_PTR(kCopyId)), c.hInstance, nullptr);
    stops_[2] = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                                window_, reinterpret_cast<HMENU>(INT_PTR(kBoardsId)), c.hInstance, nullptr);
    for (HWND stop : stops_) {
        // Each stop gets the same subclass with this as its data, so StopProc can reach the strip.
        SetWindowSubclass(stop, &BoardStripBar::StopProc, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    SetScale(1);
}

BoardStripBar::~BoardStripBar()
{
    names_.Clear();
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

void BoardStripBar::SetScale(int scale)
{
    scale_ = scale;
    SetWindowPos(window_, nullptr, 0, (kToolBarHeight + kPlayHeight) * scale, kPlayWidth * scale,
                 kBoardStripHeight * scale, SWP_NOZORDER | SWP_NOACTIVATE);
    // A negative height asks for a character height of 11 pixels per scale step.
    HFONT font = CreateFontW(-11 * scale, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, kDialogFace);
    // Must match the order of stops_: the line, then Copy, then Boards.
    const StripPlace* places[] = {&kBoardLinePlace, &kCopyButtonPlace, &kBoardsButtonPlace};
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        RECT r = Scaled(*places[i], scale);
        SetWindowPos(stops_[i], nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(stops_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    // The old font is deleted only after every stop has been handed the new one, since until then
    // they still draw with it.
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    font_ = font;
}

void BoardStripBar::ShowLine(const BoardLine& line, std::int32_t language)
{
    const BoardStripTexts& texts = BoardStripTextsFor(language);
    const std::wstring shown = Widen(BoardLineText(line, language));
    SetWindowTextW(stops_[0], shown.c_str());
    SetWindowTextW(stops_[1], Widen(texts.copy).c_str());
    SetWindowTextW(stops_[2], Widen(texts.boards).c_str());
    // Annotations are cleared and made again on each call, because the spoken texts follow the
    // line and the language; buttons i + 1 take speech entry i.
    names_.Clear();
    names_.Set(stops_[0], PROPID_ACC_NAME, Widen(SpokenBoardLine(line, language)));
    const std::array<ToolButtonSpeech, 2> speech = StripButtonSpeechFor(language);
    for (std::size_t i = 0; i < speech.size(); ++i) {
        names_.Set(stops_[i + 1], PROPID_ACC_NAME, Widen(speech[i].name));
        names_.Set(stops_[i + 1], PROPID_ACC_DESCRIPTION, Widen(speech[i].tip));
    }
}

std::wstring BoardStripBar::LineText() const
{
    // At most 127 characters are read back from the line.
    wchar_t text[128] = {};
    GetWindowTextW(stops_[0], text, int(std::size(text)));
    return text;
}

void BoardStripBar::TakeFocus(bool last) { SetFocus(last ? stops_.back() : stops_.front()); }

std::optional<BoardsMenuId> BoardStripBar::ChooseFromMenu(const std::vector<BoardsMenuEntry>& entries)
{
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Menu ids are indexes plus one, because TrackPopupMenu with TPM_RETURNCMD returns 0 when
        // nothing is chosen; the third entry comes back as 3 and gives entries[2].
        AppendMenuW(menu, MF_STRING | (entries[i].enabled ? 0 : MF_GRAYED), i + 1, Widen(entries[i].label).c_str());
    }
    // The strip is the window's bottom edge: the menu opens upwards, over the board.
    RECT button;
    GetWindowRect(stops_[2], &button);
    int chosen = int(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_BOTTOMALIGN | TPM_LEFTALIGN | TPM_NONOTIFY, button.left,
                                    button.top, 0, GetParent(window_), nullptr));
    DestroyMenu(menu);
    if (chosen < 1 || chosen > int(entries.size())) {
        return std::nullopt;
    }
    return entries[std::size_t(chosen - 1)].id;
}

LRESULT BoardStripBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) {
            // A click leaves the keyboard with the board, as the tool bar's do; a key kept it here.
            if (clicked_) {
                SetFocus(GetParent(window_));
            }
            if (LOWORD(wParam) == kCopyId) {
                handlers_.onCopy();
            } else if (LOWORD(wParam) == kBoardsId) {
                handlers_.onBoards();
            }
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC: // the read-only line on the strip's own face
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window_, &ps);
        RECT client;
        GetClientRect(window_, &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
        EndPaint(window_, &ps);
        return 0;
    }
    case WM_NCDESTROY:
        // Annotations must be taken back before the window goes; the destructor's Clear then has
        // nothing left to do.
        names_.Clear();
        window_ = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK BoardStripBar::StopProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    auto* strip = reinterpret_cast<BoardStripBar*>(self);
    if (message == WM_GETDLGCODE) {
        // Asking for every key brings Tab, Enter, Escape and the arrows to WM_KEYDOWN here instead
        // of letting dialog navigation take them.
        return DLGC_WANTALLKEYS | DefSubclassProc(control, message, wParam, lParam);
    }
    if (message == WM_LBUTTONUP) {
        // The button reports its click while it handles the release.
        strip->clicked_ = true;
        LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        strip->clicked_ = false;
        return result;
    }
    if (message == WM_KEYDOWN && strip->StopKey(control, wParam)) {
        return 0;
    }
    // These characters follow key-downs already handled in StopKey; passing them on would beep.
    if (message == WM_CHAR && (wParam == L'\t' || wParam == L'\r' || wParam == 27)) {
        return 0; // handled at the key; no beep
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

bool BoardStripBar::StopKey(HWND stop, WPARAM key)
{
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    // at is the stop's index: 0 the line, 1 Copy, 2 Boards.
    const int at = int(std::find(stops_.begin(), stops_.end(), stop) - stops_.begin());
    switch (key) {
    case VK_TAB: {
        // Tab moves within the three stops; leaving either end hands over to the owner, with shift
        // telling which way: shift-Tab on the line gives -1 and onTabPastEnd(true).
        int next = at + (shift ? -1 : 1);
        if (next < 0 || next >= int(stops_.size())) {
            handlers_.onTabPastEnd(shift);
        } else {
            SetFocus(stops_[std::size_t(next)]);
        }
        return true;
    }
    case VK_LEFT:
    case VK_RIGHT:
        if (at == 0) {
            return false; // the line's own caret
        }
        // The arrows only swap between the two buttons, 1 to 2 and 2 to 1.
        SetFocus(stops_[at == 1 ? 2 : 1]);
        return true;
    case VK_ESCAPE:
        SetFocus(GetParent(window_));
        return true;
    case VK_RETURN:
        // Enter presses a button through BM_CLICK, which does not set clicked_, so the focus stays
        // on the strip; on the line it is left to the edit control.
        if (at > 0) {
            SendMessageW(stop, BM_CLICK, 0, 0);
            return true;
        }
        return false;
    default:
        // Shortcuts and Ctrl with plus or minus, from either part of the keyboard, go to the owner
        // even while a stop has the focus.
        if (IsShortcut(std::uint16_t(key), ctrl) || (ctrl && (key == VK_OEM_PLUS || key == VK_ADD || key == VK_OEM_MINUS ||
                                                               key == VK_SUBTRACT))) {
            handlers_.onKey(key);
            return true;
        }
        return false;
    }
}

} // namespace zp
