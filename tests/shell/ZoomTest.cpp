// The zoom's rules: what is stored, what fits and where a dragged edge snaps to.
#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "shell/Settings.h"
#include "shell/Zoom.h"

namespace zp {
namespace {

TEST(Zoom, AStoredFactorComesBackWithinItsRangeAndDamageReadsAsOne)
{
    const struct {
        const char* stored;
        int zoom;
    } cases[] = {{nullptr, 1}, {"2", 2}, {"3", 3}, {"0", 1}, {"-4", 1}, {"99", kMaxZoom}, {"2x", 1}, {"", 1}};
    for (const auto& c : cases) {
        MemorySettingsStore store;
        if (c.stored) {
            store.Write(kCommonSection, kZoomValue, c.stored);
        }
        EXPECT_EQ(ReadZoom(store), c.zoom) << (c.stored ? c.stored : "(none)");
    }
    MemorySettingsStore store;
    ASSERT_TRUE(WriteZoom(store, 3));
    EXPECT_EQ(ReadZoom(store), 3);
    EXPECT_EQ(ReadSettings(store).mode, 0); // a value of its own beside the old ones
}

TEST(Zoom, TheWindowGrowsOnlyAsFarAsTheScreenHoldsIt)
{
    // 500 x 366 on a 1080p desktop whose panel and frame leave 1920 x 1020: twice fits, not three times.
    EXPECT_EQ(FittingZoom(500, 366, 1920, 1020), 2);
    EXPECT_EQ(FittingZoom(500, 366, 1600, 1100), 3);
    EXPECT_EQ(FittingZoom(500, 366, 400, 300), 1); // never below 1
}

TEST(Zoom, ADraggedEdgeSnapsToTheNearestWholeFactorThatFits)
{
    const struct {
        int current, width, height, fitting, zoom;
    } cases[] = {
        {1, 740, 366, 3, 1},  // the right edge dragged less than half a layout
        {1, 760, 366, 3, 2},  // more than half
        {1, 500, 1100, 3, 3}, // the bottom edge
        {2, 1000, 500, 3, 1}, // back up: the edge that moved most decides
        {1, 1900, 366, 2, 2}, // as far as the screen holds it
        {2, 100, 732, 3, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestZoom(500, 366, c.current, c.width, c.height, c.fitting), c.zoom)
            << c.current << " " << c.width << "x" << c.height;
    }
}

} // namespace
} // namespace zp
