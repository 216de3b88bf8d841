// The solves a par source keeps track of: the current board's of each game, and those of boards
// left after their end whose par is still wanted. The desktop's worker thread and the browser's
// worker keep the same book; `Solve` has a `ticket` (0: none), its `best` line (a shared pointer),
// `final` (the solve has ended) and `kept` (its par is wanted after the next deal of its game).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/GameState.h"

namespace zp {

template <typename Solve>
class ParBook {
public:
    Solve& Current(std::uint8_t mode) { return current_[mode]; }
    const Solve& Current(std::uint8_t mode) const { return current_[mode]; }

    // Before the next deal of `mode`: a kept solve leaves the current place, so that it goes on
    // beside the new one (its place is then empty); any other stays for the caller to replace.
    void SetAsideKept(std::uint8_t mode)
    {
        if (current_[mode].kept) {
            kept_.push_back(std::move(current_[mode]));
            current_[mode] = Solve{};
        }
    }

    // The ticket the par of the current solve of `mode` is fetched with once the board is left.
    std::uint64_t Keep(std::uint8_t mode)
    {
        current_[mode].kept = true;
        return std::uint64_t(current_[mode].ticket);
    }

    // The solve of `ticket` among the current and the kept ones; none once it was dropped.
    Solve* Find(std::uint64_t ticket)
    {
        return FirstWhere([ticket](const Solve& solve) { return std::uint64_t(solve.ticket) == ticket; });
    }

    // The final par of the kept solve `ticket` if it has ended; the book then forgets that it was
    // wanted (a kept one left behind is dropped).
    std::optional<std::int32_t> TakeKeptPar(std::uint64_t ticket)
    {
        for (Solve& current : current_) {
            if (std::uint64_t(current.ticket) == ticket && current.final) {
                current.kept = false;
                return current.best->par;
            }
        }
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (std::uint64_t(it->ticket) == ticket && it->final) {
                const std::int32_t par = it->best->par;
                kept_.erase(it);
                return par;
            }
        }
        return std::nullopt;
    }

    // The kept solves first (their boards ended before the others), then the current ones.
    template <typename Visit>
    Solve* FirstWhere(Visit&& wanted)
    {
        for (Solve& kept : kept_) {
            if (wanted(kept)) {
                return &kept;
            }
        }
        for (Solve& current : current_) {
            if (wanted(current)) {
                return &current;
            }
        }
        return nullptr;
    }

private:
    std::array<Solve, kGameCount> current_;
    std::vector<Solve> kept_;
};

} // namespace zp
