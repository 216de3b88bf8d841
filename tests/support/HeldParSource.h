// The desktop's par source, its lines held back until the test lets them out, as a slow solve
// would hold them: nothing is known yet, though the worker may have it all.
#pragma once

#include <memory>
#include <optional>

#include "shell/ParSource.h"

namespace zp::testing {

class HeldParSource : public ParSource {
public:
    bool held = true;

    void Deal(const GameSet& games, const ShellState& state, std::uint8_t mode) override { inner_.Deal(games, state, mode); }
    bool Ready(std::uint8_t mode) const override { return !held && inner_.Ready(mode); }
    const SolvedLine* Line(std::uint8_t mode) override { return inner_.Line(mode); }
    std::shared_ptr<const SolvedLine> BestLine(std::uint8_t mode) const override
    {
        return held ? nullptr : inner_.BestLine(mode);
    }
    std::uint64_t Keep(std::uint8_t mode) override { return inner_.Keep(mode); }
    std::optional<std::int32_t> KeptPar(std::uint64_t ticket, bool wait) override
    {
        return held ? std::nullopt : inner_.KeptPar(ticket, wait);
    }
    void AskFrom(const GameSet& games, const ShellState& state, std::uint8_t mode, std::uint64_t position) override
    {
        inner_.AskFrom(games, state, mode, position);
    }
    std::optional<SolvedLine> Answer(std::uint8_t mode, std::uint64_t position, bool wait) override
    {
        return inner_.Answer(mode, position, wait);
    }

private:
    ThreadParSource inner_;
};

} // namespace zp::testing
