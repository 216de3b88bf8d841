#include "frontends/win32/ToolBar.h"

#include <windowsx.h>

#include "frontends/win32/GdiPicture.h"
#include "frontends/win32/WindowRouting.h"

namespace zp {
namespace {

enum class Kind { Press, Click, Toggle, Radio };

struct ButtonSpec {
    int x;
    int width;
    const char* glyph;
    Kind kind;
};

constexpr int kButtonTop = 4;
constexpr int kButtonHeight = 25;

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

} // namespace

ToolBar::ToolBar(HWND parent, const ShellState& state, Tooltips& tips, PressHandler onPress)
    : state_(state), tips_(tips), onPress_(std::move(onPress))
{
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
    window_ = CreateWindowExW(0, kClassName, L"ToolPanel", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                              kPlayWidth, kToolBarHeight, parent, nullptr, GetModuleHandleW(nullptr), this);
    for (int tool = 0; tool < kToolCount; ++tool) {
        tips_.Add(window_, UINT(tool), ButtonRect(ToolId(tool)));
    }
}

ToolBar::~ToolBar()
{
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
        return 1;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        int mouseButton = message == WM_RBUTTONDOWN ? RightButton : message == WM_MBUTTONDOWN ? MiddleButton : LeftButton;
        int tool = HitTest(lParam);
        if (tool >= 0 && buttons_[tool].enabled) {
            Press(tool, mouseButton);
        }
        return 0;
    }
    case WM_LBUTTONUP:
        Release(lParam);
        return 0;
    case WM_CAPTURECHANGED:
        if (pressed_ >= 0) {
            int was = pressed_;
            pressed_ = -1;
            Redraw(ButtonRect(ToolId(was)), false);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (!tracking_) {
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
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
    onPress_(ToolId(tool), spec.kind == Kind::Toggle ? int(!buttons_[tool].down) : 0);
}

void ToolBar::SetHot(int tool)
{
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
    return {x * scale_, y * scale_, (x + width) * scale_, (y + height) * scale_};
}

RECT ToolBar::ButtonRect(ToolId tool) const
{
    const ButtonSpec& spec = kButtons[std::size_t(tool)];
    return Scaled(spec.x, kButtonTop, spec.width, kButtonHeight);
}

void ToolBar::Redraw(const RECT& area, bool now)
{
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
        buttons_[std::size_t(tool)].glyph = Glyph(name + ".png", scale);
        buttons_[std::size_t(tool)].disabled = Glyph(name + "-disabled.png", scale);
        tips_.Move(window_, UINT(tool), ButtonRect(ToolId(tool)));
    }
    if (labelFont_ != nullptr) {
        DeleteObject(labelFont_);
    }
    labelFont_ = CreateFontW(-11 * scale, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"Tahoma");
    SetWindowPos(window_, nullptr, 0, 0, kPlayWidth * scale, kToolBarHeight * scale, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, FALSE);
}

void ToolBar::SetDown(ToolId tool, bool down)
{
    if (buttons_[tool].down != down) {
        buttons_[tool].down = down;
        Redraw(ButtonRect(tool), false);
    }
}

void ToolBar::SetEnabled(ToolId tool, bool enabled)
{
    if (buttons_[tool].enabled != enabled) {
        buttons_[tool].enabled = enabled;
        Redraw(ButtonRect(tool), false);
    }
}

void ToolBar::SetHint(ToolId tool, const std::wstring& text) { tips_.SetText(window_, UINT(tool), text); }

void ToolBar::SetLabel(const std::wstring& text)
{
    if (label_ != text) {
        label_ = text;
        ShowScore(false);
    }
}

void ToolBar::ShowScore(bool now) { Redraw(Scaled(276, 5, 117, 24), now); }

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
    bool sunken = b.down || (pressed_ == tool && hot_ == tool);
    if (sunken) {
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
    int shift = sunken ? scale_ : 0;
    glyph.Draw(dc, r.left + (r.right - r.left - glyph.Width()) / 2 + shift,
               r.top + (r.bottom - r.top - glyph.Height()) / 2 + shift);
}

void ToolBar::PaintScore(HDC dc)
{
    RECT bevel = Scaled(275, 4, 120, 26);
    DrawEdge(dc, &bevel, BDR_SUNKENOUTER, BF_RECT);
    RECT tim = Scaled(276, 5, 117, 24);
    FillRect(dc, &tim, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT label = Scaled(277, 14, 37, 16);
    HGDIOBJ oldFont = SelectObject(dc, labelFont_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 255, 0));
    // "Punkte:" may reach into the digits' margin, as it does in the other window.
    DrawTextW(dc, label_.c_str(), int(label_.size()), &label, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    SelectObject(dc, oldFont);
    DrawPicture(dc, state_.scorebox, {0, 0, state_.scorebox.Width(), state_.scorebox.Height()}, 315 * scale_,
                7 * scale_, scale_);
    DrawPicture(dc, state_.timeBar, {0, 0, state_.timeBar.Width(), state_.timeBar.Height()}, 280 * scale_,
                8 * scale_, scale_);
}

} // namespace zp
