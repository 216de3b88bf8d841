// What the windows tell of the world board's answers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

// The words of the address dialog and of the window that shows a place on the world board.
struct WorldBoardDialogTexts {
    std::string_view title;         // both dialogs' title
    std::string_view addressPrompt; // above the address field
    std::string_view rank;          // the table's column headings
    std::string_view name;
    std::string_view score;
    std::string_view yours;         // the player's own row, as spoken
    std::string_view noRows;        // the day's best could not be read
};

const WorldBoardDialogTexts& WorldBoardDialogTextsFor(std::int32_t language);

// The address typed is none: "“ftp://x” is not a world board address: ...".
std::string NotAWorldBoardAddressText(std::string_view typed, std::int32_t language);

// 12 as "12th" in English and "12." in German.
std::string OrdinalText(std::int64_t number, std::int32_t language);

// "You are 12th of 340 today, better than 96 %." (`today` false: "You were ... yesterday").
std::string WorldBoardRankText(std::int64_t rank, std::int64_t of, std::int64_t betterThan, bool today,
                               std::int32_t language);
// The board's result was on the world board already.
std::string WorldBoardTakenText(std::string_view board, std::int32_t language);
// Refused for good, by its HTTP status; the server's own reason (English) in brackets when given.
std::string WorldBoardRefusedText(std::string_view board, int status, std::string_view reason, std::int32_t language);
// A daily board played across a game switch or a restart of its score, which the world board
// could not check.
std::string WorldBoardUncheckableText(std::string_view board, std::int32_t language);
// No network or no server: "The world board cannot be reached: ... sent later."
std::string WorldBoardLaterText(std::int32_t language);

} // namespace zp
