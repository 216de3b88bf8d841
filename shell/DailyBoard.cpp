// Calendar arithmetic on day numbers (the civil calendar's algorithm of days from civil and back)
// and the daily seed.
#include "shell/DailyBoard.h"

#include <chrono>
#include <cstdio>

namespace zp {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1970-01-01 to year-month-day, years counted from March so that a leap day ends a year.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const auto yearOfEra = unsigned(y - era * 400);
    const unsigned dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + std::int64_t(dayOfEra) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month, day;
};

Civil CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const auto dayOfEra = unsigned(z - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    return {std::int64_t(yearOfEra) + era * 400 + (month <= 2), month, day};
}

// SplitMix64's finaliser: neighbouring days and games get unrelated seeds.
std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

std::int64_t SystemUnixTime()
{
    // The system clock counts from 1970-01-01 UTC without leap seconds, as day numbers do.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

CalendarDay DayOfUnixTime(std::int64_t unixSeconds)
{
    return {FloorDiv(unixSeconds, kSecondsPerDay)};
}

std::int64_t SecondsToNextDay(std::int64_t unixSeconds)
{
    return (DayOfUnixTime(unixSeconds).number + 1) * kSecondsPerDay - unixSeconds;
}

std::optional<CalendarDay> ParseDay(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    auto number = [&](std::size_t from, std::size_t count) -> std::optional<unsigned> {
        unsigned value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            value = value * 10 + unsigned(text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) {
        return std::nullopt;
    }
    const std::int64_t first = DaysFromCivil(*year, *month, 1);
    const std::int64_t next = *month == 12 ? DaysFromCivil(*year + 1, 1, 1) : DaysFromCivil(*year, *month + 1, 1);
    if (*day > next - first) {
        return std::nullopt;
    }
    return CalendarDay{first + *day - 1};
}

std::string FormatDay(CalendarDay day)
{
    const Civil civil = CivilFromDays(day.number);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(civil.year), civil.month, civil.day);
    return text;
}

BoardCode DailyBoard(std::uint8_t mode, CalendarDay day)
{
    // A fixed salt keeps the daily seeds apart from seeds a time of day would give.
    const std::uint64_t mixed = Mix((std::uint64_t(day.number) * 4 + mode) ^ 0x5A494E4B59504C4FULL);
    return BoardCode{mode, Difficulty{}, std::uint32_t(mixed >> 32)};
}

} // namespace zp
