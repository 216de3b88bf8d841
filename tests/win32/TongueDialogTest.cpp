// The language question as the Windows window asks it: Escape is no answer (there is no cancel
// button), the close box dismisses it and keeps the language as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include "frontends/win32/Dialogs.h"

namespace zp {
namespace {

// What the timer saw inside the dialog's modal loop.
int ticks = 0;
bool openAfterEscape = false;

void CALLBACK EscapeThenClose(HWND, UINT, UINT_PTR, DWORD)
{
    HWND question = FindWindowW(L"#32770", L"Zinky Plok V1.1");
    if (question == nullptr) {
        return;
    }
    if (ticks++ == 0) {
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageW(GetFocus(), WM_KEYUP, VK_ESCAPE, 0);
    } else {
        openAfterEscape = IsWindowVisible(question) != FALSE;
        PostMessageW(question, WM_CLOSE, 0, 0);
    }
}

TEST(TongueDialog, EscapeLeavesItOpenAndTheCloseBoxKeepsTheLanguage)
{
    for (std::int32_t language : {-1, 1}) {
        ticks = 0;
        openAfterEscape = false;
        UINT_PTR timer = SetTimer(nullptr, 0, 200, EscapeThenClose);
        TTongueDlg dialog;
        EXPECT_EQ(dialog.Execute(nullptr, 1, language, 333), language);
        KillTimer(nullptr, timer);
        EXPECT_TRUE(openAfterEscape) << language;
    }
}

} // namespace
} // namespace zp
