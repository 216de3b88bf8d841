// What the high-score name field tells the player when it refuses an edit: every window refuses
// the same characters with the same words, and keeps the name as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

// Empty when the name field takes the edit that turns `before` into `after` (UTF-8); else the
// hint, in the player's language, naming the characters the table cannot hold. Only what the edit
// brings in is judged, so a name that already holds such a character can still be mended.
std::string NameFieldHint(std::int32_t language, std::string_view before, std::string_view after);

} // namespace zp
