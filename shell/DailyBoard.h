// The daily board: for each game one board per calendar day (UTC), worked out from the date
// alone, so that every player everywhere gets the same board without asking anyone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/BoardCode.h"

namespace zp {

// A day of the proleptic Gregorian calendar, counted from 1970-01-01 (day 0).
struct CalendarDay {
    std::int64_t number = 0;
    friend bool operator==(CalendarDay, CalendarDay) = default;
    friend auto operator<=>(CalendarDay, CalendarDay) = default;
};

// The system clock's UTC time in seconds since 1970-01-01, for the windows' Frontend::UnixTime.
std::int64_t SystemUnixTime();

// The UTC day that holds `unixSeconds`.
CalendarDay DayOfUnixTime(std::int64_t unixSeconds);
// Seconds from `unixSeconds` until the next UTC midnight, when the next daily boards come.
std::int64_t SecondsToNextDay(std::int64_t unixSeconds);

// YYYY-MM-DD; nothing for anything else, a month or day out of range included.
std::optional<CalendarDay> ParseDay(std::string_view text);
std::string FormatDay(CalendarDay day);

// The daily board of game `mode` on `day`, at the difficulty a new player starts with.
BoardCode DailyBoard(std::uint8_t mode, CalendarDay day);

} // namespace zp
