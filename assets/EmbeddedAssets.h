// The assets compiled into the program: clips, the digit strip, dialog pictures, glyphs, icon.
#pragma once

#include <span>
#include <string_view>

namespace zp {

// The bytes of the embedded file called name (for example "digits.bmp", "clip01.wav"); empty
// when there is none.
std::span<const unsigned char> EmbeddedAsset(std::string_view name);

} // namespace zp
