// BMP decoding and encoding, every read checked against the file's length.
#include "core/BmpFile.h"

#include <fstream>
#include <iterator>

#include "core/SmallFile.h"

namespace zp {
namespace {

// These are the BMP compression codes for uncompressed pixels and for 32-bit pixels with channel
// masks.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// Far beyond the largest picture the games draw from (1014 x 334).
constexpr std::int64_t kMaxPixels = 2048ll * 2048;

// The read functions do no checking of their own. Every offset must first pass Has.
class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    bool Has(std::size_t offset, std::size_t count) const
    {
        // The check subtracts rather than adds, so offset + count cannot wrap. With 100 bytes,
        // Has(96, 4) is true and Has(96, 5) is false.
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    std::uint32_t U32(std::size_t offset) const
    {
        return std::uint32_t(bytes_[offset]) | std::uint32_t(bytes_[offset + 1]) << 8 |
               std::uint32_t(bytes_[offset + 2]) << 16 | std::uint32_t(bytes_[offset + 3]) << 24;
    }
    std::uint16_t U16(std::size_t offset) const
    {
        return std::uint16_t(bytes_[offset] | bytes_[offset + 1] << 8);
    }
    unsigned char Byte(std::size_t offset) const { return bytes_[offset]; }

private:
    std::span<const unsigned char> bytes_;
};

// Counts the mask's trailing zero bits; 0x0000FF00 gives 8. A zero mask returns 0 instead of
// looping forever.
int ShiftOf(std::uint32_t mask)
{
    int shift = 0;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Scales a masked channel to 8 bits.
int Channel(std::uint32_t value, std::uint32_t mask)
{
    if (mask == 0) {
        return 0;
    }
    // max is the field's largest value. For mask 0x7C00 the shift is 10 and max is 31, so a field
    // of 31 becomes 255 and a field of 16 becomes 131.
    std::uint32_t max = mask >> ShiftOf(mask);
    return int(((value & mask) >> ShiftOf(mask)) * 255u / max);
}

// Writes the value low byte first, which is BMP byte order.
void PutLe(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

} // namespace

std::optional<Bitmap> DecodeBmp(std::span<const unsigned char> bytes)
{
    Reader in(bytes);
    // These checks require the BM signature and a 30-byte prefix, which holds the header-size
    // field at 14.
    if (!in.Has(0, 30) || in.Byte(0) != 'B' || in.Byte(1) != 'M') {
        return std::nullopt;
    }
    std::uint32_t dataOffset = in.U32(10);
    std::uint32_t headerSize = in.U32(14);
    // A header of at least 40 bytes that lies wholly inside the file makes every field read below,
    // up to colours-used at 46, safe to read.
    if (headerSize < 40 || !in.Has(14, headerSize)) {
        return std::nullopt;
    }
    std::int32_t width = std::int32_t(in.U32(18));
    std::int32_t rawHeight = std::int32_t(in.U32(22));
    int bits = in.U16(28);
    std::uint32_t compression = in.U32(30);
    std::uint32_t coloursUsed = in.U32(46);
    // INT32_MIN is refused because negating it would overflow.
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) {
        return std::nullopt;
    }
    bool topDown = rawHeight < 0;
    std::int32_t height = topDown ? -rawHeight : rawHeight;
    if (std::int64_t(width) * height > kMaxPixels) {
        return std::nullopt;
    }

    // The default masks match the Pixel layout, so a plain 32-bit file decodes unchanged.
    std::uint32_t masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    if (compression == kBiBitfields && bits == 32) {
        // A header of 52 bytes or more carries the masks at file offset 54. A shorter one is
        // followed by them. A 40-byte header therefore also gives 54.
        std::size_t maskAt = headerSize >= 52 ? 54 : 14 + headerSize;
        if (!in.Has(maskAt, 12)) {
            return std::nullopt;
        }
        for (int i = 0; i < 3; ++i) {
            masks[i] = in.U32(maskAt + 4 * std::size_t(i));
        }
    } else if (compression != kBiRgb || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        return std::nullopt;
    }

    std::vector<Pixel> palette;
    if (bits <= 8) {
        // A colours-used count of zero means the full 1 << bits palette; for example, 8 bits gives
        // 256 entries. The count is checked before the read range is computed.
        std::size_t count = coloursUsed != 0 ? coloursUsed : (1u << bits);
        if (count > 256) {
            return std::nullopt;
        }
        std::size_t paletteAt = 14 + headerSize;
        if (!in.Has(paletteAt, 4 * count)) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t at = paletteAt + 4 * i;
            palette.push_back(Rgb(in.Byte(at + 2), in.Byte(at + 1), in.Byte(at)));
        }
    }

