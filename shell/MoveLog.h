// What was done to one board since its deal, in the headless driver's own command form: dealing
// the board's code and running these lines gives the same board, score and end. It is what a
// board sent elsewhere is checked by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zp {

class MoveLog {
public:
    // A board played for hours stays far below this (ticks fold into one entry between two
    // moves); a log that reaches it keeps its beginning and says that the rest is gone.
    static constexpr std::size_t kMaxEntries = 10000;
    // Notes are comments to the driver: they tell a reader why a replay may not come out the same.
    static constexpr std::string_view kCutOffNote = "# cut off";
    static constexpr std::string_view kGameSwitchNote = "# game switched: the quickness clock was shared";

    // A new board: everything before is forgotten.
    void Clear();
    void Press(int x, int y);
    void Key(std::uint16_t key);
    void Oops();
    // A hint was shown on the board, which keeps it out of the high-score table.
    void Hint();
    // The colour zone outside DROM: the score and state start again on the same board.
    void Colours();
    void Ticks(std::int64_t n);
    // Said once, however often it happens.
    void Note(std::string_view note);

    bool CutOff() const { return cutOff_; }
    // One driver line per entry, the ticks since the last entry included.
    std::vector<std::string> Lines() const;

private:
    void Add(std::string entry);

    std::vector<std::string> entries_;
    std::int64_t ticks_ = 0; // since the last entry, not written yet
    bool cutOff_ = false;
};

// Whether a replay elsewhere can follow the lines: not when they hold a note (cut off, a game
// switched) or a restart of the score by the colour zone, which a world board does not take.
bool ReplaysAnywhere(const std::vector<std::string>& lines);

// A board that ended, as it stood: what it is checked by elsewhere.
struct FinishedBoard {
    std::string code;
    std::int32_t score = 0;
    std::uint8_t endState = 0; // Solved or NoMoves
    bool hinted = false;
    std::vector<std::string> log;
};

} // namespace zp
