// Taking a settings file that the player brought from another copy of the program (the browser's
// import): its settings replace ours, its high-score rows are entered into our tables by the
// ranking rules and its statistics are joined with ours, so that no stored row or count is lost to
// a file with fewer or worse ones.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SettingsStore.h"
#include "scores/Chiffre.h"

namespace zp {

struct ImportReport {
    bool ours = false;          // one of our sections stands in the text; nothing is taken otherwise
    bool stored = false;        // the store took what was taken
    bool settingsTaken = false; // the text has a settings section, whose values replaced ours
    int rowsAdded = 0;          // rows of the text that entered a table
    int statisticsMerged = 0;   // levels whose statistics the text's changed
    // Rows of the text that could not be read, left out: the table key ("t02") and the row 0..4.
    std::vector<std::pair<std::string, int>> unreadable;
};

// One transaction: every value of the text's settings section, the last player name if it has
// one, and each of its readable rows that the stored table does not hold already, entered as a new
// result would be (ties below the stored rows), and every level's statistics joined with the stored
// ones (MergeLevelStatistics).
ImportReport ImportSettingsText(SettingsStore& store, std::string_view text, const TChiffre& chiffre);

} // namespace zp
