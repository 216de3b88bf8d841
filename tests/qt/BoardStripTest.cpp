// The board strip in the window: it shows the board's code, Copy puts it on the clipboard, the
// Boards menu (by its button or F3) plays a typed code or refuses it in the player's language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include "frontends/qt/MainWindow.h"
#include "frontends/qt/dialogs/CodeDialog.h"
#include "shell/BoardSolvers.h"
#include "texts/Messages.h"

namespace zp {
namespace {

// Reduces the window's current board to one number built from its four game objects, its state and
// its game mode, so two boards can be compared without reading what is drawn.
std::uint64_t Board(MainWindow& window)
{
    MainForm& f = window.Form();
    return CurrentFingerprint({f.kavul(), f.drom(), f.quarn(), f.lopra()}, f.State(), f.State().GameMode);
}

// Runs `step` as soon as a popup or modal window is up, inside its own event loop.
void WhenUp(std::function<bool()> up, std::function<void()> step)
{
    // The timer's parent is the application, not a window, so it keeps polling while popups and
    // modal dialogs come and go, and it removes itself with deleteLater once it has fired.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, up, step] {
        // Stopping before `step` runs matters because `step` may start a nested event loop (a menu
        // or dialog), and a timer still running would call `step` again from inside it.
        if (up()) {
            poll->stop();
            poll->deleteLater();
            step();
        }
    });
    // It polls every 10 ms because the popup only appears once the caller's blocking click has
    // started its own event loop, which is after this function returns.
    poll->start(10);
}

// The menu's entry `key` chosen, then `text` typed into the code dialog and OK pressed.
void ChooseAndType(const char* key, QString text)
{
    // Call this before the click or key that opens the menu, since that click does not return
    // until the menu and everything it opens have closed.
    WhenUp([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
           [key, text] {
               auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
               // The entry is looked up as a child object by name, so `key` must match the
               // QAction's objectName, not its visible text.
               QAction* entry = menu->findChild<QAction*>(key);
               ASSERT_NE(entry, nullptr) << key;
               menu->setActiveAction(entry);
               QTest::keyClick(menu, Qt::Key_Return);
               // The wait for the code dialog is armed before Return is pressed, because choosing
               // the entry opens the modal dialog and blocks until it closes.
               WhenUp([] { return qobject_cast<TCodeDlg*>(QApplication::activeModalWidget()) != nullptr; },
                      [text] {
                          auto* dialog = qobject_cast<TCodeDlg*>(QApplication::activeModalWidget());
                          QTest::keyClicks(dialog->Field(), text);
                          QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
                      });
           });
}

class BoardStripTest : public ::testing::Test {
protected:
    BoardStripTest()
    {
        // Language "1" is the German one the checks below expect ("Kopieren",
        // BoardCodeRefusedText(1)).
        settings.Write("common", "tongue", "1");
        settings.Write("common", "music", "0");
    }
    MemorySettingsStore settings;
};

TEST_F(BoardStripTest, ShowsTheBoardsCodeAndCopiesIt)
{
    MainWindow window(settings, ZP_PROGRAM_DIR);
    ASSERT_TRUE(window.Create());
    // The second round runs after MixBtn has dealt a new board, so the strip and the clipboard
    // must follow the current board and not keep the first code.
    for (int i = 0; i < 2; ++i) {
        const QString code = QString::fromStdString(window.Form().CurrentBoardCode());
        EXPECT_TRUE(window.Strip().Line()->text().endsWith("Code: " + code)) << window.Strip().Line()->text().toStdString();
        EXPECT_EQ(window.Strip().CopyButton()->text(), "Kopieren");
        EXPECT_EQ(window.Strip().CopyButton()->accessibleName(), "Code des Bretts kopieren");
        // Clearing first means a matching clipboard afterwards can only come from this click.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(window.Strip().CopyButton(), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), code);
        QTest::mouseClick(window.Button("MixBtn"), Qt::LeftButton);
    }
    QGuiApplication::clipboard()->clear();
    // Ctrl+C is sent to MixBtn rather than to the strip, so the copy shortcut must work while the
    // focus is elsewhere in the window.
    QTest::keyClick(window.Button("MixBtn"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(window.Form().CurrentBoardCode()));
}

TEST_F(BoardStripTest, TheMenuPlaysATypedCodeAndRefusesAWrongOneInThePlayersLanguage)
{
    MainWindow other(settings, ZP_PROGRAM_DIR);
    ASSERT_TRUE(other.Create());
    // A separate window switched to Lopra supplies a real code for a Lopra board, whose board and
    // mode the second window must later reproduce.
    QTest::mouseClick(other.Button("LopraBtn"), Qt::LeftButton);
    const std::string code = other.Form().CurrentBoardCode();

    MainWindow window(settings, ZP_PROGRAM_DIR);
    ASSERT_TRUE(window.Create());
    const std::uint64_t board = Board(window);
    std::string typo = code;
    // Only the last character changes: a code ending in 'A' now ends in 'B', and any other ending
    // becomes 'A', so the typo can never equal the real code.
    typo.back() = typo.back() == 'A' ? 'B' : 'A';
    ChooseAndType("play-code", QString::fromStdString(typo).toLower());
    QString refusal;
    // Armed before the click because the click blocks through the menu, the code dialog and then
    // the refusal box; the box's text is saved before accepting it so it can be checked once every
    // loop has unwound.
    WhenUp([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, [&refusal] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        refusal = box->text();
        box->accept();
    });
    QTest::mouseClick(window.Strip().BoardsButton(), Qt::LeftButton);
    EXPECT_EQ(refusal.toStdString(), BoardCodeRefusedText(1));
    // The fingerprint is unchanged, so a refused code leaves the board as it was.
    EXPECT_EQ(Board(window), board);

    // F3 opens the menu wherever the keyboard is.
    ChooseAndType("play-code", QString::fromStdString(code));
    // F3 goes to MixBtn, not to the strip's button, and the ChooseAndType queued above drives the
    // menu it opens.
    QTest::keyClick(window.Button("MixBtn"), Qt::Key_F3);
    EXPECT_EQ(window.Form().State().GameMode, ModeLopra);
    // Equal fingerprints show that the typed code rebuilt the other window's exact board, not just
    // its mode.
    EXPECT_EQ(Board(window), Board(other));
    EXPECT_TRUE(window.Strip().Line()->text().endsWith(QString::fromStdString(code)));
}

} // namespace
} // namespace zp
