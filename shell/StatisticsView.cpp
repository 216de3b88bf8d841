/*
 * Turns one level's statistics into what the statistics window shows, in the player's language.
 * The heading uses the high-score table's name for the game and difficulty, seven label and value
 * rows follow, and the chart is drawn from the kept daily results.
 */
#include "shell/StatisticsView.h"

#include "scores/HighscoreTable.h"
#include "shell/DailyChart.h"
#include "texts/DialogTexts.h"
#include "texts/StatisticsTexts.h"

namespace zp {

StatisticsView MakeStatisticsView(const LevelStatistics& s, std::uint8_t mode, const Difficulty& difficulty,
                                  CalendarDay today, std::int32_t language)
{
    const StatisticsTexts texts = StatisticsTextsFor(language);
    // A value that is absent, such as the best or the average while no board was scored, shows the
    // language's text for none; any other value is grouped the language's way.
    auto number = [&](std::optional<std::int64_t> value) {
        return value ? GroupedNumber(*value, language) : texts.none;
    };
    StatisticsView view;
    view.title = texts.title;
    view.heading = HighscoreTableName(HighscoreKeyOf(mode, difficulty), language);
    // The streak row uses StreakOn, so a run whose last day is before yesterday shows 0 although
    // its stored count stays.
    view.rows = {
        {texts.played, number(s.played)},
        {texts.finished, number(s.finished)},
        {texts.best, number(s.best)},
        {texts.average, number(s.Average())},
        {texts.atPar, number(s.atPar)},
        {texts.streak, number(s.StreakOn(today))},
        {texts.bestStreak, number(s.bestStreak)},
    };
    view.chart = DrawDailyChart(s.daily);
    view.chartCaption = texts.chartCaption;
    return view;
}

} // namespace zp
