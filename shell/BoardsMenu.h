// The Boards menu as every window shows it: its entries in order, in the player's language.
// A window shows the list, and hands the entry chosen to MainForm::BoardsMenuChosen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

enum class BoardsMenuId { Daily, PlayCode, CopyCode, CopyResult, Statistics, WatchParLine, WorldBoard, NextDaily };

struct BoardsMenuEntry {
    BoardsMenuId id;
    std::string_view key; // how scripts name the entry, e.g. "play-code"
    std::string label;    // as shown
    std::string name;     // as spoken: the label without the ellipsis that promises a dialog
    bool enabled = true;
};

// What the menu says of the moment it is opened.
struct BoardsMenuMoment {
    std::int64_t secondsToNextDaily = 0; // the last entry, never enabled, tells when it comes
    bool parLineWatchable = false;       // the board has ended and its par is known
    bool watching = false;               // the par line is being watched: its entry stops it
};

std::vector<BoardsMenuEntry> BoardsMenuFor(std::int32_t language, const BoardsMenuMoment& moment = {});

// The entry a script names by its key; none for a key no entry has.
std::optional<BoardsMenuId> BoardsMenuIdNamed(std::string_view key);

} // namespace zp
