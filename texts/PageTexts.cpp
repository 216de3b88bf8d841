/*
 * Holds the browser page's control labels in two static tables and builds the summary sentences of
 * a settings import. PageTextsFor hands out a reference to one table. ImportTakenText writes one
 * line per fact, separated by '\n'. It names each unreadable high-score row through RowName, which
 * takes the table name from HighscoreTableName.
 */
#include "texts/PageTexts.h"

#include "texts/DialogTexts.h"
#include "texts/MainTexts.h"

namespace zp {
namespace {

// The table has static storage, so the reference PageTextsFor returns stays valid for the whole
// run.
const PageTexts kGerman{
    .exportName = "Einstellungen, Bestenliste und Statistik exportieren",
    .importName = "Einstellungen, Bestenliste und Statistik importieren",
    .updateReady = "Eine neue Version ist bereit.",
    .updateStart = "Neue Version starten",
};

const PageTexts kEnglish{
    .exportName = "Export the settings, high scores and statistics",
    .importName = "Import settings, high scores and statistics",
    .updateReady = "A new version is ready.",
    .updateStart = "Start the new version",
};

// "KAVUL level 2, place 3": the table's name on one line.
std::string RowName(const std::string& key, int row, bool german)
{
    // The table name may span several lines. Each '\n' becomes a space so the name fits in one
    // list entry.
    std::string table = HighscoreTableName(key, german ? 1 : 0);
    for (char& c : table) {
        if (c == '\n') {
            c = ' ';
        }
    }
    // row counts from zero, so row 0 becomes place 1.
    return table + (german ? ", Platz " : ", place ") + std::to_string(row + 1);
}

} // namespace

// Any language other than German gets the English table.
const PageTexts& PageTextsFor(std::int32_t language) { return IsGerman(language) ? kGerman : kEnglish; }

std::string ImportRefusedText(std::int32_t language)
{
    return IsGerman(language) ? "Diese Datei enthält keine Einstellungen von Zinky Plok; nichts wurde geändert."
                              : "This file holds no Zinky Plok settings; nothing was changed.";
}

std::string ImportTakenText(std::int32_t language, bool settingsTaken, int rowsAdded, int statisticsMerged,
                            const std::vector<std::pair<std::string, int>>& unreadable)
{
    const bool german = IsGerman(language);
    std::string text;
    if (german) {
        text = settingsTaken ? "Die Einstellungen der Datei wurden übernommen."
                             : "Die Datei enthält keine Einstellungen, deine bleiben, wie sie waren.";
        // The row count is written even when it is zero.
        text += "\nNeue Einträge in der Bestenliste: " + std::to_string(rowsAdded) + ".";
        // The statistics line appears only when at least one level was merged. Exactly 1 takes the
        // singular, anything more the plural.
        if (statisticsMerged > 0) {
            text += "\nStatistik mit deiner zusammengeführt: " + std::to_string(statisticsMerged) +
                    (statisticsMerged == 1 ? " Spielstufe." : " Spielstufen.");
        }
    } else {
        text = settingsTaken ? "The settings of the file were taken."
                             : "The file holds no settings, yours stay as they were.";
        text += "\nHigh-score rows added: " + std::to_string(rowsAdded) + ".";
        if (statisticsMerged > 0) {
            text += "\nStatistics joined with yours: " + std::to_string(statisticsMerged) +
                    (statisticsMerged == 1 ? " game level." : " game levels.");
        }
    }
    if (!unreadable.empty()) {
        text += german ? "\nNicht lesbar und übergangen: " : "\nUnreadable, left out: ";
        // Entries are joined with "; " and the list ends with one period. Two rows give
        // "Unreadable, left out: A, place 1; B, place 3."
        for (std::size_t i = 0; i < unreadable.size(); ++i) {
            text += (i > 0 ? "; " : "") + RowName(unreadable[i].first, unreadable[i].second, german);
        }
        text += ".";
    }
    return text;
}

} // namespace zp
