// What a game's solver hands the shell: the par of a position and the line of play that earns it,
// each move in the form a player would make it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Bitmap.h"

namespace zp {

struct PlayAreaPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PlayAreaPoint&) const = default;
};

// One move: a left press on the play area (QUARN first chooses its type with a second press), or
// a virtual-key code (KAVUL). marks are the play-area rectangles a hint flashes.
struct HintMove {
    std::optional<PlayAreaPoint> press;
    std::optional<PlayAreaPoint> then;
    std::optional<std::uint16_t> key;
    std::vector<PixelRect> marks;
};

struct SolvedLine {
    // The score the line ends with, every move made at quickness factor 1.
    std::int32_t par = 0;
    std::vector<HintMove> moves;
    // fingerprints[i] identifies the board that moves[i] is made on (score aside).
    std::vector<std::uint64_t> fingerprints;
    // Positions the search expanded.
    std::int64_t expanded = 0;
    // The search went through every line of play from the position: no line scores more.
    bool optimal = false;
};

// Expanded positions a search may spend: the same board always gets the same par, on any machine.
struct SearchBudget {
    std::int64_t expansions = 60000;
    // Set from another thread when the answer is no longer wanted; the search then gives up.
    const std::atomic<bool>* stop = nullptr;
    // Told each better line the search finds on its way, on the searching thread; the first within
    // `quick` expansions, so that an early hint need not wait for the whole budget. The line the
    // search ends with is returned, whether it was told or not.
    std::function<void(const SolvedLine&)> improved = nullptr;
    std::int64_t quick = 60000;

    bool Spent(std::int64_t expanded) const
    {
        return expanded >= expansions || (stop != nullptr && stop->load(std::memory_order_relaxed));
    }
};

// A 64-bit FNV-1a over the bytes of a board value.
template <typename Value>
std::uint64_t Fingerprint(const Value& value, std::uint64_t seed = 1469598103934665603ull)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    std::uint64_t h = seed;
    for (std::size_t i = 0; i < sizeof(Value); ++i) {
        h = (h ^ bytes[i]) * 1099511628211ull;
    }
    return h;
}

} // namespace zp
