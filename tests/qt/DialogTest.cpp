// The dialogs under the offscreen platform: their answers to Enter, Escape and their buttons,
// their texts at each showing, and where they stand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "frontends/qt/dialogs/DialogLook.h"
#include "frontends/qt/dialogs/DialogZoom.h"
#include "frontends/qt/dialogs/MessageDialogs.h"
#include "frontends/qt/dialogs/Splash.h"
#include "frontends/qt/dialogs/TongueDlg.h"

namespace zp {
namespace {

// Runs `whileOpen` once the dialog's own event loop runs, so that it can press keys and buttons.
void WhileOpen(std::function<void()> whileOpen) { QTimer::singleShot(0, qApp, std::move(whileOpen)); }

// Keys go where the keyboard sends them: to the widget that has the focus inside the dialog.
void Press(QWidget& dialog, Qt::Key key) { QTest::keyClick(dialog.focusWidget(), key); }

// Every dialog in these cases gets `main` as its parent, a shown window at a known place that the
// dialogs are positioned against.
class DialogTest : public ::testing::Test {
protected:
    DialogTest()
    {
        // At 500×366 it has the same size as the rectangles in the placement cases below.
        main.setGeometry(40, 60, 500, 366);
        main.show();
    }
    QWidget main;
};

// The four ways a case can answer a dialog: two keys sent to the widget that has focus, and two
// button clicks.
enum class Action { Enter, Escape, OkButton, NoButton };

TEST_F(DialogTest, MessageDialogsAnswerOneForOkOrYesAndTwoForNoOrEscape)
{
    using Factory = std::function<std::unique_ptr<TMessageDlg>(QWidget*)>;
    // Factories rather than ready-made dialogs, so each case starts with a freshly built dialog.
    const Factory done = [](QWidget* w) { return std::make_unique<TDoneDlg>(w); };
    const Factory noMove = [](QWidget* w) { return std::make_unique<TNoMoveDlg>(w); };
    const Factory newGame = [](QWidget* w) { return std::make_unique<TNewGameDlg>(w); };
    const Factory endGame = [](QWidget* w) { return std::make_unique<TEndGameDlg>(w); };
    const struct {
        const char* name;
        Factory make;
        Action action;
        int result;
    } cases[] = {
        {"TDoneDlg Enter", done, Action::Enter, 1},         {"TDoneDlg OK", done, Action::OkButton, 1},
        {"TNoMoveDlg Enter", noMove, Action::Enter, 1},     {"TNewGameDlg Enter", newGame, Action::Enter, 1},
        {"TNewGameDlg Escape", newGame, Action::Escape, 2}, {"TNewGameDlg Yes", newGame, Action::OkButton, 1},
        {"TNewGameDlg No", newGame, Action::NoButton, 2},   {"TEndGameDlg Enter", endGame, Action::Enter, 1},
        {"TEndGameDlg Escape", endGame, Action::Escape, 2}, {"TEndGameDlg Yes", endGame, Action::OkButton, 1},
        {"TEndGameDlg No", endGame, Action::NoButton, 2},
    };
    // For each case the answer is queued first, then Execute blocks in the dialog's loop until the
    // queued action closes it.
    for (const auto& c : cases) {
        std::unique_ptr<TMessageDlg> dialog = c.make(&main);
        // The lambda refers to `dialog` and `c` by reference; both stay alive because Execute only
        // returns once the dialog has closed.
        WhileOpen([&] {
            switch (c.action) {
            case Action::Enter:
                Press(*dialog, Qt::Key_Return);
                break;
            case Action::Escape:
                Press(*dialog, Qt::Key_Escape);
                break;
            case Action::OkButton:
                QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
                break;
            case Action::NoButton:
                QTest::mouseClick(dialog->NoButton(), Qt::LeftButton);
                break;
            }
        });
        // The argument to Execute is a language (0 gives the English texts and 1 the German ones,
        // as the next test shows); the result is 1 for OK or Yes and 2 for No or Escape.
        EXPECT_EQ(dialog->Execute(0), c.result) << c.name;
        EXPECT_FALSE(dialog->isVisible()) << c.name;
    }
}

// Escape has no effect on the dialogs with one button; only the OK click ends their showing, so
// Execute still returns 1.
TEST_F(DialogTest, EscapeLeavesTheOneButtonDialogsOpen)
{
    TDoneDlg done(&main);
    TNoMoveDlg noMove(&main);
    for (TMessageDlg* dialog : {static_cast<TMessageDlg*>(&done), static_cast<TMessageDlg*>(&noMove)}) {
        bool openAfterEscape = false;
        WhileOpen([&] {
            Press(*dialog, Qt::Key_Escape);
            // Events are processed so that any close Escape could cause happens before visibility
            // is read.
            QApplication::processEvents();
            openAfterEscape = dialog->isVisible();
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        });
        EXPECT_EQ(dialog->Execute(1), 1);
        EXPECT_TRUE(openAfterEscape);
        // NoButton returns null for the one-button dialogs, which the layout checks below rely on
        // to place OK.
        EXPECT_EQ(dialog->NoButton(), nullptr);
    }
}

// One dialog is shown twice with different languages, so its texts must be set at each Execute,
// not once when it is built.
TEST_F(DialogTest, EachShowingTakesTheLanguageOfThatMoment)
{
    TNewGameDlg dialog(&main);
    WhileOpen([&] { Press(dialog, Qt::Key_Return); });
    dialog.Execute(1);
    EXPECT_EQ(dialog.Message()->text(), QString::fromUtf8("Willst Du das Rätsel wirklich aufgeben?"));
    EXPECT_EQ(dialog.OkButton()->text(), "Ja");
    EXPECT_EQ(dialog.NoButton()->text(), "Nein");

    WhileOpen([&] { Press(dialog, Qt::Key_Return); });
    // Language 0 switches the same dialog to English at its second showing.
    dialog.Execute(0);
    EXPECT_EQ(dialog.Message()->text(), "Do you really want to giveup the puzzle?");
    EXPECT_EQ(dialog.OkButton()->text(), "Yes");
    EXPECT_EQ(dialog.NoButton()->text(), "No");

    TDoneDlg done(&main);
    WhileOpen([&] { Press(done, Qt::Key_Return); });
    done.Execute(1);
    EXPECT_EQ(done.Message()->text(), "Hurra, geschafft!");
    EXPECT_EQ(done.OkButton()->text(), "OK");
}

// All four dialogs are 250×125 and frameless, and only TEndGameDlg stays on top; each has its own
// label box and font size.
TEST_F(DialogTest, MessageDialogsShareOneLayoutWithTheirOwnMessageBox)
{
    const struct {
        std::unique_ptr<TMessageDlg> dialog;
        QRect label;
        int fontPixels;
        bool onTop;
    } family[] = {
        {std::make_unique<TDoneDlg>(&main), {32, 20, 185, 21}, 16, false},
        {std::make_unique<TNoMoveDlg>(&main), {32, 20, 185, 21}, 16, false},
        {std::make_unique<TNewGameDlg>(&main), {40, 13, 169, 37}, 15, false},
        {std::make_unique<TEndGameDlg>(&main), {32, 13, 185, 37}, 13, true},
    };
    for (const auto& member : family) {
        const TMessageDlg& d = *member.dialog;
        EXPECT_EQ(d.size(), QSize(250, 125));
        EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(bool(d.windowFlags() & Qt::WindowStaysOnTopHint), member.onTop);
        EXPECT_EQ(d.Message()->geometry(), member.label);
        EXPECT_EQ(d.Message()->font().pixelSize(), member.fontPixels);
        EXPECT_TRUE(d.Message()->font().bold());
        // OK sits at x 92 beside a No button at 168, or alone at 168 when NoButton is null.
        EXPECT_EQ(d.OkButton()->geometry(), QRect(d.NoButton() ? 92 : 168, 88, 70, 27));
        if (d.NoButton() != nullptr) {
            EXPECT_EQ(d.NoButton()->geometry(), QRect(168, 88, 70, 27));
        }
    }
}

TEST(DialogPlacement, MessageDialogsCentreOnTheMainWindowsOuterRectangle)
{
    // Centred on the outer rectangle: left 307 + (500 − 250) / 2 = 432, top 271 + (366 − 125) / 2
    // = 271 + 120 = 391.
    EXPECT_EQ(MessageDialogPosition(QRect(307, 271, 500, 366), {250, 125}), QPoint(432, 391));
    // Odd differences halve towards zero; a window partly off the screen is followed all the same.
    EXPECT_EQ(MessageDialogPosition(QRect(10, 20, 507, 399), {250, 125}), QPoint(138, 157));
    // Integer halving on negative origins: left −300 + (506 − 250) / 2 = −172, top −50 + (392 −
    // 125) / 2 = −50 + 133 = 83.
    EXPECT_EQ(MessageDialogPosition(QRect(-300, -50, 506, 392), {250, 125}), QPoint(-172, 83));
}

TEST(DialogPlacement, TongueDialogCentresAcrossAndOnTheClientAreaDown)
{
    // left = L + (W - w) div 2; top = T + H - (client height + h) div 2
    EXPECT_EQ(TongueDialogPosition(QRect(307, 271, 500, 366), 366, {320, 91}), QPoint(397, 409));
    // Here left is 10 + (507 − 326) / 2 = 10 + 90 = 100 and top is 20 + 399 − (366 + 118) / 2 =
    // 419 − 242 = 177; the first case gives 397 and 271 + 366 − 228 = 409.
    EXPECT_EQ(TongueDialogPosition(QRect(10, 20, 507, 399), 366, {326, 118}), QPoint(100, 177));
}

// How far a dialog's place moves when the main window moves from one place to another (the second
// one partly off the screen).
template <typename Dialog>
QPoint Shift(QWidget& main, Dialog& dialog, QPoint from, QPoint to)
{
    // One entry per showing: where the dialog opened and where the main window's frame was.
    QPoint opened[2];
    QPoint mainAt[2];
    for (int i = 0; i < 2; ++i) {
        main.move(i == 0 ? from : to);
        QApplication::processEvents();
        // The frame position is read back because the platform may not put the window exactly
        // where it was moved, above all when partly off the screen.
        mainAt[i] = main.frameGeometry().topLeft(); // where the platform really put it
        WhileOpen([&] {
            opened[i] = dialog.pos();
            Press(dialog, Qt::Key_Return);
        });
        // Each Execute places the dialog again, so the second showing has to follow the new
        // position.
        dialog.Execute(0);
    }
    // If the main window did not really move, a zero shift would prove nothing.
    EXPECT_NE(mainAt[1], mainAt[0]);
    // The dialog's movement minus the main window's movement, so the result is zero exactly when
    // the dialog follows, whatever the frame margins are.
    return (opened[1] - opened[0]) - (mainAt[1] - mainAt[0]);
}

TEST_F(DialogTest, DialogsOpenWhereTheMainWindowStandsNow)
{
    TEndGameDlg end(&main);
    TTongueDlg tongue(&main);
    EXPECT_EQ(Shift(main, end, {300, 200}, {-120, 700}), QPoint(0, 0));
    EXPECT_EQ(Shift(main, tongue, {300, 200}, {-120, 700}), QPoint(0, 0));
}

TEST_F(DialogTest, TongueDialogChoosesByButtonAndKeepsTheLanguageWhenClosed)
{
    TTongueDlg dialog(&main);
    EXPECT_EQ(dialog.size(), QSize(320, 91));
    EXPECT_EQ(dialog.windowTitle(), "Zinky Plok V1.1");
    EXPECT_EQ(dialog.EnglishButton()->text(), "I speak english.");
    EXPECT_EQ(dialog.GermanButton()->text(), "Ich spreche deutsch.");

    // `before` is the language passed to Execute and `after` the one it returns: a button picks
    // its language, Enter picks English even when German was passed, and closing or Escape keeps
    // what was passed.
    const struct {
        const char* name;
        std::function<void()> act;
        std::int32_t before, after;
    } cases[] = {
        {"English button", [&] { QTest::mouseClick(dialog.EnglishButton(), Qt::LeftButton); }, -1, 0},
        {"German button", [&] { QTest::mouseClick(dialog.GermanButton(), Qt::LeftButton); }, -1, 1},
        {"Enter at once", [&] { Press(dialog, Qt::Key_Return); }, 1, 0},
        {"close box", [&] { dialog.close(); }, -1, -1},
        {"close box in German", [&] { dialog.close(); }, 1, 1},
        {"Escape, then close",
         [&] {
             Press(dialog, Qt::Key_Escape);
             QApplication::processEvents();
             EXPECT_TRUE(dialog.isVisible()) << "Escape is no answer";
             dialog.close();
         },
         0, 0},
    };
    // The same dialog is reused across all cases, so each Execute has to reset it before the next
    // answer.
    for (const auto& c : cases) {
        WhileOpen(c.act);
        EXPECT_EQ(dialog.Execute(c.before), c.after) << c.name;
    }
}

TEST_F(DialogTest, SplashClosesAtAClickOrByItsTimer)
{
    TSplash clicked(&main);
    EXPECT_EQ(clicked.size(), QSize(200, 150));
    // The timer runs from construction, not only from Execute.
    EXPECT_TRUE(clicked.TimerActive()) << "counting from its creation";
    WhileOpen([&] { QTest::mouseClick(&clicked, Qt::LeftButton, {}, QPoint(100, 75)); });
    clicked.Execute();
    EXPECT_FALSE(clicked.isVisible());
    EXPECT_FALSE(clicked.TimerActive()) << "nothing left for it to close";

    // No click at all: only the timer can end this showing.
    TSplash waited(&main, 20);
    // Nothing is queued here, so Execute can only return through the splash's own timer; if the
    // timer never fired, this would hang.
    waited.Execute();
    EXPECT_FALSE(waited.isVisible());
}

TEST(DialogZoom, CheckBoxesAndTheLetteringOfLaidOutWindowsGrowWithTheZoom)
{
    QWidget placed;
    auto* box = new QCheckBox(&placed);
    box->setGeometry(10, 10, 13, 13);
    // The unzoomed indicator width is measured once as the base for both zoom levels.
    const int indicator = placed.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
    // Zooming to 3 and then back to 1 must restore the original geometry (10, 10, 13, 13), so each
    // zoom works from the unzoomed values rather than multiplying the last ones.
    for (int zoom : {3, 1}) {
        ZoomDialog(placed, zoom);
        EXPECT_EQ(box->geometry(), QRect(10 * zoom, 10 * zoom, 13 * zoom, 13 * zoom));
        EXPECT_EQ(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box), indicator * zoom)
            << "the box the check mark is drawn in";
    }

    QMessageBox message(QMessageBox::Information, "Zinky Plok", "text");
    const qreal points = message.font().pointSizeF();
    // A message box has no fixed geometry to scale, so its font's point size is scaled instead,
    // and zoom 1 gives the original size back.
    ZoomDialog(message, 2);
    EXPECT_EQ(message.font().pointSizeF(), 2 * points);
    ZoomDialog(message, 1);
    EXPECT_EQ(message.font().pointSizeF(), points);
}

} // namespace
} // namespace zp
