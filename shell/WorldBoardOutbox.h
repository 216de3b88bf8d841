// The daily results waiting to be sent to the world board, kept in the store until the server has
// taken or refused them, so that neither a lost network nor a killed program loses one.
#pragma once

#include <string>
#include <vector>

#include "core/SettingsStore.h"
#include "shell/DailyBoardLog.h"

namespace zp {

struct WaitingResult {
    std::string id; // the level and the day: one result a board
    DailyBoardLog board;
    std::string name;
};

enum class WorldBoardQueueing {
    Off,         // no world board address is set
    Queued,      // it waits to be sent
    Uncheckable, // its log cannot be replayed there (see ReplaysAnywhere): it is not sent
};

// Within the transaction that counts a daily board's first finish: the result waits when a world
// board address is set, under the last player name of the high-score table.
WorldBoardQueueing QueueWorldBoardResult(SettingsEdit& edit, const std::string& level, const DailyBoardLog& board);

// In the order they were queued; one whose values cannot be read is left out.
std::vector<WaitingResult> ReadWaitingResults(const SettingsStore& store);
// The waiting results take the name the player gave last (the high-score dialog of the very board
// may have changed it after the result was queued). False when the store could not write.
bool NameWaitingResults(SettingsStore& store);
// False when the store could not write.
bool RemoveWaitingResult(SettingsStore& store, const std::string& id);

} // namespace zp
