// The strip's line of text.
#include "shell/BoardStrip.h"

#include "texts/AccessibleTexts.h"
#include "texts/BoardTexts.h"

namespace zp {

std::string BoardLineText(const BoardLine& line, std::int32_t language)
{
    // Three spaces set the code apart from the game, with the language's code label between them.
    return line.game + "   " + std::string(BoardStripTextsFor(language).codeLabel) + " " + line.code;
}

std::string SpokenBoardLine(const BoardLine& line, std::int32_t language)
{
    // The spoken name leads with the language's board-line word and a colon, then repeats the
    // shown line unchanged.
    return std::string(AccessibleTextsFor(language).boardLine) + ": " + BoardLineText(line, language);
}

} // namespace zp
