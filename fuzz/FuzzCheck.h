// What every fuzz target shares: a failed property stops the run loudly, so libFuzzer keeps the
// input that broke it; and a scratch directory on tmpfs for the targets that need files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zp::fuzz {

inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz: property broken: %s\n", property);
        std::abort();
    }
}

// A directory of its own for this process, made once, ending in '/'.
std::string ScratchDir();

} // namespace zp::fuzz
