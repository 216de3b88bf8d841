// Reading and writing Windows BMP pictures without any library, so that a damaged or foreign file
// can never take more than a clear "no".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Bitmap.h"

namespace zp {

// Decodes an uncompressed BMP of 1, 4, 8, 24 or 32 bits per pixel (32 also with bit fields),
// bottom-up or top-down. Anything else, or a file cut short, gives nothing.
std::optional<Bitmap> DecodeBmp(std::span<const unsigned char> bytes);

// Larger than any picture the games draw from, even at 32 bits per pixel.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 8u << 20;

// Nothing when the path is not a plain file, or is larger than kMaxPictureFileBytes.
std::optional<Bitmap> ReadBmpFile(const std::string& path);

// A 24-bit bottom-up BMP of the picture.
std::vector<unsigned char> EncodeBmp(const Bitmap& picture);

bool WriteBmpFile(const std::string& path, const Bitmap& picture);

} // namespace zp
