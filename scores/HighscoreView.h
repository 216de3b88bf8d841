// What the high-score dialog shows and what the player answers, shared by the window and the
// headless driver.
#pragma once

#include <array>
#include <cstdint>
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
    std::string proposedName;         // the name field's text when it opens
};

struct HighscoreAnswer {
    bool ok = true;         // OK (store) or Cancel (store nothing)
    std::string name;       // the name field's text when OK was pressed
    bool clearTable = false; // "remove all entries" ticked
};

} // namespace zp
