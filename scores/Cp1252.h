// Windows-1252, the 8-bit text of the high-score rows, and UTF-8, the text of everything around
// them. Every byte has one code point (the five unassigned bytes keep their C1 code points, as
// Windows maps them), so a row converts back and forth without loss.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zp {

inline constexpr std::size_t kNameFieldMaxLength = 25;

std::string Cp1252ToUtf8(std::string_view bytes);

// None when the text is not valid UTF-8 or holds a character that has no Windows-1252 byte.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// A character the name field accepts: printable and held by Windows-1252.
bool IsNameCharacter(char32_t c);

// The characters of a typed or pasted text that the name field does not accept, as the player can
// be shown them: each once, in the order they come, separated by blanks, a control character as
// its number ("U+0009") and a byte that is not UTF-8 as U+FFFD. Empty when it accepts them all.
std::string RefusedNameCharacters(std::string_view utf8);

// What the name field makes of a typed or pasted text: characters it does not accept are
// dropped, and the rest is cut to 25 characters.
std::string NameFieldText(std::string_view utf8);

} // namespace zp
