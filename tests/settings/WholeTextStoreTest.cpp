// The store that keeps the whole INI text in one slot: all or nothing, other pages' writes kept,
// foreign text left alone.
#include <gtest/gtest.h>

#include "scores/HighscoreTable.h"
#include "settings/IniSettingsStore.h"
#include "settings/WholeTextStore.h"

namespace zp {
namespace {

struct FakeSlot : TextSlot {
    std::optional<std::string> text;
    bool full = false; // the browser's quota is used up
    int saves = 0;
    std::optional<std::string> Load() override { return text; }
    bool Save(const std::string& newText) override
    {
        if (full) {
            return false;
        }
        ++saves;
        text = newText;
        return true;
    }
};

TEST(WholeTextStoreTest, OneTransactionIsOneSaveOfTheSameTextTheFileStoreWrites)
{
    FakeSlot slot;
    WholeTextStore store(slot);
    auto change = [](SettingsEdit& edit) {
        edit.Write("common", "mode", "2");
        edit.Write("highscore", "player", " Zoë; #1 ");
        edit.Write("highscore", "t01", std::string("\x01\xff", 2));
    };
    ASSERT_TRUE(store.Transact(change));
    EXPECT_EQ(slot.saves, 1);
    EXPECT_EQ(store.Read("HighScore", "PLAYER"), " Zoë; #1 ");

    IniFile expected;
    IniFileEdit edit(expected);
    change(edit);
    EXPECT_EQ(slot.text, expected.Text());

    // Writing what is stored already saves nothing.
    ASSERT_TRUE(store.Write("common", "mode", "2"));
    EXPECT_EQ(slot.saves, 1);
}

TEST(WholeTextStoreTest, AFailedSaveStoresNoneOfTheChanges)
{
    FakeSlot slot;
    slot.text = "[common]\nmode=1\n";
    WholeTextStore store(slot);
    slot.full = true;
    EXPECT_FALSE(store.Transact([](SettingsEdit& edit) {
        edit.Write("common", "mode", "3");
        edit.Write("common", "tongue", "1");
    }));
    EXPECT_EQ(slot.text, "[common]\nmode=1\n");
    EXPECT_EQ(store.Read("common", "mode"), "1");
    EXPECT_EQ(store.Read("common", "tongue"), std::nullopt);
}

TEST(WholeTextStoreTest, AWriteKeepsWhatAnotherPageStoredMeanwhile)
{
    FakeSlot slot;
    WholeTextStore store(slot);
    slot.text = "[highscore]\nplayer=Ann\n";
    ASSERT_TRUE(store.Write("common", "mode", "1"));
    EXPECT_EQ(store.Read("highscore", "player"), "Ann");
    EXPECT_EQ(WholeTextStore(slot).Read("common", "mode"), "1");
}

TEST(WholeTextStoreTest, ATableShownAfterAnotherPageStoredHasItsRowSoThePlaceOfferedIsThePlaceTaken)
{
    FakeSlot slot;
    TChiffre chiffre("", 0);
    WholeTextStore pageA(slot), pageB(slot);
    HighscoreTable tableA(pageA, chiffre), tableB(pageB, chiffre);
    ASSERT_TRUE(tableB.ShowModal("g11", -300));
    ASSERT_TRUE(tableB.okClick({true, "Bea", false}));

    ASSERT_TRUE(tableA.ShowModal("g11", -200));
    EXPECT_EQ(tableA.View().rows[0].name, "Bea");
    EXPECT_EQ(tableA.View().namingRow, 1);
    ASSERT_TRUE(tableA.okClick({true, "Ann", false}));
    EXPECT_EQ(tableA.View().rows[1].name, "Ann");

    // Text that is not ours, put there by someone else, is not taken up.
    slot.text = "{\"not\": \"ours\"}";
    pageA.Reload();
    EXPECT_EQ(pageA.Read("highscore", "player"), "Ann");
}

TEST(WholeTextStoreTest, ForeignTextIsNeverOverwritten)
{
    for (bool atStart : {true, false}) {
        SCOPED_TRACE(atStart);
        FakeSlot slot;
        slot.text = atStart ? "{\"not\": \"ours\"}" : "";
        WholeTextStore store(slot);
        slot.text = "{\"not\": \"ours\"}";
        EXPECT_EQ(store.Problem().has_value(), atStart);
        EXPECT_FALSE(store.Write("common", "mode", "1"));
        EXPECT_EQ(slot.text, "{\"not\": \"ours\"}");
    }
}

// Any one of our sections makes the text ours: a board finished before anything else was stored
// leaves the statistics alone, and the next start must still store.
TEST(WholeTextStoreTest, TextWithAnyOneOfOurSectionsIsOurs)
{
    for (const char* text : {"[common]\nmode=1\n", "[highscore]\ng110=x\n", "[statistics]\nDROM-23.played=1\n"}) {
        SCOPED_TRACE(text);
        FakeSlot slot;
        slot.text = text;
        WholeTextStore store(slot);
        EXPECT_FALSE(store.Problem());
        EXPECT_TRUE(store.Write("common", "mode", "2"));
    }
}

} // namespace
} // namespace zp
