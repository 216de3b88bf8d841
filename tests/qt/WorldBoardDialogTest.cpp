// The world board's two windows: the address dialog from the form, which stores what is typed and
// keeps the address on Cancel, and the place window with the player's row marked to see and to hear.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frontends/qt/MainWindow.h"
#include "frontends/qt/dialogs/WorldBoardAddressDialog.h"
#include "shell/WorldBoardSettings.h"

namespace zp {
namespace {

TEST(WorldBoardDialog, TheAddressTypedIsStoredAndCancelKeepsTheOldOne)
{
    struct Case {
        bool ok;
        const char* stored; // after the dialog
    };
    // OK must store the typed address. Cancel must leave the address that was written before the
    // window was made.
    for (const Case& c : {Case{true, "http://127.0.0.1:9"}, Case{false, "https://board.example.org"}}) {
        MemorySettingsStore settings;
        ASSERT_TRUE(WriteWorldBoardAddress(settings, "https://board.example.org"));
        MainWindow window(settings, ZP_PROGRAM_DIR);
        ASSERT_TRUE(window.Create());
        QString shown, fieldName;
        QTimer::singleShot(0, qApp, [&] {
            // qobject_cast yields null when the modal widget is not the address dialog.
            auto* dialog = qobject_cast<TWorldBoardDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->Field()->text();
            fieldName = dialog->Field()->accessibleName();
            // Ctrl+A selects the shown address, so the typed text replaces it instead of being
            // added to it.
            QTest::keyClick(dialog->Field(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog->Field(), "http://127.0.0.1:9");
            c.ok ? dialog->accept() : dialog->reject();
        });
        // WorldBoardClick returns after the dialog closes, so the values captured in the callback
        // are set by then.
        window.Form().WorldBoardClick();
        EXPECT_EQ(shown, "https://board.example.org");
        EXPECT_EQ(fieldName, "Address of a world board server, e.g. https://board.example.org");
        EXPECT_EQ(ReadWorldBoardAddress(settings), c.stored);
    }
}

// The labels of the place window, in the order made, and the band behind the player's row.
struct PlaceWindow {
    QStringList texts;
    QStringList boldTexts;
    QStringList spoken; // accessible names given
    // Keyed by text, so a later label with the same text would replace an earlier one's rectangle.
    QMap<QString, QRect> places;
    // It stays an invalid QRect when no band frame exists.
    QRect band;
    QString bandName;
};

// Each call builds its own window on empty settings and returns what the callback saw before the
// OK click closed the dialog.
PlaceWindow Shown(const WorldBoardPlaceView& view)
{
    MemorySettingsStore settings;
    MainWindow window(settings, ZP_PROGRAM_DIR);
    EXPECT_TRUE(window.Create());
    PlaceWindow seen;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "World board");
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            seen.texts << label->text();
            seen.places[label->text()] = label->geometry();
            // Bold labels at 11 px mark the headings and the player's row.
            if (label->font().bold() && label->font().pixelSize() == 11) {
                seen.boldTexts << label->text();
            }
            if (!label->accessibleName().isEmpty()) {
                seen.spoken << label->accessibleName();
            }
        }
        if (auto* band = dialog->findChild<QFrame*>("WorldBoardYourRow")) {
            seen.band = band->geometry();
            seen.bandName = band->accessibleName();
        }
        // The first push button closes the dialog, which lets ShowWorldBoardPlace return.
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    window.ShowWorldBoardPlace(view);
    return seen;
}

TEST(WorldBoardPlaceDialog, ShowsTheDaysBestWithThePlayersRowMarked)
{
    // The fourth field of a row marks it as the player's. Here that is row "2nd" only, and the
    // empty text before "OK" means no note about missing rows.
    const WorldBoardPlaceView view{"World board", "DROM daily 2026-12-14", "You are 2nd of 3 today, better than 33 %.",
                                   "Place", "Name", "Score",
                                   {{"1st", "Ann", "900", false}, {"2nd", "Bo", "800", true}, {"3rd", "Cy", "700", false}},
                                   "your row", "", "OK"};
    const PlaceWindow seen = Shown(view);
    EXPECT_EQ(seen.texts, (QStringList{"DROM daily 2026-12-14", "You are 2nd of 3 today, better than 33 %.", "Place",
                                       "Name", "Score", "1st", "Ann", "900", "2nd", "Bo", "800", "3rd", "Cy", "700"}));
    // The three headings and the player's three cells are the only bold labels.
    EXPECT_EQ(seen.boldTexts, (QStringList{"Place", "Name", "Score", "2nd", "Bo", "800"}));
    // Only the player's place label carries an accessible name, made from yoursName and the place.
    EXPECT_EQ(seen.spoken, QStringList{"your row: 2nd"});
    EXPECT_EQ(seen.bandName, "your row");
    // The band lies behind the whole second row and no other.
    for (const char* cell : {"2nd", "Bo", "800"}) {
        EXPECT_TRUE(seen.band.contains(seen.places[cell])) << cell;
    }
    for (const char* cell : {"Ann", "Cy"}) {
        EXPECT_FALSE(seen.band.intersects(seen.places[cell])) << cell;
    }
}

TEST(WorldBoardPlaceDialog, TellsWhyTheDaysBestAreMissingInsteadOfAnEmptyTable)
{
    // No rows are given, so noRows should stand in for the table.
    const PlaceWindow seen = Shown({.title = "World board", .heading = "DROM daily 2026-12-14",
                                    .place = "You are 2nd of 3 today, better than 33 %.", .rankHeading = "Place",
                                    .nameHeading = "Name", .scoreHeading = "Score", .yoursName = "your row",
                                    .noRows = "The day's best could not be read.", .ok = "OK"});
    // Without rows, the heading labels are not made either; only the heading, the place line and
    // the note appear.
    EXPECT_EQ(seen.texts, (QStringList{"DROM daily 2026-12-14", "You are 2nd of 3 today, better than 33 %.",
                                       "The day's best could not be read."}));
    // No band frame exists when there are no rows.
    EXPECT_FALSE(seen.band.isValid());
}

} // namespace
} // namespace zp
