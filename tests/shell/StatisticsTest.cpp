// Statistics per game and level: what counts as played, finished and scored, a daily board's first
// finish against its replays, streaks across days and gaps, damaged stored values, the window's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/Statistics.h"
#include "shell/StatisticsView.h"

namespace zp {
namespace {

// value() throws if ParseDay rejects the text, so only valid dates go into these tests.
CalendarDay Day(const char* text) { return ParseDay(text).value(); }

// Builds a finished outcome of level DROM-23; without a daily day it counts as a free game.
BoardOutcome Finished(std::int32_t score, std::optional<std::int32_t> par = std::nullopt, bool hinted = false)
{
    BoardOutcome outcome;
    outcome.level = "DROM-23";
    outcome.finished = true;
    outcome.score = score;
    outcome.par = par;
    outcome.hinted = hinted;
    return outcome;
}

BoardOutcome Daily(const char* day, std::int32_t score, bool hinted = false)
{
    // The same outcome bound to a day becomes a daily board; its par is left empty here, to be
    // supplied later through RecordLatePar.
    BoardOutcome outcome = Finished(score, std::nullopt, hinted);
    outcome.daily = Day(day);
    return outcome;
}

TEST(Statistics, FinishedUnaidedBoardsMakeTheScoresAndGivenUpOnesOnlyCountAsPlayed)
{
    MemorySettingsStore store;
    BoardOutcome givenUp;
    givenUp.level = "DROM-23";
    givenUp.score = 900;
    // Traced: 100 reaches par 90; 51 misses par 80; the given-up 900 is unfinished; the hinted 500
    // is finished but scores nothing. So played is 4, finished is 3, best is 100 and at par is 1.
    for (const BoardOutcome& outcome : {Finished(100, 90), Finished(51, 80), givenUp, Finished(500, 10, true)}) {
        ASSERT_TRUE(RecordBoardOutcome(store, outcome).stored);
    }
    const LevelStatistics s = ReadLevelStatistics(store, "DROM-23");
    EXPECT_EQ(s.played, 4);
    EXPECT_EQ(s.finished, 3);
    EXPECT_EQ(s.best, 100) << "neither the given-up board nor the hinted one";
    // 151 / 2 is 75.5, which is rounded up to 76.
    EXPECT_EQ(s.Average(), 76) << "(100 + 51) / 2, halves up";
    EXPECT_EQ(s.atPar, 1);
    EXPECT_TRUE(ReadLevelStatistics(store, "DROM-24").Empty()) << "each level on its own";
}

TEST(Statistics, TheDaysFirstFinishedDailyBoardIsItsResultAndLaterOnesAreReplays)
{
    MemorySettingsStore store;
    EXPECT_TRUE(RecordBoardOutcome(store, Daily("2026-12-14", 300)).dailyCounted);
    // A second finish on the same day is a replay and is not counted as the day's result.
    EXPECT_FALSE(RecordBoardOutcome(store, Daily("2026-12-14", 700)).dailyCounted);
    EXPECT_TRUE(RecordBoardOutcome(store, Daily("2026-12-15", 200, true)).dailyCounted);
    // RecordLatePar attaches par 250 to the unhinted 300 of the 14th, and par 400 to the hinted
    // 200 of the 15th.
    ASSERT_TRUE(RecordLatePar(store, "DROM-23", 300, false, 250, Day("2026-12-14")));
    ASSERT_TRUE(RecordLatePar(store, "DROM-23", 200, true, 400, Day("2026-12-15")));

    const LevelStatistics s = ReadLevelStatistics(store, "DROM-23");
    // Only the counted results appear, in day order; the 700 replay is missing.
    EXPECT_EQ(s.daily, (std::vector<DailyResult>{{Day("2026-12-14"), 300, 250, false}, {Day("2026-12-15"), 200, 400, true}}));
    EXPECT_EQ(s.played, 3) << "a replay is played all the same";
    // The replay still sets the best score, being finished without a hint.
    EXPECT_EQ(s.best, 700);
    EXPECT_EQ(s.atPar, 1) << "the hinted day reaches no par";
    EXPECT_EQ(s.StreakOn(Day("2026-12-15")), 2) << "a hinted daily board keeps the streak";
}

TEST(Statistics, StreaksRunAcrossDaysAndStartAgainAfterAGap)
{
    struct Case {
        std::vector<const char*> days;
        std::int64_t streak, best;
    };
    const Case cases[] = {
        {{"2026-12-01", "2026-12-02", "2026-12-03"}, 3, 3},
        {{"2026-12-01", "2026-12-02", "2026-12-04"}, 1, 2},
        {{"2026-12-31", "2027-01-01"}, 2, 2},
        {{"2026-12-01", "2026-12-03", "2026-12-02"}, 3, 3}, // a day played late closes the gap
        {{"2026-12-05", "2026-12-01"}, 1, 1},               // an older day away from the run
        {{"2026-12-01", "2026-12-02", "2026-12-02"}, 2, 2}, // a replay adds nothing
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        for (const char* day : c.days) {
            RecordBoardOutcome(store, Daily(day, 10));
        }
        const LevelStatistics s = ReadLevelStatistics(store, "DROM-23");
        // streakDay is the last day of the run; every case records at least one day, so it is set.
        const CalendarDay last = *s.streakDay;
        EXPECT_EQ(s.StreakOn(last), c.streak) << c.days.back();
        EXPECT_EQ(s.StreakOn(CalendarDay{last.number + 1}), c.streak) << "still on until the next day is over";
        EXPECT_EQ(s.StreakOn(CalendarDay{last.number + 2}), 0) << "a day missed ends it";
        EXPECT_EQ(s.bestStreak, c.best) << c.days.back();
    }
}

TEST(Statistics, OnlyTheLatestThirtyDailyResultsAreKeptAndTheStreakOutlivesThem)
{
    MemorySettingsStore store;
    const CalendarDay first = Day("2026-01-01");
    // Forty days in a row score 0 to 39, one per day.
    for (std::int64_t d = 0; d < 40; ++d) {
        BoardOutcome outcome = Finished(std::int32_t(d));
        outcome.daily = CalendarDay{first.number + d};
        RecordBoardOutcome(store, outcome);
    }
    const LevelStatistics s = ReadLevelStatistics(store, "DROM-23");
    ASSERT_EQ(s.daily.size(), kKeptDailyResults);
    // The oldest ten are dropped, so the kept list starts at score 10.
    EXPECT_EQ(s.daily.front().score, 10);
    EXPECT_EQ(s.daily.back().score, 39);
    // The streak counts all 40 days even though only the latest results are kept.
    EXPECT_EQ(s.streak, 40);
}

TEST(Statistics, ADamagedValueReadsAsNeverStoredAndLeavesTheOthers)
{
    MemorySettingsStore store;
    auto put = [&](const char* fact, const char* value) {
        store.Write(kStatisticsSection, std::string("DROM-23.") + fact, value);
    };
    put("played", "7");
    // Each damaged value reads as never stored: the word "seven" as 0 finished, the negative best
    // as no best, the overflowing total as 0.
    put("finished", "seven");
    put("best", "-3");
    put("total", "99999999999999999999");
    put("streak", "4");
    put("streakday", "2026-02-30");
    // Entries are separated by blanks. "-" means no par, while "rubbish", the month 13 and the
    // entry lacking a par are dropped, leaving two results.
    put("daily", "2026-12-14,100,120 rubbish 2026-12-15,90,-,hinted 2026-13-01,1,1 2026-12-16,5");
    store.Write("highscore", "g110", "untouched");

    LevelStatistics s = ReadLevelStatistics(store, "DROM-23");
    EXPECT_EQ(s.played, 7);
    EXPECT_EQ(s.finished, 0);
    EXPECT_EQ(s.best, std::nullopt);
    EXPECT_EQ(s.total, 0);
    // The stored streak of 4 is ignored because its day, February 30, is not a date.
    EXPECT_EQ(s.streak, 0) << "a run without its last day cannot go on";
    EXPECT_EQ(s.daily, (std::vector<DailyResult>{{Day("2026-12-14"), 100, 120, false}, {Day("2026-12-15"), 90, {}, true}}));

    // A free game adds to the repaired counts: played goes from 7 to 8 and finished from 0 to 1,
    // and the two good daily entries are kept.
    RecordBoardOutcome(store, Finished(40));
    s = ReadLevelStatistics(store, "DROM-23");
    EXPECT_EQ(s.played, 8);
    EXPECT_EQ(s.finished, 1);
    EXPECT_EQ(s.best, 40);
    EXPECT_EQ(s.daily.size(), 2u);
    // Recording leaves the highscore section alone.
    EXPECT_EQ(store.Read("highscore", "g110"), "untouched");
}

TEST(Statistics, AStoreThatCannotBeWrittenKeepsWhatItHad)
{
    struct RefusingStore : MemorySettingsStore {
        bool refuse = false;
        bool Transact(const std::function<void(SettingsEdit&)>& change) override
        {
            // When refusing, the base Transact never runs, so nothing is changed.
            return !refuse && MemorySettingsStore::Transact(change);
        }
    } store;
    RecordBoardOutcome(store, Daily("2026-12-14", 300));
    const LevelStatistics before = ReadLevelStatistics(store, "DROM-23");
    store.refuse = true;
    const RecordedOutcome refused = RecordBoardOutcome(store, Daily("2026-12-15", 500));
    EXPECT_FALSE(refused.stored || refused.dailyCounted);
    // The refused record leaves every value read back as it was before.
    EXPECT_EQ(ReadLevelStatistics(store, "DROM-23"), before);
}

TEST(Statistics, TheWindowShowsRowsInThePlayersLanguageAndAChartOnlyWithDailyResults)
{
    LevelStatistics s;
    s.played = 1234;
    s.finished = 12;
    s.streak = 3;
    s.streakDay = Day("2026-12-10");
    s.bestStreak = 5;
    Difficulty level;
    StatisticsView german = MakeStatisticsView(s, ModeDrom, level, Day("2026-12-11"), 1);
    EXPECT_EQ(german.heading, "DROM\nStufe 2, 3 Farben");
    // Of the seven rows, the first is games played, the third the best score, the sixth the
    // current streak and the seventh the best streak.
    ASSERT_EQ(german.rows.size(), 7u);
    EXPECT_EQ(german.rows[0].label, "Gespielte Partien");
    // German groups thousands with "." and English with ",".
    EXPECT_EQ(german.rows[0].value, "1.234");
    EXPECT_EQ(german.rows[2].value, "-") << "no best score yet";
    // On 2026-12-11, the day after the run's last day, the streak of 3 still holds.
    EXPECT_EQ(german.rows[5].value, "3");
    EXPECT_TRUE(german.chart.Empty());

    s.daily = {{Day("2026-12-10"), 10, 12, false}};
    StatisticsView english = MakeStatisticsView(s, ModeDrom, level, Day("2026-12-12"), 0);
    EXPECT_EQ(english.rows[0].value, "1,234");
    EXPECT_EQ(english.rows[5].value, "0") << "the run ended on a day missed";
    EXPECT_EQ(english.rows[6].value, "5");
    // A chart is drawn only once there are daily results, and its caption follows the language.
    EXPECT_FALSE(english.chart.Empty());
    EXPECT_NE(english.chartCaption, german.chartCaption);
}

} // namespace
} // namespace zp
