// The daily boards: worked out from the date alone, the same on every build, one per game and day.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/DailyBoard.h"

namespace zp {
namespace {

TEST(DailyBoard, DatesReadAndWrittenAcrossLeapDaysAndCenturies)
{
    struct Case {
        const char* text;
        std::int64_t number;
    };
    // Day numbers count days from 1970-01-01, which is day 0, so 1969-12-31 is -1. Each case must
    // parse to its number and also format back to the same text.
    const Case cases[] = {
        {"1970-01-01", 0},     {"1969-12-31", -1},    {"2000-02-29", 11016}, {"2024-02-29", 19782},
        {"2026-12-14", 20801}, {"2100-03-01", 47541}, {"9999-12-31", 2932896},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(ParseDay(c.text), CalendarDay{c.number}) << c.text;
        EXPECT_EQ(FormatDay(CalendarDay{c.number}), c.text);
    }
    // The refused texts include a missing leap day, 2100 (a century year that is not a leap year),
    // months and days out of range, a one-digit day, another separator, a trailing space and a
    // sign.
    for (const char* bad : {"2026-02-29", "2100-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-12-1",
                            "2026/12/14", "2026-12-14 ", "+026-12-14", ""}) {
        EXPECT_FALSE(ParseDay(bad)) << bad;
    }
}

TEST(DailyBoard, TheDayTurnsAtUtcMidnight)
{
    const std::int64_t midnight = 20801LL * 86400; // 2026-12-14 00:00 UTC
    EXPECT_EQ(DayOfUnixTime(midnight).number, 20801);
    EXPECT_EQ(DayOfUnixTime(midnight - 1).number, 20800);
    // A time exactly at midnight already belongs to the new day, so a full 86400 seconds remain,
    // not 0.
    EXPECT_EQ(SecondsToNextDay(midnight), 86400);
    EXPECT_EQ(SecondsToNextDay(midnight - 1), 1);
    EXPECT_EQ(SecondsToNextDay(midnight + 86399), 1);
    // One second before 1970 falls on day -1, so times before 1970 round down to the earlier day.
    EXPECT_EQ(DayOfUnixTime(-1).number, -1);
}

// Fixed here so that every build (x86, arm64, Windows) must agree with it; the level digits are
// those a new player starts with.
TEST(DailyBoard, EveryBuildDealsTheSameDailyBoards)
{
    struct Case {
        const char* day;
        std::uint8_t mode;
        const char* code;
    };
    const Case cases[] = {
        {"2026-12-14", ModeKavul, "KAVUL-2-2RMS-MVZJ"}, {"2026-12-14", ModeDrom, "DROM-23-075K-DK3A"},
        {"2026-12-14", ModeQuarn, "QUARN-6-29WV-B6MF"}, {"2026-12-14", ModeLopra, "LOPRA-5-1DEH-RXR0"},
        {"2026-12-15", ModeDrom, "DROM-23-1CVG-9ZWD"},  {"2024-02-29", ModeQuarn, "QUARN-6-3T2Z-99YA"},
        {"1970-01-01", ModeLopra, "LOPRA-5-24RF-461M"},
    };
    for (const Case& c : cases) {
        // Each day in the table parses, which makes the dereference valid.
        const BoardCode board = DailyBoard(c.mode, *ParseDay(c.day));
        EXPECT_EQ(EncodeBoardCode(board), c.code) << c.day << " " << int(c.mode);
    }
}

TEST(DailyBoard, EachGameAndDayHasABoardOfItsOwn)
{
    std::set<std::uint32_t> seeds;
    const CalendarDay first = *ParseDay("2026-01-01");
    for (std::int64_t d = 0; d < 365; ++d) {
        for (std::uint8_t mode = 0; mode < kGameCount; ++mode) {
            seeds.insert(DailyBoard(mode, CalendarDay{first.number + d}).seed);
        }
    }
    // Every one of the 365 × kGameCount seeds must be distinct, so no two games and no two days
    // share a board.
    EXPECT_EQ(seeds.size(), 365u * kGameCount);
}

} // namespace
} // namespace zp
