// The best score a position allows: every line of play tried, each position met again looked up.
//
// Only for rules whose moves gain the same whatever the score before them (Rules declares
// `static constexpr bool kAdditiveScore = true`): then what a position can still gain depends on
// the board alone, and one table entry per board serves every order of play that reaches it.
// Scores that the game cuts off at zero would break that, so the search plays from a score high
// above anything a penalty takes away, and the caller adds the gain to the real score.
//
// Rules may bound what a position can still add (`std::int32_t Bound(const Position&) const`, never
// below the best gain there is): then a line that cannot beat the best one known is not followed,
// and the table keeps for such a board only what its gain cannot exceed, which serves again
// wherever the line through it has as little to beat.
//
// The work is paid in instalments (Resume): positions whose every line was tried keep their value
// between instalments, so an interrupted search loses only the line it was on. The table holds at
// most `maxEntries` boards (16 bytes each, twice that at most for the open addressing); once
// full, the search gives up for good.
#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace zp {

template <typename Rules>
concept AdditiveScore = requires { requires Rules::kAdditiveScore; };

template <typename Rules>
concept BoundedGain = requires(const Rules& rules, const typename Rules::Position& p) {
    { rules.Bound(p) } -> std::convertible_to<std::int32_t>;
};

template <typename Rules>
class ExactSearch {
public:
    using Position = typename Rules::Position;
    using Move = typename Rules::Move;

    ExactSearch(Rules& rules, std::size_t maxEntries) : rules_(rules), maxEntries_(maxEntries) {}

    // Goes on with the search from root until it is done (true), `limit` expanded positions are
    // reached or `stop` is set; expanded counts the work. `known`: a gain some line from root is
    // known to reach, which only lines that can beat it are worth trying against.
    bool Resume(const Position& root, std::int64_t limit, std::int64_t& expanded, const std::atomic<bool>* stop,
                std::optional<std::int32_t> known = std::nullopt)
    {
        if (full_) {
            return false;
        }
        limit_ = limit;
        expanded_ = &expanded;
        stop_ = stop;
        // One less, so that a line as good as the known one is found and told apart from the rest.
        const std::int32_t floor = known ? *known - 1 : kNoFloor;
        std::optional<Value> gain = Gain(Raised(root), 0, floor);
        if (gain) {
            gain_ = gain->gain;
        }
        return gain.has_value();
    }

    bool Full() const { return full_; }

    // Once done: the most the rest of the game adds to root's score.
    std::int32_t Gain() const { return gain_; }

    // The whole tree in the units of Done().
    static constexpr std::uint64_t kWhole = std::uint64_t(1) << 32;

    // The share of the tree the last instalment had got through, in kWhole parts, estimated from
    // where it stopped as if every sibling's subtree were as big as the ones before it
    // (transpositions and bounds make the later ones cheaper, so this errs on the side of too
    // little). In integers, so that every build judges it alike.
    std::uint64_t Done() const
    {
        std::uint64_t done = 0;
        std::uint64_t share = kWhole;
        for (std::size_t d = 0; d < stopDepth_ && d < at_.size() && share > 0; ++d) {
            const auto [index, count] = at_[d];
            share /= count;
            done += share * index;
        }
        return done;
    }

    // Once done: the moves of a line that gains Gain(), the first of equals at every position.
    std::vector<Move> Line(const Position& root)
    {
        std::vector<Move> line;
        std::vector<Move> moves;
        Position p = Raised(root);
        std::optional<Value> want = Find(Rules::Key(p));
        while (!p.over && want && want->exact) {
            moves.clear();
            rules_.Moves(p, moves);
            bool found = false;
            for (const Move& m : moves) {
                Position child;
                if (!rules_.Play(p, m, child)) {
                    continue;
                }
                std::optional<Value> rest = child.over ? Value{0, true} : Find(Rules::Key(child));
                if (rest && rest->exact && child.score - p.score + rest->gain == want->gain) {
                    line.push_back(m);
                    p = child;
                    want = rest;
                    found = true;
                    break;
                }
            }
            if (!found) {
                break;
            }
        }
        return line;
    }

    // Bytes the table holds.
    std::size_t Bytes() const { return table_.capacity() * sizeof(Entry); }

private:
    static constexpr std::int32_t kScoreRaise = 1 << 24;
    static constexpr std::int32_t kEmpty = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kNoFloor = std::numeric_limits<std::int32_t>::min() / 2;
    static constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::max() / 2;

    // A gain, or (not exact) what the gain cannot exceed.
    struct Value {
        std::int32_t gain;
        bool exact;
    };
    struct Entry {
        std::uint64_t key = 0;
        std::int32_t gain = kEmpty;
        bool exact = false;
    };
    struct Child {
        Position position;
        Move move;
        std::int32_t reward; // the move's own points
        std::int32_t bound;  // at most this with the rest of the game after it
    };

    static Position Raised(Position p)
    {
        p.score = kScoreRaise;
        return p;
    }

    std::int32_t BoundOf(const Position& p) const
    {
        if constexpr (BoundedGain<Rules>) {
            return p.over ? 0 : std::int32_t(rules_.Bound(p));
        } else {
            return kNoBound;
        }
    }

