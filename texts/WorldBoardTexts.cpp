/*
 * Supplies the world board's words: the two dialogs' labels in static tables, plus a sentence for
 * each answer the server can give. Those answers are a rank, a result already stored, a refusal, a
 * board that cannot be checked, or no connection. Every function picks German or English with
 * IsGerman. OrdinalText and GroupedNumber format the numbers inside the rank sentence.
 */
#include "texts/WorldBoardTexts.h"

#include "texts/MainTexts.h"
#include "texts/StatisticsTexts.h"

namespace zp {
namespace {

// The table has static storage, so the reference WorldBoardDialogTextsFor returns stays valid for
// the whole run.
const WorldBoardDialogTexts kGerman{
    .title = "Weltrangliste",
    .addressPrompt = "Adresse eines Weltranglisten-Servers, z. B. https://brett.example.org\n"
                     "(leer: aus). Deine Tagesspiele gehen mit deinem Namen aus der Bestenliste dorthin.",
    .rank = "Platz",
    .name = "Name",
    .score = "Punkte",
    .yours = "deine Zeile",
    .noRows = "Die Besten des Tages konnten nicht gelesen werden.",
};

const WorldBoardDialogTexts kEnglish{
    .title = "World board",
    .addressPrompt = "Address of a world board server, e.g. https://board.example.org\n"
                     "(empty: off). Your daily boards go there with your name from the high-score table.",
    .rank = "Place",
    .name = "Name",
    .score = "Score",
    .yours = "your row",
    .noRows = "The day's best could not be read.",
};

} // namespace

const WorldBoardDialogTexts& WorldBoardDialogTextsFor(std::int32_t language)
{
    return IsGerman(language) ? kGerman : kEnglish;
}

std::string NotAWorldBoardAddressText(std::string_view typed, std::int32_t language)
{
    if (IsGerman(language)) {
        // German puts the typed text in low-high quotation marks, English in curly double quotes.
        // The text appears exactly as typed.
        return "„" + std::string(typed) + "“ ist keine Adresse einer Weltrangliste: sie beginnt mit http:// oder https://.";
    }
    return "“" + std::string(typed) + "” is not a world board address: it begins with http:// or https://.";
}

std::string OrdinalText(std::int64_t number, std::int32_t language)
{
    const std::string digits = GroupedNumber(number, language);
    if (IsGerman(language)) {
        // A German ordinal is the grouped number with a period, so 1420 gives "1.420.".
        return digits + ".";
    }
    // The teens are tested first, so 11, 12 and 13 (and 111, 112, 113) take "th" instead of "st",
    // "nd" or "rd". So 21 gives "21st" but 112 gives "112th".
    const std::int64_t lastTwo = number % 100;
    if (lastTwo >= 11 && lastTwo <= 13) {
        return digits + "th";
    }
    // The suffix comes from the raw number, but the digits shown are grouped, so 1001 gives
    // "1,001st".
    switch (number % 10) {
    case 1: return digits + "st";
    case 2: return digits + "nd";
    case 3: return digits + "rd";
    default: return digits + "th";
    }
}

std::string WorldBoardRankText(std::int64_t rank, std::int64_t of, std::int64_t betterThan, bool today,
                               std::int32_t language)
{
    const std::string place = OrdinalText(rank, language) + (IsGerman(language) ? " von " : " of ") +
                              GroupedNumber(of, language);
    // The percentage is plain digits, not grouped, followed by a space and the percent sign.
    const std::string better = std::to_string(betterThan) + " %.";
    if (IsGerman(language)) {
        // German example: rank 12 of 340, 96, today false gives "Du warst gestern 12. von 340,
        // besser als 96 %."
        return (today ? "Du bist heute " : "Du warst gestern ") + place + ", besser als " + better;
    }
    return (today ? "You are " : "You were ") + place + (today ? " today" : " yesterday") + ", better than " + better;
}

std::string WorldBoardTakenText(std::string_view board, std::int32_t language)
{
    if (IsGerman(language)) {
        return "Dein Ergebnis von " + std::string(board) + " steht schon in der Weltrangliste.";
    }
    return "Your result of " + std::string(board) + " is on the world board already.";
}

std::string WorldBoardRefusedText(std::string_view board, int status, std::string_view reason, std::int32_t language)
{
    const bool german = IsGerman(language);
    std::string why;
    // 422 and 413 are the HTTP statuses for unprocessable content and content too large. Any other
    // status gets the general sentence.
    if (status == 422) {
        why = german ? "Das Nachspielen seiner Züge ergibt etwas anderes." : "Replaying its moves gives something else.";
    } else if (status == 413) {
        why = german ? "Es ist zu groß." : "It is too large.";
    } else {
        why = german ? "Der Server versteht es nicht." : "The server does not understand it.";
    }
    std::string text = german ? "Die Weltrangliste nimmt dein Ergebnis von " + std::string(board) + " nicht an. " + why
                              : "The world board does not take your result of " + std::string(board) + ". " + why;
    // The server's reason is added in brackets only when it is not empty.
    if (!reason.empty()) {
        text += " (" + std::string(reason) + ")";
    }
    return text;
}

std::string WorldBoardUncheckableText(std::string_view board, std::int32_t language)
{
    if (IsGerman(language)) {
        return "Dein Ergebnis von " + std::string(board) +
               " geht nicht an die Weltrangliste: Nach einem Spielwechsel oder einem Neustart der Punkte "
               "während des Spiels lässt es sich dort nicht nachprüfen.";
    }
    return "Your result of " + std::string(board) +
           " is not sent to the world board: after a game switch or a restart of the score during the board, "
           "it cannot be checked there.";
}

// Takes no board name, so the sentence is the same for every board.
std::string WorldBoardLaterText(std::int32_t language)
{
    if (IsGerman(language)) {
        return "Die Weltrangliste ist nicht erreichbar: dein Ergebnis wartet und wird später gesendet.";
    }
    return "The world board cannot be reached: your result waits and is sent later.";
}

} // namespace zp
