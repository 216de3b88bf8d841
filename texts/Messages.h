// The main window's error messages in both languages.
#pragma once

#include <cstdint>
#include <string>

namespace zp {

// Start-up could not create its pictures: the program ends after this message.
std::string StartupFailureText(std::int32_t language);

// The picture of the game the player switched to is missing or damaged; the game stays as it was.
std::string PictureMissingText(std::int32_t language, const std::string& fileName);

} // namespace zp
