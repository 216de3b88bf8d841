// The high-score table's rules: where a result goes, what OK, clear and Cancel store, and how
// stored rows read back, damaged ones included.
#include <gtest/gtest.h>

#include <vector>

#include "scores/Cp1252.h"
#include "scores/HighscoreTable.h"

namespace zp {
namespace {

class HighscoreTableTest : public ::testing::Test {
protected:
    // Stores rows of the given scores under the key, named "p0" to "p4".
    void StoreScores(const std::string& key, const std::vector<std::int32_t>& scores)
    {
        for (std::size_t i = 0; i < scores.size(); ++i) {
            HighscoreRow row{"p" + std::to_string(i), scores[i]};
            store.Write(kHighscoreSection, key + char('0' + i), StoredRowText(row, chiffre));
        }
    }
    std::string Plain(const std::string& value) const
    {
        return chiffre.Unscramble(Utf8ToCp1252(*store.Read(kHighscoreSection, value)).value());
    }

    MemorySettingsStore store;
    TChiffre chiffre{"", 0};
};

TEST_F(HighscoreTableTest, FirstRunShowsFiveEmptyRowsAndProposesMrBrain)
{
    HighscoreTable table(store, chiffre);
    ASSERT_TRUE(table.ShowModal("t02", 0));
    HighscoreView view = table.View();
    EXPECT_EQ(view.namingRow, -1);
    EXPECT_EQ(*view.proposedName, "Mr. Brain");
    for (const HighscoreRow& row : view.rows) {
        EXPECT_EQ(row.name, "Mr. Brain");
        EXPECT_EQ(row.score, 0);
    }
    EXPECT_EQ(ScoreLabelText(0), "-----");
    EXPECT_EQ(ScoreLabelText(-3), "-3");
    EXPECT_EQ(RankLabelText(4), "5.   ");
    EXPECT_TRUE(store.Values().empty()) << "showing stores nothing";
}

TEST_F(HighscoreTableTest, AResultTakesTheFirstRowItBeatsAndTiesGoBelow)
{
    const struct {
        std::vector<std::int32_t> stored;
        std::int32_t value;
        int place; // -1: no row, no dialog
        std::vector<std::int32_t> shown;
    } cases[] = {
        {{}, -1, 0, {1, 0, 0, 0, 0}},
        {{100, 100, 100, 100, 100}, -100, -1, {}},
        {{500, 300, 300, 200, 100}, -300, 3, {500, 300, 300, 300, 200}},
        {{500, 400, 300, 200, 100}, -100, -1, {}},
        {{500, 400, 300, 200, 100}, -600, 0, {600, 500, 400, 300, 200}},
        {{500, 400}, -1, 2, {500, 400, 1, 0, 0}},
        {{500, 400}, 0, -1, {500, 400, 0, 0, 0}},
        // Positive values: lower is better and an empty row counts as the worst.
        {{10, 20, 30}, 20, 2, {10, 20, 20, 30, 0}},
        {{10, 0, 0, 0, 0}, 99, 1, {10, 99, 0, 0, 0}},
        {{10, 20, 30, 40, 50}, 5, 0, {5, 10, 20, 30, 40}},
        {{10, 20, 30, 40, 50}, 50, -1, {}},
    };
    for (const auto& c : cases) {
        store = MemorySettingsStore();
        StoreScores("s05", c.stored);
        HighscoreTable table(store, chiffre);
        bool shown = table.ShowModal("s05", c.value);
        std::string label = "value " + std::to_string(c.value) + " into " + ::testing::PrintToString(c.stored);
        ASSERT_EQ(shown, c.value == 0 || c.place >= 0) << label;
        if (!shown) {
            continue;
        }
        HighscoreView view = table.View();
        EXPECT_EQ(view.namingRow, c.place) << label;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(view.rows[i].score, c.shown[i]) << label << ", row " << i;
        }
        if (c.place >= 0) {
            EXPECT_EQ(view.rows[c.place].name, "Mr. Brain") << label;
            if (c.place < 4 && c.shown[c.place + 1] != 0) {
                EXPECT_EQ(view.rows[c.place + 1].name, "p" + std::to_string(c.place)) << label << ": moved down";
            }
        }
    }
}

TEST_F(HighscoreTableTest, OkStoresScrambledRowsAndThePlayerInPlainText)
{
    StoreScores("g11", {300});
    HighscoreTable table(store, chiffre);
    ASSERT_TRUE(table.ShowModal("g11", -250));
    ASSERT_TRUE(table.okClick({true, "Anna", false}));

    EXPECT_EQ(store.Read(kHighscoreSection, "player"), "Anna");
    EXPECT_EQ(Plain("g110"), "300,p0");
    EXPECT_EQ(Plain("g111"), "250,Anna");
    EXPECT_EQ(Plain("g114"), "0,Mr. Brain");
    EXPECT_EQ(store.Read(kHighscoreSection, "g111")->find("Anna"), std::string::npos);

    // The next showing reads the row back and proposes the name; other tables stay empty.
    HighscoreTable later(store, chiffre);
    ASSERT_TRUE(later.ShowModal("g11", 0));
    EXPECT_EQ(later.View().rows[1].name, "Anna");
    EXPECT_EQ(*later.View().proposedName, "Anna");
    ASSERT_TRUE(later.ShowModal("g12", 0));
    EXPECT_EQ(later.View().rows[0].score, 0);
}

TEST_F(HighscoreTableTest, ClearWhileNamingStoresFiveEmptyRowsAndForgetsThePlayer)
{
    StoreScores("t01", {900, 800});
    store.Write(kHighscoreSection, "player", "Anna");
    HighscoreTable table(store, chiffre);
    ASSERT_TRUE(table.ShowModal("t01", -850));
    ASSERT_TRUE(table.okClick({true, "Bert", true}));

    EXPECT_EQ(store.Read(kHighscoreSection, "player"), "Mr. Brain");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Plain("t01" + std::to_string(i)), "0,Mr. Brain") << i;
        EXPECT_EQ(table.View().rows[i].score, 0);
    }
    EXPECT_EQ(*table.View().proposedName, "Mr. Brain");
}

