/*
 * Draws and runs the tool strip above the board: glyph buttons laid out by kButtons plus a score
 * display, all painted by hand in one child window, not as controls. Mouse, keyboard and
 * accessibility requests all end in onPress_, which gets the tool and either the mouse button
 * (Press kind), the wished toggle state (Toggle) or 0. Button state lives in buttons_, and
 * pressed_, hot_ and focus_ hold tool indices, with -1 meaning none for the first two. The score
 * display is accessible part kScorePart. Glyphs and the label font come only from SetScale.
 */
#include "frontends/win32/ToolBar.h"

#include <windowsx.h>

#include "frontends/win32/GdiPicture.h"
#include "frontends/win32/WindowRouting.h"
#include "frontends/win32/Wide.h"
#include "shell/KeyboardPlay.h"
#include "shell/MainForm.h"

namespace zp {
namespace {

// Press acts on any mouse button going down; Click, Toggle and Radio act only when the left button
// is released over the same button.
enum class Kind { Press, Click, Toggle, Radio };

// x and width are layout pixels at 1x; glyph is the file stem, with "-disabled.png" as its greyed
// form.
struct ButtonSpec {
    int x;
    int width;
    const char* glyph;
    Kind kind;
};

constexpr int kButtonTop = 4;
constexpr int kButtonHeight = 25;

// Neighbours overlap by one pixel (4 + 25 = 29 against 28); the gap after lopra holds the score
// display.
constexpr std::array<ButtonSpec, kToolCount> kButtons = {{
    {4, 25, "mix", Kind::Press},
    {28, 25, "oops", Kind::Click},
    {52, 25, "size", Kind::Press},
    {76, 25, "sound", Kind::Toggle},
    {100, 25, "music", Kind::Toggle},
    {124, 25, "highscore", Kind::Click},
    {148, 25, "exit", Kind::Click},
    {176, 25, "kavul", Kind::Radio},
    {200, 25, "drom", Kind::Radio},
    {224, 25, "quarn", Kind::Radio},
    {248, 25, "lopra", Kind::Radio},
    {394, 25, "tongue", Kind::Click},
    {418, 25, "help", Kind::Click},
    {442, 25, "info", Kind::Click},
    {466, 29, "zinky", Kind::Click},
}};

constexpr const wchar_t* kClassName = L"ZinkyPlokToolBar";
constexpr UINT_PTR kHoldTimer = 1;
constexpr RECT kScoreLayout{275, 4, 395, 30}; // the score display's bevel, at 1x
// The score's part index follows the last tool; accessible child ids are index + 1, since child id
// 0 is the window itself.
constexpr int kScorePart = kToolCount;

// Toggle and Radio report as check and radio buttons; Press and Click are plain push buttons.
long RoleOf(Kind kind)
{
    switch (kind) {
    case Kind::Toggle:
        return ROLE_SYSTEM_CHECKBUTTON;
    case Kind::Radio:
        return ROLE_SYSTEM_RADIOBUTTON;
    case Kind::Press:
    case Kind::Click:
        break;
    }
    return ROLE_SYSTEM_PUSHBUTTON;
}

} // namespace

ToolBar::ToolBar(HWND parent, const ShellState& state, Tooltips& tips, PressHandler onPress,
                 std::function<void()> onHint)
    : state_(state), tips_(tips), onPress_(std::move(onPress)), onHint_(std::move(onHint))
{
    // Registered once per process by the static initialiser, however many toolbars are made.
    static const ATOM registered = [] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof(c);
        c.lpfnWndProc = &RouteToObject<ToolBar>;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.lpszClassName = kClassName;
        return RegisterClassExW(&c);
    }();
    (void)registered;
    // `this` goes in as the creation parameter for RouteToObject.
    window_ = CreateWindowExW(0, kClassName, L"ToolPanel", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                              kPlayWidth, kToolBarHeight, parent, nullptr, GetModuleHandleW(nullptr), this);
    for (int tool = 0; tool < kToolCount; ++tool) {
        // One tooltip per tool, keyed by the tool index; SetScale moves the rectangles whenever
        // the zoom changes.
        tips_.Add(window_, UINT(tool), ButtonRect(ToolId(tool)));
    }
    accessible_ = CreateAccessibleParts(window_, *this);
}

ToolBar::~ToolBar()
{
    DisconnectAccessibleParts(accessible_);
    if (labelFont_ != nullptr) {
        DeleteObject(labelFont_);
    }
}

