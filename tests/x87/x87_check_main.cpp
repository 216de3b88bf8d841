// zp_x87_check: the exact extended type against the x87, COUNT random inputs per operation
// (default ten million), with the time each took.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/x87/ExtendedCheck.h"

// Exits with 2 on too many arguments, 1 when any operation differs and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc > 3) {
        std::fprintf(stderr, "usage: zp_x87_check [COUNT [SEED]]\n");
        return 2;
    }
    // strtoull reads base 10; text that is not a number reads as 0, which runs no inputs.
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    std::uint64_t mismatches = 0;
    // Every operation runs with the same seed and is timed on its own with the steady clock.
    for (const zp::x87::Operation& operation : zp::x87::Operations()) {
        auto start = std::chrono::steady_clock::now();
        zp::x87::CheckResult result = zp::x87::Check(operation, count, seed);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-40s %12llu inputs %8llu differ %8.1f s\n", operation.name.c_str(),
                    static_cast<unsigned long long>(result.inputs), static_cast<unsigned long long>(result.mismatches),
                    seconds);
        // Only the first five differences Check kept are printed under the line; the totals count
        // all of them.
        for (const std::string& mismatch : result.firstMismatches) {
            std::printf("    %s\n", mismatch.c_str());
        }
        mismatches += result.mismatches;
    }
    std::printf("%s\n", mismatches == 0 ? "the exact type agrees with the x87 on every input" : "MISMATCHES");
    return mismatches == 0 ? 0 : 1;
}
