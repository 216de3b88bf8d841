// The high-score dialog on the offscreen platform: its layout, the name field, and the answer it
// brings back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

#include <QPainter>

#include "frontends/qt/dialogs/QtHighscoreDialog.h"
#include "texts/DialogTexts.h"

namespace zp {
namespace {

class HighscoreDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.setGeometry(100, 80, 500, 366);
        view.key = "g11";
        // Five rows, so the object names run from 0 to 4. "Mr. Brain" appears twice and two rows
        // score 0, so a repeated name and a zero score both get laid out; Bob's zero in row 3 must
        // show as dashes.
        view.rows = {HighscoreRow{"Anna", 900}, {"Müller, Jörg", 300}, {"Mr. Brain", 250}, {"Bob", 0}, {"Mr. Brain", 0}};
        // The proposal is the same name row 1 already holds, so the name field starts out filled
        // with a name that is in the table.
        view.proposedName = std::make_shared<const std::string>("Müller, Jörg");
    }

    // Shows the dialog; while it is open, look() sees it and then closes it.
    HighscoreAnswer Show(std::int32_t language, const std::function<void(THighscoreDlg&)>& look)
    {
        THighscoreDlg& dialog = THighscoreDlg::Of(&main);
        // ShowModal blocks until the dialog closes, so this zero-delay timer first fires inside
        // its event loop, with the dialog up. If look does not close the dialog, ShowModal never
        // returns.
        QTimer::singleShot(0, &dialog, [&] { look(dialog); });
        // Language 1 gives the German texts ("Bestenliste", "Abbruch") and 0 gives the English
        // ones, as the tests below check.
        return dialog.ShowModal(view, language);
    }
    template <typename T> static T* Find(THighscoreDlg& dialog, const char* name)
    {
        // findChild searches the dialog's descendants by object name. A missing child records a
        // failure that names it, but the test goes on and the caller gets null.
        T* child = dialog.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QWidget main;
    HighscoreView view;
};

TEST_F(HighscoreDialogTest, LaysOutTheTableAndNamesTheNewRowInPlace)
{
    // Rows sit 21 px apart starting at y 20: row 1 at 41, row 2 at 62, row 3 at 83, row 4 at 104.
    // Naming row 2 therefore puts the field at y 62 in the name column.
    view.namingRow = 2;
    HighscoreAnswer answer = Show(1, [](THighscoreDlg& d) {
        EXPECT_EQ(d.size(), QSize(320, 200));
        EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(d.windowTitle(), QString("Zinky Plok - Bestenliste"));
        EXPECT_EQ(d.pos(), d.parentWidget()->frameGeometry().topLeft() +
                              QPoint((d.parentWidget()->frameGeometry().width() - 320) / 2,
                                     (d.parentWidget()->frameGeometry().height() - 200) / 2));
        // Row index 4 is shown as place "5." followed by three spaces.
        EXPECT_EQ(Find<QLabel>(d, "num4")->geometry(), QRect(20, 104, 40, 21));
        EXPECT_EQ(Find<QLabel>(d, "num4")->text(), QString("5.   "));
        EXPECT_EQ(Find<QLabel>(d, "pla1")->geometry(), QRect(60, 41, 140, 21));
        EXPECT_EQ(Find<QLabel>(d, "pla1")->text(), QString::fromUtf8("Müller, Jörg"));
        EXPECT_EQ(Find<QLabel>(d, "sco0")->text(), QString("900"));
        // A score of 0 is shown as five dashes, not as a number.
        EXPECT_EQ(Find<QLabel>(d, "sco3")->text(), QString("-----"));
        EXPECT_EQ(Find<QLabel>(d, "sco3")->geometry(), QRect(200, 83, 90, 21));
        EXPECT_EQ(Find<QLabel>(d, "delcheck")->text(), QString::fromUtf8("alle Einträge löschen"));
        EXPECT_EQ(Find<QPushButton>(d, "CancelBtn")->text(), QString("Abbruch"));
        EXPECT_EQ(Find<QPushButton>(d, "CancelBtn")->geometry(), QRect(168, 164, 70, 27));
        EXPECT_TRUE(Find<QPushButton>(d, "OKBtn")->isDefault());
        EXPECT_EQ(Find<QCheckBox>(d, "ClearBox")->geometry(), QRect(175, 139, 13, 13));

        QLineEdit* edit = Find<QLineEdit>(d, "Edit1");
        EXPECT_TRUE(edit->isVisible());
        EXPECT_EQ(edit->geometry().topLeft(), QPoint(60, 62));
        EXPECT_EQ(edit->width(), 140);
        // QRect::bottom() is top + height - 1, so a 21-pixel row starting at 62 ends at 82. The
        // field must not reach row 3 at 83.
        EXPECT_LE(edit->geometry().bottom(), 62 + 21 - 1) << "inside its row";
        EXPECT_EQ(edit->selectedText(), QString::fromUtf8("Müller, Jörg")) << "the whole proposal, ready to be typed over";
        // The masked flags must leave out tab focus.
        EXPECT_EQ(edit->focusPolicy() & Qt::TabFocus, 0);
        QTest::keyClicks(edit, "Ute");
        // Return in the field triggers the default OK button, which closes the dialog with the
        // typed name.
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(answer.name, "Ute");
    // The clear box was never ticked, so accepting only names the row.
    EXPECT_FALSE(answer.clearTable);
}

TEST_F(HighscoreDialogTest, TheNameFieldRefusesWhatTheTableCannotHoldSaysWhyAndKeeps25Characters)
{
    view.namingRow = 0;
    HighscoreAnswer answer = Show(0, [](THighscoreDlg& d) {
        QLineEdit* edit = Find<QLineEdit>(d, "Edit1");
        edit->clear();
        // The field is emptied first so that the whole text, and with it the length count below,
        // starts from "Zoë".
        edit->insert(QString::fromUtf8("Zoë"));
        edit->insert(QString::fromUtf8(" Łukasz 😀"));
        // One refused character in an insert rejects the whole insert, and the tooltip then shows
        // the text NameFieldRefusalText builds for what was refused.
        EXPECT_EQ(edit->text(), QString::fromUtf8("Zoë")) << "a paste is taken whole or not at all";
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(NameFieldRefusalText(0, "Ł 😀").c_str()));
        QTest::keyClicks(edit, " and a long surname, ");
        // A single typed character outside the allowed set is refused in the same way, and it gets
        // its own tooltip.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUtf8("Ω"), Qt::NoModifier);
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(NameFieldRefusalText(0, "Ω").c_str())) << "a key too";
        QTest::keyClicks(edit, " longer"); // a full field takes no more
        Find<QPushButton>(d, "OKBtn")->click();
    });
    // "Zoë" is 3 characters and " and a long surname, " is 21, which makes 24. The refused Ω adds
    // nothing, and " longer" adds only its leading space, for 25. That is why the name ends in two
    // spaces.
    EXPECT_EQ(answer.name, "Zoë and a long surname,  ");
}

TEST_F(HighscoreDialogTest, ViewOnlyHidesTheNameFieldAndCancelOrClearComeBack)
{
    // With namingRow not set by this test, the dialog only shows the table.
    HighscoreAnswer cancelled = Show(0, [](THighscoreDlg& d) {
        EXPECT_EQ(d.windowTitle(), QString("Zinky Plok - Highscore"));
        EXPECT_EQ(Find<QPushButton>(d, "CancelBtn")->text(), QString("Cancel"));
        EXPECT_FALSE(Find<QLineEdit>(d, "Edit1")->isVisible());
        Find<QCheckBox>(d, "ClearBox")->setChecked(true);
        Find<QPushButton>(d, "CancelBtn")->click();
    });
    // Cancel gives ok false, even though the clear box was ticked.
    EXPECT_FALSE(cancelled.ok);

    HighscoreAnswer cleared = Show(0, [](THighscoreDlg& d) {
        EXPECT_FALSE(Find<QCheckBox>(d, "ClearBox")->isChecked()) << "unticked at every showing";
        // Clicking the "delcheck" label ticks the box, as clearTable proves below.
        QTest::mouseClick(Find<QLabel>(d, "delcheck"), Qt::LeftButton);
        Find<QPushButton>(d, "OKBtn")->click();
    });
    EXPECT_TRUE(cleared.ok);
    EXPECT_TRUE(cleared.clearTable);
}

// The rows of the picture that hold dark ink: the top one and the bottom one.
std::pair<int, int> InkRows(const QImage& image)
{
    // Both stay -1 for an image with no pixel darker than grey 80. The inner loop stops at the
    // first dark pixel of a row, since one pixel is enough to mark that row.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 80) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

TEST_F(HighscoreDialogTest, TheNameFieldShowsDescendersWhole)
{
    view.namingRow = 1;
    view.proposedName = std::make_shared<const std::string>("Jörg gypsy");
    Show(0, [](THighscoreDlg& d) {
        QLineEdit* edit = Find<QLineEdit>(d, "Edit1");
        // The selection's highlight and the scrolled position are cleared, so that the grab shows
        // only the text from its start.
        edit->deselect();
        edit->setCursorPosition(0);
        QImage field = edit->grab().toImage();
        // The same text with the same font, drawn with room to spare.
        QImage free(field.width(), 60, QImage::Format_RGB32);
        free.fill(Qt::white);
        QPainter p(&free);
        p.setFont(edit->font());
        p.setPen(Qt::black);
        p.drawText(QPoint(2, 30), edit->text());
        p.end();
        auto [top, bottom] = InkRows(field);
        auto [freeTop, freeBottom] = InkRows(free);
        ASSERT_GE(top, 0);
        // Equal ink heights mean neither the top nor the descenders of "gypsy" were cut off inside
        // the field.
        EXPECT_EQ(bottom - top, freeBottom - freeTop) << "the ink is as tall as with room to spare";
        // The last pixel row of the grab must hold no ink, so the descenders stop short of the
        // field's edge.
        EXPECT_LT(bottom, field.height() - 1) << "the descenders end inside the field";
        Find<QPushButton>(d, "CancelBtn")->click();
    });
}

TEST_F(HighscoreDialogTest, ANameWiderThanItsRowEndsInAnEllipsisAndKeepsTheWholeNameAsItsHint)
{
    const QString longName = QString::fromUtf8("Wolfgang Maximilian Müller"); // 26: wider than 140 px
    view.rows[0].name = longName.toStdString();
    view.rows[1].name = "Anna";
    Show(0, [&](THighscoreDlg& d) {
        QLabel* wide = Find<QLabel>(d, "pla0");
        // U+2026 is the single-character ellipsis. What comes before it must be a prefix of the
        // full name and must fit the name column's 140 px.
        EXPECT_TRUE(wide->text().endsWith(QChar(0x2026))) << wide->text().toStdString();
        EXPECT_TRUE(longName.startsWith(wide->text().chopped(1)));
        EXPECT_LE(wide->fontMetrics().horizontalAdvance(wide->text()), 140);
        EXPECT_EQ(wide->toolTip(), longName);
        EXPECT_EQ(Find<QLabel>(d, "pla1")->text(), QString("Anna"));
        // A name that fits its row gets no tooltip.
        EXPECT_TRUE(Find<QLabel>(d, "pla1")->toolTip().isEmpty());
        Find<QPushButton>(d, "CancelBtn")->click();
    });
}

TEST_F(HighscoreDialogTest, SaysWhichGameAndLevelTheTableBelongsToBesideThePlacedControls)
{
    // The same fixture shows the dialog twice, in German and then in English, and each showing has
    // to fit its own table name.
    for (std::int32_t language : {1, 0}) {
        Show(language, [&](THighscoreDlg& d) {
            QLabel* name = Find<QLabel>(d, "TableName");
            EXPECT_EQ(name->text(), QString::fromStdString(HighscoreTableName("g11", language)));
            EXPECT_TRUE(name->isVisible());
            // It spans x 1 to 166 and y 130 to 198, which stops left of Cancel at x 168 and the
            // check box at x 175.
            QRect room(1, 130, 166, 69); // under the list frame, left of the check box and buttons
            EXPECT_TRUE(room.contains(name->geometry()));
            QFontMetrics metrics(name->font());
            // A name split over several lines is checked line by line against the label's width.
            for (const QString& line : name->text().split('\n')) {
                EXPECT_LE(metrics.horizontalAdvance(line), name->width()) << line.toStdString();
            }
            EXPECT_EQ(Find<QCheckBox>(d, "ClearBox")->geometry(), QRect(175, 139, 13, 13));
            EXPECT_EQ(Find<QPushButton>(d, "OKBtn")->geometry(), QRect(244, 164, 70, 27));
            Find<QPushButton>(d, "CancelBtn")->click();
        });
    }
}

} // namespace
} // namespace zp
