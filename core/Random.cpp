// Seeding the shared generator from the clock.
#include "core/Random.h"

#include <chrono>

namespace zp {

void RandomGenerator::Randomize()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    auto sinceMidnight = now - floor<days>(now);
    seed_ = std::uint32_t(duration_cast<milliseconds>(sinceMidnight).count());
}

} // namespace zp
