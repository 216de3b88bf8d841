// The board strip and the statistics dialog of the Windows window: the strip shows the board's
// line and Copy puts the code on the clipboard; the statistics dialog shows a fixture view's texts.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "frontends/win32/MainWindow.h"
#include "frontends/win32/Wide.h"

namespace zp {
namespace {

std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (OpenClipboard(owner)) {
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return text;
}

// The window's end posts a quit message; it is taken away, so that it cannot end a later dialog.
void DropQuit()
{
    MSG quit;
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

// Tab through the strip is played in the Wine keyboard run (tests/e2e/keyboard_games.sh).
TEST(BoardStrip, ShowsTheLineAndCopyCopiesTheCode)
{
    MemorySettingsStore settings;
    settings.Write("common", "tongue", "0");
    settings.Write("common", "music", "0");
    {
        MainWindow window(settings, ZP_PROGRAM_DIR);
        ASSERT_TRUE(window.Create());
        EXPECT_EQ(window.Strip().LineText(), Widen(BoardLineText(window.Form().CurrentBoardLine(), 0)));
        if (OpenClipboard(window.Handle())) {
            EmptyClipboard();
            CloseClipboard();
        }
        SendMessageW(window.Strip().CopyButton(), BM_CLICK, 0, 0);
        EXPECT_EQ(ClipboardText(window.Handle()), Widen(window.Form().CurrentBoardCode()));
    }
    DropQuit();
}

// The statics of the open statistics dialog, read inside its modal loop.
std::vector<std::wstring> shownTexts;

void CALLBACK ReadAndClose(HWND, UINT, UINT_PTR, DWORD)
{
    HWND dialog = FindWindowW(L"#32770", L"Statistics");
    if (dialog == nullptr || !shownTexts.empty()) {
        return;
    }
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM) -> BOOL {
            wchar_t text[128] = {};
            GetWindowTextW(child, text, int(std::size(text)));
            shownTexts.emplace_back(text);
            return TRUE;
        },
        0);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
}

TEST(StatisticsDialog, ShowsTheViewsTexts)
{
    MemorySettingsStore settings;
    settings.Write("common", "tongue", "0");
    settings.Write("common", "music", "0");
    shownTexts.clear();
    {
        MainWindow window(settings, ZP_PROGRAM_DIR);
        ASSERT_TRUE(window.Create());
        UINT_PTR timer = SetTimer(nullptr, 0, 100, ReadAndClose);
        window.ShowStatistics({"Statistics", "DROM\nlevel 2, 3 colors", {{"Boards played", "12"}, {"Best score", "1,420"}},
                               Bitmap(40, 20, 0x00FFFFFF), "The last 30 daily results"});
        KillTimer(nullptr, timer);
    }
    DropQuit();
    EXPECT_EQ(shownTexts, (std::vector<std::wstring>{L"DROM\nlevel 2, 3 colors", L"Boards played", L"12", L"Best score",
                                                     L"1,420", L"", L"The last 30 daily results", L"OK"}));
}

} // namespace
} // namespace zp
