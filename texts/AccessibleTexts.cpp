// The spoken names. The hints stay the program's playful ones; these say plainly what a control does.
#include "texts/AccessibleTexts.h"

#include <utility>

namespace zp {
namespace {

const AccessibleTexts kGerman{
    .buttons = {{"MixBtn", "Neues Spiel", "F2"},
                {"OopsBtn", "Zug zurücknehmen", "Strg+Z"},
                {"SizeBtn", "Schwierigkeit", ""},
                {"soundbtn", "Geräusche", ""},
                {"MidiBtn", "Musik", ""},
                {"HighScoreBtn", "Bestenliste", ""},
                {"ExitBtn", "Beenden", ""},
                {"KavulBtn", "Spiel KAVUL", ""},
                {"DrommBtn", "Spiel DROM", ""},
                {"QuarnBtn", "Spiel QUARN", ""},
                {"LopraBtn", "Spiel LOPRA", ""},
                {"TongueBtn", "Sprache", ""},
                {"HelpBtn", "Hilfe", "F1"},
                {"InfoBtn", "Über Zinky Plok", ""},
                {"ZinkyBtn", "Homepage", ""}},
    .playArea = "Spielfeld",
    .playAreaKeys = "Pfeiltasten bewegen den Cursor, Eingabe oder Leertaste drückt. QUARN: Tabulator wechselt "
                    "zwischen Brett und Palette. LOPRA: Eingabe nimmt die Platte, ein Pfeil schiebt sie.",
    .nameField = "Dein Name",
};

const AccessibleTexts kEnglish{
    .buttons = {{"MixBtn", "New game", "F2"},
                {"OopsBtn", "Take back the last move", "Ctrl+Z"},
                {"SizeBtn", "Difficulty", ""},
                {"soundbtn", "Sound effects", ""},
                {"MidiBtn", "Music", ""},
                {"HighScoreBtn", "High scores", ""},
                {"ExitBtn", "Quit", ""},
                {"KavulBtn", "Game KAVUL", ""},
                {"DrommBtn", "Game DROM", ""},
                {"QuarnBtn", "Game QUARN", ""},
                {"LopraBtn", "Game LOPRA", ""},
                {"TongueBtn", "Language", ""},
                {"HelpBtn", "Help", "F1"},
                {"InfoBtn", "About Zinky Plok", ""},
                {"ZinkyBtn", "Home page", ""}},
    .playArea = "Board",
    .playAreaKeys = "Arrow keys move the cursor, Enter or Space presses. QUARN: Tab switches between board and "
                    "palette. LOPRA: Enter takes the plate up, an arrow pushes it.",
    .nameField = "Your name",
};

std::string_view HintOf(const MainTexts& hints, std::string_view button)
{
    const std::pair<std::string_view, std::string_view> all[] = {
        {"MixBtn", hints.MixBtn},     {"OopsBtn", hints.OopsBtn},   {"SizeBtn", hints.SizeBtn},
        {"soundbtn", hints.soundbtn}, {"MidiBtn", hints.MidiBtn},   {"HighScoreBtn", hints.HighScoreBtn},
        {"ExitBtn", hints.ExitBtn},   {"KavulBtn", hints.KavulBtn}, {"DrommBtn", hints.DrommBtn},
        {"QuarnBtn", hints.QuarnBtn}, {"LopraBtn", hints.LopraBtn}, {"TongueBtn", hints.TongueBtn},
        {"HelpBtn", hints.HelpBtn},   {"InfoBtn", hints.InfoBtn},   {"ZinkyBtn", hints.ZinkyBtn},
    };
    for (const auto& [name, hint] : all) {
        if (name == button) {
            return hint;
        }
    }
    return {};
}

} // namespace

const AccessibleTexts& AccessibleTextsFor(std::int32_t language) { return IsGerman(language) ? kGerman : kEnglish; }

std::array<ToolButtonLabel, 15> ToolButtonLabels(const MainTexts& hints, std::int32_t language)
{
    const AccessibleTexts& words = AccessibleTextsFor(language);
    std::array<ToolButtonLabel, 15> labels;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const ToolButtonWords& w = words.buttons[i];
        std::string tip(HintOf(hints, w.button));
        if (!w.shortcut.empty()) {
            tip.append(" (").append(w.shortcut).append(")");
        }
        labels[i] = {w.button, w.name, std::move(tip)};
    }
    return labels;
}

std::string SpokenScore(std::string_view label, std::int32_t score)
{
    return std::string(label) + " " + std::to_string(score);
}

} // namespace zp