TEST_F(HighscoreTableTest, NamesWithCommasUmlautsOrNothingComeBackWhole)
{
    for (std::string name : {"Müller, Jörg", "a,b,,c", "", "Œuvre ™ € ß"}) {
        store = MemorySettingsStore();
        HighscoreTable table(store, chiffre);
        ASSERT_TRUE(table.ShowModal("i06", -77));
        ASSERT_TRUE(table.okClick({true, name, false}));
        HighscoreTable after(store, chiffre);
        ASSERT_TRUE(after.ShowModal("i06", 0));
        EXPECT_EQ(after.View().rows[0].name, name);
        EXPECT_EQ(after.View().rows[0].score, 77) << "an empty name is a row of its own, not an empty row";
        EXPECT_EQ(Plain("i060"), *Utf8ToCp1252("77," + name));
    }
}

TEST_F(HighscoreTableTest, CancelStoresNothingAndTheNextShowingHasNoNewRow)
{
    StoreScores("t03", {40, 30});
    store.Write(kHighscoreSection, "player", "Anna");
    auto before = store.Values();
    HighscoreTable table(store, chiffre);
    ASSERT_TRUE(table.ShowModal("t03", -35));
    table.Cancel();
    EXPECT_EQ(store.Values(), before);
    EXPECT_EQ(table.View().rows[1].score, 35) << "the rows as they were shown";
    EXPECT_EQ(table.View().namingRow, -1);

    ASSERT_TRUE(table.ShowModal("t03", 0));
    EXPECT_EQ(table.View().rows[1].score, 30);
    EXPECT_EQ(table.View().namingRow, -1);
    EXPECT_EQ(table.LastPlayerName(), "Anna");
}

