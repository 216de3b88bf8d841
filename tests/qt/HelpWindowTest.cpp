// The help document and its window: both languages, all four games, opened at the topic asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include "frontends/qt/dialogs/DialogZoom.h"
#include "frontends/qt/dialogs/HelpWindow.h"
#include "texts/DialogTexts.h"

namespace zp {
namespace {

// Plain concatenation, so ZP_PROGRAM_DIR must already end with a path separator.
const QString kHelpFile = QString(ZP_PROGRAM_DIR) + "ZNPL.HLP";

TEST(HelpDocument, HoldsBothTopicsEachWithTheRulesOfAllFourGames)
{
    QFile file(kHelpFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the help document lies beside the program";
    QString text = QString::fromUtf8(file.readAll());
    qsizetype german = text.indexOf("<a name=\"Das_Spiel\">");
    qsizetype english = text.indexOf("<a name=\"The_game\">");
    ASSERT_GE(german, 0);
    // The German topic must come first, because each topic is cut from its own anchor to the next
    // one, or to the end for English.
    ASSERT_GT(english, german);
    const QString topics[2] = {text.mid(german, english - german), text.mid(english)};
    for (const QString& topic : topics) {
        for (const char* game : {"<h2>KAVUL</h2>", "<h2>DROM</h2>", "<h2>QUARN</h2>", "<h2>LOPRA</h2>"}) {
            EXPECT_TRUE(topic.contains(game)) << game;
        }
    }
    // One word that only belongs to each language shows the two topics are not swapped.
    EXPECT_TRUE(topics[0].contains(QString::fromUtf8("Gegenstück")));
    EXPECT_TRUE(topics[1].contains("counterpart"));
}

TEST(HomePage, OurOwnPageBesideTheHelpTellsWhatItIsInBothLanguages)
{
    QFile file(QString(ZP_PROGRAM_DIR) + "homepage.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the home page lies beside the program";
    QTextDocument page;
    // The page is parsed as HTML and read back as plain text, so markup cannot split the words
    // searched for.
    page.setHtml(QString::fromUtf8(file.readAll()));
    QString text = page.toPlainText();
    for (std::int32_t language : {0, 1}) {
        AboutTexts about = AboutBoxTexts(language);
        EXPECT_TRUE(text.contains(QString::fromUtf8(about.product.data(), about.product.size()) + " " +
                                  QString::fromUtf8(about.version.data(), about.version.size())))
            << "the version the about box shows";
    }
    for (const char* words : {"KAVUL", "DROM", "QUARN", "LOPRA", "Licence", "Lizenz", "Tunes", "Melodien",
                              "Sound font", "Klangbibliothek", "TimGM6mb"}) {
        EXPECT_TRUE(text.contains(words)) << words;
    }
}

TEST(HelpWindow, OpensAtTheTopicWithoutWaitingAndShowsTheToolBarGlyphs)
{
    QWidget main;
    main.show();
    THelpWindow help(&main);
    // Open shows the window without blocking; the events processed next let it scroll to the
    // anchor.
    help.Open(kHelpFile, "Das_Spiel");
    ASSERT_TRUE(help.isVisible());
    EXPECT_FALSE(help.isModal());
    QApplication::processEvents();
    // The German topic's scroll position is the baseline; the English one must lie further down.
    int germanAt = help.Browser()->verticalScrollBar()->value();

    help.Open(kHelpFile, "The_game");
    QApplication::processEvents();
    EXPECT_EQ(help.Browser()->source().fragment(), "The_game");
    EXPECT_GT(help.Browser()->verticalScrollBar()->value(), germanAt) << "the English part follows the German";

    // Images under the "glyph:" scheme come from the browser's own resources, 18×18 at zoom 1.
    QVariant glyph = help.Browser()->loadResource(QTextDocument::ImageResource, QUrl("glyph:mix.png"));
    EXPECT_EQ(glyph.value<QImage>().size(), QSize(18, 18));
}

// The largest lettering of the open document, in pixels.
int LargestLettering(const QTextDocument& document)
{
    // Walks every fragment of every block; a font sized in points reports pixelSize −1, so the
    // result stays 0 unless the lettering is given in pixels.
    int largest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            largest = std::max(largest, it.fragment().charFormat().font().pixelSize());
        }
    }
    return largest;
}

TEST(HelpWindow, ComesAtTheMainWindowsZoomLetteringAndGlyphsAlike)
{
    QWidget main;
    main.show();
    THelpWindow help(&main);
    help.Open(kHelpFile, "The_game");
    QApplication::processEvents();
    const int letteringAt1x = LargestLettering(*help.Browser()->document());
    ASSERT_GT(letteringAt1x, 0) << "the help gives its lettering in pixels";
    const QSize placedAt1x = help.size();

    // The help is closed and opened again after the zoom change, so the new zoom is read at Open.
    help.close();
    SetWindowZoom(main, 2);
    help.Open(kHelpFile, "The_game");
    QApplication::processEvents();
    EXPECT_EQ(LargestLettering(*help.Browser()->document()), 2 * letteringAt1x);
    QVariant glyph = help.Browser()->loadResource(QTextDocument::ImageResource, QUrl("glyph:mix.png"));
    // 36 is twice the 18 pixels of the unzoomed glyph.
    EXPECT_EQ(glyph.value<QImage>().size(), QSize(36, 36));
    EXPECT_GT(help.width(), placedAt1x.width()) << "a wider window for the larger lettering";
}

TEST(HelpWindow, OpensBesideTheMainWindowOnItsScreen)
{
    QWidget main;
    main.show();
    QRect room = main.screen()->availableGeometry();
    // The main window near the left edge, then near the right edge of its screen.
    for (int x : {room.left(), room.right() + 1 - 300}) {
        main.setGeometry(x, room.top() + 40, 300, 200);
        THelpWindow help(&main);
        help.Open(kHelpFile, "The_game");
        QApplication::processEvents();
        SCOPED_TRACE(x);
        EXPECT_TRUE(room.contains(help.geometry())) << "on the main window's screen";
        EXPECT_FALSE(help.geometry().intersects(main.frameGeometry())) << "beside it, not over it";
        // Top edges may differ by up to 4 pixels.
        EXPECT_LE(std::abs(help.geometry().top() - main.geometry().top()), 4) << "level with it";
        help.close();
    }
}

TEST(HelpWindow, AMissingDocumentSaysSoInBothLanguages)
{
    // No parent: the missing-document text is checked without a main window.
    THelpWindow help(nullptr);
    help.Open("/nonexistent/ZNPL.HLP", "The_game");
    QString shown = help.Browser()->toPlainText();
    // The notice carries both languages, since here it contains "fehlt" as well as "missing".
    EXPECT_TRUE(shown.contains("fehlt"));
    EXPECT_TRUE(shown.contains("missing"));
    help.close();
}

} // namespace
} // namespace zp
