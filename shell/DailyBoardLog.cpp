// Two values in the statistics section: LEVEL.dailyboard "DAY CODE SCORE" and LEVEL.dailylog, the
// log's lines joined by '|', which no driver line holds.
#include "shell/DailyBoardLog.h"

#include <sstream>

#include "shell/Statistics.h"

namespace zp {
namespace {

constexpr char kLineBreak = '|';

std::string BoardName(const std::string& level) { return level + ".dailyboard"; }
std::string LogName(const std::string& level) { return level + ".dailylog"; }

} // namespace

void WriteDailyBoardLog(SettingsEdit& edit, const std::string& level, const DailyBoardLog& board)
{
    edit.Write(kStatisticsSection, BoardName(level),
               FormatDay(board.day) + " " + board.code + " " + std::to_string(board.score));
    std::string log;
    for (const std::string& line : board.log) {
        log += (log.empty() ? "" : std::string(1, kLineBreak)) + line;
    }
    edit.Write(kStatisticsSection, LogName(level), log);
}

std::optional<DailyBoardLog> ReadDailyBoardLog(const SettingsStore& store, const std::string& level)
{
    const std::optional<std::string> board = store.Read(kStatisticsSection, BoardName(level));
    const std::optional<std::string> log = store.Read(kStatisticsSection, LogName(level));
    if (!board || !log) {
        return std::nullopt;
    }
    std::istringstream fields(*board);
    std::string day, code, rest;
    DailyBoardLog read;
    if (!(fields >> day >> code >> read.score) || (fields >> rest) || !ParseDay(day)) {
        return std::nullopt;
    }
    read.day = *ParseDay(day);
    read.code = code;
    std::size_t from = 0;
    while (from < log->size()) {
        std::size_t end = log->find(kLineBreak, from);
        end = end == std::string::npos ? log->size() : end;
        read.log.push_back(log->substr(from, end - from));
        from = end + 1;
    }
    return read;
}

} // namespace zp
