// The strip under the play area: the board's game, level and code in a read-only field a screen
// reader and Tab reach, the Copy button and the Boards button, laid out from shell/BoardStrip.h at
// the window's whole scale. Tab and Shift+Tab walk its three stops; past either end they go where
// the window says; Escape goes back to the board; the shortcuts go on to the window.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontends/win32/Annotations.h"
#include "shell/BoardStrip.h"
#include "shell/BoardsMenu.h"

namespace zp {

class BoardStripBar {
public:
    // onCopy and onBoards: the buttons were pressed. onKey: a key for the window (a shortcut or
    // the zoom); onTabPastEnd: Tab past the last stop, or Shift+Tab (`shift`) past the first.
    struct Handlers {
        std::function<void()> onCopy;
        std::function<void()> onBoards;
        std::function<void(WPARAM key)> onKey;
        std::function<void(bool shift)> onTabPastEnd;
    };
    BoardStripBar(HWND parent, Handlers handlers);
    ~BoardStripBar();
    BoardStripBar(const BoardStripBar&) = delete;
    BoardStripBar& operator=(const BoardStripBar&) = delete;

    HWND Handle() const { return window_; }
    void SetScale(int scale);
    void ShowLine(const BoardLine& line, std::int32_t language);
    // The keyboard focus comes to the line (first) or the Boards button (last).
    void TakeFocus(bool last);
    // The menu, opened over the Boards button; the entry chosen.
    std::optional<BoardsMenuId> ChooseFromMenu(const std::vector<BoardsMenuEntry>& entries);
    std::wstring LineText() const;
    HWND CopyButton() const { return stops_[1]; }
    HWND BoardsButton() const { return stops_[2]; }

private:
    template <typename T>
    friend LRESULT CALLBACK RouteToObject(HWND, UINT, WPARAM, LPARAM);
    void Attach(HWND window) { window_ = window; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK StopProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    // A key on one of the stops; true when used here.
    bool StopKey(HWND stop, WPARAM key);

    HWND window_ = nullptr;
    Handlers handlers_;
    std::array<HWND, 3> stops_{}; // the line, Copy, Boards: in Tab order
    HFONT font_ = nullptr;
    int scale_ = 1;
    bool clicked_ = false; // a button is handling the release of the mouse
    Annotations names_;
};

} // namespace zp
