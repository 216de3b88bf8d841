// The last daily board a player finished first in the day, per game and level: its day, code,
// score and move log, kept in the store beside its daily result, so that it can be checked by
// whoever replays it (a world board) long after the program that played it has closed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SettingsStore.h"
#include "shell/DailyBoard.h"

namespace zp {

struct DailyBoardLog {
    CalendarDay day;
    std::string code;
    std::int32_t score = 0;
    std::vector<std::string> log; // the driver's lines, as MainForm::CurrentMoveLog gives them
    bool operator==(const DailyBoardLog&) const = default;
};

// Where a board's two values live: its section, and the names of "DAY CODE SCORE" and of the log.
struct BoardLogValues {
    std::string section;
    std::string board;
    std::string log;
};

void WriteBoardLogValues(SettingsEdit& edit, const BoardLogValues& at, const DailyBoardLog& board);
// None when nothing readable is stored (an emptied board value included).
std::optional<DailyBoardLog> ReadBoardLogValues(const SettingsStore& store, const BoardLogValues& at);

void WriteDailyBoardLog(SettingsEdit& edit, const std::string& level, const DailyBoardLog& board);
// None when nothing readable is stored.
std::optional<DailyBoardLog> ReadDailyBoardLog(const SettingsStore& store, const std::string& level);

} // namespace zp
