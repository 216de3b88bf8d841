// The one shared pseudo-random generator: a 32-bit linear congruential sequence whose seed can be
// saved and set back, so that a board can be dealt again exactly.
#pragma once

#include <cstdint>

namespace zp {

class RandomGenerator {
public:
    static constexpr std::uint32_t kMultiplier = 134775813; // 0x08088405

    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t seed) { seed_ = seed; }

    // Advances the seed and returns a value in 0..n-1: the upper half of seed x n.
    std::int32_t Random(std::int32_t n)
    {
        seed_ = seed_ * kMultiplier + 1u;
        return std::int32_t((std::uint64_t(seed_) * std::uint32_t(n)) >> 32);
    }

    // Seeds from the current UTC time of day in milliseconds.
    void Randomize();

    static std::uint32_t TimeOfDaySeed(int hour, int minute, int second, int millisecond)
    {
        return std::uint32_t(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
    }

private:
    std::uint32_t seed_ = 0;
};

} // namespace zp
