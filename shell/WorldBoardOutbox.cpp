// The section's value `waiting` lists the waiting results' ids; each has ID.board, ID.log and
// ID.name. A removed result's values are emptied: a store cannot drop a value.
#include "shell/WorldBoardOutbox.h"

#include <algorithm>
#include <sstream>

#include "scores/Cp1252.h"
#include "scores/HighscoreTable.h"
#include "shell/MoveLog.h"
#include "shell/WorldBoardSettings.h"

namespace zp {
namespace {

constexpr const char* kWaitingValue = "waiting";

// Each result's values sit under its id in the world board section, so for an id x they are
// x.board, x.log and x.name.
BoardLogValues ValuesOf(const std::string& id) { return {kWorldBoardSection, id + ".board", id + ".log"}; }
std::string NameOf(const std::string& id) { return id + ".name"; }

// Splits on whitespace, so repeated spaces are skipped and a missing value gives no ids; an id
// must hold no whitespace, or it would read back as several.
std::vector<std::string> Ids(const std::optional<std::string>& stored)
{
    std::vector<std::string> ids;
    std::istringstream words(stored.value_or(""));
    for (std::string id; words >> id;) {
        ids.push_back(id);
    }
    return ids;
}

// Puts one space between ids and none at either end: {"a","b"} gives "a b", and an empty list
// gives "", which Ids reads back as no ids.
std::string Joined(const std::vector<std::string>& ids)
{
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : " ") + id;
    }
    return text;
}

// The server takes what the name field takes: 1 to 25 characters of Windows-1252.
std::string SendableName(const std::optional<std::string>& player)
{
    // The length is measured after conversion, one Windows-1252 byte a character; a name that
    // cannot be converted, is empty or is too long becomes kEmptyRowName.
    const std::optional<std::string> characters = Utf8ToCp1252(player.value_or(""));
    if (!characters || characters->empty() || characters->size() > kNameFieldMaxLength) {
        return kEmptyRowName;
    }
    // The player's text is returned as it is stored, not its converted bytes.
    return *player;
}

} // namespace

WorldBoardQueueing QueueWorldBoardResult(SettingsEdit& edit, const std::string& level, const DailyBoardLog& board)
{
    // The address is checked first, so with the board off a log is never examined and Off is
    // returned.
    if (ReadWorldBoardAddress(edit).empty()) {
        return WorldBoardQueueing::Off;
    }
    if (!ReplaysAnywhere(board.log)) {
        return WorldBoardQueueing::Uncheckable;
    }
    // One id for each level and day, so a second finish of the same board finds its id and keeps
    // the first values.
    const std::string id = level + "@" + FormatDay(board.day);
    std::vector<std::string> ids = Ids(edit.Read(kWorldBoardSection, kWaitingValue));
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        return WorldBoardQueueing::Queued; // by another copy of the program
    }
    // The values are written before the id joins the list, all in the same edit.
    WriteBoardLogValues(edit, ValuesOf(id), board);
    // The name is the high-score player's at queueing time; NameWaitingResults may replace it
    // later.
    edit.Write(kWorldBoardSection, NameOf(id), SendableName(edit.Read(kHighscoreSection, kPlayerValue)));
    ids.push_back(id);
    edit.Write(kWorldBoardSection, kWaitingValue, Joined(ids));
    return WorldBoardQueueing::Queued;
}

// Follows the list's order; an id whose board cannot be read, or whose name is missing or emptied,
// is skipped but stays in the list.
std::vector<WaitingResult> ReadWaitingResults(const SettingsStore& store)
{
    std::vector<WaitingResult> waiting;
    for (const std::string& id : Ids(store.Read(kWorldBoardSection, kWaitingValue))) {
        std::optional<DailyBoardLog> board = ReadBoardLogValues(store, ValuesOf(id));
        std::optional<std::string> name = store.Read(kWorldBoardSection, NameOf(id));
        if (board && name && !name->empty()) {
            waiting.push_back({id, std::move(*board), std::move(*name)});
        }
    }
    return waiting;
}

bool NameWaitingResults(SettingsStore& store)
{
    // Generic over anything with Read, so the same pass runs first on the store with a write that
    // does nothing, only to learn whether any name differs, and then within the transaction.
    auto rename = [](const auto& from, auto write) {
        const std::optional<std::string> player = from.Read(kHighscoreSection, kPlayerValue);
        if (!player) {
            return false; // no name given yet: each keeps the one it was queued with
        }
        const std::string name = SendableName(player);
        bool renamed = false;
        for (const std::string& id : Ids(from.Read(kWorldBoardSection, kWaitingValue))) {
            // A missing name reads as "" and so counts as different and is written.
            if (from.Read(kWorldBoardSection, NameOf(id)).value_or("") != name) {
                write(NameOf(id), name);
                renamed = true;
            }
        }
        return renamed;
    };
    // Most of the time nothing changes, and the store is not written at all.
    if (!rename(store, [](const std::string&, const std::string&) {})) {
        return true;
    }
    // Inside the transaction the ids and names are read again, so changes made by another copy
    // meanwhile are taken into account.
    return store.Transact([&](SettingsEdit& edit) {
        rename(edit, [&](const std::string& value, const std::string& name) { edit.Write(kWorldBoardSection, value, name); });
    });
}

bool RemoveWaitingResult(SettingsStore& store, const std::string& id)
{
    return store.Transact([&](SettingsEdit& edit) {
        std::vector<std::string> ids = Ids(edit.Read(kWorldBoardSection, kWaitingValue));
        // Removes every copy of the id; an id not in the list still has its values emptied.
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
        edit.Write(kWorldBoardSection, kWaitingValue, Joined(ids));
        const BoardLogValues values = ValuesOf(id);
        edit.Write(values.section, values.board, "");
        edit.Write(values.section, values.log, "");
        edit.Write(kWorldBoardSection, NameOf(id), "");
    });
}

} // namespace zp