    // The gain from p when it is above `floor`; otherwise (not exact) a bound on it at most floor.
    std::optional<Value> Gain(const Position& p, std::size_t depth, std::int32_t floor)
    {
        const std::uint64_t key = Rules::Key(p);
        std::int32_t ceiling = BoundOf(p);
        if (std::optional<Value> known = Find(key)) {
            if (known->exact || known->gain <= floor) {
                return known;
            }
            ceiling = std::min(ceiling, known->gain);
        }
        if (children_.size() <= depth) {
            children_.resize(depth + 1);
            at_.resize(depth + 1);
        }
        moves_.clear();
        rules_.Moves(p, moves_);
        children_[depth].clear();
        for (const Move& m : moves_) {
            if (*expanded_ >= limit_ || (stop_ != nullptr && stop_->load(std::memory_order_relaxed))) {
                at_[depth] = {0, 1};
                stopDepth_ = depth + 1;
                return std::nullopt;
            }
            Child child{Position{}, m, 0, 0};
            ++*expanded_;
            if (!rules_.Play(p, m, child.position)) {
                continue;
            }
            child.reward = child.position.score - p.score;
            child.bound = child.reward + (child.position.over ? 0 : BoundOf(child.position));
            children_[depth].push_back(child);
        }
        // The most promising first, so that the lines after it have more to beat.
        if constexpr (BoundedGain<Rules>) {
            std::stable_sort(children_[depth].begin(), children_[depth].end(),
                             [](const Child& a, const Child& b) { return a.bound > b.bound; });
        }
        const std::size_t count = children_[depth].size();
        // The best gain found, and what the lines not tried exactly cannot exceed.
        std::optional<std::int32_t> best;
        std::int32_t above = std::numeric_limits<std::int32_t>::min();
        for (std::size_t i = 0; i < count; ++i) {
            at_[depth] = {i, count};
            // Copied: the deeper calls may move the lists of children.
            const Child child = children_[depth][i];
            const std::int32_t beat = std::max(floor, best.value_or(floor));
            if (child.bound <= beat) {
                // Sorted: none of the rest can beat it either.
                above = std::max(above, child.bound);
                break;
            }
            if (child.position.over) {
                best = std::max(best.value_or(child.reward), child.reward);
                continue;
            }
            std::optional<Value> rest = Gain(child.position, depth + 1, beat - child.reward);
            if (!rest) {
                return std::nullopt;
            }
            if (rest->exact) {
                best = std::max(best.value_or(child.reward + rest->gain), child.reward + rest->gain);
            } else {
                above = std::max(above, child.reward + rest->gain);
            }
        }
        Value value{0, true};
        if (count > 0) {
            // Every line not tried exactly is bounded by what there was to beat when it was left.
            if (best && *best > floor) {
                value = {*best, true};
            } else {
                value = {std::min(std::max(best.value_or(above), above), ceiling), false};
            }
        }
        if (!Insert(key, value)) {
            return std::nullopt;
        }
        return value;
    }

    std::size_t Slot(std::uint64_t key) const
    {
        return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & (table_.size() - 1);
    }

    std::optional<Value> Find(std::uint64_t key) const
    {
        if (table_.empty()) {
            return std::nullopt;
        }
        for (std::size_t i = Slot(key);; i = (i + 1) & (table_.size() - 1)) {
            if (table_[i].gain == kEmpty) {
                return std::nullopt;
            }
            if (table_[i].key == key) {
                return Value{table_[i].gain, table_[i].exact};
            }
        }
    }

    // A board met again replaces what was known of it (a tighter bound, or its exact gain).
    bool Insert(std::uint64_t key, Value value)
    {
        if (!table_.empty()) {
            for (std::size_t i = Slot(key); table_[i].gain != kEmpty; i = (i + 1) & (table_.size() - 1)) {
                if (table_[i].key == key) {
                    table_[i].gain = value.gain;
                    table_[i].exact = value.exact;
                    return true;
                }
            }
        }
        if (entries_ >= maxEntries_) {
            full_ = true;
            return false;
        }
        if (2 * (entries_ + 1) > table_.size()) {
            Grow();
        }
        std::size_t i = Slot(key);
        while (table_[i].gain != kEmpty) {
            i = (i + 1) & (table_.size() - 1);
        }
        table_[i] = {key, value.gain, value.exact};
        ++entries_;
        return true;
    }

    void Grow()
    {
        std::vector<Entry> old = std::move(table_);
        table_.assign(std::max<std::size_t>(old.size() * 2, 1024), Entry{});
        for (const Entry& e : old) {
            if (e.gain != kEmpty) {
                std::size_t i = Slot(e.key);
                while (table_[i].gain != kEmpty) {
                    i = (i + 1) & (table_.size() - 1);
                }
                table_[i] = e;
            }
        }
    }

    Rules& rules_;
    std::size_t maxEntries_;
    std::vector<Entry> table_;
    std::size_t entries_ = 0;
    bool full_ = false;
    std::int32_t gain_ = 0;
    std::vector<Move> moves_;
    std::vector<std::vector<Child>> children_;
    // Where the depth-first walk is: the child tried and how many there are, at each depth.
    std::vector<std::pair<std::size_t, std::size_t>> at_;
    std::size_t stopDepth_ = 0;
    std::int64_t limit_ = 0;
    std::int64_t* expanded_ = nullptr;
    const std::atomic<bool>* stop_ = nullptr;
};

} // namespace zp
