/*
 * Keeps one tooltip control for the owner window, with each hint a tool named by its window and
 * id. Add registers a tool over an area with empty text, Move shifts that area and SetText fills
 * in the words, so Add comes first for each tool.
 */
#include "frontends/win32/Tooltips.h"

#include <commctrl.h>

namespace zp {
namespace {

TTTOOLINFOW Tool(HWND window, UINT id)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window;
    tool.uId = id;
    return tool;
}

} // namespace

Tooltips::Tooltips(HWND owner)
{
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    // Wide enough for the longest rules line; longer texts wrap.
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, 640);
}

Tooltips::~Tooltips()
{
    // An owned window goes with its owner; only one that outlived it needs destroying.
    if (tips_ != nullptr && IsWindow(tips_)) {
        DestroyWindow(tips_);
    }
}

void Tooltips::Add(HWND window, UINT id, const RECT& area)
{
    TTTOOLINFOW tool = Tool(window, id);
    // TTF_SUBCLASS lets the control watch the window's mouse messages itself, so no window has to
    // relay them.
    tool.uFlags = TTF_SUBCLASS;
    tool.rect = area;
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Tooltips::Move(HWND window, UINT id, const RECT& area)
{
    TTTOOLINFOW tool = Tool(window, id);
    tool.rect = area;
    SendMessageW(tips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Tooltips::SetText(HWND window, UINT id, const std::wstring& text)
{
    std::wstring lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        lines += text[i];
        // A carriage return with no line feed after it gets one added: "a\rb" becomes "a\r\nb",
        // while "a\r\nb" is left as it was.
        if (text[i] == L'\r' && (i + 1 == text.size() || text[i + 1] != L'\n')) {
            lines += L'\n';
        }
    }
    TTTOOLINFOW tool = Tool(window, id);
    // SendMessageW returns only when the control has the text, so pointing into the local string
    // is enough.
    tool.lpszText = lines.data();
    SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace zp
