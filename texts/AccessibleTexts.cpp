// The spoken names. The hints stay the program's playful ones; these say plainly what a control does.
#include "texts/AccessibleTexts.h"

#include "texts/MainTexts.h"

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

} // namespace

const AccessibleTexts& AccessibleTextsFor(std::int32_t language) { return IsGerman(language) ? kGerman : kEnglish; }

} // namespace zp