LRESULT ToolBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window_, &ps);
        Paint(dc);
        EndPaint(window_, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        // Paint covers the whole client area from its own buffer, so skipping the erase avoids a
        // flash of background.
        return 1;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        int mouseButton = message == WM_RBUTTONDOWN ? RightButton : message == WM_MBUTTONDOWN ? MiddleButton : LeftButton;
        int tool = HitTest(lParam);
        RECT score = Scaled(kScoreLayout.left, kScoreLayout.top, kScoreLayout.right - kScoreLayout.left,
                            kScoreLayout.bottom - kScoreLayout.top);
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // A click on a disabled button is swallowed, as is a click on the strip's bare face.
        if (tool >= 0 && buttons_[tool].enabled) {
            Press(tool, mouseButton);
        } else if (tool < 0 && mouseButton == LeftButton && PtInRect(&score, at)) {
            // Held long enough, the score display asks for a hint.
            holdingScore_ = true;
            SetCapture(window_);
            // Capture keeps the button-up coming here even if the pointer leaves the strip before
            // the timer fires.
            SetTimer(window_, kHoldTimer, MainForm::kHintPressMs, nullptr);
        }
        return 0;
    }
    case WM_LBUTTONUP:
        if (holdingScore_) {
            holdingScore_ = false;
            KillTimer(window_, kHoldTimer);
            ReleaseCapture();
        }
        // Runs after the score hold has ended, so a button armed by Press is released in the same
        // message.
        Release(lParam);
        return 0;
    case WM_TIMER:
        if (wParam == kHoldTimer) {
            KillTimer(window_, kHoldTimer);
            if (holdingScore_) {
                holdingScore_ = false;
                ReleaseCapture();
                onHint_();
            }
        }
        return 0;
    case WM_KEYDOWN:
        if (KeyDown(wParam)) {
            return 0;
        }
        // The shortcuts work here as on the board.
        return SendMessageW(GetParent(window_), message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focus ring is drawn only while the strip has focus, so gaining or losing focus
        // repaints the focused tool.
        Redraw(ButtonRect(ToolId(focus_)), false);
        if (message == WM_SETFOCUS) {
            NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, focus_ + 1);
        }
        return 0;
    case WM_GETOBJECT:
        if (LRESULT answer = AnswerGetObject(accessible_, wParam, lParam)) {
            return answer;
        }
        return DefWindowProcW(window_, message, wParam, lParam);
    case WM_CAPTURECHANGED:
        // lParam is the window that takes the capture. Losing it otherwise ends a score hold, and
        // un-presses an armed button with no click; Release clears pressed_ before its own
        // ReleaseCapture, so that path finds nothing here.
        if (holdingScore_ && reinterpret_cast<HWND>(lParam) != window_) {
            holdingScore_ = false;
            KillTimer(window_, kHoldTimer);
        }
        if (pressed_ >= 0) {
            int was = pressed_;
            pressed_ = -1;
            Redraw(ButtonRect(ToolId(was)), false);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (!tracking_) {
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
            // Asks for a single WM_MOUSELEAVE; tracking_ is cleared there, so the next move asks
            // again.
            tracking_ = TrackMouseEvent(&track) != FALSE;
        }
        SetHot(HitTest(lParam));
        return 0;
    case WM_MOUSELEAVE:
        tracking_ = false;
        SetHot(-1);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// A Press-kind button paints sunken synchronously, then acts with pressed_ already -1, then is
// repainted raised. Other kinds are only armed, by the left button, and Release decides.
void ToolBar::Press(int tool, int mouseButton)
{
    const ButtonSpec& spec = kButtons[std::size_t(tool)];
    if (spec.kind == Kind::Press) {
        // Acts at once, while the button shows pressed.
        pressed_ = tool;
        Redraw(ButtonRect(ToolId(tool)), true);
        pressed_ = -1;
        onPress_(ToolId(tool), mouseButton);
        Redraw(ButtonRect(ToolId(tool)), false);
    } else if (mouseButton == LeftButton) {
        pressed_ = tool;
        SetCapture(window_);
        Redraw(ButtonRect(ToolId(tool)), false);
    }
}

void ToolBar::Release(LPARAM at)
{
    int tool = pressed_;
    if (tool < 0) {
        return;
    }
    pressed_ = -1;
    ReleaseCapture();
    Redraw(ButtonRect(ToolId(tool)), false);
    if (HitTest(at) != tool) {
        return; // let go elsewhere: no click
    }
    const ButtonSpec& spec = kButtons[std::size_t(tool)];
    // A toggle asks for the opposite of its shown state; down itself changes only when SetDown is
    // called.
    onPress_(ToolId(tool), spec.kind == Kind::Toggle ? int(!buttons_[tool].down) : 0);
}

void ToolBar::SetHot(int tool)
{
    // Only the old and new hot buttons are repainted; -1 means the pointer is over no button.
    if (tool == hot_) {
        return;
    }
    if (hot_ >= 0) {
        Redraw(ButtonRect(ToolId(hot_)), false);
    }
    hot_ = tool;
    if (hot_ >= 0) {
        Redraw(ButtonRect(ToolId(hot_)), false);
    }
}

int ToolBar::HitTest(LPARAM at) const
{
    POINT p{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    // Neighbours overlap by a pixel; the later one is on top.
    for (int tool = kToolCount - 1; tool >= 0; --tool) {
        RECT r = ButtonRect(ToolId(tool));
        if (PtInRect(&r, p)) {
            return tool;
        }
    }
    return -1;
}

RECT ToolBar::Scaled(int x, int y, int width, int height) const
{
    // Layout rectangle times the zoom: mix at scale 2 gives {8, 8, 58, 58}.
    return {x * scale_, y * scale_, (x + width) * scale_, (y + height) * scale_};
}

RECT ToolBar::ButtonRect(ToolId tool) const
{
    const ButtonSpec& spec = kButtons[std::size_t(tool)];
    return Scaled(spec.x, kButtonTop, spec.width, kButtonHeight);
}

void ToolBar::Redraw(const RECT& area, bool now)
{
    // No erase: the painting covers the area itself.
    InvalidateRect(window_, &area, FALSE);
    if (now) {
        UpdateWindow(window_);
    }
}

void ToolBar::SetScale(int scale)
{
    scale_ = scale;
    for (int tool = 0; tool < kToolCount; ++tool) {
        const ButtonSpec& spec = kButtons[std::size_t(tool)];
        std::string name = spec.glyph;
        // Glyphs are loaded per zoom; a missing disabled glyph stays empty, and PaintButton falls
        // back to the normal one.
        buttons_[std::size_t(tool)].glyph = Glyph(name + ".png", scale);
        buttons_[std::size_t(tool)].disabled = Glyph(name + "-disabled.png", scale);
        tips_.Move(window_, UINT(tool), ButtonRect(ToolId(tool)));
    }
    if (labelFont_ != nullptr) {
        DeleteObject(labelFont_);
    }
    // A negative height asks for an 11-layout-pixel character height.
    labelFont_ = CreateFontW(-11 * scale, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
    SetWindowPos(window_, nullptr, 0, 0, kPlayWidth * scale, kToolBarHeight * scale, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, FALSE);
}

void ToolBar::SetDown(ToolId tool, bool down)
{
    // Repainting and the accessibility event happen only on a real change; the event names child
    // tool + 1.
    if (buttons_[tool].down != down) {
        buttons_[tool].down = down;
        Redraw(ButtonRect(tool), false);
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window_, OBJID_CLIENT, tool + 1);
    }
}

void ToolBar::SetEnabled(ToolId tool, bool enabled)
{
    if (buttons_[tool].enabled != enabled) {
        buttons_[tool].enabled = enabled;
        Redraw(ButtonRect(tool), false);
        NotifyWinEvent(EVENT_OBJECT_STATECHANGE, window_, OBJID_CLIENT, tool + 1);
    }
}

void ToolBar::SetTexts(const std::array<ToolButtonSpeech, kToolCount>& speech, const std::wstring& label)
{
    for (int tool = 0; tool < kToolCount; ++tool) {
        Button& b = buttons_[std::size_t(tool)];
        const ToolButtonSpeech& words = speech[std::size_t(tool)];
        std::wstring name = Widen(words.name);
        std::wstring tip = Widen(words.tip);
        b.shortcut = Widen(words.shortcut);
        tips_.SetText(window_, UINT(tool), tip);
        if (name != b.name) {
            b.name = std::move(name);
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, tool + 1);
        }
        if (tip != b.tip) {
            b.tip = std::move(tip);
            NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window_, OBJID_CLIENT, tool + 1);
        }
    }
    // A new label changes the score part's spoken name, so it is repainted and announced.
    if (label_ != label) {
        label_ = label;
        ShowScore(false);
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, kScorePart + 1);
    }
}

