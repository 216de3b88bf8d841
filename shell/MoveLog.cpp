// A board's move log: its entries, the folded ticks and the bound.
#include "shell/MoveLog.h"

#include <algorithm>

namespace zp {
namespace {

// For example, 37 folded ticks are written as "tick 37".
std::string TickLine(std::int64_t n) { return "tick " + std::to_string(n); }

} // namespace

// Assigning a default log empties the entries and the waiting ticks and clears the cut-off.
void MoveLog::Clear() { *this = MoveLog{}; }

void MoveLog::Press(int x, int y) { Add("press " + std::to_string(x) + " " + std::to_string(y)); }

void MoveLog::Key(std::uint16_t key) { Add("key " + std::to_string(key)); }

void MoveLog::Oops() { Add("oops"); }

void MoveLog::Hint() { Add("hint"); }

void MoveLog::Colours() { Add("colours"); }

void MoveLog::Ticks(std::int64_t n)
{
    // Counts of zero or below are ignored, and nothing more is counted once the log is cut off.
    if (n > 0 && !cutOff_) {
        ticks_ += n;
    }
}

void MoveLog::Note(std::string_view note)
{
    // The note is looked for among all entries written, so a repeated note adds nothing.
    if (std::find(entries_.begin(), entries_.end(), note) == entries_.end()) {
        Add(std::string(note));
    }
}

void MoveLog::Add(std::string entry)
{
    if (cutOff_) {
        return;
    }
    // The ticks take an entry of their own, so both must fit.
    if (entries_.size() + (ticks_ > 0 ? 2 : 1) > kMaxEntries) {
        cutOff_ = true;
        ticks_ = 0;
        return;
    }
    if (ticks_ > 0) {
        // The waiting ticks are written before the new entry, so a replay runs them first.
        entries_.push_back(TickLine(ticks_));
        ticks_ = 0;
    }
    entries_.push_back(std::move(entry));
}

bool ReplaysAnywhere(const std::vector<std::string>& lines)
{
    return std::none_of(lines.begin(), lines.end(),
                        [](const std::string& line) { return line.starts_with('#') || line == "colours"; });
}

std::vector<std::string> MoveLog::Lines() const
{
    std::vector<std::string> lines = entries_;
    // The waiting ticks are shown without being written, and the cut-off note always comes last.
    if (ticks_ > 0) {
        lines.push_back(TickLine(ticks_));
    }
    if (cutOff_) {
        lines.emplace_back(kCutOffNote);
    }
    return lines;
}

} // namespace zp
