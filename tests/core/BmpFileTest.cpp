// Reading pictures: our own files round-trip, damaged ones are refused without reading past the end.
#include <gtest/gtest.h>

#include "core/BmpFile.h"
#include "tests/support/SyntheticPicture.h"

namespace zp {
namespace {

TEST(BmpFile, EncodedPictureDecodesToTheSamePixels)
{
    Bitmap picture = testing::CoordinatePicture(7, 5); // odd width: rows are padded
    std::vector<unsigned char> bytes = EncodeBmp(picture);
    std::optional<Bitmap> back = DecodeBmp(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, picture);
}

TEST(BmpFile, DamagedFilesAreRefused)
{
    std::vector<unsigned char> good = EncodeBmp(testing::CoordinatePicture(4, 4));
    std::vector<std::vector<unsigned char>> bad = {
        {},
        {'B', 'M'},
        std::vector<unsigned char>(good.begin(), good.end() - 1), // cut short
    };
    std::vector<unsigned char> zeroWidth = good;
    zeroWidth[18] = 0;
    bad.push_back(zeroWidth);
    std::vector<unsigned char> compressed = good;
    compressed[30] = 1; // run-length encoded
    bad.push_back(compressed);
    std::vector<unsigned char> hugeOffset = good;
    hugeOffset[13] = 0x7F;
    bad.push_back(hugeOffset);
    for (const auto& bytes : bad) {
        EXPECT_FALSE(DecodeBmp(bytes)) << bytes.size();
    }
}

} // namespace
} // namespace zp
