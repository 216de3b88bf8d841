// A deterministic anytime search over a game's positions, its work counted in expanded positions.
//
// Rules supplies the game:
//   using Position = ...;  // with members `std::int32_t score` and `bool over`
//   using Move = ...;
//   void Moves(const Position&, std::vector<Move>&);       // the moves worth trying, in a fixed order
//   bool Play(const Position&, const Move&, Position&);    // false when the rules refused the move
//   double Evaluate(const Position&);                      // how promising a position is
//   std::uint64_t Key(const Position&);                    // the board, score aside
//   static constexpr bool kAdditiveScore = true;           // optional: see core/ExactSearch.h
//   std::int32_t Bound(const Position&) const;             // optional: see core/ExactSearch.h
//
// The quick answer first, within `quick` expansions: the greedy line (the move with the largest
// immediate score each time), so that the result is never below greedy play, then one narrow beam
// to learn what a layer costs, then the widest beam the quick budget pays for. The rest of the
// budget goes in rounds: where the score is additive, an instalment of the exact search (which
// ends the search with the proven best line once it gets through, and is left when its pace says
// it never will), and a beam twice as wide as the one before; once no exact search is left, a
// beam that would leave too little for one wider still takes all that is left. Every position a
// beam reaches that has no move left ends a complete line; the best of them is the result, and
// each round that betters it tells it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/ExactSearch.h"
#include "core/SolvedLine.h"

namespace zp {

template <typename Rules>
class BeamSearch {
public:
    using Position = typename Rules::Position;
    using Move = typename Rules::Move;

    struct Result {
        std::int32_t score = 0;
        std::vector<Move> line;
        std::int64_t expanded = 0;
        // Proven the best there is.
        bool optimal = false;
    };

    // maxWidth: the widest beam of the quick answer; the rounds after it widen without one.
    BeamSearch(Rules& rules, SearchBudget budget, int maxWidth) : rules_(rules), budget_(budget), maxWidth_(maxWidth) {}

    // The exact search's table: 16 bytes an entry, twice that with its free slots; 32 MiB at most.
    static constexpr std::size_t kExactEntries = std::size_t(1) << 20;
    // How many times the whole budget an exact search may look like needing before it is left.
    static constexpr std::uint64_t kHopeless = 100;

