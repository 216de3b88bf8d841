/*
 * Reads a whole file into memory, but only after checking, without exceptions, that the path names
 * a regular file no larger than maxBytes; any failed check or read yields nothing.
 */
#include "core/SmallFile.h"

#include <filesystem>
#include <fstream>

namespace zp {

std::optional<std::vector<unsigned char>> ReadSmallFile(const std::string& path, std::uintmax_t maxBytes)
{
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(path, error);
    // The error_code overloads report failure instead of throwing, so a missing path also ends
    // here.
    if (error || !std::filesystem::is_regular_file(status)) {
        return std::nullopt;
    }
    std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // The size is read again as the bytes come, in case the file grew since.
    std::vector<unsigned char> bytes(std::size_t(size) + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (file.bad() || std::size_t(file.gcount()) > size) {
        return std::nullopt;
    }
    // A file that shrank since the size check keeps only the bytes actually read.
    bytes.resize(std::size_t(file.gcount()));
    return bytes;
}

} // namespace zp
