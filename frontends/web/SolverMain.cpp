// The solver module that runs in the page's worker (site/solver.js): a request in, the encoded
// lines out, each better one as it is found and the final one. It holds the games' rules and
// solvers and nothing of the window.
#include <emscripten.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "shell/BoardSolvers.h"

namespace {

std::vector<std::int32_t> answer;

// Hands a better line to the worker's script (postLineTold in site/solver.js), which posts it at
// once. The script's function has a name of its own: the module's own functions are globals of the
// worker too, and one of the same name would call itself.
EM_JS(void, zpTold, (const std::int32_t* numbers, int count), { self.postLineTold(HEAP32.slice(numbers >> 2, (numbers >> 2) + count)); });

void Tell(const zp::SolvedLine& line)
{
    std::vector<std::int32_t> numbers = zp::EncodeLine(line);
    zpTold(numbers.data(), int(numbers.size()));
}

} // namespace

extern "C" {

// Works out the line of the request's board, telling the better ones on the way; the final one's
// numbers stay at zp_line() until the next call. Their count, or -1 for bytes that are no request.
EMSCRIPTEN_KEEPALIVE int zp_solve(const unsigned char* request, int size)
{
    std::optional<zp::SolvedLine> line = zp::SolveRequested(std::span<const unsigned char>(request, std::size_t(size)), Tell);
    if (!line) {
        return -1;
    }
    answer = zp::EncodeLine(*line);
    return int(answer.size());
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* zp_line() { return answer.data(); }

} // extern "C"

int main() { return 0; }
