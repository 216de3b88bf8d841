// The window's layout, its event plumbing and its side of the shell services.
#include "frontends/win32/MainWindow.h"

#include "frontends/win32/IdleThread.h"

#include <windowsx.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "core/Random.h"
#include "frontends/win32/GdiPicture.h"
#include "frontends/win32/ShellPages.h"
#include "frontends/win32/SnappedFrame.h"
#include "frontends/win32/WindowRouting.h"
#include "frontends/win32/Wide.h"
#include "shell/WindowPosition.h"
#include "shell/Zoom.h"
#include "texts/AccessibleTexts.h"
#include "texts/DialogTexts.h"
#include "texts/Messages.h"

namespace zp {
namespace {

constexpr const wchar_t* kClassName = L"TMainForm";
// The window's only timer; WM_TIMER calls Tick only for this id.
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kStarted = WM_APP + 1; // the first frame is up: sound, notices, the first activation
constexpr UINT kHeldAnswers = WM_APP + 2; // the last dialog has closed: the world board answers held meanwhile
// Ids of the two hint zones, both registered on the main window itself; PlaceZones moves them over
// the play area.
constexpr UINT kRulesTip = 100;
constexpr UINT kDromTip = 101;
// A sizing frame for the zoom: a dragged edge snaps to whole factors.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;

// Per-monitor DPI came with Windows 10; an older system scales by the desktop's DPI.
UINT WindowDpi(HWND window)
{
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up once at run time instead of linked, so the program still starts on a user32
    // without GetDpiForWindow; a null pointer takes the desktop-DPI path below.
    static const auto getDpi = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpi != nullptr) {
        return getDpi(window);
    }
    HDC screen = GetDC(nullptr);
    // LOGPIXELSY of the screen DC is one DPI for the whole desktop, the same on every monitor.
    UINT dpi = UINT(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return dpi;
}

// Turns a client size into the window's outer size for kStyle without a menu. The per-DPI variant
// is used where it exists, so the frame and caption are measured for the window's own monitor.
SIZE OuterSizeFor(int clientWidth, int clientHeight, UINT dpi)
{
    using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    // The client starts at the origin and the adjusted rectangle grows to negative left and top,
    // so the width is right minus left.
    RECT r{0, 0, clientWidth, clientHeight};
    if (adjustForDpi != nullptr) {
        adjustForDpi(&r, kStyle, FALSE, 0, dpi);
    } else {
        AdjustWindowRectEx(&r, kStyle, FALSE, 0);
    }
    return {r.right - r.left, r.bottom - r.top};
}

// The part of the window's screen that windows may take (without the task bar).
RECT WorkArea(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    // MONITOR_DEFAULTTONEAREST gives even a window lying off every screen the nearest monitor's
    // work area.
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

int MouseButtonOf(UINT message)
{
    // Anything but a right or middle press counts as the left button, which is what WM_LBUTTONDOWN
    // brings.
    return message == WM_RBUTTONDOWN ? RightButton : message == WM_MBUTTONDOWN ? MiddleButton : LeftButton;
}

} // namespace

// The form is given a par source that is handed LowerThisThread. The world board hands each answer
// back through HearWorldBoardAnswer. splashCloses_ is an absolute tick count three seconds after
// construction.
MainWindow::MainWindow(SettingsStore& settings, std::string programDir)
    : settings_(settings), form_(*this, settings, std::move(programDir), std::make_unique<ThreadParSource>(&LowerThisThread)),
      worldBoard_([this](const std::function<void()>& answered) { HearWorldBoardAnswer(answered); }),
      splashCloses_(GetTickCount64() + 3000) // the splash's timer counts from the program's start
{
    // The form reaches the world board only through this pointer, so it is set before any form
    // method runs.
    form_.SetWorldBoardTransport(&worldBoard_);
}

MainWindow::~MainWindow()
{
    // A window still there (a start-up that failed) goes before the objects its children use.
    if (window_ != nullptr) {
        // DestroyWindow sends WM_DESTROY and WM_NCDESTROY before it returns, so window_ is null
        // again before the members are torn down.
        DestroyWindow(window_);
    }
}

// The steps keep an order. The window comes first, then the hints, tool bar and strip, which all
// need it. The scale follows, as it needs the bars, and then the form, its zones and the timer. A
// false return leaves window_ set for the destructor.
bool MainWindow::Create()
{
    WNDCLASSEXW c{};
    c.cbSize = sizeof(c);
    c.lpfnWndProc = &RouteToObject<MainWindow>;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hIcon = LoadIconW(c.hInstance, MAKEINTRESOURCEW(1));
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.lpszClassName = kClassName;
    RegisterClassExW(&c);
    // ApplyScale below resizes the window and RestorePosition in Show moves it, both before it
    // first appears.
    window_ = CreateWindowExW(0, kClassName, Widen(MainForm::kCaption).c_str(), kStyle, 307, 271, kPlayWidth,
                              kWindowHeight, nullptr, nullptr, c.hInstance, this);
    if (window_ == nullptr) {
        return false;
    }
    // The zones start empty; PlaceZones gives them their rectangles once the scale and the form's
    // zones are known.
    tips_ = std::make_unique<Tooltips>(window_);
    // The rules zone lies over the colour zone where they meet: its hint comes first.
    tips_->Add(window_, kRulesTip, RECT{});
    tips_->Add(window_, kDromTip, RECT{});
    toolBar_ = std::make_unique<ToolBar>(
        window_, form_.State(), *tips_, [this](ToolId tool, int value) { ToolPressed(tool, value); },
        [this] { Handle([this] { form_.ShowHint(); }); });
    // The last handler takes the focus that leaves the strip. Shift+Tab goes back into the tool
    // bar and plain Tab to the board window. Together with LeadTabTo, Tab then cycles board, tool
    // bar, strip, board.
    strip_ = std::make_unique<BoardStripBar>(
        window_, BoardStripBar::Handlers{[this] { Handle([this] { form_.CopyBtnClick(); }); },
                                         [this] { Handle([this] { form_.BoardsBtnClick(); }); },
                                         [this](WPARAM key) { KeyPressed(key); },
                                         [this](bool shift) {
                                             if (shift) {
                                                 toolBar_->TakeFocus(true);
                                             } else {
                                                 SetFocus(window_);
                                             }
                                         }});
    // Tab goes on from the tool bar's last button into the strip, and from the strip to the board.
    toolBar_->LeadTabTo([this] { strip_->TakeFocus(false); });
    // WholeScale turns the DPI into a whole factor. The stored zoom is clamped from 1 up to the
    // largest that fits the work area, so a zoom saved on a bigger screen is lowered here.
    displayScale_ = WholeScale(WindowDpi(window_));
    zoom_ = std::clamp(ReadZoom(settings_), 1, FittingZoom());
    ApplyScale(true);
    // A failing FormCreate leaves the window created but never shown; the destructor destroys it.
    if (!form_.FormCreate()) {
        return false;
    }
    // Placed again after FormCreate, as the rules and DROM zones come from the form.
    PlaceZones();
    Refresh();
    SetTimerRunning(true);
    return true;
}

// shown_ is set only here. Until then notices are queued, and WM_DESTROY saves the position only
// of a window that was on screen. kStarted is posted, not sent, so it is handled after the
// synchronous paint from UpdateWindow.
void MainWindow::Show(int showCommand)
{
    RestorePosition();
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    shown_ = true;
    Handle([this] { form_.FormShow(); });
    PostMessageW(window_, kStarted, 0, 0);
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // rcPaint is in device pixels. It becomes play-area pixels by taking off the tool bar's height
    // and dividing by scale_. Left and top round down and right and bottom round up, so partly
    // covered pixels are redrawn. With scale_ 2 and x from 5 to 9, the area spans 2 to 5.
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window_, &ps);
        const RECT& r = ps.rcPaint;
        int top = kToolBarHeight * scale_;
        PixelRect area{r.left / scale_, (r.top - top) / scale_, (r.right + scale_ - 1) / scale_,
                       (r.bottom - top + scale_ - 1) / scale_};
        // Rows over the tool bar clamp to 0, and right and bottom are kept inside the play area,
        // so nothing is drawn past it.
        area.top = std::max(area.top, 0);
        area.right = std::min(area.right, kPlayWidth);
        area.bottom = std::min(area.bottom, kPlayHeight);
        if (!area.Empty()) {
            // composed_ is rebuilt only inside area, from the box picture and the keyboard mark,
            // then blitted at scale_ below the tool bar.
            ComposePlayArea(composed_, form_.State().box, area, mark_);
            DrawPicture(dc, composed_, area, area.left * scale_, top + area.top * scale_, scale_);
        }
        EndPaint(window_, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1; // the tool bar, the play area and the strip cover the whole client area
    case WM_TIMER:
        if (wParam == kTimerId) {
            Tick();
        }
        return 0;
    // Keys arrive here only while the window itself has the focus; the strip forwards its own keys
    // through KeyPressed.
    case WM_KEYDOWN:
        KeyPressed(wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetFocus(window_); // a press on the board gives it the keyboard back
        // The press hides the keyboard cursor for the mouse. Refresh afterwards shows that change
        // and whatever the form drew for the press.
        keyboard_.MousePressed();
        PlayAreaPressed(lParam, MouseButtonOf(message));
        Refresh();
        return 0;
    case WM_PARENTNOTIFY:
        // A press on the tool bar: the keyboard cursor gives way to the mouse until the next key.
        if (LOWORD(wParam) == WM_LBUTTONDOWN || LOWORD(wParam) == WM_RBUTTONDOWN || LOWORD(wParam) == WM_MBUTTONDOWN) {
            keyboard_.MousePressed();
            Refresh();
        }
        return 0;
    case WM_ACTIVATE:
        // The keyboard goes back where it was (the board or a tool button) when a dialog closes.
        if (LOWORD(wParam) == WA_INACTIVE) {
            // The focus is stored as the window loses activation. It is given back only if it is
            // still one of the window's children, otherwise to the board. Not calling
            // DefWindowProcW keeps it from setting the focus itself.
            focus_ = GetFocus();
        } else {
            SetFocus(focus_ != nullptr && IsChild(window_, focus_) ? focus_ : window_);
        }
        return 0;
    case WM_WINDOWPOSCHANGING: {
        // Whatever asks for another size (a snap to half the screen, say) gets the zoom's.
        LRESULT result = DefWindowProcW(window_, message, wParam, lParam);
        auto* place = reinterpret_cast<WINDOWPOS*>(lParam);
        if ((place->flags & SWP_NOSIZE) == 0 && !IsIconic(window_)) {
            SIZE outer = OuterSizeFor(kPlayWidth * scale_, kWindowHeight * scale_, WindowDpi(window_));
            place->cx = outer.cx;
            place->cy = outer.cy;
        }
        return result;
    }
    case WM_SIZING:
        // SnapDrag rewrites the dragged rectangle in place; TRUE tells Windows it was changed.
        SnapDrag(*reinterpret_cast<RECT*>(lParam), int(wParam));
        return TRUE;
    case WM_EXITSIZEMOVE:
        // When a move or drag ends, the frame is pulled back inside the work area.
        KeepOnScreen();
        return 0;
    case kHeldAnswers:
        // std::exchange empties the list before the loop. An answer held again while these run,
        // because a handler opened a dialog, goes into a fresh list rather than the one being
        // walked.
        for (const std::function<void()>& answered : std::exchange(heldAnswers_, {})) {
            HearWorldBoardAnswer(answered);
        }
        return 0;
    case kStarted:
        // The effects load only after the first frame. Notices queued before Show open next, and
        // only then is FormActivate called.
        effects_.Load();
        for (const std::wstring& text : std::exchange(pendingNotices_, {})) {
            ShowNoticeWindow(window_, scale_, text);
        }
        Handle([this] { form_.FormActivate(); });
        return 0;
    case WM_DPICHANGED: {
        // Only the suggested position is taken. The size follows from the new display scale times
        // the zoom, and the zoom is clamped again since the new screen may hold less.
        // HIWORD(wParam) is the new vertical DPI.
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        displayScale_ = WholeScale(HIWORD(wParam));
        zoom_ = std::clamp(zoom_, 1, FittingZoom());
        ApplyScale(true);
        return 0;
    }
    case WM_CLOSE:
        // Close may be refused by the form's close query, so the default destruction is not run
        // here.
        Close();
        return 0;
    case WM_DESTROY:
        // board_ is cleared while the window still exists, before the rest of the teardown.
        board_.Clear();
        // Only a window that was on screen has a position worth keeping. A failed write is not
        // reported: the window is gone by then.
        if (shown_) {
            SavePosition();
        }
        // The timer stops before the quit is posted, so no tick runs against a closing form. The
        // music is closed here while the window is still there.
        KillTimer(window_, kTimerId);
        music_.Close();
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY: {
        // Its tool bar and hints went with it; the objects stay until the end, as a handler may
        // still be returning through them.
        HWND gone = std::exchange(window_, nullptr);
        // window_ is already null here, so a late world-board answer sees the window as gone.
        return DefWindowProcW(gone, message, wParam, lParam);
    }
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// Each form call goes through Handle. Exit goes straight to Close, which runs the form's close
// query itself. For sound and music, a nonzero value means switched on.
void MainWindow::ToolPressed(ToolId tool, int value)
{
    switch (tool) {
    case MixTool:
        return Handle([&] { form_.MixBtnMouseDown(value); });
    case OopsTool:
        return Handle([&] { form_.OopsBtnClick(); });
    case SizeTool:
        return Handle([&] { form_.SizeBtnMouseDown(value); });
    case SoundTool:
        return Handle([&] { form_.SoundBtnClick(value != 0); });
    case MusicTool:
        return Handle([&] { form_.MidiBtnClick(value != 0); });
    case HighScoreTool:
        return Handle([&] { form_.HighScoreBtnClick(); });
    case ExitTool:
        return Close();
    case KavulTool:
    case DromTool:
    case QuarnTool:
    case LopraTool:
        // The four game tools are consecutive in ToolId, so tool - KavulTool gives game 0 to 3.
        return Handle([&] { form_.SelectGame(std::uint8_t(tool - KavulTool)); });
    case TongueTool:
        return Handle([&] { form_.TongueBtnClick(); });
    case HelpTool:
        return Handle([&] { form_.HelpBtnClick(); });
    case InfoTool:
        return Handle([&] { form_.InfoBtnClick(); });
    case ZinkyTool:
        return Handle([&] { form_.ZinkyBtnClick(); });
    // kToolCount is no tool; listing it keeps the switch covering every enumerator.
    case kToolCount:
        break;
    }
}

void MainWindow::PlayAreaPressed(LPARAM at, int button)
{
    // Device pixels become play-area pixels by dividing by scale_ and taking off the tool bar's
    // height. With scale_ 3, a press at y = 3 * kToolBarHeight + 10 gives y = 3. Presses on the
    // tool bar's rows give a negative y and are dropped.
    int x = GET_X_LPARAM(at) / scale_;
    int y = GET_Y_LPARAM(at) / scale_ - kToolBarHeight;
    if (y >= 0) {
        Handle([&] { form_.PlayAreaPress(x, y, button); });
    }
}

void MainWindow::KeyPressed(WPARAM key)
{
    // GetKeyState gives the modifiers as they were at this key message; a negative value means
    // down.
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    // Ctrl with plus or minus, on the main keys or the keypad, steps the zoom. SetZoom clamps, so
    // at either end nothing changes.
    if (ctrl && (key == VK_OEM_PLUS || key == VK_ADD)) {
        return SetZoom(zoom_ + 1);
    }
    if (ctrl && (key == VK_OEM_MINUS || key == VK_SUBTRACT)) {
        return SetZoom(zoom_ - 1);
    }
    bool used = false;
    // The keyboard cursor sees the key first. Only a Tab it leaves unused moves the focus out of
    // the board: forward into the tool bar, or with Shift back into the strip.
    Handle([&] { used = keyboard_.KeyDown(std::uint16_t(key), ctrl, shift); });
    if (!used && key == VK_TAB) {
        if (shift) {
            strip_->TakeFocus(true);
        } else {
            toolBar_->TakeFocus(false);
        }
    }
}

void MainWindow::Close()
{
    // closing_ makes a second close, for example a click during FormClose, do nothing.
    if (closing_) {
        return;
    }
    // The sleeping timer is woken first, so the form has caught up on the missed ticks before its
    // close query runs.
    WakeTimer();
    if (!form_.FormCloseQuery()) {
        return; // the timer runs on
    }
    // The timer is stopped before FormClose so no tick lands in a closing form. DestroyWindow then
    // leads to WM_DESTROY, which saves the position and posts the quit.
    closing_ = true;
    timerRunning_ = false;
    KillTimer(window_, kTimerId);
    form_.FormClose();
    DestroyWindow(window_);
}

// SetTimer with the same id replaces the running timer's interval rather than adding a second
// timer.
void MainWindow::StartTimer(UINT interval) { SetTimer(window_, kTimerId, interval, nullptr); }

void MainWindow::Tick()
{
    form_.TimerTimer();
    // WakeTimer measures the time slept from this moment.
    lastTick_ = GetTickCount64();
    Refresh();
    if (timerEarly_) { // the first tick after a wake came early to keep the beat
        timerEarly_ = false;
        StartTimer(MainForm::kTickMs);
    }
    // Twenty wake-ups a second that change nothing would keep a core from its sleep.
    if (timerRunning_ && form_.TickOnlyCounts() && modal_ == 0) {
        KillTimer(window_, kTimerId);
        timerAsleep_ = true;
    }
}

// The form is handed the whole ticks missed since the last one, then a short first interval keeps
// the old beat, and Tick restores the full interval. With a 50 ms tick and 130 ms elapsed, 2 ticks
// pass and the next fires after 20 ms.
void MainWindow::WakeTimer()
{
    if (!timerAsleep_) {
        return;
    }
    timerAsleep_ = false;
    ULONGLONG elapsed = GetTickCount64() - lastTick_;
    form_.PassCountingTicks(std::int64_t(elapsed / MainForm::kTickMs));
    timerEarly_ = true;
    StartTimer(UINT(MainForm::kTickMs - elapsed % MainForm::kTickMs));
}

void MainWindow::SetTimerRunning(bool running)
{
    // Both flags are reset either way, so a stopped timer is never woken by WakeTimer; a start
    // counts from now.
    timerRunning_ = running;
    timerAsleep_ = false;
    timerEarly_ = false;
    if (running) {
        lastTick_ = GetTickCount64();
        StartTimer(MainForm::kTickMs);
    } else {
        KillTimer(window_, kTimerId);
    }
}

void MainWindow::Refresh()
{
    // The form's state goes to the tool bar: the one down game button, the sound and music
    // toggles, and whether music can be used. The changed areas are then invalidated without
    // painting at once.
    const ShellState& s = form_.State();
    for (int mode = 0; mode < kGameCount; ++mode) {
        toolBar_->SetDown(ToolId(KavulTool + mode), s.GameMode == mode);
    }
    toolBar_->SetDown(SoundTool, s.SoundOn);
    toolBar_->SetDown(MusicTool, s.MusicOn);
    toolBar_->SetEnabled(MusicTool, form_.MusicEnabled());
    ShowChanges(false);
}

void MainWindow::ShowChanges(bool now)
{
    // Only what the shell drew since the last time is shown again, so an idle tick costs nothing.
    // The keyboard cursor too, as the move left it (a plate let go) before an end message comes.
    FollowCursorMark(mark_, keyboard_.Mark(), [this](const ZoneRect& r) {
        RECT rect = PlayAreaPixels(r);
        InvalidateRect(window_, &rect, FALSE);
    });
    ShellState& s = form_.State();
    PixelRect box = s.box.TakeDirty();
    // TakeDirty hands back each dirty rectangle and clears it. The time bar's call stands before
    // the ||, so both are taken on every pass and neither keeps a stale area.
    bool score = !s.scorebox.TakeDirty().Empty();
    score = !s.timeBar.TakeDirty().Empty() || score;
    if (!box.Empty()) {
        RECT r = PlayAreaPixels({box.left, box.top, box.Width(), box.Height()});
        InvalidateRect(window_, &r, FALSE);
        // With now set, UpdateWindow paints at once; otherwise the paint waits for the message
        // loop.
        if (now) {
            UpdateWindow(window_);
        }
    }
    if (score) {
        toolBar_->ShowScore(now);
    }
}

void MainWindow::ApplyScale(bool resize)
{
    // scale_ is the product: display scale 2 at zoom 3 draws each play pixel as a 6 by 6 block.
    // resize is false only from SnapDrag, where Windows applies the dragged frame itself.
    scale_ = displayScale_ * zoom_;
    toolBar_->SetScale(scale_);
    strip_->SetScale(scale_);
    if (resize) {
        SIZE outer = OuterSizeFor(kPlayWidth * scale_, kWindowHeight * scale_, WindowDpi(window_));
        SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PlaceZones();
    InvalidateRect(window_, nullptr, FALSE);
}

void MainWindow::SetZoom(int zoom)
{
    // An unchanged zoom returns before anything is written. A grown window is then pulled back
    // inside the work area.
    zoom = std::clamp(zoom, 1, FittingZoom());
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    ApplyScale(true);
    KeepOnScreen();
    WriteZoom(settings_, zoom_); // a failed write only forgets the zoom
}

int MainWindow::FittingZoom() const
{
    // The frame's thickness is the outer size minus the client at zoom 1. Taken off the work area,
    // what is left is the client room handed to zp::FittingZoom with the unzoomed client size.
    RECT work = WorkArea(window_);
    int width = kPlayWidth * displayScale_;
    int height = kWindowHeight * displayScale_;
    SIZE outer = OuterSizeFor(width, height, WindowDpi(window_));
    return zp::FittingZoom(width, height, work.right - work.left - (outer.cx - width),
                           work.bottom - work.top - (outer.cy - height));
}

void MainWindow::SnapDrag(RECT& frame, int edge)
{
    // The dragged frame less the border is the client size asked for. NearestZoom picks a zoom
    // from it, bounded by FittingZoom. SnappedFrame sizes the frame to that zoom's outer size,
    // with edge, WM_SIZING's WMSZ_ value, saying which side moves.
    int width = kPlayWidth * displayScale_;
    int height = kWindowHeight * displayScale_;
    SIZE outer = OuterSizeFor(width, height, WindowDpi(window_));
    SIZE border{outer.cx - width, outer.cy - height};
    int zoom = NearestZoom(width, height, zoom_, frame.right - frame.left - border.cx,
                           frame.bottom - frame.top - border.cy, FittingZoom());
    frame = SnappedFrame(frame, edge, {width * zoom + border.cx, height * zoom + border.cy});
    if (zoom != zoom_) {
        zoom_ = zoom;
        ApplyScale(false); // the frame handed back sets the size
        // Written on each change during the drag, so the last zoom reached is kept.
        WriteZoom(settings_, zoom_);
    }
}

void MainWindow::KeepOnScreen()
{
    RECT frame;
    GetWindowRect(window_, &frame);
    RECT work = WorkArea(window_);
    // The lower bound is applied last, so a frame wider than the work area keeps its left edge at
    // the work area's left. With a work area 1920 wide and a frame 400 wide at 1800, left becomes
    // 1520.
    int left = std::max(std::min(frame.left, work.right - (frame.right - frame.left)), work.left);
    int top = std::max(std::min(frame.top, work.bottom - (frame.bottom - frame.top)), work.top);
    if (left != frame.left || top != frame.top) {
        SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

RECT MainWindow::PlayAreaPixels(const ZoneRect& rect) const
{
    int top = kToolBarHeight + rect.top;
    // A zone in play-area pixels, moved below the tool bar and scaled into client pixels.
    return {rect.left * scale_, top * scale_, (rect.left + rect.width) * scale_, (top + rect.height) * scale_};
}

void MainWindow::PlaceZones()
{
    // Returns early while the hints are not made yet.
    if (!tips_) {
        return;
    }
    tips_->Move(window_, kRulesTip, PlayAreaPixels(form_.RulesShapeZone()));
    // The colour zone has a hint only while DROM is shown.
    tips_->Move(window_, kDromTip, form_.DromShapeHintShown() ? PlayAreaPixels(form_.DromShapeZone()) : RECT{});
}

void MainWindow::RestorePosition()
{
    RECT frame;
    GetWindowRect(window_, &frame);
    // The edges of the whole desktop, so that a window on a second screen stays there.
    int right = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN);
    int bottom = GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN);
    // The current outer size is already scaled, so the stored place is read against it and the
    // virtual screen's far edges. Only the position is applied; the size always comes from the
    // zoom.
    if (std::optional<WindowRect> rect =
            ReadWindowPosition(settings_, frame.right - frame.left, frame.bottom - frame.top, right, bottom)) {
        SetWindowPos(window_, nullptr, rect->left, rect->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void MainWindow::SavePosition()
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    if (GetWindowPlacement(window_, &placement)) {
        // rcNormalPosition is the restored frame, so a window closed while minimised keeps where
        // it would come back to, along with the flags and show state.
        const RECT& r = placement.rcNormalPosition;
        WriteWindowPosition(settings_, {int(placement.flags), int(placement.showCmd), {r.left, r.top, r.right, r.bottom}});
    }
}

std::uint32_t MainWindow::TimeOfDaySeed()
{
    // Randomize seeds the generator from the clock; only that seed is returned.
    RandomGenerator clock;
    clock.Randomize();
    return clock.Seed();
}

void MainWindow::Present() { ShowChanges(true); }

// Blocks the thread for ms; no messages are handled meanwhile.
void MainWindow::Sleep(int ms) { ::Sleep(DWORD(ms)); }

void MainWindow::PlayEffect(int n, bool soundOn)
{
    // The sound switch is applied here, so callers may pass every effect through.
    if (soundOn) {
        effects_.Play(n);
    }
}

int MainWindow::ShowMessageDialog(MessageDialog dialog, std::int32_t language)
{
    // Each dialog runs inside Modal. Tick and HearWorldBoardAnswer treat modal_ above zero as a
    // dialog being open.
    return Modal([&] { return messageDlg_.Execute(window_, scale_, dialog, language); });
}

HighscoreAnswer MainWindow::ShowHighscoreDialog(const HighscoreView& view, std::int32_t language)
{
    return Modal([&] { return highscoreDlg_.Execute(window_, scale_, view, language); });
}

void MainWindow::ShowSplash()
{
    Modal([&] {
        // The deadline set at construction is passed on, not a fresh three seconds.
        splash_.Execute(window_, scale_, splashCloses_);
        return 0;
    });
}

std::int32_t MainWindow::ShowTongueDialog(std::int32_t language)
{
    RECT client;
    // The client height is read before the dialog opens and handed to it in device pixels.
    GetClientRect(window_, &client);
    return Modal([&] { return tongueDlg_.Execute(window_, scale_, language, client.bottom); });
}

void MainWindow::ShowAbout(std::int32_t language)
{
    Modal([&] {
        aboutBox_.Execute(window_, scale_, language);
        return 0;
    });
}

void MainWindow::ShowError(const std::string& text)
{
    Modal([&] {
        ShowErrorWindow(window_, scale_, Widen(text));
        return 0;
    });
}

void MainWindow::ShowNotice(const std::string& text)
{
    if (!shown_) {
        // kStarted shows the queued notices once the first frame is up.
        pendingNotices_.push_back(Widen(text)); // over the window, once it is there
        return;
    }
    ShowNoticeWindow(window_, scale_, Widen(text));
}

void MainWindow::OpenHelp(const std::string& helpFile, const std::string& topic)
{
    // The help is HTML; the Windows package names it for the browser.
    std::filesystem::path file = std::filesystem::path(Widen(helpFile)).replace_extension(".html");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        ShowError(HelpMissingText(Narrow(file.filename().wstring())));
        return;
    }
    // A page that exists but did not open gets only a notice in the form's language; a missing
    // file is an error.
    if (!OpenOwnPage(file.wstring(), Widen(topic), OpenVerb(window_))) {
        ShowNotice(PageNotOpenedText(form_.State().Language, Narrow(file.wstring())));
    }
}

void MainWindow::CloseHelp()
{
    // The help is in the player's own browser, which stays theirs to close.
}

// OpenVerb(window_) yields a callable that opens an address and reports success.
bool MainWindow::OpenHomePage(const std::string& address) { return OpenVerb(window_)(Widen(address)); }

bool MainWindow::OpenLocalPage(const std::string& path) { return OpenOwnPage(Widen(path), L"", OpenVerb(window_)); }

void MainWindow::ApplyTexts(const MainTexts& texts)
{
    toolBar_->SetTexts(ToolButtonSpeechFor(texts, form_.State().Language), Widen(texts.TimeLabel));
    const AccessibleTexts& words = AccessibleTextsFor(form_.State().Language);
    // Cleared before the new name and description are set on the window itself, so a change of
    // language replaces them rather than adding.
    board_.Clear();
    board_.Set(window_, PROPID_ACC_NAME, Widen(words.playArea));
    board_.Set(window_, PROPID_ACC_DESCRIPTION, Widen(words.playAreaKeys));
    // An empty RulesShape leaves the rules hint's old text, while the DROM hint is always set.
    // PlaceZones then reads both zones again.
    if (texts.RulesShape) {
        tips_->SetText(window_, kRulesTip, Widen(*texts.RulesShape));
    }
    tips_->SetText(window_, kDromTip, Widen(texts.dromshape));
    PlaceZones();
}

void MainWindow::ShowBoardLine(const BoardLine& line, std::int32_t language) { strip_->ShowLine(line, language); }

std::optional<BoardsMenuId> MainWindow::ShowBoardsMenu(const std::vector<BoardsMenuEntry>& entries)
{
    // The strip's menu runs inside Modal too, so world-board answers are held while it is open.
    return Modal([&] { return strip_->ChooseFromMenu(entries); });
}

std::optional<std::string> MainWindow::AskBoardCode(std::int32_t language)
{
    return Modal([&] { return codeDlg_.Execute(window_, scale_, language); });
}

bool MainWindow::CopyText(const std::string& text)
{
    const std::wstring wide = Widen(text);
    if (!OpenClipboard(window_)) {
        return false;
    }
    bool copied = false;
    // UTF-16 text with its terminating null: "ab" takes 6 bytes.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
        GlobalUnlock(memory);
        // EmptyClipboard works only with the clipboard opened by this window, as it is here. Once
        // SetClipboardData succeeds, the memory belongs to the system.
        EmptyClipboard();
        copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!copied) {
            GlobalFree(memory); // the clipboard took it only if it said so
        }
    }
    CloseClipboard();
    return copied;
}

void MainWindow::ShowStatistics(const StatisticsView& view)
{
    Modal([&] {
        statisticsDlg_.Execute(window_, scale_, view);
        return 0;
    });
}

void MainWindow::HearWorldBoardAnswer(const std::function<void()>& answered)
{
    // An answer that comes while the window closes goes unheard, like one still on its way.
    if (closing_ || window_ == nullptr) {
        return;
    }
    // Answers that come while a dialog is open are kept in order and replayed through
    // kHeldAnswers.
    if (modal_ > 0) {
        heldAnswers_.push_back(answered);
        return;
    }
    Handle(answered);
}

// Posted, so held answers replay from the message loop after the caller has returned, not inside
// it.
void MainWindow::HearHeldAnswersLater() { PostMessageW(window_, kHeldAnswers, 0, 0); }

std::optional<std::string> MainWindow::AskWorldBoardAddress(const std::string& address, std::int32_t language)
{
    // The current address is handed in, and the dialog's result comes back as it is.
    return Modal([&] { return worldBoardDlg_.Execute(window_, scale_, address, language); });
}

void MainWindow::ShowWorldBoardPlace(const WorldBoardPlaceView& view)
{
    Modal([&] {
        worldBoardPlaceDlg_.Execute(window_, scale_, view);
        return 0;
    });
}

} // namespace zp
