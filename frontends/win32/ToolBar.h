// The tool bar across the top of the window: the flat tool buttons at their places with their
// glyphs and hints, and the score display with its label, digits and time bar. Drawn by us at a
// whole scale. A click never takes the keyboard focus, so keys go on reaching the board; Tab
// brings the focus here, where the arrows walk the buttons, Space or Enter press the one with
// the ring and Escape goes back. Screen readers see each button and the score as a part of it.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "core/ShellState.h"
#include "frontends/win32/AccessibleParts.h"
#include "frontends/win32/Glyphs.h"
#include "frontends/win32/Tooltips.h"
#include "texts/AccessibleTexts.h"

namespace zp {

enum ToolId : int {
    MixTool, OopsTool, SizeTool, SoundTool, MusicTool, HighScoreTool, ExitTool,
    KavulTool, DromTool, QuarnTool, LopraTool, TongueTool, HelpTool, InfoTool, ZinkyTool, kToolCount
};

class ToolBar : private AccessibleSource {
public:
    // MixBtn and SizeBtn: the mouse button (0 left, 1 right, 2 middle) as soon as it goes down.
    // Toggles: 1 when the click leaves them down, else 0. Every other button: 0 on a left click.
    using PressHandler = std::function<void(ToolId tool, int value)>;

    // onHint runs when the score display is held down for a while.
    ToolBar(HWND parent, const ShellState& state, Tooltips& tips, PressHandler onPress, std::function<void()> onHint);
    ~ToolBar();
    ToolBar(const ToolBar&) = delete;
    ToolBar& operator=(const ToolBar&) = delete;

    HWND Handle() const { return window_; }
    void SetScale(int scale);
    void SetDown(ToolId tool, bool down);
    void SetEnabled(ToolId tool, bool enabled);
    bool Down(ToolId tool) const { return buttons_[tool].down; }
    bool Enabled(ToolId tool) const { return buttons_[tool].enabled; }
    // Every button's name and hint (tooltip and description) and the score's label.
    void SetTexts(const std::array<ToolButtonSpeech, kToolCount>& speech, const std::wstring& label);
    // The score digits and the time bar as the shell last drew them: now, or with the next paint.
    // A new score is announced to screen readers.
    void ShowScore(bool now);
    // The keyboard focus comes to the first or the last button that can take it.
    void TakeFocus(bool last);
    // Where Tab past the last button leads (Shift+Tab past the first leads to the board).
    void LeadTabTo(std::function<void()> next) { tabPastLast_ = std::move(next); }
    int FocusedTool() const { return focus_; }
    // What a screen reader is told about the score, e.g. "Score: 120".
    std::wstring ScoreName() const;
    // Where a tool button lies, in the bar's client pixels at the current scale (for the tests
    // that click it).
    RECT ButtonRect(ToolId tool) const;

private:
    struct Button {
        bool down = false;
        bool enabled = true;
        Glyph glyph;
        Glyph disabled;
        std::wstring name;
        std::wstring tip;
        std::wstring shortcut;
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
    // The key went to the bar while it had the focus; false leaves it to the window.
    bool KeyDown(WPARAM key);
    void MoveFocus(int step);
    void ShowFocus(int tool);
    // Space or Enter on the focused button: a left click (MixBtn and SizeBtn: the left button going down).
    void Activate(int tool);
    // AccessibleSource: the buttons in their order, then the score.
    int PartCount() const override { return kToolCount + 1; }
    AccessiblePart Part(int index) const override;
    int FocusedPart() const override;
    void PressPart(int index) override;
    RECT Scaled(int x, int y, int width, int height) const;
    void Redraw(const RECT& area, bool now);

    HWND window_ = nullptr;
    const ShellState& state_;
    Tooltips& tips_;
    PressHandler onPress_;
    std::function<void()> onHint_;
    std::function<void()> tabPastLast_;
    AccessibleParts* accessible_ = nullptr;
    int scale_ = 1;
    std::array<Button, kToolCount> buttons_;
    std::wstring label_;
    HFONT labelFont_ = nullptr;
    int hot_ = -1;
    int pressed_ = -1; // held down by the left mouse button, awaiting the release
    bool tracking_ = false;
    int focus_ = 0; // the button with the ring while the bar has the focus
    bool holdingScore_ = false;
    std::int32_t announced_ = 0;
};

} // namespace zp
