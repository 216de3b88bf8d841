// The best score a position allows: every line of play tried, each position met again looked up.
//
// Only for rules whose moves gain the same whatever the score before them (Rules declares
// `static constexpr bool kAdditiveScore = true`): then what a position can still gain depends on
// the board alone, and one table entry per board serves every order of play that reaches it.
// Scores that the game cuts off at zero would break that, so the search plays from a score high
// above anything a penalty takes away, and the caller adds the gain to the real score.
//
// The work is paid in instalments (Resume): positions whose every line was tried keep their value
// between instalments, so an interrupted search loses only the line it was on. The table holds at
// most `maxEntries` boards (16 bytes each, twice that at most for the open addressing); once
// full, the search gives up for good.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace zp {

template <typename Rules>
concept AdditiveScore = requires { requires Rules::kAdditiveScore; };

template <typename Rules>
class ExactSearch {
public:
    using Position = typename Rules::Position;
    using Move = typename Rules::Move;

    ExactSearch(Rules& rules, std::size_t maxEntries) : rules_(rules), maxEntries_(maxEntries) {}

    // Goes on with the search from root until it is done (true), `limit` expanded positions are
    // reached or `stop` is set; expanded counts the work.
    bool Resume(const Position& root, std::int64_t limit, std::int64_t& expanded, const std::atomic<bool>* stop)
    {
        if (full_) {
            return false;
        }
        limit_ = limit;
        expanded_ = &expanded;
        stop_ = stop;
        std::optional<std::int32_t> gain = Gain(Raised(root), 0);
        if (gain) {
            gain_ = *gain;
        }
        return gain.has_value();
    }

    bool Full() const { return full_; }

    // Once done: the most the rest of the game adds to root's score.
    std::int32_t Gain() const { return gain_; }

    // Once done: the moves of a line that gains Gain(), the first of equals at every position.
    std::vector<Move> Line(const Position& root)
    {
        std::vector<Move> line;
        std::vector<Move> moves;
        Position p = Raised(root);
        while (!p.over) {
            const std::int32_t want = *Find(Rules::Key(p));
            moves.clear();
            rules_.Moves(p, moves);
            bool found = false;
            for (const Move& m : moves) {
                Position child;
                if (rules_.Play(p, m, child) && child.score - p.score + (child.over ? 0 : *Find(Rules::Key(child))) == want) {
                    line.push_back(m);
                    p = child;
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

    struct Entry {
        std::uint64_t key = 0;
        std::int32_t gain = kEmpty;
    };

    static Position Raised(Position p)
    {
        p.score = kScoreRaise;
        return p;
    }

    std::optional<std::int32_t> Gain(const Position& p, std::size_t depth)
    {
        const std::uint64_t key = Rules::Key(p);
        if (std::optional<std::int32_t> known = Find(key)) {
            return known;
        }
        if (moves_.size() <= depth) {
            moves_.resize(depth + 1);
        }
        moves_[depth].clear();
        rules_.Moves(p, moves_[depth]);
        const std::size_t count = moves_[depth].size();
        std::optional<std::int32_t> best;
        for (std::size_t i = 0; i < count; ++i) {
            if (*expanded_ >= limit_ || (stop_ != nullptr && stop_->load(std::memory_order_relaxed))) {
                return std::nullopt;
            }
            // Copied: the deeper calls may move the lists of moves.
            const Move m = moves_[depth][i];
            Position child;
            ++*expanded_;
            if (!rules_.Play(p, m, child)) {
                continue;
            }
            std::int32_t gain = child.score - p.score;
            if (!child.over) {
                std::optional<std::int32_t> rest = Gain(child, depth + 1);
                if (!rest) {
                    return std::nullopt;
                }
                gain += *rest;
            }
            best = std::max(best.value_or(gain), gain);
        }
        if (!Insert(key, best.value_or(0))) {
            return std::nullopt;
        }
        return best.value_or(0);
    }

    std::size_t Slot(std::uint64_t key) const
    {
        return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & (table_.size() - 1);
    }

    std::optional<std::int32_t> Find(std::uint64_t key) const
    {
        if (table_.empty()) {
            return std::nullopt;
        }
        for (std::size_t i = Slot(key);; i = (i + 1) & (table_.size() - 1)) {
            if (table_[i].gain == kEmpty) {
                return std::nullopt;
            }
            if (table_[i].key == key) {
                return table_[i].gain;
            }
        }
    }

    bool Insert(std::uint64_t key, std::int32_t gain)
    {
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
        table_[i] = {key, gain};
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
    std::vector<std::vector<Move>> moves_;
    std::int64_t limit_ = 0;
    std::int64_t* expanded_ = nullptr;
    const std::atomic<bool>* stop_ = nullptr;
};

} // namespace zp
