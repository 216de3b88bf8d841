// The tool bar across the top of the window: the flat tool buttons at their places with their
// glyphs and hints, and the score display with its label, digits and time bar. Drawn by us at a
// whole display scale; a button never takes the keyboard focus, so every key reaches the window.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "core/ShellState.h"
#include "frontends/win32/Glyphs.h"
#include "frontends/win32/Tooltips.h"

namespace zp {

enum ToolId : int {
    MixTool, OopsTool, SizeTool, SoundTool, MusicTool, HighScoreTool, ExitTool,
    KavulTool, DromTool, QuarnTool, LopraTool, TongueTool, HelpTool, InfoTool, ZinkyTool, kToolCount
};

class ToolBar {
public:
    // MixBtn and SizeBtn: the mouse button (0 left, 1 right, 2 middle) as soon as it goes down.
    // Toggles: 1 when the click leaves them down, else 0. Every other button: 0 on a left click.
    using PressHandler = std::function<void(ToolId tool, int value)>;

    ToolBar(HWND parent, const ShellState& state, Tooltips& tips, PressHandler onPress);
    ~ToolBar();
    ToolBar(const ToolBar&) = delete;
    ToolBar& operator=(const ToolBar&) = delete;

    HWND Handle() const { return window_; }
    void SetScale(int scale);
    void SetDown(ToolId tool, bool down);
    void SetEnabled(ToolId tool, bool enabled);
    bool Down(ToolId tool) const { return buttons_[tool].down; }
    bool Enabled(ToolId tool) const { return buttons_[tool].enabled; }
    void SetHint(ToolId tool, const std::wstring& text);
    void SetLabel(const std::wstring& text);
    // The score digits and the time bar as the shell last drew them: now, or with the next paint.
    void ShowScore(bool now);
    // Where a tool button lies, in the bar's client pixels at the current scale (for the tests
    // that click it).
    RECT ButtonRect(ToolId tool) const;

private:
    struct Button {
        bool down = false;
        bool enabled = true;
        Glyph glyph;
        Glyph disabled;
    };
    template <typename T>
    friend LRESULT CALLBACK RouteToObject(HWND, UINT, WPARAM, LPARAM);
    void Attach(HWND window) { window_ = window; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc);
    void PaintButton(HDC dc, int tool);
    void PaintScore(HDC dc);
    int HitTest(LPARAM at) const;
    void Press(int tool, int mouseButton);
    void Release(LPARAM at);
    void SetHot(int tool);
    RECT Scaled(int x, int y, int width, int height) const;
    void Redraw(const RECT& area, bool now);

    HWND window_ = nullptr;
    const ShellState& state_;
    Tooltips& tips_;
    PressHandler onPress_;
    int scale_ = 1;
    std::array<Button, kToolCount> buttons_;
    std::wstring label_;
    HFONT labelFont_ = nullptr;
    int hot_ = -1;
    int pressed_ = -1; // held down by the left mouse button, awaiting the release
    bool tracking_ = false;
};

} // namespace zp
