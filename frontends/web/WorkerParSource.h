// The pars and the hints' searches in the browser: the page has one thread, so each solve goes as
// bytes to a worker that runs the solvers in a module of its own (site/solver.js), and its lines
// come back through the page (zp_solved) while the program goes on: each better one found on the
// way, then the final one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "shell/ParBook.h"
#include "shell/ParSource.h"

namespace zp {

class WorkerParSource : public ParSource {
public:
    void Deal(const GameSet& games, const ShellState& state, std::uint8_t mode) override;
    bool Ready(std::uint8_t mode) const override;
    const SolvedLine* Line(std::uint8_t mode) override;
    std::shared_ptr<const SolvedLine> BestLine(std::uint8_t mode) const override;
    std::uint64_t Keep(std::uint8_t mode) override;
    std::optional<std::int32_t> KeptPar(std::uint64_t ticket, bool wait) override;
    void AskFrom(const GameSet& games, const ShellState& state, std::uint8_t mode, std::uint64_t position) override;
    std::optional<SolvedLine> Answer(std::uint8_t mode, std::uint64_t position, bool wait) override;

    // A line of the worker's for the solve `ticket`, encoded: a better one on the way, or with
    // `final` the one it ended with. One nobody waits for any more is dropped. No final numbers:
    // the worker could not run, and the line is worked out here.
    void Solved(int ticket, std::span<const std::int32_t> encoded, bool final);

private:
    struct Solve {
        int ticket = 0; // 0: none asked for
        std::vector<unsigned char> request;
        std::shared_ptr<const SolvedLine> best;
        bool final = false;
        bool kept = false;
    };

    // Hands `request` to the worker as the solve `into`, whose earlier solve nobody wants now.
    void Send(Solve& into, std::vector<unsigned char> request, bool question);
    Solve* Find(int ticket);

    // Waits, giving the page back to the browser meanwhile, until `solve` has its final line.
    static void WaitFor(const Solve& solve);

    int lastTicket_ = 0;
    ParBook<Solve> solves_;
    Solve question_;
    std::uint8_t questionMode_ = 0;
    std::uint64_t questionPosition_ = 0;
};

} // namespace zp