void ToolBar::ShowScore(bool now)
{
    // Repaints only the black interior; the score's name change is announced only when the number
    // differs from the last one announced.
    Redraw(Scaled(276, 5, 117, 24), now);
    // A game mode outside the score table reads as score 0.
    std::int32_t score = state_.GameMode < kGameCount ? state_.Score[state_.GameMode] : 0;
    if (score != announced_) {
        announced_ = score;
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, kScorePart + 1);
    }
}

std::wstring ToolBar::ScoreName() const
{
    std::int32_t score = state_.GameMode < kGameCount ? state_.Score[state_.GameMode] : 0;
    return label_ + L" " + std::to_wstring(score);
}

void ToolBar::TakeFocus(bool last)
{
    // Tab into the strip starts at the first or last tool; if that tool is disabled, focus walks
    // on inward to the next enabled one.
    focus_ = last ? kToolCount - 1 : 0;
    if (!buttons_[std::size_t(focus_)].enabled) {
        MoveFocus(last ? -1 : 1);
    }
    SetFocus(window_);
}

bool ToolBar::KeyDown(WPARAM key)
{
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        MoveFocus(key == VK_RIGHT ? 1 : -1);
        return true;
    case VK_TAB:
        // Back past the first, to the board; on past the last, where the window leads it.
        if (GetKeyState(VK_SHIFT) < 0 && focus_ == 0) {
            SetFocus(GetParent(window_));
        } else if (GetKeyState(VK_SHIFT) >= 0 && focus_ == kToolCount - 1) {
            // Without a tabPastLast_ callback, Tab past the last tool goes to the board like
            // Escape.
            tabPastLast_ ? tabPastLast_() : (void)SetFocus(GetParent(window_));
        } else {
            MoveFocus(GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
        }
        return true;
    case VK_SPACE:
    case VK_RETURN:
        Activate(focus_);
        return true;
    case VK_ESCAPE:
        SetFocus(GetParent(window_));
        return true;
    default:
        // The tool buttons' keys, the hint and the zoom go on to the window; the rest stays here.
        return !(ctrl || IsShortcut(std::uint16_t(key), false));
    }
}

