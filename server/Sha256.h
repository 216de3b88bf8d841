// SHA-256 as lowercase hex: the only form in which a player's key is kept.
#pragma once

#include <string>
#include <string_view>

namespace zp::server {

std::string HexSha256(std::string_view bytes);

} // namespace zp::server
