/*
 * Builds the place window's content for a ranked report. Its labels come from the language's text
 * tables, the heading from the report's game and day, and the place line from rank, total and
 * share beaten, told as today's when the day is today. When the rows are absent, only noRows is
 * filled. Otherwise each row gets a formatted rank and score.
 */
#include "shell/WorldBoardPlace.h"

#include "texts/BoardTexts.h"
#include "texts/StatisticsTexts.h"
#include "texts/WorldBoardTexts.h"

namespace zp {

WorldBoardPlaceView MakeWorldBoardPlaceView(const WorldBoardReport& report,
                                            const std::optional<std::vector<WorldBoardRow>>& rows, CalendarDay today,
                                            std::int32_t language)
{
    const WorldBoardDialogTexts& texts = WorldBoardDialogTextsFor(language);
    WorldBoardPlaceView view;
    view.title = texts.title;
    view.heading = DailyBoardName(report.game, FormatDay(report.day), language);
    view.place = WorldBoardRankText(report.rank, report.of, report.betterThan, report.day == today, language);
    view.rankHeading = texts.rank;
    view.nameHeading = texts.name;
    view.scoreHeading = texts.score;
    view.yoursName = texts.yours;
    view.ok = BoardStripTextsFor(language).ok;
    if (!rows) {
        view.noRows = texts.noRows;
        return view;
    }
    for (const WorldBoardRow& row : *rows) {
        // A row is marked as the player's only when both rank and name match the report.
        view.rows.push_back({OrdinalText(row.rank, language), row.name, GroupedNumber(row.score, language),
                             row.rank == report.rank && row.name == report.name});
    }
    return view;
}

} // namespace zp
