// The strict replay: every line is checked against the few move commands before the driver sees
// it, so that nothing in a log can deal another board, change a setting or touch a file.
#include "headless/LogReplay.h"

#include <algorithm>
#include <charconv>

#include "core/GameState.h"
#include "core/ShellState.h"
#include "headless/HeadlessSession.h"
#include "shell/BoardCode.h"
#include "shell/MainForm.h"

namespace zp {
namespace {

// The replay never works out a par or searches for a hint: neither changes the board, and the
// search is the one step whose work the limits could not bound. A hint in the log is noted instead.
class NoParSource : public ParSource {
public:
    void Deal(const GameSet&, const ShellState&, std::uint8_t) override {}
    bool Ready(std::uint8_t) const override { return false; }
    const SolvedLine* Line(std::uint8_t) override { return nullptr; }
    std::shared_ptr<const SolvedLine> BestLine(std::uint8_t) const override { return nullptr; }
    std::uint64_t Keep(std::uint8_t) override { return 0; }
    std::optional<std::int32_t> KeptPar(std::uint64_t, bool) override { return std::nullopt; }
    void AskFrom(const GameSet&, const ShellState&, std::uint8_t, std::uint64_t) override {}
    std::optional<SolvedLine> Answer(std::uint8_t, std::uint64_t, bool) override { return std::nullopt; }
};

// Ticks are handed to the driver in slices this long, so that the clock is looked at in between.
constexpr std::int64_t kTickSlice = 200;

std::vector<std::string_view> SplitAtSpaces(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at <= line.size()) {
        std::size_t end = line.find(' ', at);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// Plain decimal digits only: no sign, no blanks, no other base.
std::optional<std::int64_t> Digits(std::string_view word)
{
    if (word.empty() || word.size() > 9) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

// One log line as the driver's command it stands for, or nothing when it is not a move command.
struct Move {
    enum Kind { Command, Tick, Hint } kind;
    std::int64_t ticks = 0;
    std::string command; // what the driver is given
};

std::optional<Move> ParseMove(std::string_view line)
{
    std::vector<std::string_view> w = SplitAtSpaces(line);
    const std::string_view name = w[0];
    if (name == "press" && (w.size() == 3 || w.size() == 4)) {
        std::optional<std::int64_t> x = Digits(w[1]);
        std::optional<std::int64_t> y = Digits(w[2]);
        if (!x || !y || *x >= kPlayWidth || *y >= kPlayHeight) {
            return std::nullopt;
        }
        if (w.size() == 4 && w[3] != "left" && w[3] != "right" && w[3] != "middle") {
            return std::nullopt;
        }
        return Move{Move::Command, 0, std::string(line)};
    }
    if (name == "key" && w.size() == 2) {
        std::optional<std::int64_t> key = Digits(w[1]);
        if (!key || *key > 0xFFFF) {
            return std::nullopt;
        }
        if (*key == MainForm::kHintKey) {
            return Move{Move::Hint, 0, {}};
        }
        return Move{Move::Command, 0, std::string(line)};
    }
    if (name == "tick" && w.size() <= 2) {
        std::optional<std::int64_t> n = w.size() == 2 ? Digits(w[1]) : std::optional<std::int64_t>(1);
        if (!n) {
            return std::nullopt;
        }
        return Move{Move::Tick, *n, {}};
    }
    if (name == "oops" && w.size() == 1) {
        return Move{Move::Command, 0, "oops"};
    }
    if (name == "hint" && w.size() == 1) {
        return Move{Move::Hint, 0, {}};
    }
    return std::nullopt;
}

bool Ended(const ShellState& s) { return s.GameState[s.GameMode] == Solved || s.GameState[s.GameMode] == NoMoves; }

} // namespace

ReplayOutcome ReplayLog(const std::string& programDir, std::string_view code, const std::vector<std::string>& log,
                        const ReplayLimits& limits, PictureCache* pictures)
{
    const auto deadline = std::chrono::steady_clock::now() + limits.maxTime;
    ReplayOutcome outcome;
    auto refuse = [&](ReplayRefusal why, std::string reason) {
        outcome.refusal = why;
        outcome.reason = std::move(reason);
        return outcome;
    };

    std::optional<BoardCode> board = DecodeBoardCode(code);
    if (!board) {
        return refuse(ReplayRefusal::BadCode, "not a board code");
    }
    outcome.mode = board->mode;
    if (log.size() > limits.maxLines) {
        return refuse(ReplayRefusal::TooLarge, "more than " + std::to_string(limits.maxLines) + " lines");
    }
    // Every line is checked before any is played: a log is taken whole or not at all.
    std::vector<Move> moves;
    moves.reserve(log.size());
    std::int64_t totalTicks = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const std::string where = "line " + std::to_string(i + 1);
        if (log[i].size() > limits.maxLineLength) {
            return refuse(ReplayRefusal::TooLarge, where + " is too long");
        }
        std::optional<Move> move = log[i].empty() ? std::nullopt : ParseMove(log[i]);
        if (!move) {
            return refuse(ReplayRefusal::BadLine, where + " is not a move");
        }
        totalTicks += move->ticks;
        if (totalTicks > limits.maxTicks) {
            return refuse(ReplayRefusal::TooLarge, "more than " + std::to_string(limits.maxTicks) + " ticks");
        }
        moves.push_back(std::move(*move));
    }

    HeadlessSession session(programDir, nullptr, std::make_unique<NoParSource>());
    session.Frontend().pictures = pictures;
    // Nothing is stored, and no board in play is given up for another.
    session.Frontend().answers.highscoreOk = false;
    session.Frontend().answers.newGameYes = false;
    std::string out;
    const std::string dealt = EncodeBoardCode(*board);
    // Exactly as the driver runs `start` and `play CODE` with an empty store: what a board scores
    // depends also on the quickness clock's state at the deal, which the code does not hold. The
    // seed at start-up only deals a board that the code replaces at once.
    if (session.Run("start 1", out) || session.Ended() || session.Run("play " + dealt, out)) {
        return refuse(ReplayRefusal::BadCode, "the board cannot be dealt");
    }
    MainForm& form = session.Form();
    const ShellState& state = form.State();
    if (state.GameMode != board->mode) {
        return refuse(ReplayRefusal::BadCode, "the board cannot be dealt");
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move& move = moves[i];
        if (Ended(state)) {
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return refuse(ReplayRefusal::TooSlow, "the replay took too long");
        }
        if (move.kind == Move::Hint) {
            outcome.hinted = true;
        } else if (move.kind == Move::Tick) {
            for (std::int64_t left = move.ticks; left > 0 && !Ended(state); left -= kTickSlice) {
                if (std::chrono::steady_clock::now() > deadline) {
                    return refuse(ReplayRefusal::TooSlow, "the replay took too long");
                }
                session.Run("tick " + std::to_string(std::min(left, kTickSlice)), out);
            }
        } else {
            session.Run(move.command, out);
        }
        // A press on DROM's shape deals a board of other colours: not the board of the code.
        if (form.CurrentBoardCode() != dealt) {
            return refuse(ReplayRefusal::BadLine, "line " + std::to_string(i + 1) + " deals another board");
        }
        ++outcome.linesPlayed;
    }
    outcome.score = state.Score[board->mode];
    outcome.ended = Ended(state);
    return outcome;
}

} // namespace zp
