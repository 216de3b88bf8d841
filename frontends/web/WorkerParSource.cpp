#include "frontends/web/WorkerParSource.h"

#include <emscripten.h>

#include <vector>

namespace zp {
namespace {

// The page queues the request for the worker (ZP.solve in site/app.js); `question`: a hint's search.
EM_JS(void, zpSolve, (int ticket, const unsigned char* request, int size, int question),
      { ZP.solve(ticket, HEAPU8.slice(request, request + size), question !== 0); });
// Nobody wants the solve `ticket` any more: it leaves the queue, or the worker stops it.
EM_JS(void, zpDrop, (int ticket), { ZP.drop(ticket); });

// Long enough for the page to go on between looks, short against a solve of 50-200 ms.
constexpr int kWaitStepMs = 10;

} // namespace

void WorkerParSource::Send(Solve& into, std::vector<unsigned char> request, bool question)
{
    if (into.ticket != 0 && !into.final) {
        zpDrop(into.ticket);
    }
    into = Solve{++lastTicket_, std::move(request), nullptr, false, false};
    zpSolve(into.ticket, into.request.data(), int(into.request.size()), question ? 1 : 0);
}

void WorkerParSource::Deal(const GameSet& games, const ShellState& state, std::uint8_t mode)
{
    solves_.SetAsideKept(mode);
    Send(solves_.Current(mode), SolveRequestOf(games, state, mode, SolveWork::Par), false);
}

bool WorkerParSource::Ready(std::uint8_t mode) const
{
    return solves_.Current(mode).final;
}

const SolvedLine* WorkerParSource::Line(std::uint8_t mode)
{
    Solve& deal = solves_.Current(mode);
    if (deal.ticket == 0) {
        return nullptr;
    }
    WaitFor(deal);
    return deal.best.get();
}

std::shared_ptr<const SolvedLine> WorkerParSource::BestLine(std::uint8_t mode) const
{
    return solves_.Current(mode).best;
}

std::uint64_t WorkerParSource::Keep(std::uint8_t mode)
{
    return solves_.Keep(mode);
}

std::optional<std::int32_t> WorkerParSource::KeptPar(std::uint64_t ticket, bool wait)
{
    if (ticket == 0) {
        return std::nullopt; // no board was dealt
    }
    if (Solve* kept = Find(int(ticket)); wait && kept != nullptr) {
        WaitFor(*kept);
    }
    return solves_.TakeKeptPar(ticket);
}

void WorkerParSource::AskFrom(const GameSet& games, const ShellState& state, std::uint8_t mode, std::uint64_t position)
{
    Send(question_, SolveRequestOf(games, state, mode, SolveWork::Hint), true);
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
    if (!question_.final) {
        return std::nullopt;
    }
    return *question_.best;
}

WorkerParSource::Solve* WorkerParSource::Find(int ticket)
{
    if (question_.ticket == ticket) {
        return &question_;
    }
    return solves_.Find(std::uint64_t(ticket));
}

void WorkerParSource::Solved(int ticket, std::span<const std::int32_t> encoded, bool final)
{
    Solve* solve = Find(ticket);
    if (solve == nullptr || solve->final) {
        return;
    }
    std::optional<SolvedLine> line = DecodeLine(encoded);
    if (!final) {
        // A solve begun again (after a hint's search) tells its lines once more: only better
        // ones count.
        if (line && (!solve->best || line->par > solve->best->par)) {
            solve->best = std::make_shared<const SolvedLine>(std::move(*line));
        }
        return;
    }
    if (!line) {
        // On the page's own thread, as the only way left.
        line = SolveRequested(solve->request).value_or(SolvedLine{});
    }
    solve->best = std::make_shared<const SolvedLine>(std::move(*line));
    solve->final = true;
    solve->request.clear();
}

void WorkerParSource::WaitFor(const Solve& solve)
{
    while (!solve.final) {
        emscripten_sleep(kWaitStepMs);
    }
}

} // namespace zp
