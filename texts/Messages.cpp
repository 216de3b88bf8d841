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

std::string SettingsNotSavedText(std::int32_t language, const std::string& location)
{
    if (IsGerman(language)) {
        return location.empty() ? "Die Einstellungen konnten nicht gespeichert werden."
                                : "Die Einstellungen konnten nicht in " + location + " gespeichert werden.";
    }
    return location.empty() ? "The settings could not be saved." : "The settings could not be saved in " + location + ".";
}

std::string HighscoresNotSavedText(std::int32_t language, const std::string& location)
{
    if (IsGerman(language)) {
        return location.empty() ? "Die Bestenliste konnte nicht gespeichert werden."
                                : "Die Bestenliste konnte nicht in " + location + " gespeichert werden.";
    }
    return location.empty() ? "The high-score table could not be saved."
                            : "The high-score table could not be saved in " + location + ".";
}

std::string SettingsUnreadableText(std::int32_t language, const std::string& location, bool damaged)
{
    if (IsGerman(language)) {
        return "Die Datei " + location + (damaged ? " ist beschädigt" : " kann nicht gelesen werden") +
               ". Sie bleibt, wie sie ist: Einstellungen und Bestenliste werden bis zum Programmende nicht "
               "gespeichert.";
    }
    return "The file " + location + (damaged ? " is damaged" : " cannot be read") +
           ". It is left as it is: settings and high scores are not saved until the program ends.";
}

std::string MusicFailureText(std::int32_t language)
{
    return IsGerman(language) ? "Die Musik kann nicht gespielt werden: Es fehlt eine Klangbibliothek oder ein "
                                "Audiogerät, oder eine MIDI-Datei ist beschädigt. Die Musiktaste bleibt abgeschaltet."
                              : "The music cannot be played: a sound font or a sound device is missing, or a MIDI "
                                "file is damaged. The music button stays disabled.";
}

} // namespace zp
