// The main window's error messages in both languages.
#pragma once

#include <cstdint>
#include <string>

#include "core/MusicProblem.h"

namespace zp {

// Start-up could not create its pictures: the program ends after this message.
std::string StartupFailureText(std::int32_t language);

// The picture of the game the player switched to is missing or damaged; the game stays as it was.
std::string PictureMissingText(std::int32_t language, const std::string& fileName);

// The desktop could not open a page (the home page or the help) at address or path: no web
// browser, or the page is missing.
std::string PageNotOpenedText(std::int32_t language, const std::string& address);

// The settings could not be written when the program closed; location names the store, or is
// empty. The program still ends.
std::string SettingsNotSavedText(std::int32_t language, const std::string& location);

// OK in the high-score dialog could not store the table.
std::string HighscoresNotSavedText(std::int32_t language, const std::string& location);

// The settings file exists but cannot be read, or none of its content can be understood: it is
// left as it is for the whole run. Told at start-up.
std::string SettingsUnreadableText(std::int32_t language, const std::string& location, bool damaged);

// The music cannot be played, for the reason given (fileName: the music file concerned); the
// music button is switched off for the rest of the run. Shown once for each reason.
std::string MusicFailureText(std::int32_t language, MusicProblem problem, const std::string& fileName);

// Why the music button is disabled, in a few words, added to its hint: empty for no problem.
std::string MusicDisabledReason(std::int32_t language, MusicProblem problem, const std::string& fileName);

// A typed or pasted board code that deals no board: mistyped, cut short or of no game; the board
// in play stays.
std::string BoardCodeRefusedText(std::int32_t language);

} // namespace zp
