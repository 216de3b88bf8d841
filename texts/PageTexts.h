// The texts of the browser page's own controls in both languages: the settings file's export and
// import, what an import took, and the news of a new version.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zp {

struct PageTexts {
    std::string_view exportName;  // the export button, for screen readers and as its hint
    std::string_view importName;  // the import button
    std::string_view updateReady; // a new version has been kept and waits
    std::string_view updateStart; // the button that starts it
};

const PageTexts& PageTextsFor(std::int32_t language);

// The file chosen for import holds neither our settings nor our high scores: nothing was changed.
std::string ImportRefusedText(std::int32_t language);

// What an import took: whether the file's settings replaced ours, how many of its high-score rows
// entered the tables, how many levels' statistics it changed, and which of its rows (table key and
// row 0..4) could not be read.
std::string ImportTakenText(std::int32_t language, bool settingsTaken, int rowsAdded, int statisticsMerged,
                            const std::vector<std::pair<std::string, int>>& unreadable);

} // namespace zp