    Result Run(const Position& root, const std::function<void(const Result&)>& tell = {})
    {
        std::int32_t told = std::numeric_limits<std::int32_t>::min();
        auto tellBetter = [&](Result& best) {
            if (tell && best.score > told) {
                told = best.score;
                best.expanded = expanded_;
                tell(best);
            }
        };
        Result best = Greedy(root);
        tellBetter(best);
        const std::int64_t quick = std::min(budget_.quick, budget_.expansions);
        std::int64_t before = expanded_;
        Beam(root, 1, best, quick);
        // What a beam costs for each position of its width, measured on the last one.
        std::int64_t cost = std::max<std::int64_t>(expanded_ - before, 1);
        std::int64_t costWidth = 1;
        int width = int(std::min<std::int64_t>(maxWidth_, std::max<std::int64_t>(quick - expanded_, 0) * 4 / 5 / cost));
        if (width > 1) {
            before = expanded_;
            Beam(root, width, best, quick);
            cost = std::max<std::int64_t>(expanded_ - before, 1);
            costWidth = width;
        }
        tellBetter(best);

        std::optional<ExactSearch<Rules>> exact;
        if constexpr (AdditiveScore<Rules>) {
            exact.emplace(rules_, kExactEntries);
        }
        width = std::max(width, 1);
        std::int64_t round = expanded_;
        std::int64_t exactSpent = 0;
        int instalments = 0;
        while (!budget_.Spent(expanded_)) {
            if (exact && !exact->Full()) {
                // Half as much as the last beam: a board whose positions are few gets through in
                // a round or two.
                std::int64_t limit = std::min(budget_.expansions, expanded_ + std::max<std::int64_t>(round / 2, 1));
                const std::int64_t start = expanded_;
                std::optional<std::int32_t> known;
                if (BoundedGain<Rules> && best.score > 0) {
                    known = best.score - root.score;
                }
                const bool through = exact->Resume(root, limit, expanded_, budget_.stop, known);
                exactSpent += expanded_ - start;
                ++instalments;
                if (through) {
                    std::int32_t score = std::max(0, root.score + exact->Gain());
                    if (score > best.score) {
                        best.score = score;
                        best.line = exact->Line(root);
                    }
                    best.optimal = true;
                    tellBetter(best);
                    break;
                }
                // At the pace it has kept so far it would need many times the whole budget: its
                // share goes back to the beams (the pace errs on the slow side, hence the margin).
                const std::uint64_t needed = std::uint64_t(exactSpent) * ExactSearch<Rules>::kWhole / kHopeless
                                             / std::uint64_t(std::max<std::int64_t>(budget_.expansions, 1));
                if (instalments > 1 && exact->Done() < needed) {
                    exact.reset();
                }
            }
            const bool exactLeft = exact && !exact->Full();
            const std::int64_t affordable = std::max<std::int64_t>(budget_.expansions - expanded_, 0) * 9 / 10 * costWidth / cost;
            std::int64_t next = 2 * std::int64_t(width);
            if (!exactLeft && affordable < 3 * next) {
                // A beam twice as wide would leave too little for one wider still: one beam takes
                // it all.
                next = affordable;
            }
            next = std::min(next, affordable);
            if (next <= width) {
                // No wider beam fits: what is left goes to the exact search, if any.
                if (!exactLeft) {
                    break;
                }
                round = 2 * budget_.expansions;
                continue;
            }
            width = int(next);
            before = expanded_;
            Beam(root, width, best, budget_.expansions);
            round = expanded_ - before;
            cost = std::max<std::int64_t>(round, 1);
            costWidth = width;
            tellBetter(best);
        }
        best.expanded = expanded_;
        return best;
    }

    // Always the move with the largest immediate score; the first of equals.
    Result Greedy(const Position& root)
    {
        Result result;
        Position current = root;
        std::vector<Move> moves;
        for (;;) {
            moves.clear();
            if (!current.over) {
                rules_.Moves(current, moves);
            }
            bool played = false;
            Position bestChild{};
            Move bestMove{};
            for (const Move& m : moves) {
                Position child;
                ++expanded_;
                if (budget_.stop != nullptr && budget_.stop->load(std::memory_order_relaxed)) {
                    return result;
                }
                if (!rules_.Play(current, m, child)) {
                    continue;
                }
                if (!played || child.score > bestChild.score) {
                    bestChild = child;
                    bestMove = m;
                    played = true;
                }
            }
            if (!played) {
                result.score = current.score;
                return result;
            }
            result.line.push_back(bestMove);
            current = bestChild;
        }
    }

private:
    struct Step {
        int parent; // index into steps_, -1 for the root
        Move move;
    };
    struct Node {
        Position position;
        int step; // the step that reached it
        double eval;
    };
    struct Candidate {
        Position position;
        int parent;
        Move move;
        double eval;
    };

    std::vector<Move> LineTo(int step, const Move* last) const
    {
        std::vector<Move> line;
        if (last != nullptr) {
            line.push_back(*last);
        }
        for (int s = step; s >= 0; s = steps_[std::size_t(s)].parent) {
            line.push_back(steps_[std::size_t(s)].move);
        }
        std::reverse(line.begin(), line.end());
        return line;
    }

    void Offer(std::int32_t score, int step, const Move* last, Result& best)
    {
        if (score > best.score) {
            best.score = score;
            best.line = LineTo(step, last);
        }
    }

