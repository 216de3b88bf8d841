// The dialog texts, German and English, exactly as the dialogs show them.
#include "texts/DialogTexts.h"

#include "texts/MainTexts.h"

namespace zp {

MessageDialogTexts DoneDlgTexts(std::int32_t language)
{
    // The one-button dialogs leave `no` empty, and "OK" serves both languages.
    return {IsGerman(language) ? "Hurra, geschafft!" : "Hurrah, you did it!", "OK", {}};
}

MessageDialogTexts NoMoveDlgTexts(std::int32_t language)
{
    return {IsGerman(language) ? "Leider, das war's wohl!" : "Sorry, that was it!", "OK", {}};
}

MessageDialogTexts NewGameDlgTexts(std::int32_t language)
{
    // The confirmation dialogs give Yes and No in the player's language.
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

// Both languages share the product name and version; only the caption, description and maker line
// differ.
AboutTexts AboutBoxTexts(std::int32_t language)
{
    if (IsGerman(language)) {
        return {"Über Zinky Plok", "Zinky Plok", "V1.1", "Vier kleine Denkspiele:\nKAVUL, DROM, QUARN und LOPRA.",
                "Ein Spiel von Zinky Games"};
    }
    return {"About Zinky Plok", "Zinky Plok", "V1.1", "Four small puzzle games:\nKAVUL, DROM, QUARN and LOPRA.",
            "A game by Zinky Games"};
}

std::string HighscoreTableName(std::string_view key, std::int32_t language)
{
    // Anything but a letter followed by two decimal digits selects no table.
    if (key.size() != 3 || key[1] < '0' || key[1] > '9' || key[2] < '0' || key[2] > '9') {
        return {};
    }
    const int number = (key[1] - '0') * 10 + (key[2] - '0');
    const bool german = IsGerman(language);
    const std::string level = german ? "Stufe " : "level ";
    const std::string board = german ? " Felder" : " board";
    auto side = [](int n) { return std::to_string(n) + " x " + std::to_string(n); };
    switch (key[0]) {
    case 't':
        // KAVUL has levels 1 to 3: "t02" gives "KAVUL" and then "level 2" in English.
        return number >= 1 && number <= 3 ? "KAVUL\n" + level + std::to_string(number) : std::string();
    case 'g': {
        // The key's number is gmode x 4 + gcmode, with gcmode 2..5.
        const int gmode = (number - 2) / 4;
        const int colours = number - 4 * gmode;
        if (number < 6 || number > 21) {
            return {};
        }
        return "DROM\n" + level + std::to_string(gmode) + ", " + std::to_string(colours) +
               (german ? " Farben" : " colors");
    }
    case 'i':
        // QUARN sides run from 4 to 7 and LOPRA sides from 4 to 8, each written as the side twice:
        // "i05" gives "QUARN" and then "5 x 5 board".
        return number >= 4 && number <= 7 ? "QUARN\n" + side(number) + board : std::string();
    case 's':
        return number >= 4 && number <= 8 ? "LOPRA\n" + side(number) + board : std::string();
    default:
        return {};
    }
}

std::string NameFieldRefusalText(std::int32_t language, const std::string& refused)
{
    return IsGerman(language) ? "Die Bestenliste speichert nur westeuropäische Schriftzeichen, nicht: " + refused
                              : "The high-score table stores only Western European characters, not: " + refused;
}

// The German anchor for German, the English one for any other language.
std::string_view HelpTopic(std::int32_t language) { return IsGerman(language) ? "Das_Spiel" : "The_game"; }

std::string HelpMissingText(const std::string& fileName)
{
    // The German sentence comes first and the English one on the next line, each naming the file.
    return "Die Hilfe " + fileName + " fehlt oder ist nicht lesbar.\nThe help " + fileName +
           " is missing or cannot be read.";
}

} // namespace zp
