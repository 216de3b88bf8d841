// The par as the side panel shows it once a board has ended.
#pragma once

#include <cstdint>
#include <string>

namespace zp {

std::string ParText(std::int32_t language, std::int32_t par);

} // namespace zp
