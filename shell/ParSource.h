// Where the par of every dealt board and the hints' searches are worked out, so that no press or
// repaint waits for them: a thread of the program's own on the desktop (ThreadParSource), a worker
// beside the page in the browser (frontends/web).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/ShellState.h"
#include "core/SolvedLine.h"
#include "shell/BoardSolvers.h"
#include "shell/ParKeeper.h"

namespace zp {

class ParSource {
public:
    virtual ~ParSource() = default;

    // A new board of game `mode` was dealt (it stands in `games` and `state` now): its solve
    // replaces the earlier one of that game, which stops unless it was kept.
    virtual void Deal(const GameSet& games, const ShellState& state, std::uint8_t mode) = 0;
    // Whether the par of the current board of `mode` is final (its solve has ended); never waits.
    virtual bool Ready(std::uint8_t mode) const = 0;
    // The final line of the current board of `mode`, waiting for it if needed; none when no board
    // of that game was dealt.
    virtual const SolvedLine* Line(std::uint8_t mode) = 0;
    // The best line known so far for the current board of `mode`, which the hints follow; never
    // waits. None before the first.
    virtual std::shared_ptr<const SolvedLine> BestLine(std::uint8_t mode) const = 0;
    // The solve of the current board of `mode` goes on to its end even after the next deal of
    // that game: the board has ended, and its par is still wanted. The ticket to fetch it with.
    virtual std::uint64_t Keep(std::uint8_t mode) = 0;
    // The final par of the kept solve `ticket` once it has ended, which then forgets it; `wait`
    // waits for that end.
    virtual std::optional<std::int32_t> KeptPar(std::uint64_t ticket, bool wait) = 0;
    // A search from the board of `mode` as it stands now (`position` its fingerprint), for a hint;
    // it replaces any search asked for before.
    virtual void AskFrom(const GameSet& games, const ShellState& state, std::uint8_t mode, std::uint64_t position) = 0;
    // The answer for `position`, once it is known; `wait` waits for it. None when no search from
    // there was asked for.
    virtual std::optional<SolvedLine> Answer(std::uint8_t mode, std::uint64_t position, bool wait) = 0;
};

class ThreadParSource : public ParSource {
public:
    // `parWork` is SolveWork::Par, or QuickPar for a script that plays boards by the hundred.
    explicit ThreadParSource(WorkerSetup setup = nullptr, SolveWork parWork = SolveWork::Par)
        : keeper_(setup), parWork_(parWork)
    {
    }

    void Deal(const GameSet& games, const ShellState& state, std::uint8_t mode) override
    {
        keeper_.Deal(mode, SolveCurrentBoard(games, state, mode, parWork_));
    }
    bool Ready(std::uint8_t mode) const override { return keeper_.Ready(mode); }
    const SolvedLine* Line(std::uint8_t mode) override { return keeper_.Line(mode); }
    std::shared_ptr<const SolvedLine> BestLine(std::uint8_t mode) const override { return keeper_.BestLine(mode); }
    std::uint64_t Keep(std::uint8_t mode) override { return keeper_.Keep(mode); }
    std::optional<std::int32_t> KeptPar(std::uint64_t ticket, bool wait) override
    {
        return keeper_.KeptPar(ticket, wait);
    }
    void AskFrom(const GameSet& games, const ShellState& state, std::uint8_t mode, std::uint64_t position) override
    {
        keeper_.AskFrom(mode, position, SolveCurrentBoard(games, state, mode, SolveWork::Hint));
    }
    std::optional<SolvedLine> Answer(std::uint8_t mode, std::uint64_t position, bool wait) override
    {
        return keeper_.Answer(mode, position, wait);
    }

private:
    ParKeeper keeper_;
    const SolveWork parWork_;
};

} // namespace zp
