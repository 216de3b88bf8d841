#include "frontends/web/WorkerParSource.h"

#include <emscripten.h>

#include <vector>

namespace zp {
namespace {

// The page queues the request for the worker (ZP.solve in site/app.js); `question`: a hint's search.
EM_JS(void, zpSolve, (int ticket, const unsigned char* request, int size, int question),
      { ZP.solve(ticket, HEAPU8.slice(request, request + size), question !== 0); });

// Long enough for the page to go on between looks, short against a solve of 50-200 ms.
constexpr int kWaitStepMs = 10;

} // namespace

void WorkerParSource::Send(Solve& into, std::vector<unsigned char> request, bool question)
{
    into = Solve{++lastTicket_, std::move(request), std::nullopt};
    zpSolve(into.ticket, into.request.data(), int(into.request.size()), question ? 1 : 0);
}

void WorkerParSource::Deal(const GameSet& games, const ShellState& state, std::uint8_t mode)
{
    Send(deals_[mode], SolveRequestOf(games, state, mode), false);
}

bool WorkerParSource::Ready(std::uint8_t mode) const
{
    return deals_[mode].line.has_value();
}

const SolvedLine* WorkerParSource::Line(std::uint8_t mode)
{
    Solve& deal = deals_[mode];
    if (deal.ticket == 0) {
        return nullptr;
    }
    WaitFor(deal);
    return &*deal.line;
}

void WorkerParSource::AskFrom(const GameSet& games, const ShellState& state, std::uint8_t mode, std::uint64_t position)
{
    Send(question_, SolveRequestOf(games, state, mode), true);
    questionMode_ = mode;
    questionPosition_ = position;
}

std::optional<SolvedLine> WorkerParSource::Answer(std::uint8_t mode, std::uint64_t position, bool wait)
{
    if (question_.ticket == 0 || questionMode_ != mode || questionPosition_ != position) {
        return std::nullopt;
    }
    if (wait) {
        WaitFor(question_);
    }
    return question_.line;
}

void WorkerParSource::Solved(int ticket, std::span<const std::int32_t> encoded)
{
    Solve* solve = question_.ticket == ticket ? &question_ : nullptr;
    for (Solve& deal : deals_) {
        if (deal.ticket == ticket) {
            solve = &deal;
        }
    }
    if (solve == nullptr) {
        return;
    }
    solve->line = DecodeLine(encoded);
    if (!solve->line) {
        // On the page's own thread, as the only way left.
        solve->line = SolveRequested(solve->request).value_or(SolvedLine{});
    }
    solve->request.clear();
}

void WorkerParSource::WaitFor(const Solve& solve)
{
    while (!solve.line) {
        emscripten_sleep(kWaitStepMs);
    }
}

} // namespace zp
