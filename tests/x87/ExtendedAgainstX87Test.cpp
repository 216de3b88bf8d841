// The exact extended type agrees with the x87 on every input tried: a few hundred thousand per
// operation here (zp_x87_check runs millions), the points formulas over every group size and
// clock count a player meets in the first half hour, and the halves of exact arithmetic.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ToolBarDisplays.h"
#include "games/drom/Drom.h"
#include "games/lopra/Lopra.h"
#include "games/lopra/LopraColours.h"
#include "tests/x87/ExtendedCheck.h"

namespace zp::x87 {
namespace {

TEST(ExtendedAgainstX87, EveryOperationOnRandomInputs)
{
    for (const Operation& operation : Operations()) {
        CheckResult result = Check(operation, 300000, 19);
        EXPECT_EQ(result.mismatches, 0u) << operation.name;
        for (const std::string& mismatch : result.firstMismatches) {
            ADD_FAILURE() << operation.name << ": " << mismatch;
        }
    }
}

// Every group size at every clock count up to 4096 (half an hour of half-second steps): the
// factor as the shell computes it, the points as DROM and LOPRA give them.
TEST(ExtendedAgainstX87, PointsAtEveryGroupSizeAndClockCount)
{
    for (std::int32_t count = 1; count <= 4096; ++count) {
        const float t = QuicknessFactor(count);
        ASSERT_EQ(t, float(1.0L / std::sqrt(static_cast<long double>(count)))) << count;
        const long double lt = t;
        for (std::int32_t n = 1; n <= 108; ++n) {
            const long double ln = n;
            ASSERT_EQ(Drom::GroupPoints(n, t), std::int32_t(std::nearbyint((ln / 17 + 1) * ln * (1 + lt))))
                << n << " bricks at count " << count;
        }
        for (int moveClass = 1; moveClass <= 3; ++moveClass) {
            const long double b = lopra::kBasePoints[std::size_t(moveClass)];
            ASSERT_EQ(Lopra::MovePoints(moveClass, t), std::int32_t(std::nearbyint(((1.0L + lt) * b / 67.0L + 1.0L) * b)))
                << "class " << moveClass << " at count " << count;
        }
    }
}

// Groups of 24, 39 and 72 at t = 1/16 are exact halves in rational arithmetic; the rounded
// steps move them off the half, each its own way.
TEST(ExtendedAgainstX87, HalvesOfTheDromFormula)
{
    for (std::int32_t n : {24, 39, 72}) {
        const long double ln = n, lt = 0.0625L;
        const long double x87 = (ln / 17 + 1) * ln * (1 + lt);
        EXPECT_NE(x87 - std::floor(x87), 0.5L) << n;
        EXPECT_EQ(Drom::GroupPoints(n, 0.0625f), std::int32_t(std::nearbyint(x87))) << n;
    }
}

} // namespace
} // namespace zp::x87
