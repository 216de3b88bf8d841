// The display scale: a whole number, the nearest to DPI / 96, never below 1.
#include <gtest/gtest.h>

#include "frontends/win32/GdiPicture.h"

namespace zp {
namespace {

TEST(DisplayScale, IsTheNearestWholeFactor)
{
    const struct {
        UINT dpi;
        int scale;
    } cases[] = {{72, 1}, {96, 1}, {120, 1}, {143, 1}, {144, 2}, {192, 2}, {239, 2}, {240, 3}, {288, 3}, {0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(WholeScale(c.dpi), c.scale) << c.dpi;
    }
}

} // namespace
} // namespace zp