void ToolBar::MoveFocus(int step)
{
    int tool = focus_;
    for (int i = 0; i < kToolCount; ++i) {
        // Wraps both ways: with 15 tools, focus 0 and step -1 give 14. If no tool is enabled, the
        // full circle ends where it began.
        tool = (tool + step + kToolCount) % kToolCount;
        if (buttons_[std::size_t(tool)].enabled) {
            break;
        }
    }
    ShowFocus(tool);
}

void ToolBar::ShowFocus(int tool)
{
    Redraw(ButtonRect(ToolId(focus_)), false);
    focus_ = tool;
    Redraw(ButtonRect(ToolId(focus_)), false);
    // Announced only while the strip has focus, so moves made before TakeFocus's SetFocus stay
    // silent.
    if (GetFocus() == window_) {
        NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, focus_ + 1);
    }
}

void ToolBar::Activate(int tool)
{
    // Keyboard and accessibility activation: a Press button goes through Press with the left
    // button, and the other kinds act at once, without capture.
    if (!buttons_[std::size_t(tool)].enabled) {
        return;
    }
    const ButtonSpec& spec = kButtons[std::size_t(tool)];
    if (spec.kind == Kind::Press) {
        Press(tool, LeftButton);
    } else {
        onPress_(ToolId(tool), spec.kind == Kind::Toggle ? int(!buttons_[std::size_t(tool)].down) : 0);
    }
}

AccessiblePart ToolBar::Part(int index) const
{
    AccessiblePart part;
    // The score is read-only text that can't take focus, and its name holds the current number.
    if (index == kScorePart) {
        part.name = ScoreName();
        part.role = ROLE_SYSTEM_STATICTEXT;
        part.state = STATE_SYSTEM_READONLY;
        part.focusable = false;
        part.place = Scaled(kScoreLayout.left, kScoreLayout.top, kScoreLayout.right - kScoreLayout.left,
                            kScoreLayout.bottom - kScoreLayout.top);
        return part;
    }
    const Button& b = buttons_[std::size_t(index)];
    Kind kind = kButtons[std::size_t(index)].kind;
    part.name = b.name;
    part.description = b.tip;
    part.shortcut = b.shortcut;
    part.role = RoleOf(kind);
    // A down toggle or radio reads as checked; a down Press or Click reads as pressed.
    part.state = (b.enabled ? 0 : STATE_SYSTEM_UNAVAILABLE) |
                 (b.down ? (kind == Kind::Toggle || kind == Kind::Radio ? STATE_SYSTEM_CHECKED : STATE_SYSTEM_PRESSED) : 0);
    part.focusable = b.enabled;
    part.place = ButtonRect(ToolId(index));
    return part;
}

