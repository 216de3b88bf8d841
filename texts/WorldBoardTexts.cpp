#include "texts/WorldBoardTexts.h"

#include "texts/MainTexts.h"
#include "texts/StatisticsTexts.h"

namespace zp {

std::string OrdinalText(std::int64_t number, std::int32_t language)
{
    const std::string digits = GroupedNumber(number, language);
    if (IsGerman(language)) {
        return digits + ".";
    }
    const std::int64_t lastTwo = number % 100;
    if (lastTwo >= 11 && lastTwo <= 13) {
        return digits + "th";
    }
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
    const std::string better = std::to_string(betterThan) + " %.";
    if (IsGerman(language)) {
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
    if (status == 422) {
        why = german ? "Das Nachspielen seiner Züge ergibt etwas anderes." : "Replaying its moves gives something else.";
    } else if (status == 413) {
        why = german ? "Es ist zu groß." : "It is too large.";
    } else {
        why = german ? "Der Server versteht es nicht." : "The server does not understand it.";
    }
    std::string text = german ? "Die Weltrangliste nimmt dein Ergebnis von " + std::string(board) + " nicht an. " + why
                              : "The world board does not take your result of " + std::string(board) + ". " + why;
    if (!reason.empty()) {
        text += " (" + std::string(reason) + ")";
    }
    return text;
}

std::string WorldBoardLaterText(std::int32_t language)
{
    if (IsGerman(language)) {
        return "Die Weltrangliste ist nicht erreichbar: dein Ergebnis wartet und wird später gesendet.";
    }
    return "The world board cannot be reached: your result waits and is sent later.";
}

} // namespace zp
