// The soak's view of the program between two script lines, and the invariants that compare the
// views before and after one line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SettingsStore.h"
#include "core/ShellState.h"
#include "headless/HeadlessSession.h"
#include "tests/soak/Soak.h"

namespace zp::soak {

// One game as far as the invariants look at it. The board is the part in use, flattened, with
// whatever else a deal fixes (the KAVUL's place, DROM's tiles); the undo copy is flattened the
// same way, so that an Oops can be compared with it value for value.
struct GameView {
    std::uint8_t state = NotSetUp;
    std::int32_t score = 0;
    std::uint32_t boardSeed = 0;
    std::vector<std::int32_t> board;
    std::vector<std::int32_t> undoBoard;
    std::int32_t undoScore = 0;
    bool undoValid = false;

    bool operator==(const GameView&) const = default;
};

struct View {
    std::uint8_t mode = 0;
    std::array<GameView, kGameCount> games;
    Difficulty difficulty;
    std::int32_t language = -1;
    bool sound = true;
    bool music = true;
    bool timerRunning = true;
    bool ended = false;
    bool kavulMoving = false;
};

View Observe(HeadlessSession& session);

// A script line as the checks need it.
struct Event {
    enum class Kind { Empty, Start, Answer, Press, Key, Tick, Mix, Size, Colours, Oops, Game, Highscores, Close,
                      Sound, Music, Other };
    Kind kind = Kind::Empty;
    int x = 0, y = 0;
    int button = 0;
    int game = 0;
};

Event ParseEvent(const std::string& line);

// Runs script lines on one session and checks every one of them.
class Checker {
public:
    explicit Checker(const std::string& programDir);

    // Runs the line; the first invariant it breaks, if any.
    std::optional<Failure> Step(const std::string& line);

    HeadlessSession& Session() { return session_; }
    const Tally& Counts() const { return tally_; }

private:
    std::optional<Failure> CheckRanges(const View& after);
    std::optional<Failure> CheckStep(const Event& event, const View& before, const View& after);
    std::optional<Failure> CheckDialogs(const Event& event, const View& before, const View& after);

    MemorySettingsStore store_;
    HeadlessSession session_;
    // The board each game dealt last, so that a right-button Mix can be held against it.
    std::array<std::optional<std::vector<std::int32_t>>, kGameCount> lastDeal_;
    std::size_t line_ = 0;
    Tally tally_;
};

} // namespace zp::soak
