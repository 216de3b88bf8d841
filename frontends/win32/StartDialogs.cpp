// The splash and the language question of the first start (the latter also behind TongueBtn).
#include "frontends/win32/Dialogs.h"

#include <algorithm>

#include "assets/EmbeddedAssets.h"
#include "core/BmpFile.h"
#include "frontends/win32/GdiPicture.h"
#include "frontends/win32/Wide.h"
#include "texts/DialogTexts.h"

namespace zp {
namespace {

// The splash size in layout pixels; Run scales it by `scale`.
constexpr int kSplashWidth = 200;
constexpr int kSplashHeight = 150;
constexpr UINT_PTR kSplashTimer = 1;

constexpr int kTongueWidth = 320;
constexpr int kTongueHeight = 91;
constexpr int kEnglishBtn = 200;
constexpr int kGermanBtn = 201;
// Results of the two language buttons; Execute turns them into language 0 or 1, and any other
// result keeps the language it was given.
constexpr INT_PTR kChoseEnglish = 10;
constexpr INT_PTR kChoseGerman = 11;

} // namespace

// closeAt is a GetTickCount64 time; the splash also closes earlier on a click, Enter or Escape.
void TSplash::Execute(HWND owner, int scale, ULONGLONG closeAt)
{
    closeAt_ = closeAt;
    Run(owner, scale, kSplashWidth, kSplashHeight, Frame::None, true);
}

HWND TSplash::Create()
{
    // Centred on the screen the main window is on.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    SIZE outer = OuterSize();
    // Centred on the monitor, not the work area: a 1920-pixel-wide monitor at left 0 and a
    // 400-pixel frame give left (1920 - 400) / 2 = 760.
    MoveTo({screen.left + (screen.right - screen.left - outer.cx) / 2, screen.top + (screen.bottom - screen.top - outer.cy) / 2});
    ULONGLONG now = GetTickCount64();
    // A close time already past gives a zero delay instead of an unsigned wrap into a huge wait,
    // so the splash goes at the first timer message.
    SetTimer(dialog_, kSplashTimer, UINT(closeAt_ > now ? closeAt_ - now : 0), nullptr);
    return nullptr;
}

bool TSplash::Command(int id, int)
{
    if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog_, kDialogOk);
        return true;
    }
    return false;
}

bool TSplash::Other(UINT message, WPARAM, LPARAM)
{
    // The timer is killed before ending the dialog, so no later tick reaches it.
    if (message == WM_TIMER || message == WM_LBUTTONDOWN) {
        KillTimer(dialog_, kSplashTimer);
        EndDialog(dialog_, kDialogOk);
        return true;
    }
    return false;
}

void TSplash::Paint(HDC dc)
{
    // Decoded once per run; a missing or undecodable asset shows a black field of the splash size
    // instead.
    static const Bitmap picture =
        DecodeBmp(EmbeddedAsset("splash.bmp")).value_or(Bitmap(kSplashWidth, kSplashHeight, Rgb(0, 0, 0)));
    DrawPicture(dc, picture, {0, 0, kSplashWidth, kSplashHeight}, 0, 0, scale_);
}

std::int32_t TTongueDlg::Execute(HWND owner, int scale, std::int32_t language, int mainClientHeight)
{
    mainClientHeight_ = mainClientHeight;
    INT_PTR result = Run(owner, scale, kTongueWidth, kTongueHeight, Frame::Caption);
    // 0 for English and 1 for German; the close box's kDialogCancel keeps the caller's language.
    return result == kChoseEnglish ? 0 : result == kChoseGerman ? 1 : language;
}

HWND TTongueDlg::Create()
{
    SetWindowTextW(dialog_, Widen(kTongueCaption).c_str());
    HFONT font = Font(11, false, kDialogFace);
    HWND english = AddButton(Widen(kEnglishButton), LoadGlyph("english.png"), 84, 16, 221, 27, kEnglishBtn, true, font);
    AddButton(Widen(kGermanButton), LoadGlyph("german.png"), 84, 48, 221, 27, kGermanBtn, false, font);
    SIZE outer = OuterSize();
    // Placed from the owner's frame and the main window's client height, not centred like the
    // statistics dialog.
    MoveTo(TongueDialogPlace(OwnerFrame(), mainClientHeight_, outer.cx, outer.cy));
    return english;
}

bool TTongueDlg::Command(int id, int)
{
    switch (id) {
    case kEnglishBtn:
        EndDialog(dialog_, kChoseEnglish);
        return true;
    case kGermanBtn:
        EndDialog(dialog_, kChoseGerman);
        return true;
    case IDCANCEL: // Escape: there is no cancel button, so the question stays open
        return true;
    default:
        return false;
    }
}

// The close box alone dismisses the question without a choice.
bool TTongueDlg::Other(UINT message, WPARAM, LPARAM)
{
    // The close box goes through WM_CLOSE rather than IDCANCEL, which Command swallows.
    if (message == WM_CLOSE) {
        EndDialog(dialog_, kDialogCancel);
        return true;
    }
    return false;
}

void TTongueDlg::Paint(HDC dc)
{
    RECT client;
    GetClientRect(dialog_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    // An etched frame 8 layout pixels in from the corner, 305 by 77, enclosing the icon and both
    // buttons.
    RECT bevel{S(8), S(8), S(8 + 305), S(8 + 77)};
    DrawEdge(dc, &bevel, EDGE_ETCHED, BF_RECT);
    // The icon sits at 28,28, left of the buttons, which start at x 84.
    DrawProgramIcon(dc, 28, 28);
}

} // namespace zp
