// The wide API speaks UTF-16; the portable layers speak UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zp {

// Malformed UTF-8 becomes U+FFFD, as does an unpaired surrogate on the way back.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

} // namespace zp
