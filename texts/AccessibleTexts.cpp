// The spoken names. The hints stay the program's playful ones; these say plainly what a control does.
#include "texts/AccessibleTexts.h"

#include "texts/MainTexts.h"

namespace zp {
namespace {

// The entries must be in the order of the hints in ToolButtonSpeechFor. The object names are the
// same in both tables, and an empty shortcut marks a button without a key.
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
    .stripButtons = {{"CopyCodeBtn", "Code des Bretts kopieren", "Strg+C"}, {"BoardsBtn", "Menü Bretter", "F3"}},
    .boardLine = "Brett und sein Code",
};

// Same order and object names as kGerman; only the spoken names and key labels differ, such as
// Ctrl+Z for Strg+Z.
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
    .stripButtons = {{"CopyCodeBtn", "Copy the board's code", "Ctrl+C"}, {"BoardsBtn", "Boards menu", "F3"}},
    .boardLine = "Board and its code",
};

} // namespace

// Any language that IsGerman does not accept gets the English texts.
const AccessibleTexts& AccessibleTextsFor(std::int32_t language) { return IsGerman(language) ? kGerman : kEnglish; }

std::array<ToolButtonSpeech, 15> ToolButtonSpeechFor(const MainTexts& texts, std::int32_t language)
{
    // The hints in the order of the buttons.
    const std::string_view hints[15] = {texts.MixBtn,    texts.OopsBtn,  texts.SizeBtn,   texts.soundbtn, texts.MidiBtn,
                                        texts.HighScoreBtn, texts.ExitBtn, texts.KavulBtn, texts.DrommBtn, texts.QuarnBtn,
                                        texts.LopraBtn,  texts.TongueBtn, texts.HelpBtn,  texts.InfoBtn,  texts.ZinkyBtn};
    // Hint i is paired with buttons[i] by index alone, so the two orders must agree.
    const AccessibleTexts& words = AccessibleTextsFor(language);
    std::array<ToolButtonSpeech, 15> speech;
    for (std::size_t i = 0; i < speech.size(); ++i) {
        const ToolButtonWords& w = words.buttons[i];
        std::string tip(hints[i]);
        // The key goes after the hint in brackets, so the New game button's tip is its hint
        // followed by " (F2)"; a button without a key keeps its bare hint.
        if (!w.shortcut.empty()) {
            tip += " (" + std::string(w.shortcut) + ")";
        }
        // The object name and shortcut still point into the static tables, which last for the
        // whole run; only the name and tip are copied into strings.
        speech[i] = {w.button, std::string(w.name), std::move(tip), w.shortcut};
    }
    return speech;
}

std::array<ToolButtonSpeech, 2> StripButtonSpeechFor(std::int32_t language)
{
    const AccessibleTexts& words = AccessibleTextsFor(language);
    std::array<ToolButtonSpeech, 2> speech;
    for (std::size_t i = 0; i < speech.size(); ++i) {
        const ToolButtonWords& w = words.stripButtons[i];
        // Unlike the tool bar, the tip is built from the plain name, and the key is always
        // appended because both strip entries have one, as in "Boards menu (F3)".
        speech[i] = {w.button, std::string(w.name), std::string(w.name) + " (" + std::string(w.shortcut) + ")", w.shortcut};
    }
    return speech;
}

std::string SpokenScore(std::string_view label, std::int32_t score)
{
    // The label, one space, then the number in decimal: "Score:" and 120 give "Score: 120".
    return std::string(label) + " " + std::to_string(score);
}

} // namespace zp
