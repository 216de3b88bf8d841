// The scratch directory of a fuzz process.
#include "fuzz/FuzzCheck.h"

#include <stdlib.h>

namespace zp::fuzz {

std::string ScratchDir()
{
    static const std::string dir = [] {
        // tmpfs when there is one: some targets write a file for every input.
        char pattern[] = "/dev/shm/zp-fuzz-XXXXXX";
        char fallback[] = "/tmp/zp-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) {
            made = mkdtemp(fallback);
        }
        Require(made != nullptr, "a scratch directory can be made");
        return std::string(made) + "/";
    }();
    return dir;
}

} // namespace zp::fuzz
