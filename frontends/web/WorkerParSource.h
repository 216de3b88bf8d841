// The pars and the hints' searches in the browser: the page has one thread, so each solve goes as
// bytes to a worker that runs the solvers in a module of its own (site/solver.js), and its line
// comes back through the page (zp_solved) while the program goes on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "shell/ParSource.h"

namespace zp {

class WorkerParSource : public ParSource {
public:
    void Deal(const GameSet& games, const ShellState& state, std::uint8_t mode) override;
    bool Ready(std::uint8_t mode) const override;
    const SolvedLine* Line(std::uint8_t mode) override;
    void AskFrom(const GameSet& games, const ShellState& state, std::uint8_t mode, std::uint64_t position) override;
    std::optional<SolvedLine> Answer(std::uint8_t mode, std::uint64_t position, bool wait) override;

    // The worker's line for the solve `ticket`, encoded; one nobody waits for any more is dropped.
    // No numbers: the worker could not run, and the line is worked out here.
    void Solved(int ticket, std::span<const std::int32_t> encoded);

private:
    struct Solve {
        int ticket = 0; // 0: none asked for
        std::vector<unsigned char> request;
        std::optional<SolvedLine> line;
    };

    // Hands `request` to the worker as the solve `into` waits for.
    void Send(Solve& into, std::vector<unsigned char> request, bool question);

    // Waits, giving the page back to the browser meanwhile, until `solve` has its line.
    static void WaitFor(const Solve& solve);

    int lastTicket_ = 0;
    std::array<Solve, kGameCount> deals_;
    Solve question_;
    std::uint8_t questionMode_ = 0;
    std::uint64_t questionPosition_ = 0;
};

} // namespace zp
