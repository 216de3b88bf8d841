// The games by the names their board codes begin with (KAVUL, DROM, QUARN, LOPRA).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zp::server {

std::string GameName(std::uint8_t mode);
// Exactly as GameName writes it; none for anything else.
std::optional<std::uint8_t> GameOfName(std::string_view name);

} // namespace zp::server