TEST_F(HighscoreTableTest, DamagedRowsShowEmptyAndStayUntilOk)
{
    const std::string damaged[] = {
        chiffre.Scramble("12345"),              // no comma
        chiffre.Scramble("abc,Name"),           // no number
        chiffre.Scramble(",Name"),              // empty number
        chiffre.Scramble("99999999999,Big"),    // more than 32 bits
        chiffre.Scramble(" 5,Blank"),           // not a plain decimal
        "\xFF\xFE",                             // not UTF-8
        "\xE2\x9C\x93",                         // a tick: no Windows-1252 byte for it
    };
    for (const std::string& value : damaged) {
        store = MemorySettingsStore();
        StoreScores("s04", {60});
        store.Write(kHighscoreSection, "s041", value);
        HighscoreTable table(store, chiffre);
        ASSERT_TRUE(table.ShowModal("s04", 0));
        EXPECT_EQ(table.View().rows[0].score, 60);
        EXPECT_EQ(table.View().rows[1].name, "Mr. Brain");
        EXPECT_EQ(table.View().rows[1].score, 0);
        table.Cancel();
        EXPECT_EQ(store.Read(kHighscoreSection, "s041"), value);

        ASSERT_TRUE(table.ShowModal("s04", -10));
        EXPECT_EQ(table.View().namingRow, 1) << "a damaged row is free";
        ASSERT_TRUE(table.okClick({true, "Ute", false}));
        EXPECT_EQ(Plain("s041"), "10,Ute");
        EXPECT_EQ(store.Read(kHighscoreSection, "s042"), value) << "moved down as it was stored";
    }
    // A value that unscrambles to nothing is simply an empty row.
    store = MemorySettingsStore();
    store.Write(kHighscoreSection, "s040", "");
    HighscoreTable table(store, chiffre);
    ASSERT_TRUE(table.ShowModal("s04", -5));
    EXPECT_EQ(table.View().namingRow, 0);
}

TEST_F(HighscoreTableTest, OkEntersTheResultIntoTheTableAsStoredNowAndALookStoresNothing)
{
    // Two copies of the program show the same table; the second stores its result first.
    StoreScores("g11", {900, 300, 200});
    store.Write(kHighscoreSection, "player", "Anna");
    HighscoreTable first(store, chiffre);
    HighscoreTable second(store, chiffre);
    HighscoreTable looker(store, chiffre);
    ASSERT_TRUE(first.ShowModal("g11", -500));
    ASSERT_TRUE(looker.ShowModal("g11", 0));
    ASSERT_TRUE(second.ShowModal("g11", -700));
    ASSERT_TRUE(second.okClick({true, "Bert", false}));
    ASSERT_TRUE(first.okClick({true, "Carl", false}));
    const MemorySettingsStore::ValueMap before = store.Values();
    ASSERT_TRUE(looker.okClick({true, "", false}));
    EXPECT_EQ(store.Values(), before) << "a look at the table stores nothing, and undoes nobody's row";

    std::vector<std::string> rows;
    for (int i = 0; i < 5; ++i) {
        rows.push_back(Plain("g11" + std::to_string(i)));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"900,p0", "700,Bert", "500,Carl", "300,p1", "200,p2"}));
    EXPECT_EQ(first.View().rows[2].name, "Carl") << "the table as stored";

    // A result that the other copy's results have pushed out of the table: only the name stays.
    StoreScores("t01", {50, 40, 30, 20, 10});
    HighscoreTable late(store, chiffre);
    ASSERT_TRUE(late.ShowModal("t01", -15));
    StoreScores("t01", {50, 40, 30, 20, 16});
    ASSERT_TRUE(late.okClick({true, "Dora", false}));
    EXPECT_EQ(Plain("t014"), "16,p4");
    EXPECT_EQ(store.Read(kHighscoreSection, "player"), "Dora");
}

