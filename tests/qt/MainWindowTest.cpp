// The window under the offscreen platform: its layout and that its controls reach the shell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "frontends/qt/MainWindow.h"
#include "frontends/qt/VirtualKeys.h"

namespace zp {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // Each test starts from an empty in-memory store, unless the test writes keys into it before
    // making the window.
    MemorySettingsStore settings;
};

// The tool bar and the play area as they always were, the board strip below them.
TEST_F(MainWindowTest, HasTheCaptionAndAFixedClientOf500By390)
{
    MainWindow window(settings, ZP_PROGRAM_DIR);
    ASSERT_TRUE(window.Create());
    EXPECT_EQ(window.windowTitle(), QString("Zinky Plok V1.1"));
    EXPECT_EQ(window.size(), QSize(500, 390));
    // The strip starts at y 366, where the play area ends, and its 24 px bring the client to 390.
    EXPECT_EQ(window.Strip().geometry(), QRect(0, 366, 500, 24));
    // Equal minimum and maximum sizes make the window fixed.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    struct {
        const char* name;
        int x;
    } layout[] = {{"MixBtn", 4},    {"OopsBtn", 28},  {"SizeBtn", 52},   {"soundbtn", 76},  {"MidiBtn", 100},
                  {"HighScoreBtn", 124}, {"ExitBtn", 148}, {"KavulBtn", 176}, {"DrommBtn", 200}, {"QuarnBtn", 224},
                  {"LopraBtn", 248}, {"TongueBtn", 394}, {"HelpBtn", 418}, {"InfoBtn", 442}, {"ZinkyBtn", 466}};
    // Every button sits at y 4. Most are 24 px apart, with a wider step from ExitBtn to KavulBtn
    // (148 to 176) and a gap from 248 to 394 before TongueBtn.
    for (const auto& b : layout) {
        QToolButton* button = window.Button(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->geometry().topLeft(), QPoint(b.x, 4)) << b.name;
    }
}

TEST_F(MainWindowTest, GameButtonSwitchesTheShellsGame)
{
    MainWindow window(settings, ZP_PROGRAM_DIR);
    ASSERT_TRUE(window.Create());
    window.show();
    QTest::mouseClick(window.Button("LopraBtn"), Qt::LeftButton);
    EXPECT_EQ(window.Form().State().GameMode, ModeLopra);
    EXPECT_TRUE(window.Button("LopraBtn")->isChecked());
    // Choosing one game button unchecks the others.
    EXPECT_FALSE(window.Button("KavulBtn")->isChecked());
}

TEST_F(MainWindowTest, TheTimerSleepsWhileTicksOnlyCountAndCatchesUpAtTheNextEvent)
{
    settings.Write("common", "tongue", "0");
    settings.Write("common", "music", "0");
    // According to the message below, mode "1" starts in DROM, and with its clock stopped the
    // timer should go to sleep.
    settings.Write("common", "mode", "1");
    MainWindow window(settings, ZP_PROGRAM_DIR);
    ASSERT_TRUE(window.Create());
    QTest::qWait(200);
    EXPECT_FALSE(window.TimerAwake()) << "DROM with the clock stopped";

    window.Form().State().TimeFactor = 0.0f; // as the end of a board leaves it until the next half second
    // 600 ms is longer than the half second the timer must make up.
    QTest::qWait(600);
    // Any event wakes the timer; the Oops click is only a convenient one.
    QTest::mouseClick(window.Button("OopsBtn"), Qt::LeftButton);
    EXPECT_TRUE(window.TimerAwake());
    EXPECT_EQ(window.Form().State().TimeFactor, 1.0f) << "the half second it slept through has passed";

    QTest::mouseClick(window.Button("KavulBtn"), Qt::LeftButton);
    QTest::qWait(200);
    EXPECT_TRUE(window.TimerAwake()) << "KAVUL moves at every tick";
}

TEST_F(MainWindowTest, TheScoreLabelKeepsItsColonAndAGapBeforeTheDigitsInBothLanguages)
{
    MainWindow window(settings, ZP_PROGRAM_DIR);
    ASSERT_TRUE(window.Create());
    for (std::int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        window.ApplyTexts(ChangeMessagesTexts(language, true, true, ModeKavul));
        // The grab covers x 275 to 394 and y 4 to 29, so the digit field at window x 315 is at x
        // 40 in the shot.
        QImage shot = window.grab(QRect(275, 4, 120, 26)).toImage();
        // The label's green ink, between the bevel and the digit field at x 315 (40 here).
        int first = -1, last = -1;
        for (int x = 1; x < 40; ++x) {
            for (int y = 1; y < 25; ++y) {
                QColor c = shot.pixelColor(x, y);
                // Ink counts as green when green is above 96 and red is below half of green.
                if (c.green() > 96 && c.red() < c.green() / 2) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
        }
        ASSERT_GE(first, 0) << "no label drawn";
        // A span of at least 24 means 25 columns or more from first to last.
        EXPECT_GE(last - first, 24) << "the label is all there, colon included";
        // A last column of at most 36 leaves columns 37 to 39 free before the digits at 40.
        EXPECT_LE(last, 40 - 4) << "at least three black columns before the digits";
    }
}

TEST(VirtualKeys, ArrowsAndNumericPadMapToTheirCodes)
{
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Left, Qt::NoModifier), 37);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Down, Qt::NoModifier), 40);
    // A keypad digit maps apart from the main row's digit (100 against 52 for 4), while a keypad
    // arrow with NumLock off maps like the plain arrow. Shift does not change a letter's code.
    EXPECT_EQ(VirtualKeyCode(Qt::Key_Left, Qt::KeypadModifier), 37) << "pad 4 with NumLock off";
    EXPECT_EQ(VirtualKeyCode(Qt::Key_4, Qt::KeypadModifier), 100);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_2, Qt::KeypadModifier), 98);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_4, Qt::NoModifier), 52);
    EXPECT_EQ(VirtualKeyCode(Qt::Key_A, Qt::ShiftModifier), 65);
}

} // namespace
} // namespace zp