// -1 when focus is elsewhere, so no part claims it.
int ToolBar::FocusedPart() const { return GetFocus() == window_ ? focus_ : -1; }

void ToolBar::PressPart(int index)
{
    // The score part has no action.
    if (index < kToolCount) {
        Activate(index);
    }
}

void ToolBar::Paint(HDC target)
{
    RECT client;
    GetClientRect(window_, &client);
    // Drawn off screen first, so that a repaint never flickers.
    HDC dc = CreateCompatibleDC(target);
    HBITMAP canvas = CreateCompatibleBitmap(target, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, canvas);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
    for (int tool = 0; tool < kToolCount; ++tool) {
        PaintButton(dc, tool);
    }
    PaintScore(dc);
    BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
}

void ToolBar::PaintButton(HDC dc, int tool)
{
    const Button& b = buttons_[std::size_t(tool)];
    RECT r = ButtonRect(ToolId(tool));
    // Sunken when down, or while armed with the pointer still over it, so dragging off an armed
    // button raises it again.
    bool sunken = b.down || (pressed_ == tool && hot_ == tool);
    if (sunken) {
        // A button held down by SetDown gets a light fill; one only armed by the mouse keeps the
        // plain face.
        if (b.down && pressed_ != tool) { // a button that stays down shows a lighter face
            HBRUSH light = CreateSolidBrush(RGB(236, 236, 236));
            FillRect(dc, &r, light);
            DeleteObject(light);
        }
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    } else if (hot_ == tool && b.enabled) {
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    }
    const Glyph& glyph = !b.enabled && !b.disabled.Empty() ? b.disabled : b.glyph;
    // Sunken glyphs shift one layout pixel right and down.
    int shift = sunken ? scale_ : 0;
    glyph.Draw(dc, r.left + (r.right - r.left - glyph.Width()) / 2 + shift,
               r.top + (r.bottom - r.top - glyph.Height()) / 2 + shift);
    if (tool == focus_ && GetFocus() == window_) {
        // The keyboard focus: a ring in the system's highlight colour, two layout pixels wide.
        HBRUSH ring = GetSysColorBrush(COLOR_HIGHLIGHT);
        // The ring is inset one layout pixel; each of its four bars is two layout pixels thick.
        RECT in{r.left + scale_, r.top + scale_, r.right - scale_, r.bottom - scale_};
        int w = 2 * scale_;
        RECT edges[4] = {{in.left, in.top, in.right, in.top + w},
                         {in.left, in.bottom - w, in.right, in.bottom},
                         {in.left, in.top, in.left + w, in.bottom},
                         {in.right - w, in.top, in.right, in.bottom}};
        for (const RECT& edge : edges) {
            FillRect(dc, &edge, ring);
        }
    }
}

void ToolBar::PaintScore(HDC dc)
{
    // The bevel is kScoreLayout again, 120 by 26; its black interior is 117 by 24, inset one
    // pixel.
    RECT bevel = Scaled(275, 4, 120, 26);
    DrawEdge(dc, &bevel, BDR_SUNKENOUTER, BF_RECT);
    RECT tim = Scaled(276, 5, 117, 24);
    FillRect(dc, &tim, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT label = Scaled(277, 14, 37, 16);
    HGDIOBJ oldFont = SelectObject(dc, labelFont_);
    SetBkMode(dc, TRANSPARENT);
    // Green text on the black interior.
    SetTextColor(dc, RGB(0, 255, 0));
    // "Punkte:" may reach into the digits' margin, as it does in the other window.
    DrawTextW(dc, label_.c_str(), int(label_.size()), &label, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, oldFont);
    // The score digits and the time bar are pictures from ShellState, placed in layout pixels and
    // drawn at the zoom.
    DrawPicture(dc, state_.scorebox, {0, 0, state_.scorebox.Width(), state_.scorebox.Height()}, 315 * scale_,
                7 * scale_, scale_);
    DrawPicture(dc, state_.timeBar, {0, 0, state_.timeBar.Width(), state_.timeBar.Height()}, 280 * scale_,
                8 * scale_, scale_);
}

} // namespace zp