    // Stops at `limit` expanded positions.
    void Beam(const Position& root, int width, Result& best, std::int64_t limit)
    {
        steps_.clear();
        std::vector<Node> beam{{root, -1, 0.0}};
        std::vector<Candidate> candidates;
        std::vector<Move> moves;
        std::unordered_map<std::uint64_t, std::size_t> seen;
        while (!beam.empty()) {
            candidates.clear();
            seen.clear();
            for (const Node& node : beam) {
                moves.clear();
                if (!node.position.over) {
                    rules_.Moves(node.position, moves);
                }
                bool any = false;
                for (const Move& m : moves) {
                    if (expanded_ >= limit || (budget_.stop != nullptr && budget_.stop->load(std::memory_order_relaxed))) {
                        return;
                    }
                    Candidate child{Position{}, node.step, m, 0.0};
                    ++expanded_;
                    if (!rules_.Play(node.position, m, child.position)) {
                        continue;
                    }
                    any = true;
                    if (child.position.over) {
                        Offer(child.position.score, node.step, &m, best);
                        continue;
                    }
                    child.eval = rules_.Evaluate(child.position);
                    // One board reached along two orders keeps the better of the two.
                    auto [it, fresh] = seen.try_emplace(rules_.Key(child.position), candidates.size());
                    if (fresh) {
                        candidates.push_back(child);
                    } else if (child.eval > candidates[it->second].eval) {
                        candidates[it->second] = child;
                    }
                }
                if (!any) {
                    Offer(node.position.score, node.step, nullptr, best);
                }
            }
            std::size_t keep = std::min(candidates.size(), std::size_t(width));
            std::vector<std::size_t> order(candidates.size());
            for (std::size_t i = 0; i < order.size(); ++i) {
                order[i] = i;
            }
            std::partial_sort(order.begin(), order.begin() + std::ptrdiff_t(keep), order.end(),
                              [&](std::size_t a, std::size_t b) {
                                  return candidates[a].eval != candidates[b].eval ? candidates[a].eval > candidates[b].eval
                                                                                  : a < b;
                              });
            beam.clear();
            for (std::size_t k = 0; k < keep; ++k) {
                Candidate& c = candidates[order[k]];
                steps_.push_back({c.parent, c.move});
                beam.push_back({c.position, int(steps_.size()) - 1, c.eval});
            }
        }
    }

    Rules& rules_;
    SearchBudget budget_;
    int maxWidth_;
    std::int64_t expanded_ = 0;
    std::vector<Step> steps_;
};

} // namespace zp

namespace zp {

// A line of the search with each move as a player makes it and the board it is made on, replayed
// through the rules so that the par is exactly what the line scores.
template <typename Rules>
SolvedLine ReplayedLine(Rules& rules, const typename Rules::Position& root, const typename BeamSearch<Rules>::Result& found)
{
    SolvedLine line;
    line.expanded = found.expanded;
    line.optimal = found.optimal;
    typename Rules::Position current = root;
    for (const typename Rules::Move& m : found.line) {
        line.fingerprints.push_back(rules.Key(current));
        line.moves.push_back(rules.Hint(current, m));
        typename Rules::Position next;
        rules.Play(current, m, next);
        current = next;
    }
    line.par = current.score;
    return line;
}

// The search's best line from root, each better one found on the way told to budget.improved.
template <typename Rules>
SolvedLine SolveLine(Rules& rules, const typename Rules::Position& root, SearchBudget budget, int maxWidth)
{
    BeamSearch<Rules> search(rules, budget, maxWidth);
    std::function<void(const typename BeamSearch<Rules>::Result&)> tell;
    if (budget.improved) {
        // Replaying plays through the same rules the search uses; what the search keeps of them
        // is its own copies of positions, so the replay changes nothing it goes on from.
        tell = [&](const typename BeamSearch<Rules>::Result& found) { budget.improved(ReplayedLine(rules, root, found)); };
    }
    return ReplayedLine(rules, root, search.Run(root, tell));
}

} // namespace zp
