// The dialogs' texts in both languages.
#include <gtest/gtest.h>

#include "texts/DialogTexts.h"

namespace zp {
namespace {

TEST(DialogTexts, MessageDialogsSpeakTheActiveLanguage)
{
    // Each case pairs a dialog's text function with the three texts it must give in German and in
    // English; one-button dialogs expect an empty `no`.
    struct {
        const char* dialog;
        MessageDialogTexts (*texts)(std::int32_t);
        MessageDialogTexts german, english;
    } cases[] = {
        {"TDoneDlg", DoneDlgTexts, {"Hurra, geschafft!", "OK", ""}, {"Hurrah, you did it!", "OK", ""}},
        {"TNoMoveDlg", NoMoveDlgTexts, {"Leider, das war's wohl!", "OK", ""}, {"Sorry, that was it!", "OK", ""}},
        {"TNewGameDlg",
         NewGameDlgTexts,
         {"Willst Du das Rätsel wirklich aufgeben?", "Ja", "Nein"},
         {"Do you really want to giveup the puzzle?", "Yes", "No"}},
        {"TEndGameDlg",
         EndGameDlgTexts,
         {"Willst Du das Spiel wirklich beenden?", "Ja", "Nein"},
         {"Do you really want to end the game?", "Yes", "No"}},
    };
    for (const auto& c : cases) {
        // Only language 1 expects German; 0, -1 and 2 all expect the English texts.
        for (std::int32_t language : {1, 0, -1, 2}) {
            const MessageDialogTexts& expected = language == 1 ? c.german : c.english;
            MessageDialogTexts texts = c.texts(language);
            EXPECT_EQ(texts.message, expected.message) << c.dialog << " " << language;
            EXPECT_EQ(texts.yes, expected.yes) << c.dialog << " " << language;
            EXPECT_EQ(texts.no, expected.no) << c.dialog << " " << language;
        }
    }
}

TEST(DialogTexts, TheHighscoreTableIsNamedByItsGameAndDifficulty)
{
    // The DROM cases fit level = (n - 1) / 5 with one color more than the level: g06 is level 1,
    // g11 level 2, g21 level 4.
    const struct {
        const char* key;
        const char* german;
        const char* english;
    } cases[] = {
        {"t01", "KAVUL\nStufe 1", "KAVUL\nlevel 1"},
        {"g06", "DROM\nStufe 1, 2 Farben", "DROM\nlevel 1, 2 colors"},
        {"g11", "DROM\nStufe 2, 3 Farben", "DROM\nlevel 2, 3 colors"},
        {"g21", "DROM\nStufe 4, 5 Farben", "DROM\nlevel 4, 5 colors"},
        {"i07", "QUARN\n7 x 7 Felder", "QUARN\n7 x 7 board"},
        {"s04", "LOPRA\n4 x 4 Felder", "LOPRA\n4 x 4 board"},
        {"g05", "", ""},
        {"t04", "", ""},
        {"x01", "", ""},
        {"s1", "", ""},
        {"", "", ""},
    };
    // g05 and t04 fall outside their games' ranges, x01 has an unknown letter, s1 is too short and
    // the empty key has nothing; each of these expects an empty name in both languages.
    for (const auto& c : cases) {
        EXPECT_EQ(HighscoreTableName(c.key, 1), c.german) << c.key;
        EXPECT_EQ(HighscoreTableName(c.key, 0), c.english) << c.key;
    }
}

TEST(DialogTexts, HelpOpensAtTheTopicOfTheLanguage)
{
    EXPECT_EQ(HelpTopic(1), "Das_Spiel");
    EXPECT_EQ(HelpTopic(0), "The_game");
    // A negative language gets the English topic too.
    EXPECT_EQ(HelpTopic(-1), "The_game");
}

} // namespace
} // namespace zp
