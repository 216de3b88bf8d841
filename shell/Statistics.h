// The player's statistics per game and level (the level as a board code names it, "DROM-23"):
// boards played and finished, scores, pars reached, the daily streak and the last daily results,
// kept in the section `statistics` of the same store as the high-score table.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/SettingsStore.h"
#include "shell/DailyBoard.h"

namespace zp {

inline constexpr const char* kStatisticsSection = "statistics";
inline constexpr std::size_t kKeptDailyResults = 30;

struct DailyResult {
    CalendarDay day;
    std::int32_t score = 0;
    std::optional<std::int32_t> par; // none while it was not known yet
    bool hinted = false;
    bool operator==(const DailyResult&) const = default;
};

struct LevelStatistics {
    std::int64_t played = 0;   // boards ended or given up after their first move
    std::int64_t finished = 0; // boards ended: solved or no move left
    std::int64_t scored = 0;   // finished without a hint: these make the best, the average and the pars
    std::int64_t total = 0;    // the sum of the scored boards' scores
    std::int64_t atPar = 0;    // scored boards at or above their par
    std::optional<std::int32_t> best;
    std::int64_t streak = 0;            // days in a row with a daily result, up to streakDay
    std::optional<CalendarDay> streakDay;
    std::int64_t bestStreak = 0;
    std::vector<DailyResult> daily; // by day, the latest kKeptDailyResults

    bool operator==(const LevelStatistics&) const = default;
    bool Empty() const { return *this == LevelStatistics{}; }
    // The streak as it stands on `today`: a run ended before yesterday is over.
    std::int64_t StreakOn(CalendarDay today) const;
    std::optional<std::int64_t> Average() const;
    const DailyResult* DailyOf(CalendarDay day) const;
};

// Reads a stored value by its name within the section; none when absent.
using StatisticsReader = std::function<std::optional<std::string>(const std::string& name)>;

// Each value on its own: one that cannot be read counts as never stored, the others stay.
LevelStatistics ReadLevelStatistics(const StatisticsReader& read, const std::string& level);
LevelStatistics ReadLevelStatistics(const SettingsStore& store, const std::string& level);
LevelStatistics ReadLevelStatistics(const SettingsEdit& edit, const std::string& level);
void WriteLevelStatistics(SettingsEdit& edit, const std::string& level, const LevelStatistics& statistics);

// How a board left the screen.
struct BoardOutcome {
    std::string level;
    bool finished = false; // else given up
    std::int32_t score = 0;
    bool hinted = false;
    std::optional<std::int32_t> par;
    std::optional<CalendarDay> daily; // the day whose daily board it is
    // A daily board's code and move log, kept with its day's result when it is the first finish.
    std::string code;
    std::vector<std::string> log;
};

struct RecordedOutcome {
    bool stored = false;
    bool dailyCounted = false; // the day's first finished daily board: its result now
    bool worldBoardUncheckable = false; // that result cannot go to the world board set
};

// One transaction: the board counted as played (and finished), and a daily board's first finish
// as its day's result, with the day added to the streak and, unhinted and with a world board set,
// waiting to be sent there. A day that has a result already is a replay and changes nothing of
// the daily results.
RecordedOutcome RecordBoardOutcome(SettingsStore& store, const BoardOutcome& outcome);
// The par of a board recorded before its par was known: at or above it, and the daily result's
// par when `daily` is the day it counted for.
bool RecordLatePar(SettingsStore& store, const std::string& level, std::int32_t score, bool hinted,
                   std::int32_t par, std::optional<CalendarDay> daily);

// A file's statistics joined with the stored ones so that nothing stored is lost: each count,
// sum and best the larger (the average's count and sum from the same side), the streak that
// reaches the later day, and the daily results united by day (the stored one first for a day both
// hold). Returns whether anything changed.
bool MergeLevelStatistics(LevelStatistics& into, const LevelStatistics& other);

} // namespace zp
