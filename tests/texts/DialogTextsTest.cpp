// The dialogs' texts in both languages.
#include <gtest/gtest.h>

#include "texts/DialogTexts.h"

namespace zp {
namespace {

TEST(DialogTexts, MessageDialogsSpeakTheActiveLanguage)
{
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
        for (std::int32_t language : {1, 0, -1, 2}) {
            const MessageDialogTexts& expected = language == 1 ? c.german : c.english;
            MessageDialogTexts texts = c.texts(language);
            EXPECT_EQ(texts.message, expected.message) << c.dialog << " " << language;
            EXPECT_EQ(texts.yes, expected.yes) << c.dialog << " " << language;
            EXPECT_EQ(texts.no, expected.no) << c.dialog << " " << language;
        }
    }
}

TEST(DialogTexts, HelpOpensAtTheTopicOfTheLanguage)
{
    EXPECT_EQ(HelpTopic(1), "Das_Spiel");
    EXPECT_EQ(HelpTopic(0), "The_game");
    EXPECT_EQ(HelpTopic(-1), "The_game");
}

} // namespace
} // namespace zp
