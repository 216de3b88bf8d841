// A deterministic beam search over a game's positions, its work counted in expanded positions.
//
// Rules supplies the game:
//   using Position = ...;  // with members `std::int32_t score` and `bool over`
//   using Move = ...;
//   void Moves(const Position&, std::vector<Move>&);       // the moves worth trying, in a fixed order
//   bool Play(const Position&, const Move&, Position&);    // false when the rules refused the move
//   double Evaluate(const Position&);                      // how promising a position is
//   std::uint64_t Key(const Position&);                    // the board, score aside
//
// The search first plays the greedy line (the move with the largest immediate score each time),
// so its result is never below greedy play, then one narrow beam to learn what a layer costs, then
// the widest beam the rest of the budget pays for. Every position a beam reaches that has no move
// left ends a complete line; the best of them is the result.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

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
    };

    BeamSearch(Rules& rules, SearchBudget budget, int maxWidth) : rules_(rules), budget_(budget), maxWidth_(maxWidth) {}

    Result Run(const Position& root)
    {
        Result best = Greedy(root);
        std::int64_t before = expanded_;
        Beam(root, 1, best);
        std::int64_t layerCost = std::max<std::int64_t>(expanded_ - before, 1);
        std::int64_t left = budget_.expansions - expanded_;
        int width = int(std::min<std::int64_t>(maxWidth_, left * 4 / 5 / layerCost));
        if (width > 1) {
            Beam(root, width, best);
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

    void Beam(const Position& root, int width, Result& best)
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
                    if (budget_.Spent(expanded_)) {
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

// The search's line with each move as a player makes it and the board it is made on, replayed
// through the rules so that the par is exactly what the line scores.
template <typename Rules>
SolvedLine SolveLine(Rules& rules, const typename Rules::Position& root, SearchBudget budget, int maxWidth)
{
    typename BeamSearch<Rules>::Result found = BeamSearch<Rules>(rules, budget, maxWidth).Run(root);
    SolvedLine line;
    line.expanded = found.expanded;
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

} // namespace zp
