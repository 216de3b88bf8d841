// The soak: a seeded stream of headless script lines played against one session, with the
// program's invariants checked after every line, and the shrinking of a failing stream.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zp::soak {

// What broke, and after which line of the script.
struct Failure {
    std::string invariant; // a short fixed name, the same for every occurrence of one fault
    std::string detail;
    std::size_t line = 0; // index into the script
};

// What a run went through, for the figures.
struct Tally {
    std::size_t events = 0;
    std::array<std::size_t, 4> boardsFinished{}; // Solved or NoMoves reached, by game
    std::size_t highscoresStored = 0; // OK on a table that took a new row
    std::size_t rightMixes = 0;       // same-board deals checked
    std::size_t undos = 0;            // Oops that restored a snapshot
    std::size_t dialogs = 0;          // modal dialogs answered
    std::size_t gameSwitches = 0;

    Tally& operator+=(const Tally& other);
};

struct RunResult {
    std::vector<std::string> script; // every line played, the opening included
    std::optional<Failure> failure;
    Tally tally;
};

// Plays `events` generated lines after the opening (a few standing answers and "start"), then
// closes the program. The same seed gives the same script.
RunResult RunSoak(std::uint64_t seed, std::size_t events, const std::string& programDir);

// Plays a script on a fresh session with the same checks: the first failure, if any.
std::optional<Failure> Replay(const std::vector<std::string>& script, const std::string& programDir);

// Removes lines while `stillFails` holds for what is left: ever smaller blocks, down to single
// lines. The opening lines up to "start" stay. Each try replays the script, so a long one is
// shrunk only as far as the time allows; `finished` tells whether every single line was tried.
std::vector<std::string> Shrink(std::vector<std::string> script,
                                const std::function<bool(const std::vector<std::string>&)>& stillFails,
                                std::chrono::seconds budget, bool* finished = nullptr);

// The shortest script found that still fails as `failure` did, from the run's script.
std::vector<std::string> ShortestFailing(const std::vector<std::string>& script, const Failure& failure,
                                         const std::string& programDir, std::chrono::seconds budget,
                                         bool* finished = nullptr);

// The seed, the failure and the shrunk script as the headless driver replays it.
std::string Report(std::uint64_t seed, const Failure& failure, const std::vector<std::string>& script);

} // namespace zp::soak
