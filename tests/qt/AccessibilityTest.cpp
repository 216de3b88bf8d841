// What a screen reader and a keyboard player meet: names and descriptions in the player's
// language, the score as text, Tab through the tool bar and the cursor on the board.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <map>
#include <vector>

#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/MainWindow.h"
#include "frontends/qt/dialogs/QtHighscoreDialog.h"

namespace zp {
namespace {

const char* const kToolButtons[] = {"MixBtn",   "OopsBtn",  "SizeBtn",  "soundbtn",  "MidiBtn",
                                    "HighScoreBtn", "ExitBtn", "KavulBtn", "DrommBtn", "QuarnBtn",
                                    "LopraBtn", "TongueBtn", "HelpBtn", "InfoBtn",   "ZinkyBtn"};

QString Spoken(QObject* object, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face != nullptr ? face->text(what) : QString();
}

TEST(Accessibility, ToolButtonsScoreAndDialogControlsAreNamedInThePlayersLanguage)
{
    std::map<std::string, QString> english;
    for (std::int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        MemorySettingsStore settings;
        settings.Write("common", "tongue", std::to_string(language));
        settings.Write("common", "music", "0");
        MainWindow window(settings, ZP_PROGRAM_DIR);
        ASSERT_TRUE(window.Create());
        for (const char* name : kToolButtons) {
            QToolButton* button = window.Button(name);
            QString spoken = Spoken(button);
            EXPECT_FALSE(spoken.isEmpty()) << name;
            EXPECT_EQ(Spoken(button, QAccessible::Description), button->toolTip()) << name;
            if (language == 0) {
                english[name] = spoken;
            } else {
                EXPECT_NE(spoken, english[name]) << name << " is the same in both languages";
            }
        }
        EXPECT_EQ(Spoken(window.Button("MixBtn")), language == 1 ? "Neues Spiel" : "New game");
        // Each tooltip names the key that does the same.
        EXPECT_TRUE(window.Button("MixBtn")->toolTip().endsWith("(F2)"));
        EXPECT_TRUE(window.Button("OopsBtn")->toolTip().endsWith(language == 1 ? "(Strg+Z)" : "(Ctrl+Z)"));
        EXPECT_TRUE(window.Button("HelpBtn")->toolTip().endsWith("(F1)"));

        // The score is read out as the label and the number, and follows the game.
        QWidget* score = window.findChild<QWidget*>("ScoreDisplay");
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(Spoken(score), language == 1 ? "Punkte: 0" : "Score: 0");
        window.Form().State().CurrentScore() = 1234;
        window.Form().scoreboxPaint();
        window.Present();
        EXPECT_EQ(Spoken(score), language == 1 ? "Punkte: 1234" : "Score: 1234");

        // The high-score dialog's check box and name field have no caption of their own.
        HighscoreView view;
        view.key = "g11";
        view.namingRow = 0;
        view.proposedName = std::make_shared<const std::string>("Anna");
        THighscoreDlg& dialog = THighscoreDlg::Of(&window);
        QString field, box, title;
        QTimer::singleShot(0, &dialog, [&] {
            field = Spoken(dialog.findChild<QLineEdit*>("Edit1"));
            box = Spoken(dialog.findChild<QCheckBox*>("ClearBox"));
            title = Spoken(&dialog);
            dialog.reject();
        });
        dialog.ShowModal(view, language);
        EXPECT_EQ(field, language == 1 ? "Dein Name" : "Your name");
        EXPECT_FALSE(box.isEmpty());
        EXPECT_TRUE(title.contains("DROM")) << title.toStdString();
    }
}

TEST(Accessibility, TabReachesTheToolBarWhereSpacePressesAndTheBoardShowsTheCursorAtTheFirstKey)
{
    MemorySettingsStore settings;
    settings.Write("common", "tongue", "0");
    settings.Write("common", "music", "0");
    settings.Write("common", "mode", "1");
    MainWindow window(settings, ZP_PROGRAM_DIR);
    ASSERT_TRUE(window.Create());
    window.show();
    // The splash comes first, as at every start; a click sends it away.
    bool splashSeen = false;
    QTimer closer; // runs inside the splash's own event loop
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* splash = QApplication::activeModalWidget()) {
            splashSeen = true;
            QTest::mouseClick(splash, Qt::LeftButton);
        }
    });
    closer.start(20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return splashSeen && QApplication::activeModalWidget() == nullptr; }));
    closer.stop();
    QApplication::setActiveWindow(&window); // the offscreen platform has no window manager to do it
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* board = QApplication::focusWidget();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(qobject_cast<QToolButton*>(board)) << "the board has the keyboard at the start";

    QImage before = board->grab().toImage();
    QTest::keyClick(board, Qt::Key_Down);
    EXPECT_NE(board->grab().toImage(), before) << "the cursor is drawn";
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(2, 2)); // beside the field: nothing but the cursor goes
    EXPECT_EQ(board->grab().toImage(), before);

    QTest::keyClick(board, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Button("MixBtn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), window.Button("SizeBtn"));
    int columns = window.Form().drom().Columns();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_NE(window.Form().drom().Columns(), columns) << "Space pressed the size button";
    // The arrows stop at every game button, not only at the one that is down.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    EXPECT_EQ(QApplication::focusWidget(), window.Button("KavulBtn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Form().State().GameMode == ModeQuarn; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), window.Button("TongueBtn")) << "the arrows walk the buttons only";
    // Tab stops at the score after the game buttons, where a screen reader reads it out; the
    // arrows go on from there to its neighbours.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QWidget* score = window.findChild<QWidget*>("ScoreDisplay");
    EXPECT_EQ(QApplication::focusWidget(), score);
    EXPECT_EQ(Spoken(score), "Score: 0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), window.Button("LopraBtn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), window.Button("TongueBtn"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), board);
}

// Orca takes the first frame it meets above a focused control for that control's window, and says
// nothing about the focus in a window that is not active: a frame between the window and a tool
// button silenced the whole tool bar (scripts/screen-reader-check.sh runs Orca itself).
TEST(Accessibility, NothingBetweenTheWindowAndItsControlsPassesForAWindow)
{
    MemorySettingsStore settings;
    settings.Write("common", "tongue", "0");
    settings.Write("common", "music", "0");
    MainWindow window(settings, ZP_PROGRAM_DIR);
    ASSERT_TRUE(window.Create());
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->role(), QAccessible::Window);
    std::vector<QObject*> controls{window.findChild<QWidget*>("ScoreDisplay")};
    for (const char* name : kToolButtons) {
        controls.push_back(window.Button(name));
    }
    for (QObject* control : controls) {
        for (QAccessibleInterface* above = QAccessible::queryAccessibleInterface(control)->parent();
             above != nullptr && above->object() != &window; above = above->parent()) {
            // Both reach the accessibility bus as a frame.
            EXPECT_NE(above->role(), QAccessible::Window) << control->objectName().toStdString();
            EXPECT_NE(above->role(), QAccessible::Border) << control->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace zp
