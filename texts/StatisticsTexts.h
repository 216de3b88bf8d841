// The statistics window's texts, the daily board's words and the result line to share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zp {

struct StatisticsTexts {
    std::string title;
    std::string played, finished, best, average, atPar, streak, bestStreak;
    std::string none; // a value that does not exist yet (no score, no average)
    std::string chartCaption;
};

StatisticsTexts StatisticsTextsFor(std::int32_t language);

// 1420 as "1,420" in English and "1.420" in German.
std::string GroupedNumber(std::int64_t number, std::int32_t language);

// "DROM daily 2026-12-14" / "DROM Tagesspiel 2026-12-14".
std::string DailyBoardName(std::string_view game, std::string_view day, std::int32_t language);
// The word for a daily board finished again, which does not count: "replay" / "Wiederholung".
std::string ReplayText(std::int32_t language);
// "Next daily board in 5:02:09" / "Nächstes Tagesspiel in 5:02:09".
std::string NextDailyText(std::int64_t seconds, std::int32_t language);

// "Zinky Plok · BOARD · 1,420 (par 1,500) · CODE"; without the par while it is not known.
std::string ResultLineText(std::string_view board, std::int32_t score, std::optional<std::int32_t> par,
                           std::string_view code, std::int32_t language);

} // namespace zp
