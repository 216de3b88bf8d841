// Error message texts.
#include "texts/Messages.h"

#include "texts/MainTexts.h"

namespace zp {

// Each function here picks the German or English sentence with IsGerman and returns a new
// std::string. Every non-German language gets English.
std::string StartupFailureText(std::int32_t language)
{
    return IsGerman(language) ? "Zuwenig Speicher! Programm wird beendet." : "Not enough memory! Programm aborted.";
}

std::string PictureMissingText(std::int32_t language, const std::string& fileName)
{
    // fileName is inserted unchanged between fixed words. A literal can start the chain because
    // the first + has fileName, a std::string, on its right.
    return IsGerman(language) ? "Das Bild " + fileName + " fehlt oder ist beschädigt. Das Spiel bleibt, wie es war."
                              : "The picture " + fileName + " is missing or damaged. The game stays as it was.";
}

std::string PageNotOpenedText(std::int32_t language, const std::string& address)
{
    // Adjacent literals join at compile time, so each branch is one literal, then address, then
    // one literal.
    return IsGerman(language) ? "Die Seite " + address + " lässt sich nicht öffnen: Es fehlt ein Web-Browser "
                                "oder die Seite selbst."
                              : "The page " + address + " cannot be opened: a web browser or the page itself "
                                "is missing.";
}

std::string SettingsNotSavedText(std::int32_t language, const std::string& location)
{
    // An empty location drops the "in ..." part altogether. For example, English gives "The
    // settings could not be saved." instead of "The settings could not be saved in X."
    if (IsGerman(language)) {
        return location.empty() ? "Die Einstellungen konnten nicht gespeichert werden."
                                : "Die Einstellungen konnten nicht in " + location + " gespeichert werden.";
    }
    return location.empty() ? "The settings could not be saved." : "The settings could not be saved in " + location + ".";
}

std::string HighscoresNotSavedText(std::int32_t language, const std::string& location)
{
    // Same shape as SettingsNotSavedText, with the high-score table as the subject.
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
        // damaged picks between the two middle phrases. location is used as given, with no special
        // case for an empty one.
        return "Die Datei " + location + (damaged ? " ist beschädigt" : " kann nicht gelesen werden") +
               ". Sie bleibt, wie sie ist: Einstellungen und Bestenliste werden bis zum Programmende nicht "
               "gespeichert.";
    }
    return "The file " + location + (damaged ? " is damaged" : " cannot be read") +
           ". It is left as it is: settings and high scores are not saved until the program ends.";
}

std::string MusicDisabledReason(std::int32_t language, MusicProblem problem, const std::string& fileName)
{
    bool german = IsGerman(language);
    switch (problem) {
    case MusicProblem::None:
        // None yields an empty string, so nothing is added to the music button's hint.
        return {};
    case MusicProblem::NoMusicFiles:
        return german ? "Neben dem Programm liegt keine Musikdatei (*.mid)." : "There is no music file (*.mid) beside the program.";
    case MusicProblem::NoSynthesiser:
        return german ? "Der MIDI-Synthesizer FluidSynth ist nicht installiert."
                      : "The MIDI synthesiser FluidSynth is not installed.";
    case MusicProblem::NoSoundFont:
        return german ? "Es wurde keine General-MIDI-Klangbibliothek (SoundFont) gefunden."
                      : "No General MIDI sound font was found.";
    case MusicProblem::NoSoundServer:
        return german ? "Es gibt keinen Soundserver, auf dem die Musik spielen könnte."
                      : "There is no sound server to play the music on.";
    case MusicProblem::NoMidiDevice:
        return german ? "Es gibt kein MIDI-Gerät, auf dem die Musik spielen könnte."
                      : "There is no MIDI device to play the music on.";
    // fileName is read only for FileNotPlayable; every other reason ignores it.
    case MusicProblem::FileNotPlayable:
        return german ? "Die Musikdatei " + fileName + " konnte nicht gespielt werden."
                      : "The music file " + fileName + " could not be played.";
    }
    // Reached only by a MusicProblem value outside the named enumerators, which also gets an empty
    // reason.
    return {};
}

std::string MusicFailureText(std::int32_t language, MusicProblem problem, const std::string& fileName)
{
    // The reason sentence sits between two fixed sentences. MusicDisabledReason gets the same
    // language, so all three parts share one language.
    return IsGerman(language) ? "Die Musik kann nicht gespielt werden. " + MusicDisabledReason(language, problem, fileName) +
                                    " Die Musiktaste bleibt für diesmal abgeschaltet."
                              : "The music cannot be played. " + MusicDisabledReason(language, problem, fileName) +
                                    " The music button stays disabled for now.";
}

std::string BoardCodeRefusedText(std::int32_t language)
{
    // Fixed text; nothing is inserted into it.
    return IsGerman(language)
               ? "Das ist kein gültiger Brettcode. Ein Code sieht so aus: DROM-23-0938-NKRP, das Spiel, seine Stufe "
                 "und acht Buchstaben oder Ziffern, deren letzte einen Tippfehler erkennt. Das Brett bleibt, wie es war."
               : "That is not a valid board code. A code looks like DROM-23-0938-NKRP: the game, its level and eight "
                 "letters or digits, the last of which catches a typing error. The board stays as it was.";
}

} // namespace zp
