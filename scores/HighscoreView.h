// What the high-score dialog shows and what the player answers, shared by the window and the
// headless driver.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zp {

struct HighscoreRow {
    std::string name = "Mr. Brain"; // UTF-8
    std::int32_t score = 0;
};

struct HighscoreView {
    std::string key;                  // the table key, for example "t02"
    std::array<HighscoreRow, 5> rows; // best first
    int namingRow = -1;               // the row whose name is being typed, or -1
    // The name field's text when it opens: the table's own last player name, shared and not
    // copied, for a name read from the store keeps its length, however long a hand-edited file
    // made it.
    std::shared_ptr<const std::string> proposedName = std::make_shared<const std::string>();
};

struct HighscoreAnswer {
    bool ok = true;         // OK (store) or Cancel (store nothing)
    // The name field's text when OK was pressed; none for the proposed name as it was.
    std::optional<std::string> name;
    bool clearTable = false; // "remove all entries" ticked
};

} // namespace zp
