// Fuzz target: the BMP reader on any bytes. A picture it accepts is whole and reads back
// exactly as written; anything else is a plain "no".
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/BmpFile.h"
#include "fuzz/FuzzCheck.h"

using zp::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<zp::Bitmap> picture = zp::DecodeBmp(std::span<const unsigned char>(data, size));
    if (!picture) {
        return 0;
    }
    Require(picture->Width() > 0 && picture->Height() > 0, "an accepted picture has pixels");
    Require(picture->Pixels().size() == std::size_t(picture->Width()) * std::size_t(picture->Height()),
            "an accepted picture holds width x height pixels");
    for (zp::Pixel p : picture->Pixels()) {
        Require((p >> 24) == 0, "every pixel is a 24-bit colour");
    }
    std::optional<zp::Bitmap> again = zp::DecodeBmp(zp::EncodeBmp(*picture));
    Require(again && *again == *picture, "a written picture reads back exactly");
    return 0;
}
