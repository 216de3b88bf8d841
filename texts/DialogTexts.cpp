// The dialog texts, German and English, exactly as the dialogs show them.
#include "texts/DialogTexts.h"

#include "texts/MainTexts.h"

namespace zp {

MessageDialogTexts DoneDlgTexts(std::int32_t language)
{
    return {IsGerman(language) ? "Hurra, geschafft!" : "Hurrah, you did it!", "OK", {}};
}

MessageDialogTexts NoMoveDlgTexts(std::int32_t language)
{
    return {IsGerman(language) ? "Leider, das war's wohl!" : "Sorry, that was it!", "OK", {}};
}

MessageDialogTexts NewGameDlgTexts(std::int32_t language)
{
    if (IsGerman(language)) {
        return {"Willst Du das Rätsel wirklich aufgeben?", "Ja", "Nein"};
    }
    return {"Do you really want to giveup the puzzle?", "Yes", "No"};
}

MessageDialogTexts EndGameDlgTexts(std::int32_t language)
{
    if (IsGerman(language)) {
        return {"Willst Du das Spiel wirklich beenden?", "Ja", "Nein"};
    }
    return {"Do you really want to end the game?", "Yes", "No"};
}

AboutTexts AboutBoxTexts(std::int32_t language)
{
    if (IsGerman(language)) {
        return {"Über Zinky Plok", "Zinky Plok", "V1.1", "Vier kleine Denkspiele:\nKAVUL, DROM, QUARN und LOPRA.",
                "Ein Spiel von Zinky Games"};
    }
    return {"About Zinky Plok", "Zinky Plok", "V1.1", "Four small puzzle games:\nKAVUL, DROM, QUARN and LOPRA.",
            "A game by Zinky Games"};
}

std::string_view HelpTopic(std::int32_t language) { return IsGerman(language) ? "Das_Spiel" : "The_game"; }

std::string HelpMissingText(const std::string& fileName)
{
    return "Die Hilfe " + fileName + " fehlt oder ist nicht lesbar.\nThe help " + fileName +
           " is missing or cannot be read.";
}

} // namespace zp
