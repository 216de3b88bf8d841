// Laid out at 1x in fixed places, as every dialog is, so that ZoomDialog grows it whole.
#include "frontends/qt/dialogs/WorldBoardPlaceDialog.h"

#include <QFrame>

#include <array>

#include "frontends/qt/dialogs/DialogLook.h"
#include "frontends/qt/dialogs/ViewDialog.h"

namespace zp {
namespace {

constexpr int kWidth = 320;
constexpr int kMargin = 12;
constexpr int kRowHeight = 18;
constexpr int kRankWidth = 60;
constexpr int kScoreWidth = 80;

QString Text(const std::string& text) { return QString::fromStdString(text); }

void Bold(QLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

// One line of the table: rank, name and score in their columns.
std::array<QLabel*, 3> AddRow(QDialog& dialog, int y, const std::string& rank, const std::string& name,
                              const std::string& score)
{
    // Whatever the rank and score columns leave goes to the name: 320 - 24 - 60 - 80 = 156.
    const int nameWidth = kWidth - 2 * kMargin - kRankWidth - kScoreWidth;
    // Rank and score are inset 4 pixels from the band's edges, so the text does not touch the edge
    // of the highlighted row; rank runs from 16 to 72, name from 72 to 228, and score from 228 to
    // 304.
    return {AddViewLabel(dialog, Text(rank), {kMargin + 4, y, kRankWidth - 4, kRowHeight}),
            AddViewLabel(dialog, Text(name), {kMargin + kRankWidth, y, nameWidth, kRowHeight}),
            AddViewLabel(dialog, Text(score), {kMargin + kRankWidth + nameWidth, y, kScoreWidth - 4, kRowHeight},
                     Qt::AlignRight)};
}

// The player's own row stands out in the selection's colours and in bold, and a screen reader
// names it as the player's before its place.
void MarkYours(QDialog& dialog, int y, const std::array<QLabel*, 3>& row, const std::string& yoursName)
{
    // The band is made after the row's labels, so it would cover them.
    auto* band = new QFrame(&dialog);
    band->setObjectName("WorldBoardYourRow");
    band->setGeometry(kMargin, y, kWidth - 2 * kMargin, kRowHeight);
    band->setAutoFillBackground(true);
    band->setBackgroundRole(QPalette::Highlight);
    band->setAccessibleName(Text(yoursName));
    // lower() moves it beneath the labels, which stay readable on top of the colour.
    band->lower();
    for (QLabel* label : row) {
        // HighlightedText is the colour the palette pairs with Highlight, so the text keeps its
        // contrast on the band.
        label->setForegroundRole(QPalette::HighlightedText);
        Bold(label);
    }
    // The player's name goes before the rank text, so a screen reader says whose row it is first.
    row[0]->setAccessibleName(Text(yoursName) + ": " + row[0]->text());
}

} // namespace

void RunWorldBoardPlaceDialog(QWidget* mainWindow, const WorldBoardPlaceView& view)
{
    QDialog dialog(mainWindow);
    SetUpViewDialog(dialog, "TWorldBoardPlaceDlg", Text(view.title));
    const int inner = kWidth - 2 * kMargin;
    int y = kMargin;
    QLabel* heading = AddViewLabel(dialog, Text(view.heading), {kMargin, y, inner, kRowHeight + 4});
    heading->setFont(MessageFont(13));
    // The heading's label is 22 tall; the step of 26 leaves a 4-pixel gap before the place text.
    y += kRowHeight + 8;
    AddViewLabel(dialog, Text(view.place), {kMargin, y, inner, 2 * kRowHeight})->setWordWrap(true);
    y += 2 * kRowHeight + 8;
    // A non-empty noRows text stands in for the whole table, its heading row included.
    if (!view.noRows.empty()) {
        AddViewLabel(dialog, Text(view.noRows), {kMargin, y, inner, 2 * kRowHeight})->setWordWrap(true);
        y += 2 * kRowHeight;
    } else {
        // The column headings are the same three-column row as the entries, made bold.
        for (QLabel* label : AddRow(dialog, y, view.rankHeading, view.nameHeading, view.scoreHeading)) {
            Bold(label);
        }
        y += kRowHeight + 2;
        // Each entry adds 18 pixels, and the dialog grows with as many rows as the view holds.
        for (const WorldBoardPlaceRow& row : view.rows) {
            const std::array<QLabel*, 3> labels = AddRow(dialog, y, row.rank, row.name, row.score);
            if (row.yours) {
                MarkYours(dialog, y, labels, view.yoursName);
            }
            y += kRowHeight;
        }
    }
    // The OK caption comes from the view, in the player's language.
    RunViewDialog(dialog, mainWindow, kWidth, y, Text(view.ok));
}

} // namespace zp
