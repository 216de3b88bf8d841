// Coordinate-encoding pictures.
#include "tests/support/SyntheticPicture.h"

namespace zp::testing {

Bitmap CoordinatePicture(int width, int height)
{
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For example, (3, 5) holds 3 << 10 | 5 = 3077.
            picture.Set(x, y, CoordinatePixel(x, y));
        }
    }
    return picture;
}

} // namespace zp::testing
