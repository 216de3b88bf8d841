// An imported settings file: its settings replace ours, its rows join our tables by the ranking
// rules, and no stored row is lost to a file with fewer, damaged or no rows.
#include <gtest/gtest.h>

#include <vector>

#include "scores/HighscoreTable.h"
#include "settings/IniFormat.h"
#include "shell/SettingsImport.h"
#include "shell/Statistics.h"

namespace zp {
namespace {

// Each test starts from an empty memory store, and the same chiffre both writes the rows the tests
// store or put into a file and reads them back, so a row the file carries has the same text as
// that row stored.
class SettingsImportTest : public ::testing::Test {
protected:
    std::string Row(const std::string& name, std::int32_t score) const { return StoredRowText({name, score}, chiffre); }
    // Rows go to places 0, 1, 2 and so on under the key; any place past the list is left
    // unwritten.
    void Store(const std::string& key, const std::vector<HighscoreRow>& rows)
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            store.Write(kHighscoreSection, HighscoreValueName(key, int(i)), Row(rows[i].name, rows[i].score));
        }
    }
    // Reads exactly five places; value() throws if a place does not read as a row, which fails the
    // test rather than skipping that place.
    std::vector<std::pair<std::string, std::int32_t>> Table(const std::string& key) const
    {
        std::vector<std::pair<std::string, std::int32_t>> rows;
        for (int i = 0; i < 5; ++i) {
            std::optional<std::string> value = store.Read(kHighscoreSection, HighscoreValueName(key, i));
            HighscoreRow row = ReadStoredRow(value, chiffre).value();
            rows.emplace_back(row.name, row.score);
        }
        return rows;
    }

    MemorySettingsStore store;
    TChiffre chiffre{"", 0};
};

TEST_F(SettingsImportTest, TheFilesRowsJoinTheStoredOnesByRankAndTheSameRowIsNotAddedTwice)
{
    Store("g11", {{"Ann", 500}, {"Bea", 300}, {"Cid", 200}});
    Store("t01", {{"Dan", 90}});
    // The file holds settings, a player name and rows for three tables, one of them a value that
    // is not a row at all.
    std::string file = "[common]\ntongue=1\nmode=2\nzoom=3\n[highscore]\nplayer=Eve\n"
                       "g110=" + Row("Eve", 400) + "\n"
                       "g111=" + Row("Bea", 300) + "\n" // the stored row again: not added
                       "g112=" + Row("Fay", 300) + "\n" // a tie goes below the stored one
                       "g113=not a row\n"
                       "i041=" + Row("Gus", 7) + "\n"
                       "T010=" + Row("Hal", 100) + "\n"; // names in any case, as the store reads them
    ImportReport report = ImportSettingsText(store, file, chiffre);

    EXPECT_TRUE(report.ours && report.stored && report.settingsTaken);
    // Four rows are added: Eve and Fay to g11, Gus to i04, Hal to t01; Bea is already stored and
    // g113 is unreadable.
    EXPECT_EQ(report.rowsAdded, 4);
    // The unreadable value is reported by its table key and its place in the file, here place 3 of
    // g11.
    EXPECT_EQ(report.unreadable, (std::vector<std::pair<std::string, int>>{{"g11", 3}}));
    using Rows = std::vector<std::pair<std::string, std::int32_t>>;
    // Eve at 400 goes between Ann and Bea, and Fay ties Bea at 300 but ranks below the stored row;
    // all five fit, so Cid stays.
    EXPECT_EQ(Table("g11"), (Rows{{"Ann", 500}, {"Eve", 400}, {"Bea", 300}, {"Fay", 300}, {"Cid", 200}}));
    // Places the file did not fill read back as Mr. Brain with 0.
    EXPECT_EQ(Table("i04"), (Rows{{"Gus", 7}, {"Mr. Brain", 0}, {"Mr. Brain", 0}, {"Mr. Brain", 0}, {"Mr. Brain", 0}}));
    EXPECT_EQ(Table("t01"), (Rows{{"Hal", 100}, {"Dan", 90}, {"Mr. Brain", 0}, {"Mr. Brain", 0}, {"Mr. Brain", 0}}));
    EXPECT_EQ(store.Read("common", "tongue"), "1");
    EXPECT_EQ(store.Read("common", "mode"), "2");
    EXPECT_EQ(store.Read("common", "zoom"), "3");
    EXPECT_EQ(store.Read(kHighscoreSection, kPlayerValue), "Eve");

    // The same file again brings nothing new.
    MemorySettingsStore::ValueMap before = store.Values();
    // A second import writes nothing at all: the store's whole value map is unchanged, settings
    // included.
    EXPECT_EQ(ImportSettingsText(store, file, chiffre).rowsAdded, 0);
    EXPECT_EQ(store.Values(), before);
}

