/*
 * Supplies the statistics window's labels and formats numbers, daily-board names, the countdown to
 * the next daily board and the result line to share, each keyed on IsGerman. GroupedNumber is the
 * shared number format, which ResultLineText uses for both the score and the par.
 */
#include "texts/StatisticsTexts.h"

#include <cstdio>

#include "texts/MainTexts.h"

namespace zp {

StatisticsTexts StatisticsTextsFor(std::int32_t language)
{
    if (IsGerman(language)) {
        // Braced lists fill StatisticsTexts in declaration order, title first and chart caption
        // last, so the ten strings must keep that order.
        return {"Zinky Plok - Statistik", "Gespielte Partien", "Beendete Partien", "Beste Punktzahl",
                "Durchschnittliche Punktzahl", "Auf oder über dem Richtwert", "Tagesspiele in Folge",
                "Längste Folge", "-", "Die letzten 30 Tagesspiele: Balken die Punkte, Linie der Richtwert"};
    }
    return {"Zinky Plok - Statistics", "Boards played", "Boards finished", "Best score", "Average score",
            "At or above par", "Daily boards in a row", "Longest run", "-",
            "The last 30 daily boards: bars the scores, line the par"};
}

std::string GroupedNumber(std::int64_t number, std::int32_t language)
{
    const char separator = IsGerman(language) ? '.' : ',';
    std::string digits = std::to_string(number < 0 ? -number : number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before digit i when the digits left, counting that one, are a multiple
        // of three. For "1420", three remain at i = 1, which gives "1,420".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += separator;
        }
        text += digits[i];
    }
    // The sign is removed before grouping and put back in front, so -1420 becomes "-1,420".
    return number < 0 ? "-" + text : text;
}

std::string DailyBoardName(std::string_view game, std::string_view day, std::int32_t language)
{
    return std::string(game) + (IsGerman(language) ? " Tagesspiel " : " daily ") + std::string(day);
}

std::string ReplayText(std::int32_t language) { return IsGerman(language) ? "Wiederholung" : "replay"; }

std::string NextDailyText(std::int64_t seconds, std::int32_t language)
{
    char clock[32];
    // Hours are not wrapped at 24, and minutes and seconds get two digits. For example, 18129
    // seconds gives 5:02:09.
    std::snprintf(clock, sizeof clock, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return (IsGerman(language) ? "Nächstes Tagesspiel in " : "Next daily board in ") + std::string(clock);
}

std::string ResultLineText(std::string_view board, std::int32_t score, std::optional<std::int32_t> par,
                           std::string_view code, std::int32_t language)
{
    // The separators are UTF-8 middle dots. The par part is added only when par holds a value.
    std::string line = "Zinky Plok · " + std::string(board) + " · " + GroupedNumber(score, language);
    if (par) {
        line += (IsGerman(language) ? " (Richtwert " : " (par ") + GroupedNumber(*par, language) + ")";
    }
    return line + " · " + std::string(code);
}

} // namespace zp
