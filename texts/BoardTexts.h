// The words of the board strip, the Boards menu and the code dialog, in both languages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

struct BoardStripTexts {
    std::string_view codeLabel;     // before the code on the strip: "Code:"
    std::string_view copy;          // the Copy button's caption
    std::string_view boards;        // the Boards button's caption
    std::string_view daily;         // the menu's entries, as shown and as spoken
    std::string_view playCode;
    std::string_view copyCode;
    std::string_view copyResult;
    std::string_view statistics;
    std::string_view watchParLine;
    std::string_view stopWatching;
    std::string_view worldBoard;
    std::string_view dialogTitle;   // the code dialog
    std::string_view dialogPrompt;
    std::string_view ok;
    std::string_view cancel;
};

const BoardStripTexts& BoardStripTextsFor(std::int32_t language);

// The clipboard would not take the code: the player can still write it down.
std::string CodeNotCopiedText(std::int32_t language, const std::string& code);
// The same for the result line.
std::string ResultNotCopiedText(std::int32_t language, const std::string& line);

} // namespace zp
