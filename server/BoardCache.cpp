/*
 * Holds answers in a map from board to a map from variant to answer and time kept, all behind one
 * mutex, with answers_ counting the entries. Find returns an answer only while younger than life_;
 * Keep stores or replaces one, first emptying everything once the count has reached maxAnswers_;
 * Forget drops one board and subtracts its entries.
 */
#include "server/BoardCache.h"

namespace zp::server {

std::optional<std::string> BoardCache::Find(const std::string& board, const std::string& variant, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    auto found = boards_.find(board);
    if (found == boards_.end()) {
        return std::nullopt;
    }
    auto kept = found->second.find(variant);
    if (kept == found->second.end() || now - kept->second.at >= life_) {
        return std::nullopt;
    }
    return kept->second.answer;
}

void BoardCache::Keep(const std::string& board, const std::string& variant, std::string answer, Clock::time_point now)
{
    std::lock_guard lock(mutex_);
    // Many boards asked about (any date can be): start afresh rather than grow.
    if (answers_ >= maxAnswers_) {
        boards_.clear();
        answers_ = 0;
    }
    auto [kept, added] = boards_[board].insert_or_assign(variant, Kept{std::move(answer), now});
    // Replacing a variant's answer does not add to the count.
    if (added) {
        ++answers_;
    }
}

void BoardCache::Forget(const std::string& board)
{
    std::lock_guard lock(mutex_);
    auto found = boards_.find(board);
    if (found != boards_.end()) {
        answers_ -= found->second.size();
        boards_.erase(found);
    }
}

} // namespace zp::server
