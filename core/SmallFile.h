// Reading a file whole that is known to be small (a picture, a tune): something else in its place
// never costs more than a clear "no".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zp {

// Nothing when the path is not a plain file (or a link to one), is larger than maxBytes, or cannot
// be read: a folder, a pipe or a device in its place would throw, wait for ever or never end.
std::optional<std::vector<unsigned char>> ReadSmallFile(const std::string& path, std::uintmax_t maxBytes);

} // namespace zp