TEST_F(SettingsImportTest, AFileWithFewerDamagedOrNoRowsLosesNoStoredRow)
{
    // All five places are filled, so any row ranked above Eve would push her out.
    const std::vector<HighscoreRow> stored{{"Ann", 500}, {"Bea", 300}, {"Cid", 200}, {"Dan", 100}, {"Eve", 50}};
    std::string whole = "[highscore]\ng110=" + Row("Zed", 250) + "\n";
    struct {
        const char* what;
        std::string text;
        bool settings;
    } cases[] = {
        {"one setting", "[common]\ntongue=1\n", true},
        {"cut short in a row", whole.substr(0, whole.size() - 6), false},
        {"empty rows", "[highscore]\ng110=" + Row("Mr. Brain", 0) + "\ng111=\n", false},
        {"another encoding", "[highscore]\ng110=\xE4\xF6\xFC\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh store for each case, so no case sees another's writes.
        store = MemorySettingsStore();
        Store("g11", stored);
        ImportReport report = ImportSettingsText(store, c.text, chiffre);
        EXPECT_TRUE(report.ours && report.stored);
        // Settings are taken only when the file has a common section, which only the first case
        // has.
        EXPECT_EQ(report.settingsTaken, c.settings);
        EXPECT_EQ(report.rowsAdded, 0);
        using Rows = std::vector<std::pair<std::string, std::int32_t>>;
        EXPECT_EQ(Table("g11"), (Rows{{"Ann", 500}, {"Bea", 300}, {"Cid", 200}, {"Dan", 100}, {"Eve", 50}}));
    }
}

TEST_F(SettingsImportTest, TheFilesStatisticsJoinTheStoredOnesSoThatNoCountOrDailyResultIsLost)
{
    auto day = [](const char* text) { return ParseDay(text).value(); };
    // The stored side of one level's statistics, to be joined with the file's.
    store.Write(kStatisticsSection, "DROM-23.played", "10");
    store.Write(kStatisticsSection, "DROM-23.scored", "4");
    store.Write(kStatisticsSection, "DROM-23.total", "400");
    store.Write(kStatisticsSection, "DROM-23.best", "150");
    store.Write(kStatisticsSection, "DROM-23.streak", "2");
    store.Write(kStatisticsSection, "DROM-23.streakday", "2026-12-10");
    store.Write(kStatisticsSection, "DROM-23.beststreak", "2");
    store.Write(kStatisticsSection, "DROM-23.daily", "2026-12-09,100,- 2026-12-10,120,130");
    // Only statistics: the file is ours all the same. Its names in any case, as the store reads them.
    const std::string file = "[statistics]\ndrom-23.played=6\nDROM-23.scored=5\nDROM-23.total=300\n"
                             "DROM-23.best=200\nDROM-23.streak=3\nDROM-23.streakday=2026-12-12\n"
                             "DROM-23.daily=2026-12-09,900,110 2026-12-12,80,90,hinted\n"
                             "KAVUL-1.played=3\nKAVUL-1.finished=junk\n";
    ImportReport report = ImportSettingsText(store, file, chiffre);
    EXPECT_TRUE(report.ours && report.stored);
    EXPECT_FALSE(report.settingsTaken);
    // Two levels are merged, DROM-23 and KAVUL-1; the junk value does not keep KAVUL-1 out.
    EXPECT_EQ(report.statisticsMerged, 2);

    const LevelStatistics drom = ReadLevelStatistics(store, "DROM-23");
    // Played is the larger count, 10 over 6, not the sum.
    EXPECT_EQ(drom.played, 10);
    // Scored and total come together from the file, 5 and 300, never mixed as 5 and 400.
    EXPECT_EQ(std::pair(drom.scored, drom.total), (std::pair<std::int64_t, std::int64_t>(5, 300)))
        << "the average's count and sum from one side";
    EXPECT_EQ(drom.best, 200);
    // The file's streak of 3 reaches 2026-12-12, later than the stored 2026-12-10, so it is the
    // one kept.
    EXPECT_EQ(drom.StreakOn(day("2026-12-12")), 3) << "the streak that reaches the later day";
    EXPECT_EQ(drom.bestStreak, 3);
    // On 2026-12-09 the stored result 100 stays over the file's 900, and its missing par takes the
    // file's 110; 2026-12-12 comes only from the file, flagged hinted.
    EXPECT_EQ(drom.daily, (std::vector<DailyResult>{{day("2026-12-09"), 100, 110, false},
                                                     {day("2026-12-10"), 120, 130, false},
                                                     {day("2026-12-12"), 80, 90, true}}))
        << "the stored result of a day both hold stays, its par filled in";
    EXPECT_EQ(ReadLevelStatistics(store, "KAVUL-1").played, 3);

    MemorySettingsStore::ValueMap before = store.Values();
    EXPECT_EQ(ImportSettingsText(store, file, chiffre).statisticsMerged, 0) << "the same file again";
    EXPECT_EQ(store.Values(), before);
}

TEST_F(SettingsImportTest, TextThatIsNotOursTakesNothing)
{
    Store("g11", {{"Ann", 500}});
    MemorySettingsStore::ValueMap before = store.Values();
    // Text with no section of ours is neither ours nor stored, and the store is left exactly as it
    // was.
    ImportReport report = ImportSettingsText(store, "{\"not\": \"a settings file\"}\n", chiffre);
    EXPECT_FALSE(report.ours || report.stored);
    EXPECT_EQ(store.Values(), before);
}

} // namespace
} // namespace zp
