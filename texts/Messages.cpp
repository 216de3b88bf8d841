// Error message texts.
#include "texts/Messages.h"

#include "texts/MainTexts.h"

namespace zp {

std::string StartupFailureText(std::int32_t language)
{
    return IsGerman(language) ? "Zuwenig Speicher! Programm wird beendet." : "Not enough memory! Programm aborted.";
}

std::string PictureMissingText(std::int32_t language, const std::string& fileName)
{
    return IsGerman(language) ? "Das Bild " + fileName + " fehlt oder ist beschädigt. Das Spiel bleibt, wie es war."
                              : "The picture " + fileName + " is missing or damaged. The game stays as it was.";
}

} // namespace zp
