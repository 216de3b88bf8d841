// Reading little-endian integers out of file bytes (WAVE and BMP headers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zp {

// The n-byte (n <= 4) little-endian value at offset at; the caller has checked the length.
inline std::uint32_t LittleEndian(std::span<const unsigned char> bytes, std::size_t at, int n)
{
    std::uint32_t value = 0;
    for (int i = n - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + std::size_t(i)];
    }
    return value;
}

} // namespace zp
