// Where the dialogs open over the main window: halves truncated toward zero, wherever the window is.
#include <gtest/gtest.h>

#include "shell/DialogPlacement.h"

namespace zp {
namespace {

TEST(DialogPlacement, DialogsCentreOnTheMainWindowTruncatingTowardZero)
{
    const struct {
        WindowRect main;
        int width, height;
        ScreenPoint expected;
    } cases[] = {
        {{307, 271, 813, 662}, 250, 125, {435, 404}},  // the message dialogs over the window's first place
        {{-300, -50, 206, 341}, 320, 200, {-207, 45}}, // partly off the screen: the high-score dialog
        {{0, 0, 249, 100}, 250, 125, {0, -12}},        // -1 / 2 and -25 / 2 go toward zero
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CentredOnWindow(c.main, c.width, c.height), c.expected) << c.main.left << "," << c.main.top;
    }
}

TEST(DialogPlacement, TheLanguageQuestionCentresOnTheClientAreaVertically)
{
    // 506 x 391 outer, 366 high inside; the dialog 326 x 117 outer.
    EXPECT_EQ(TongueDialogPlace({307, 271, 813, 662}, 366, 326, 117), (ScreenPoint{397, 421}));
    EXPECT_EQ(TongueDialogPlace({-600, 700, -94, 1091}, 366, 326, 117), (ScreenPoint{-510, 850}));
}

} // namespace
} // namespace zp
