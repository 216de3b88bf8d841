// The texts of the main window in both languages: every hint, the score label and the rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zp {

// All texts are UTF-8 here; they become Windows-1252 only where bytes are stored.
struct MainTexts {
    std::string_view MixBtn;
    std::string_view SizeBtn;
    std::string_view OopsBtn;
    std::string_view soundbtn;
    std::string_view MidiBtn;
    std::string_view HighScoreBtn;
    std::string_view ExitBtn;
    std::string_view KavulBtn;
    std::string_view DrommBtn;
    std::string_view QuarnBtn;
    std::string_view LopraBtn;
    std::string_view TimeLabel;
    std::string_view dromshape;
    std::string_view TongueBtn;
    std::string_view HelpBtn;
    std::string_view InfoBtn;
    std::string_view ZinkyBtn;
    // The rules hint; a mode outside 0..3 has none, and the hot spot keeps its previous one.
    std::optional<std::string_view> RulesShape;
};

bool IsGerman(std::int32_t language);

// The texts for the language, the two toggles' states (down = on) and the current game.
MainTexts ChangeMessagesTexts(std::int32_t language, bool soundDown, bool musicDown, std::uint8_t mode);

} // namespace zp