TEST_F(HighscoreTableTest, AStoredPlayerNameKeepsItsLength)
{
    const std::string longName = "Maximilian Alexander von Oberhausen-Ruhr";
    store.Write(kHighscoreSection, "player", longName);
    HighscoreTable table(store, chiffre);
    ASSERT_TRUE(table.ShowModal("i05", -40));
    HighscoreView shown = table.View();
    EXPECT_EQ(*shown.proposedName, longName);
    EXPECT_EQ(shown.proposedName.get(), &table.LastPlayerName()) << "the table's own name, not a copy";
    ASSERT_TRUE(table.okClick({true, std::nullopt, false}));
    EXPECT_EQ(Plain("i050"), "40," + longName) << "left as proposed";

    ASSERT_TRUE(table.ShowModal("i05", -45));
    ASSERT_TRUE(table.okClick({true, longName, false}));
    EXPECT_EQ(Plain("i050"), "45," + longName) << "confirmed as proposed";

    ASSERT_TRUE(table.ShowModal("i05", -50));
    ASSERT_TRUE(table.okClick({true, longName + "!", false}));
    EXPECT_EQ(Plain("i050"), "50," + longName.substr(0, 25)) << "typed: the field's 25 characters";
    EXPECT_EQ(*shown.proposedName, longName) << "a view taken earlier still shows what it showed";
}

TEST_F(HighscoreTableTest, AFailedWriteIsReported)
{
    struct FullStore : MemorySettingsStore {
        bool Transact(const std::function<void(SettingsEdit&)>&) override { return false; }
    } full;
    HighscoreTable table(full, chiffre);
    ASSERT_TRUE(table.ShowModal("t02", -5));
    EXPECT_FALSE(table.okClick({true, "Anna", false}));
}

TEST(Cp1252, EveryByteRoundTripsThroughUtf8)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += char(b);
    }
    std::string utf8 = Cp1252ToUtf8(bytes);
    EXPECT_EQ(Utf8ToCp1252(utf8), bytes);
    EXPECT_EQ(Cp1252ToUtf8("\x80\x9F\xE4"), "€Ÿä");
    EXPECT_EQ(Utf8ToCp1252("Łódź"), std::nullopt);
    EXPECT_EQ(Utf8ToCp1252("\xC3"), std::nullopt) << "cut-off sequence";
    EXPECT_EQ(Utf8ToCp1252("\xC0\xA4"), std::nullopt) << "overlong form";
}

TEST(Cp1252, TheNameFieldNamesEachCharacterItRefusesOnceAsThePlayerCanSeeIt)
{
    const struct {
        std::string typed, refused;
    } cases[] = {
        {"Zoë Ångström € ‰ Œ", ""},
        {"Łukasz Ω", "Ł Ω"},
        {"ŁŁ😀Łx😀", "Ł 😀"},
        {"tab\there\x7F", "U+0009 U+007F"},
        {"C1 \xC2\x81", "U+0081"},
        {"bad \xFF\xFE byte", "\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RefusedNameCharacters(c.typed), c.refused) << c.typed;
    }
}

TEST(Cp1252, TheNameFieldDropsWhatItCannotHoldAndKeeps25Characters)
{
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"Anna", "Anna"},
        {"Zoë 😀 Łukasz €", "Zoë  ukasz €"},
        {"tab\there\nnewline", "tabherenewline"},
        {"bad \xFF byte", "bad  byte"},
        {"äöüÄÖÜßäöüÄÖÜßäöüÄÖÜßäöüÄÖÜß", "äöüÄÖÜßäöüÄÖÜßäöüÄÖÜßäöüÄ"},
        {std::string(30, 'x'), std::string(25, 'x')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameFieldText(c.typed), c.kept) << c.typed;
    }
}

} // namespace
} // namespace zp
