// The texts of the dialogs in both languages: message dialogs, language dialog, about box, help.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

// What a message dialog shows: its message and the captions of its buttons. The one-button
// dialogs have no second button, so `no` stays empty for them.
struct MessageDialogTexts {
    std::string_view message;
    std::string_view yes;
    std::string_view no;
};

MessageDialogTexts DoneDlgTexts(std::int32_t language);
MessageDialogTexts NoMoveDlgTexts(std::int32_t language);
MessageDialogTexts NewGameDlgTexts(std::int32_t language);
MessageDialogTexts EndGameDlgTexts(std::int32_t language);

// The language dialog asks in both languages at once, so its texts are the same for everyone.
inline constexpr std::string_view kTongueCaption = "Zinky Plok V1.1";
inline constexpr std::string_view kEnglishButton = "I speak english.";
inline constexpr std::string_view kGermanButton = "Ich spreche deutsch.";

struct AboutTexts {
    std::string_view caption;
    std::string_view product;
    std::string_view version;
    std::string_view comment;
    std::string_view maker;
};

AboutTexts AboutBoxTexts(std::int32_t language);

// Which table the high-score dialog shows, for the table key ("g11"): the game's name on one line
// and its difficulty on the next ("DROM" / "Stufe 2, 3 Farben"). Empty for a key that selects no
// table.
std::string HighscoreTableName(std::string_view key, std::int32_t language);

// The high-score name field refused what was typed or pasted: the table holds only Windows-1252
// text. `refused` shows the characters it did not take.
std::string NameFieldRefusalText(std::int32_t language, const std::string& refused);

// The anchor of the help document where the player's language begins.
std::string_view HelpTopic(std::int32_t language);

// The help document cannot be read. The help window does not know the player's language, so it
// says so in both.
std::string HelpMissingText(const std::string& fileName);

} // namespace zp
