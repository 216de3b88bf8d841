// Two values: LEVEL.dailyboard "DAY CODE SCORE" and LEVEL.dailylog, the log's lines joined by '|',
// which no driver line holds. The world board's outbox keeps its waiting results the same way.
#include "shell/DailyBoardLog.h"

#include <sstream>

#include "shell/Statistics.h"

namespace zp {
namespace {

// Joins the log's lines into one stored value; a line holding this character would read back as
// two lines.
constexpr char kLineBreak = '|';

} // namespace

void WriteBoardLogValues(SettingsEdit& edit, const BoardLogValues& at, const DailyBoardLog& board)
{
    // The board value holds three space-separated fields, so the code must hold no whitespace to
    // read back as one field.
    edit.Write(at.section, at.board, FormatDay(board.day) + " " + board.code + " " + std::to_string(board.score));
    std::string log;
    for (const std::string& line : board.log) {
        // The separator goes only between lines, so an empty log stores an empty value and a
        // one-line log stores just that line.
        log += (log.empty() ? "" : std::string(1, kLineBreak)) + line;
    }
    edit.Write(at.section, at.log, log);
}

std::optional<DailyBoardLog> ReadBoardLogValues(const SettingsStore& store, const BoardLogValues& at)
{
    const std::optional<std::string> board = store.Read(at.section, at.board);
    const std::optional<std::string> log = store.Read(at.section, at.log);
    // Both values must be present; a board value without its log reads as none.
    if (!board || !log) {
        return std::nullopt;
    }
    std::istringstream fields(*board);
    std::string day, code, rest;
    DailyBoardLog read;
    // Exactly three fields are needed: a score that does not read as an int32, any fourth field,
    // or a day that ParseDay refuses gives none.
    if (!(fields >> day >> code >> read.score) || (fields >> rest) || !ParseDay(day)) {
        return std::nullopt;
    }
    read.day = *ParseDay(day);
    read.code = code;
    std::size_t from = 0;
    // Splits at each separator; an empty stored log gives no lines.
    while (from < log->size()) {
        std::size_t end = log->find(kLineBreak, from);
        end = end == std::string::npos ? log->size() : end;
        read.log.push_back(log->substr(from, end - from));
        from = end + 1;
    }
    return read;
}

BoardLogValues DailyBoardLogValues(const std::string& level)
{
    // Each level keeps both values in the statistics section, named after the level with
    // .dailyboard and .dailylog.
    return {kStatisticsSection, level + ".dailyboard", level + ".dailylog"};
}

void WriteDailyBoardLog(SettingsEdit& edit, const std::string& level, const DailyBoardLog& board)
{
    WriteBoardLogValues(edit, DailyBoardLogValues(level), board);
}

std::optional<DailyBoardLog> ReadDailyBoardLog(const SettingsStore& store, const std::string& level)
{
    return ReadBoardLogValues(store, DailyBoardLogValues(level));
}

} // namespace zp
