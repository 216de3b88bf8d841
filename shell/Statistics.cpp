// The statistics' stored values, one per fact, so that a damaged one costs only itself, and the
// read-change-write of each update inside one transaction, so that two copies add up.
#include "shell/Statistics.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "shell/DailyBoardLog.h"
#include "shell/WorldBoardOutbox.h"

namespace zp {
namespace {

// Accepts only text that is entirely a non-negative decimal integer within int64, so "12x", "-3",
// "" and a value too large to fit all give none, which the readers treat as never stored.
std::optional<std::int64_t> ParseCount(std::string_view text)
{
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The same rule, further limited to 0 through INT32_MAX so that the cast below cannot overflow.
std::optional<std::int32_t> ParseScore(std::string_view text)
{
    std::optional<std::int64_t> value = ParseCount(text);
    if (!value || *value > INT32_MAX) {
        return std::nullopt;
    }
    return std::int32_t(*value);
}

// Keeps empty parts and always returns at least one, so "a,,b" gives "a", "", "b" and "" gives one
// empty part. The parts are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char by)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(by); at != std::string_view::npos; at = text.find(by, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// "2026-12-14,1420,1500" or "2026-12-14,1420,-,hinted"; none for anything else.
std::optional<DailyResult> ParseDailyResult(std::string_view text)
{
    // Three fields, or four when the fourth is exactly "hinted"; anything else rejects this one
    // entry, and the reader then drops only that entry.
    std::vector<std::string_view> fields = Split(text, ',');
    if (fields.size() < 3 || fields.size() > 4 || (fields.size() == 4 && fields[3] != "hinted")) {
        return std::nullopt;
    }
    std::optional<CalendarDay> day = ParseDay(fields[0]);
    std::optional<std::int32_t> score = ParseScore(fields[1]);
    std::optional<std::int32_t> par = ParseScore(fields[2]);
    // A par of "-" stands for an unknown par and becomes none; any other unreadable par, day or
    // score rejects the entry.
    if (!day || !score || (!par && fields[2] != "-")) {
        return std::nullopt;
    }
    return DailyResult{*day, *score, par, fields.size() == 4};
}

// Writes entries separated by single spaces in the form ParseDailyResult reads back; no results
// give empty text, which the reader skips.
std::string FormatDailyResults(const std::vector<DailyResult>& results)
{
    std::string text;
    for (const DailyResult& r : results) {
        if (!text.empty()) {
            text += ' ';
        }
        text += FormatDay(r.day) + ',' + std::to_string(r.score) + ',' + (r.par ? std::to_string(*r.par) : "-");
        if (r.hinted) {
            text += ",hinted";
        }
    }
    return text;
}

// Sorted by day, one result a day (the first one read), the latest kKeptDailyResults.
void KeepLatest(std::vector<DailyResult>& results)
{
    // A stable sort keeps the read order within a day, so that unique, which keeps the first of
    // each run of equal days, keeps the first one read.
    std::stable_sort(results.begin(), results.end(),
                     [](const DailyResult& a, const DailyResult& b) { return a.day < b.day; });
    results.erase(std::unique(results.begin(), results.end(),
                              [](const DailyResult& a, const DailyResult& b) { return a.day == b.day; }),
                  results.end());
    // With 32 results left, the oldest 2 are erased so that the latest kKeptDailyResults remain.
    if (results.size() > kKeptDailyResults) {
        results.erase(results.begin(), results.end() - std::ptrdiff_t(kKeptDailyResults));
    }
}

// A day's first daily result (already among s.daily) joins the streak: it continues or starts the
// run that ends on the latest day, or, a day played late, closes the gap before that run's start.
void AddToStreak(LevelStatistics& s, CalendarDay day)
{
    // Example with a run of 3 ending on day 100 (days 98 to 100): day 101 makes it 4 ending on
    // 101; day 103 starts a new run of 1; day 97 lengthens it to 4. Any other earlier day leaves
    // the run unchanged.
    if (!s.streakDay || day.number > s.streakDay->number + 1) {
        s.streak = 1;
        s.streakDay = day;
    } else if (day.number == s.streakDay->number + 1) {
        s.streak++;
        s.streakDay = day;
    } else if (day.number == s.streakDay->number - s.streak) {
        // The first step counts the late day itself; the loop then keeps counting while the day
        // before the run's new start has a result. For example, with results on 96 and 95, day 97
        // makes the run 6.
        do {
            s.streak++;
        } while (s.DailyOf(CalendarDay{s.streakDay->number - s.streak}) != nullptr);
    }
    // bestStreak only ever grows here, so a run that is broken later keeps its length as the best.
    s.bestStreak = std::max(s.bestStreak, s.streak);
}

// For example, level "DROM-23" and fact "played" give "DROM-23.played".
std::string ValueName(const std::string& level, const char* fact) { return level + "." + fact; }

} // namespace

// The run counts while its last day is yesterday or later. With a last day of 100, today 101 gives
// the streak and today 102 gives 0.
std::int64_t LevelStatistics::StreakOn(CalendarDay today) const
{
    return streakDay && streakDay->number >= today.number - 1 ? streak : 0;
}

std::optional<std::int64_t> LevelStatistics::Average() const
{
    // No scored boards gives none, which also keeps the division below from dividing by zero. For
    // example, total 7 over 2 boards gives (14 + 2) / 4 = 4, and total 10 over 4 gives 24 / 8 = 3.
    if (scored == 0) {
        return std::nullopt;
    }
    // Rounded to the nearest point, halves up.
    return (total * 2 + scored) / (scored * 2);
}

const DailyResult* LevelStatistics::DailyOf(CalendarDay day) const
{
    auto it = std::find_if(daily.begin(), daily.end(), [&](const DailyResult& r) { return r.day == day; });
    return it == daily.end() ? nullptr : &*it;
}

LevelStatistics ReadLevelStatistics(const StatisticsReader& read, const std::string& level)
{
    LevelStatistics s;
    // An absent or unreadable count reads as 0 without affecting the other facts.
    auto count = [&](const char* fact) -> std::int64_t {
        std::optional<std::string> text = read(ValueName(level, fact));
        return text ? ParseCount(*text).value_or(0) : 0;
    };
    s.played = count("played");
    s.finished = count("finished");
    s.scored = count("scored");
    s.total = count("total");
    s.atPar = count("atpar");
    s.streak = count("streak");
    s.bestStreak = count("beststreak");
    // A best or streak day written as empty text reads back as none.
    if (std::optional<std::string> best = read(ValueName(level, "best"))) {
        s.best = ParseScore(*best);
    }
    if (std::optional<std::string> day = read(ValueName(level, "streakday"))) {
        s.streakDay = ParseDay(*day);
    }
    if (!s.streakDay) {
        s.streak = 0; // a run without its last day cannot be continued
    }
    // Each entry is parsed on its own so that a damaged one is dropped alone; KeepLatest then
    // orders the entries, removes duplicate days and trims the list, whatever the stored text
    // held.
    if (std::optional<std::string> daily = read(ValueName(level, "daily")); daily && !daily->empty()) {
        for (std::string_view entry : Split(*daily, ' ')) {
            if (std::optional<DailyResult> result = ParseDailyResult(entry)) {
                s.daily.push_back(*result);
            }
        }
        KeepLatest(s.daily);
    }
    return s;
}

LevelStatistics ReadLevelStatistics(const SettingsStore& store, const std::string& level)
{
    return ReadLevelStatistics([&](const std::string& name) { return store.Read(kStatisticsSection, name); }, level);
}

// Reads through the open edit, so that a transaction's read-change-write starts from the values
// that transaction works on.
LevelStatistics ReadLevelStatistics(const SettingsEdit& edit, const std::string& level)
{
    return ReadLevelStatistics([&](const std::string& name) { return edit.Read(kStatisticsSection, name); }, level);
}

// Writes every fact, defaults included; a none is written as empty text, which ReadLevelStatistics
// turns back into none.
void WriteLevelStatistics(SettingsEdit& edit, const std::string& level, const LevelStatistics& s)
{
    auto write = [&](const char* fact, const std::string& value) {
        edit.Write(kStatisticsSection, ValueName(level, fact), value);
    };
    write("played", std::to_string(s.played));
    write("finished", std::to_string(s.finished));
    write("scored", std::to_string(s.scored));
    write("total", std::to_string(s.total));
    write("atpar", std::to_string(s.atPar));
    write("best", s.best ? std::to_string(*s.best) : "");
    write("streak", std::to_string(s.streak));
    write("streakday", s.streakDay ? FormatDay(*s.streakDay) : "");
    write("beststreak", std::to_string(s.bestStreak));
    write("daily", FormatDailyResults(s.daily));
}

RecordedOutcome RecordBoardOutcome(SettingsStore& store, const BoardOutcome& outcome)
{
    RecordedOutcome recorded;
    // Everything below runs inside the store's transaction, and the counts are re-read from the
    // edit rather than taken from an earlier read.
    recorded.stored = store.Transact([&](SettingsEdit& edit) {
        LevelStatistics s = ReadLevelStatistics(edit, outcome.level);
        recorded.dailyCounted = false; // a transaction may run again
        s.played++;
        if (outcome.finished) {
            s.finished++;
            // A hinted finish counts as finished but adds nothing to scored, total, best or atPar.
            if (!outcome.hinted) {
                s.scored++;
                s.total += outcome.score;
                s.best = std::max(s.best.value_or(outcome.score), outcome.score);
                // atPar counts only when the par is already known; without one, RecordLatePar can
                // add it afterwards.
                if (outcome.par && outcome.score >= *outcome.par) {
                    s.atPar++;
                }
            }
            // Only a day's first finish becomes its result and extends the streak, hinted or not;
            // a replay of a day that already has a result leaves the daily results and the streak
            // alone.
            if (outcome.daily && s.DailyOf(*outcome.daily) == nullptr) {
                s.daily.push_back({*outcome.daily, outcome.score, outcome.par, outcome.hinted});
                // The new result is among s.daily before AddToStreak runs, as that function
                // expects.
                KeepLatest(s.daily);
                AddToStreak(s, *outcome.daily);
                recorded.dailyCounted = true;
            }
        }
        WriteLevelStatistics(edit, outcome.level, s);
        // The board and its log are kept only for the day's first finish and only when the board's
        // code is known.
        if (recorded.dailyCounted && !outcome.code.empty()) {
            const DailyBoardLog board{*outcome.daily, outcome.code, outcome.score, outcome.log};
            WriteDailyBoardLog(edit, outcome.level, board);
            if (!outcome.hinted) { // the world board ranks only boards played without help
                recorded.worldBoardUncheckable =
                    QueueWorldBoardResult(edit, outcome.level, board) == WorldBoardQueueing::Uncheckable;
            }
        }
    });
    // When the transaction does not succeed, flags set inside it do not hold, so each flag is
    // reported only together with stored.
    recorded.dailyCounted = recorded.dailyCounted && recorded.stored;
    recorded.worldBoardUncheckable = recorded.worldBoardUncheckable && recorded.stored;
    return recorded;
}

bool RecordLatePar(SettingsStore& store, const std::string& level, std::int32_t score, bool hinted,
                   std::int32_t par, std::optional<CalendarDay> daily)
{
    return store.Transact([&](SettingsEdit& edit) {
        LevelStatistics s = ReadLevelStatistics(edit, level);
        // As in RecordBoardOutcome, a hinted board is never counted as reaching its par.
        if (!hinted && score >= par) {
            s.atPar++;
        }
        if (daily) {
            auto it = std::find_if(s.daily.begin(), s.daily.end(), [&](const DailyResult& r) { return r.day == *daily; });
            // Fills in the day's par only when it is still unknown; a par that is already there is
            // kept.
            if (it != s.daily.end() && !it->par) {
                it->par = par;
            }
        }
        WriteLevelStatistics(edit, level, s);
    });
}

bool MergeLevelStatistics(LevelStatistics& into, const LevelStatistics& other)
{
    // The copy taken before any change lets the result tell whether the merge changed anything.
    const LevelStatistics before = into;
    into.played = std::max(into.played, other.played);
    into.finished = std::max(into.finished, other.finished);
    into.atPar = std::max(into.atPar, other.atPar);
    // Scored and total are taken together from one side so that the average stays consistent: the
    // side with more scored boards wins, and on equal counts the larger total wins, so (5, 42)
    // replaces (5, 40).
    if (std::pair(other.scored, other.total) > std::pair(into.scored, into.total)) {
        into.scored = other.scored;
        into.total = other.total;
    }
    if (other.best) {
        into.best = std::max(into.best.value_or(*other.best), *other.best);
    }
    // A streak with a later last day wins; on the same day, the longer streak wins.
    if (other.streakDay && (!into.streakDay || std::pair(*other.streakDay, other.streak) >
                                                   std::pair(*into.streakDay, into.streak))) {
        into.streak = other.streak;
        into.streakDay = other.streakDay;
    }
    // Includes the merged streak, so bestStreak is never below the current streak.
    into.bestStreak = std::max({into.bestStreak, other.bestStreak, into.streak});
    for (const DailyResult& result : other.daily) {
        auto stored = std::find_if(into.daily.begin(), into.daily.end(),
                                   [&](const DailyResult& r) { return r.day == result.day; });
        if (stored == into.daily.end()) {
            into.daily.push_back(result);
        } else if (!stored->par && result.par) {
            stored->par = result.par;
        }
    }
    KeepLatest(into.daily);
    return !(into == before);
}

} // namespace zp
