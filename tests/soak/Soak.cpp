// Running, replaying and shrinking soak scripts.
#include "tests/soak/Soak.h"

#include <algorithm>
#include <sstream>

#include "tests/soak/SoakCheck.h"
#include "tests/soak/SoakEvents.h"

namespace zp::soak {

// Each line is appended to the script before it is checked, and the `fine &&` chains stop play at
// the first failure, so the script ends with the failing line and `failure.line` is its index in
// that script.
RunResult RunSoak(std::uint64_t seed, std::size_t events, const std::string& programDir)
{
    RunResult result;
    Checker checker(programDir);
    EventSource source(seed);
    auto play = [&](const std::string& line) {
        result.script.push_back(line);
        result.failure = checker.Step(line);
        return !result.failure;
    };
    bool fine = true;
    for (const std::string& line : source.Opening()) {
        fine = fine && play(line);
    }
    for (std::size_t i = 0; fine && i < events; ++i) {
        // Each generated line is drawn from the checker's current session, so the same seed gives
        // the same script only while the program under test answers the same way.
        fine = play(source.Next(checker.Session()));
    }
    fine = fine && play("answer endgame yes") && play("close");
    if (fine && !checker.Session().Ended()) {
        // A close that raised no failure yet left the session running is charged to the last line
        // played, which is the close.
        result.failure = Failure{"the program did not end at the close", "", result.script.size() - 1};
    }
    result.tally = checker.Counts();
    return result;
}

std::optional<Failure> Replay(const std::vector<std::string>& script, const std::string& programDir)
{
    Checker checker(programDir);
    for (const std::string& line : script) {
        if (std::optional<Failure> failure = checker.Step(line)) {
            return failure;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Shrink(std::vector<std::string> script,
                                const std::function<bool(const std::vector<std::string>&)>& stillFails,
                                std::chrono::seconds budget, bool* finished)
{
    auto deadline = std::chrono::steady_clock::now() + budget;
    std::size_t opening = 0;
    // Finds the first "start" line, then keeps everything up to and including it, so no candidate
    // loses the opening; with no "start" at all, `min` makes `opening` the script size and nothing
    // is removed.
    while (opening < script.size() && ParseEvent(script[opening]).kind != Event::Kind::Start) {
        ++opening;
    }
    opening = std::min(opening + 1, script.size());

    bool done = true;
    // Block sizes halve from half the removable length, never below 1: for 10 removable lines the
    // passes try 5, 2 and 1. A pass cut off by the deadline sets `done` false, which ends the
    // loop.
    for (std::size_t block = std::max<std::size_t>((script.size() - opening) / 2, 1); done; block /= 2) {
        // From the end backwards: late lines are the likeliest to be idle, and a removal there
        // leaves the earlier block positions where they were.
        std::size_t at = script.size();
        while (at > opening) {
            if (std::chrono::steady_clock::now() > deadline) {
                done = false;
                break;
            }
            // The last block tried in a pass is clamped at `opening`, so it may be shorter than
            // `block`.
            std::size_t from = at >= opening + block ? at - block : opening;
            // The candidate is the script without the lines in [from, at).
            std::vector<std::string> candidate(script.begin(), script.begin() + std::ptrdiff_t(from));
            candidate.insert(candidate.end(), script.begin() + std::ptrdiff_t(at), script.end());
            if (stillFails(candidate)) {
                script = std::move(candidate);
            }
            // Moves on whether or not the removal held; lines before `from` keep their indices
            // either way.
            at = from;
        }
        if (block == 1) {
            break;
        }
    }
    if (finished != nullptr) {
        *finished = done;
    }
    return script;
}

std::vector<std::string> ShortestFailing(const std::vector<std::string>& script, const Failure& failure,
                                         const std::string& programDir, std::chrono::seconds budget, bool* finished)
{
    // Only the lines up to and including the failing one are shrunk; `min` keeps a `line` past the
    // end inside the script.
    std::vector<std::string> prefix(script.begin(),
                                    script.begin() + std::ptrdiff_t(std::min(failure.line + 1, script.size())));
    return Shrink(
        std::move(prefix),
        [&](const std::vector<std::string>& candidate) {
            std::optional<Failure> again = Replay(candidate, programDir);
            // A candidate counts only if it fails on the same invariant name, so shrinking cannot
            // drift to a different fault.
            return again && again->invariant == failure.invariant;
        },
        budget, finished);
}

std::string Report(std::uint64_t seed, const Failure& failure, const std::vector<std::string>& script)
{
    std::ostringstream out;
    out << "soak: seed " << seed << ": " << failure.invariant;
    if (!failure.detail.empty()) {
        out << " (" << failure.detail << ")";
    }
    // The stored index is zero-based; the report counts lines from 1.
    out << " after line " << failure.line + 1 << " of the run";
    out << "\nsoak: " << script.size() << " lines show it; replay them with zinkyplok-headless:\n";
    for (const std::string& line : script) {
        out << line << '\n';
    }
    return out.str();
}

} // namespace zp::soak
