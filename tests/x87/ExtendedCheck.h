// The exact extended type against the x87's own long double: seeded random inputs per operation,
// drawn so that halfway cases and carries out of the rounding come up often. Built only where
// long double is the x87 format.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zp::x87 {

// One operation: draws its inputs from the generator state, computes both ways and returns a
// description of the inputs and both results when they differ, else an empty string.
struct Operation {
    std::string name;
    std::function<std::string(std::uint64_t& random)> tryOne;
};

// Every operation and formula the program takes through the extended type.
const std::vector<Operation>& Operations();

struct CheckResult {
    std::uint64_t inputs = 0;
    std::uint64_t mismatches = 0;
    std::vector<std::string> firstMismatches; // up to five
};

CheckResult Check(const Operation& operation, std::uint64_t count, std::uint64_t seed);

} // namespace zp::x87
