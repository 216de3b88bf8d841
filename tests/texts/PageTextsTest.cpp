// What the page tells after an import, in both languages.
#include <gtest/gtest.h>

#include "texts/PageTexts.h"

namespace zp {
namespace {

TEST(PageTexts, TheImportReportSaysWhatWasTakenAndNamesTheUnreadableRows)
{
    // Each unreadable row is a table key and a zero-based place: ("g11", 3) is named DROM level 2,
    // 3 colors, place 4, and ("t02", 0) KAVUL level 2, place 1, joined by semicolons.
    const std::vector<std::pair<std::string, int>> unreadable{{"g11", 3}, {"t02", 0}};
    EXPECT_EQ(ImportTakenText(0, true, 2, 3, unreadable),
              "The settings of the file were taken.\nHigh-score rows added: 2.\n"
              "Statistics joined with yours: 3 game levels.\n"
              "Unreadable, left out: DROM level 2, 3 colors, place 4; KAVUL level 2, place 1.");
    // With no settings, no rows and no statistics, both the statistics line and the unreadable
    // line are left out.
    EXPECT_EQ(ImportTakenText(1, false, 0, 0, {}),
              "Die Datei enthält keine Einstellungen, deine bleiben, wie sie waren.\n"
              "Neue Einträge in der Bestenliste: 0.");
    // Refusal and update texts are only checked to differ between German and the other languages.
    EXPECT_NE(ImportRefusedText(1), ImportRefusedText(0));
    EXPECT_NE(PageTextsFor(1).updateReady, PageTextsFor(-1).updateReady);
}

} // namespace
} // namespace zp