    // Rows are padded to whole 4-byte words. For example, 3 pixels at 24 bits is 72 bits, which
    // becomes 3 words, or 12 bytes. Checking the whole pixel array here lets the loop below read
    // without further checks.
    std::size_t stride = ((std::size_t(width) * std::size_t(bits) + 31) / 32) * 4;
    if (!in.Has(dataOffset, stride * std::size_t(height))) {
        return std::nullopt;
    }
    Bitmap picture(width, height);
    for (std::int32_t row = 0; row < height; ++row) {
        // A bottom-up file stores the last row first.
        std::size_t line = dataOffset + stride * std::size_t(topDown ? row : height - 1 - row);
        Pixel* out = picture.Row(row);
        for (std::int32_t x = 0; x < width; ++x) {
            switch (bits) {
            case 24: {
                std::size_t at = line + 3 * std::size_t(x);
                out[x] = Rgb(in.Byte(at + 2), in.Byte(at + 1), in.Byte(at));
                break;
            }
            case 32: {
                std::uint32_t v = in.U32(line + 4 * std::size_t(x));
                out[x] = Rgb(Channel(v, masks[0]), Channel(v, masks[1]), Channel(v, masks[2]));
                break;
            }
            default: {
                std::size_t bit = std::size_t(x) * std::size_t(bits);
                unsigned byte = in.Byte(line + bit / 8);
                // Indices are packed high bits first. At 4 bits, x = 0 shifts by 4 and takes the
                // high nibble, and x = 1 shifts by 0 and takes the low nibble.
                unsigned index = (byte >> (8 - bits - int(bit % 8))) & ((1u << bits) - 1);
                // An index past a short palette gives black.
                out[x] = index < palette.size() ? palette[index] : kBlack;
                break;
            }
            }
        }
    }
    return picture;
}

std::optional<Bitmap> ReadBmpFile(const std::string& path)
{
    // Any failure to read, including a file over the size cap, gives nothing.
    std::optional<std::vector<unsigned char>> bytes = ReadSmallFile(path, kMaxPictureFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodeBmp(*bytes);
}

std::vector<unsigned char> EncodeBmp(const Bitmap& picture)
{
    // Rounds each row up to 4 bytes; for example, width 5 gives 15 + 3 = 18, masked down to 16.
    std::uint32_t stride = (std::uint32_t(picture.Width()) * 3 + 3) & ~3u;
    std::uint32_t dataSize = stride * std::uint32_t(picture.Height());
    std::vector<unsigned char> out;
    out.reserve(54 + dataSize);
    out.push_back('B');
    out.push_back('M');
    // These are the file size, four reserved zero bytes and the pixel offset 54, which is the
    // 14-byte file header plus the 40-byte info header.
    PutLe(out, 54 + dataSize, 4);
    PutLe(out, 0, 4);
    PutLe(out, 54, 4);
    PutLe(out, 40, 4);
    PutLe(out, std::uint32_t(picture.Width()), 4);
    PutLe(out, std::uint32_t(picture.Height()), 4);
    // These are one plane, 24 bits, no compression, the data size, 2835 pixels per metre on both
    // axes, and zero for the used and important colour counts.
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, kBiRgb, 4);
    PutLe(out, dataSize, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    // A positive height is written, so rows go bottom-up with each pixel in blue, green, red
    // order.
    for (int row = picture.Height() - 1; row >= 0; --row) {
        const Pixel* line = picture.Row(row);
        for (int x = 0; x < picture.Width(); ++x) {
            out.push_back(static_cast<unsigned char>(line[x]));
            out.push_back(static_cast<unsigned char>(line[x] >> 8));
            out.push_back(static_cast<unsigned char>(line[x] >> 16));
        }
        for (std::uint32_t pad = std::uint32_t(picture.Width()) * 3; pad < stride; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

bool WriteBmpFile(const std::string& path, const Bitmap& picture)
{
    std::vector<unsigned char> bytes = EncodeBmp(picture);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Failing to open the file makes the write fail, so the stream's state reports both failures.
    return bool(file);
}

} // namespace zp
