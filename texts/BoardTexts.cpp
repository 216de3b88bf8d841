// The board strip's words. The menu's entries end in an ellipsis where a dialog follows.
#include "texts/BoardTexts.h"

#include "texts/MainTexts.h"

namespace zp {
namespace {

// Designated initialisers must follow the declaration order of BoardStripTexts, so both tables
// list the fields in that order.
const BoardStripTexts kGerman{
    .codeLabel = "Code:",
    .copy = "Kopieren",
    .boards = "Bretter",
    .daily = "Tagesspiel von heute",
    .playCode = "Einen Code spielen…",
    .copyCode = "Code kopieren",
    .copyResult = "Ergebnis kopieren",
    .statistics = "Statistik…",
    .watchParLine = "Den Weg zum Richtwert ansehen",
    .stopWatching = "Zuschauen beenden",
    .worldBoard = "Weltrangliste…",
    .dialogTitle = "Einen Code spielen",
    .dialogPrompt = "Brettcode, z. B. DROM-23-0938-NKRP:",
    .ok = "OK",
    .cancel = "Abbrechen",
};

// Only the words differ from kGerman; "Code:" and "OK" read the same in both.
const BoardStripTexts kEnglish{
    .codeLabel = "Code:",
    .copy = "Copy",
    .boards = "Boards",
    .daily = "Today's daily board",
    .playCode = "Play a code…",
    .copyCode = "Copy code",
    .copyResult = "Copy result",
    .statistics = "Statistics…",
    .watchParLine = "Watch the par line",
    .stopWatching = "Stop watching",
    .worldBoard = "World board…",
    .dialogTitle = "Play a code",
    .dialogPrompt = "Board code, e.g. DROM-23-0938-NKRP:",
    .ok = "OK",
    .cancel = "Cancel",
};

} // namespace

// German when IsGerman accepts the language, English for any other.
const BoardStripTexts& BoardStripTextsFor(std::int32_t language) { return IsGerman(language) ? kGerman : kEnglish; }

// The code is appended unchanged after the sentence, so the player can copy it by hand from the
// message.
std::string CodeNotCopiedText(std::int32_t language, const std::string& code)
{
    return IsGerman(language) ? "Der Code konnte nicht in die Zwischenablage gelegt werden. Er lautet: " + code
                              : "The code could not be put on the clipboard. It is: " + code;
}

// Built like CodeNotCopiedText, with the result line in place of the code.
std::string ResultNotCopiedText(std::int32_t language, const std::string& line)
{
    return IsGerman(language) ? "Das Ergebnis konnte nicht in die Zwischenablage gelegt werden. Es lautet: " + line
                              : "The result could not be put on the clipboard. It is: " + line;
}

} // namespace zp
