// The numbers, words and result line of the statistics and daily boards, in both languages.
#include <gtest/gtest.h>

#include "texts/StatisticsTexts.h"

namespace zp {
namespace {

TEST(StatisticsTexts, NumbersAreGroupedByThousandsAsEachLanguageWritesThem)
{
    struct Case {
        std::int64_t number;
        const char *english, *german;
    };
    // A separator goes in every three digits from the right, comma in English and dot in German;
    // the minus stays in front, so -1500 gives -1,500, and numbers below 1000 get none.
    const Case cases[] = {
        {0, "0", "0"},           {999, "999", "999"},           {1000, "1,000", "1.000"},
        {1420, "1,420", "1.420"}, {1234567, "1,234,567", "1.234.567"}, {-1500, "-1,500", "-1.500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupedNumber(c.number, 0), c.english);
        EXPECT_EQ(GroupedNumber(c.number, 1), c.german);
    }
}

TEST(StatisticsTexts, TheResultLineInBothLanguagesWithAndWithoutThePar)
{
    // Parts are joined by middle dots; the par follows the score in parentheses and is grouped
    // like it, 1500 showing as 1,500.
    EXPECT_EQ(ResultLineText(DailyBoardName("DROM", "2026-12-14", 0), 1420, 1500, "DROM-23-K7Q2-M9P4", 0),
              "Zinky Plok · DROM daily 2026-12-14 · 1,420 (par 1,500) · DROM-23-K7Q2-M9P4");
    // German groups with dots and names the par Richtwert.
    EXPECT_EQ(ResultLineText(DailyBoardName("DROM", "2026-12-14", 1), 1420, 1500, "DROM-23-K7Q2-M9P4", 1),
              "Zinky Plok · DROM Tagesspiel 2026-12-14 · 1.420 (Richtwert 1.500) · DROM-23-K7Q2-M9P4");
    // Without a par the parenthesis is left out entirely.
    EXPECT_EQ(ResultLineText("LOPRA 5 x 5 board", 80, std::nullopt, "LOPRA-5-1DEH-RXR0", 0),
              "Zinky Plok · LOPRA 5 x 5 board · 80 · LOPRA-5-1DEH-RXR0");
    // The wait is in seconds, shown as h:mm:ss without a leading zero on the hours: 86399 is
    // 23:59:59, 61 is 0:01:01.
    EXPECT_EQ(NextDailyText(86399, 0), "Next daily board in 23:59:59");
    EXPECT_EQ(NextDailyText(61, 1), "Nächstes Tagesspiel in 0:01:01");
    EXPECT_NE(ReplayText(0), ReplayText(1));
    EXPECT_NE(StatisticsTextsFor(0).played, StatisticsTextsFor(1).played);
}

} // namespace
} // namespace zp
