// The invariants of the soak, checked after every script line.
#include "tests/soak/SoakCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

#include "shell/MainForm.h"
#include "shell/Settings.h"

namespace zp::soak {
namespace {

// Cuts the text at the first '#', then splits the rest on spaces, tabs and line ends: "press 3 4 #
// note" gives press, 3, 4. The views point into `text`, so the caller's string must outlive them.
std::vector<std::string_view> Words(std::string_view text)
{
    text = text.substr(0, text.find('#'));
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t start = text.find_first_not_of(" \t\r\n", at);
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t end = text.find_first_of(" \t\r\n", start);
        end = end == std::string_view::npos ? text.size() : end;
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

int Number(std::string_view word)
{
    long long value = 0;
    // Parsing stops at the first non-digit, so "12x" reads as 12, and a word that does not start
    // as a number leaves `value` at 0. The clamp to plus or minus one million keeps the cast to
    // int in range.
    std::from_chars(word.data(), word.data() + word.size(), value);
    return int(std::clamp<long long>(value, -1000000, 1000000));
}

int ButtonWord(const std::vector<std::string_view>& words, std::size_t index)
{
    // A missing button word and any word other than "right" or "middle" both mean the left button.
    if (words.size() <= index) {
        return LeftButton;
    }
    return words[index] == "right" ? RightButton : words[index] == "middle" ? MiddleButton : LeftButton;
}

GameView KavulView(const Kavul& game)
{
    // Cells are flattened column by column, and the cursor column and row are appended, so a
    // cursor move alone makes two views unequal.
    GameView v;
    const KavulLayout& layout = game.Layout();
    for (int c = 0; c < layout.columns; ++c) {
        for (int r = 0; r < layout.rows; ++r) {
            v.board.push_back(game.Cells().At(c, r));
            v.undoBoard.push_back(game.UndoCells().At(c, r));
        }
    }
    v.board.insert(v.board.end(), {game.Column(), game.Row()});
    v.undoBoard.insert(v.undoBoard.end(), {game.UndoColumn(), game.UndoRow()});
    v.undoScore = game.UndoScore();
    v.undoValid = game.UndoValid();
    return v;
}

GameView DromView(const Drom& game)
{
    GameView v;
    // DROM's columns and rows are counted from 1.
    for (int c = 1; c <= game.Columns(); ++c) {
        for (int r = 1; r <= kDromRows; ++r) {
            v.board.push_back(game.Cells()(c, r));
            v.undoBoard.push_back(game.UndoCells()(c, r));
        }
    }
    // The tiles belong to the deal, and an Oops keeps them.
    v.board.insert(v.board.end(), game.TileMap().begin(), game.TileMap().end());
    // The undo side gets the current tile map too, so that comparing a restored board with the
    // undo copy never fails on the tiles.
    v.undoBoard.insert(v.undoBoard.end(), game.TileMap().begin(), game.TileMap().end());
    v.undoScore = game.UndoScore();
    v.undoValid = game.UndoValid();
    return v;
}

GameView QuarnView(const Quarn& game)
{
    GameView v;
    for (int c = 0; c < game.Side(); ++c) {
        for (int r = 0; r < game.Side(); ++r) {
            v.board.push_back(game.Board().At(c, r));
            v.undoBoard.push_back(game.UndoBoard().At(c, r));
        }
    }
    v.undoScore = game.UndoScore();
    v.undoValid = game.UndoValid();
    return v;
}

GameView LopraView(const Lopra& game)
{
    GameView v;
    for (int c = 0; c < game.BoardSize(); ++c) {
        for (int r = 0; r < game.BoardSize(); ++r) {
            v.board.push_back(game.Cells()(c, r));
            v.undoBoard.push_back(game.UndoCells()(c, r));
        }
    }
    v.undoScore = game.UndoScore();
    v.undoValid = game.UndoValid();
    return v;
}

Failure Broken(std::string invariant, std::string detail) { return {std::move(invariant), std::move(detail), 0}; }

std::string GameName(int game)
{
    static const char* const names[kGameCount] = {"KAVUL", "DROM", "QUARN", "LOPRA"};
    // An index outside the table is shown by its number, as in "game 7".
    return game >= 0 && game < kGameCount ? names[game] : "game " + std::to_string(game);
}

bool Finished(std::uint8_t state) { return state == Solved || state == NoMoves; }

// Recounts the positive cells as objects and the negative ones as placed, then compares both with
// the game's kept counts and its free-move count with a fresh count.
bool QuarnCountsAgree(const Quarn& game)
{
    int objects = 0;
    int placed = 0;
    for (int c = 0; c < game.Side(); ++c) {
        for (int r = 0; r < game.Side(); ++r) {
            objects += game.Board().At(c, r) > 0;
            placed += game.Board().At(c, r) < 0;
        }
    }
    return game.ObjectCount() == objects && game.PlacedCount() == placed && game.FreeMoves() == game.CountFreeMoves();
}

// Two edge neighbours of one colour: a group DROM can remove.
bool DromHasPair(const Drom& game)
{
    for (int c = 1; c <= game.Columns(); ++c) {
        for (int r = 1; r <= kDromRows; ++r) {
            int v = game.Cells()(c, r);
            // Only the right and lower neighbours are compared, which still covers every
            // edge-adjacent pair once; empty cells never pair.
            if (v != 0 && ((c < game.Columns() && game.Cells()(c + 1, r) == v) ||
                           (r < kDromRows && game.Cells()(c, r + 1) == v))) {
                return true;
            }
        }
    }
    return false;
}

// The dialogs during which the main window's timer must stand still, and those behind which it
// keeps running.
bool StopsTimer(const std::string& dialog)
{
    // A dialog in neither list is not checked for the timer at all.
    return dialog == "TDoneDlg" || dialog == "TNoMoveDlg" || dialog == "THighscoreDlg" || dialog == "TAboutBox";
}
bool KeepsTimer(const std::string& dialog)
{
    return dialog == "TNewGameDlg" || dialog == "TEndGameDlg" || dialog == "TTongueDlg" || dialog == "TSplash";
}

} // namespace

// Adds every counter field by field, the per-game finish counts index by index, so tallies of
// several runs can be summed.
Tally& Tally::operator+=(const Tally& other)
{
    events += other.events;
    for (std::size_t g = 0; g < boardsFinished.size(); ++g) {
        boardsFinished[g] += other.boardsFinished[g];
    }
    highscoresStored += other.highscoresStored;
    rightMixes += other.rightMixes;
    undos += other.undos;
    dialogs += other.dialogs;
    gameSwitches += other.gameSwitches;
    return *this;
}

// A game that is not set up gets empty board and undo vectors; its state, score and BoardSeed are
// still filled in, so a set-up shows up as a change.
View Observe(HeadlessSession& session)
{
    MainForm& form = session.Form();
    const ShellState& s = form.State();
    View view;
    view.mode = s.GameMode;
    view.difficulty = s.difficulty;
    view.language = s.Language;
    view.sound = s.SoundOn;
    view.music = s.MusicOn;
    view.timerRunning = form.TimerRunning();
    view.ended = session.Ended();
    view.kavulMoving = form.kavul().Moving();
    for (int g = 0; g < kGameCount; ++g) {
        GameView game;
        if (s.GameState[std::size_t(g)] != NotSetUp) {
            switch (g) {
            case ModeKavul:
                game = KavulView(form.kavul());
                break;
            case ModeDrom:
                game = DromView(form.drom());
                break;
            case ModeQuarn:
                game = QuarnView(form.quarn());
                break;
            // Every game index that is not KAVUL, DROM or QUARN is read as LOPRA.
            default:
                game = LopraView(form.lopra());
                break;
            }
        }
        game.state = s.GameState[std::size_t(g)];
        game.score = s.Score[std::size_t(g)];
        game.boardSeed = s.BoardSeed[std::size_t(g)];
        view.games[std::size_t(g)] = std::move(game);
    }
    return view;
}

Event ParseEvent(const std::string& line)
{
    // An empty or comment-only line returns a default-constructed Event.
    std::vector<std::string_view> words = Words(line);
    Event e;
    if (words.empty()) {
        return e;
    }
    std::string_view c = words[0];
    using K = Event::Kind;
    if (c == "start") {
        e.kind = K::Start;
    } else if (c == "answer") {
        e.kind = K::Answer;
    } else if (c == "press" && words.size() >= 3) {
        e.kind = K::Press;
        e.x = Number(words[1]);
        e.y = Number(words[2]);
        e.button = ButtonWord(words, 3);
    } else if (c == "key") {
        e.kind = K::Key;
    } else if (c == "tick") {
        e.kind = K::Tick;
    } else if (c == "mix" || c == "size" || c == "colours") {
        // The three menu commands share one parse: the word picks the kind and an optional second
        // word names the button.
        e.kind = c == "mix" ? K::Mix : c == "size" ? K::Size : K::Colours;
        e.button = ButtonWord(words, 1);
    } else if (c == "oops") {
        e.kind = K::Oops;
    } else if (c == "game" && words.size() == 2) {
        e.kind = K::Game;
        e.game = Number(words[1]);
    } else if (c == "highscores") {
        e.kind = K::Highscores;
    } else if (c == "close") {
        e.kind = K::Close;
    } else if (c == "sound") {
        e.kind = K::Sound;
    } else if (c == "music") {
        e.kind = K::Music;
    } else {
        e.kind = K::Other;
    }
    return e;
}

Checker::Checker(const std::string& programDir)
    : session_(programDir, &store_, std::make_unique<ThreadParSource>(nullptr, SolveWork::QuickPar))
{
}

std::optional<Failure> Checker::Step(const std::string& line)
{
    Event event = ParseEvent(line);
    View before = Observe(session_);
    HeadlessFrontend& frontend = session_.Frontend();
    // The frontend's records are cleared before the line runs, so the checks afterwards see only
    // the dialogs, effects and timer changes this line caused.
    frontend.dialogs.clear();
    frontend.effects.clear();
    frontend.timerChanges.clear();
    bool hadStarted = session_.Started();

    std::string out;
    std::optional<std::string> error = session_.Run(line, out);
    View after = Observe(session_);
    std::optional<Failure> failure;
    if (error) {
        failure = Broken("script line refused", *error);
    } else if (hadStarted || session_.Started()) {
        failure = CheckRanges(after);
        if (!failure && hadStarted) {
            failure = CheckStep(event, before, after);
        }
        if (!failure && hadStarted) {
            failure = CheckDialogs(event, before, after);
        }
        if (!failure && event.kind == Event::Kind::Start && !after.ended) {
            // Remembers the deal that "start" made, so that a later right-button Mix of this game
            // has a board to compare with.
            lastDeal_[after.mode] = after.games[after.mode].board;
        }
    }
    if (failure) {
        failure->line = line_;
    }
    // Every line played advances the index and the event count, a failing one too.
    ++line_;
    ++tally_.events;
    return failure;
}

std::optional<Failure> Checker::CheckRanges(const View& after)
{
    if (after.ended) {
        // After the close there is no shown game to check.
        return std::nullopt;
    }
    const MainForm& form = session_.Form();
    const ShellState& s = form.State();
    if (after.mode >= kGameCount) {
        return Broken("mode out of range", std::to_string(after.mode));
    }
    if (!after.timerRunning) {
        return Broken("timer stopped after an event", "");
    }
    const Difficulty& d = after.difficulty;
    // Each difficulty field has its own range: tmode 1 to 3, gmode 1 to 4, gcmode 2 to 5, imode 4
    // to 7, smode 4 to 8.
    if (d.tmode < 1 || d.tmode > 3 || d.gmode < 1 || d.gmode > 4 || d.gcmode < 2 || d.gcmode > 5 || d.imode < 4 ||
        d.imode > 7 || d.smode < 4 || d.smode > 8) {
        return Broken("difficulty out of range", "");
    }
    // Written as a negation so that a NaN factor also fails.
    if (!(s.TimeFactor >= 0.0f && s.TimeFactor <= 1.0f) || s.TimeCount < 0) {
        return Broken("time bar out of range", "factor " + std::to_string(s.TimeFactor) + ", count " +
                                                   std::to_string(s.TimeCount));
    }
    for (int n : session_.Frontend().effects) {
        // Sound effect numbers must lie from 1 to 18.
        if (n < 1 || n > 18) {
            return Broken("effect out of range", std::to_string(n));
        }
    }
    for (int g = 0; g < kGameCount; ++g) {
        const GameView& game = after.games[std::size_t(g)];
        if (game.state > NoMoves) {
            return Broken("state out of range", GameName(g) + " " + std::to_string(game.state));
        }
        if (game.score < 0) {
            return Broken("score below 0", GameName(g) + " " + std::to_string(game.score));
        }
    }
    if (after.games[after.mode].state == NotSetUp) {
        return Broken("shown game not set up", GameName(after.mode));
    }

    if (after.games[ModeKavul].state != NotSetUp) {
        const Kavul& k = form.kavul();
        const KavulLayout& layout = k.Layout();
        // The KAVUL board follows tmode: tmode 1 gives 7 columns by 5 rows, tmode 3 gives 11 by 9.
        if (layout.columns != 2 * d.tmode + 5 || layout.rows != 2 * d.tmode + 3) {
            return Broken("board size out of step with difficulty", "KAVUL");
        }
        for (int c = 0; c < layout.columns; ++c) {
            for (int r = 0; r < layout.rows; ++r) {
                int v = k.Cells().At(c, r);
                // Zero and any value whose magnitude exceeds the layout's pill count fail; the
                // sign of a value is allowed.
                if (v == 0 || std::abs(v) > layout.pillValues) {
                    return Broken("board value out of range", "KAVUL (" + std::to_string(c) + ", " + std::to_string(r) +
                                                                  ") = " + std::to_string(v));
                }
            }
        }
        if (!layout.OnBoard(k.Column(), k.Row())) {
            return Broken("board value out of range", "KAVUL off the board");
        }
        // A move cut off by Oops or a new board leaves its offset behind; only a move reads it.
        if (k.Frame() < 0 || k.Frame() > 15 || k.Offset() < 0 || k.Offset() >= kKavulCellSize || k.Offset() % 4 != 0) {
            return Broken("board value out of range", "KAVUL frame or offset");
        }
    }
    if (after.games[ModeDrom].state != NotSetUp) {
        const Drom& g = form.drom();
        // The DROM width follows gmode: gmode 1 gives 6 columns, gmode 4 gives 12.
        if (g.Columns() != 2 * d.gmode + 4) {
            return Broken("board size out of step with difficulty", "DROM");
        }
        bool emptyColumnSeen = false;
        for (int c = 1; c <= g.Columns(); ++c) {
            bool gapSeen = false;
            // Each column is scanned from row kDromRows toward row 1, so a brick found after an
            // empty cell stands above a gap.
            for (int r = kDromRows; r >= 1; --r) {
                int v = g.Cells()(c, r);
                if (v > d.gcmode) {
                    return Broken("board value out of range", "DROM colour " + std::to_string(v));
                }
                if (v == 0) {
                    gapSeen = true;
                } else if (gapSeen) {
                    return Broken("DROM brick above a gap", "column " + std::to_string(c));
                }
            }
            // With no gaps, a column is empty exactly when its row kDromRows cell is empty. A
            // filled column to the right of an empty one fails, so empty columns may only trail at
            // the right.
            bool empty = g.Cells()(c, kDromRows) == 0;
            if (!empty && emptyColumnSeen) {
                return Broken("DROM empty column left open", "column " + std::to_string(c));
            }
            emptyColumnSeen = emptyColumnSeen || empty;
        }
        std::array<int, 9> tiles = g.TileMap();
        std::sort(tiles.begin(), tiles.end());
        // The tile map must hold each of 1 to 9 exactly once.
        if (tiles != std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}) {
            return Broken("board value out of range", "DROM tile map");
        }
        // The end test follows every press that puts a field in play.
        if (after.games[ModeDrom].state == Playing && !DromHasPair(g)) {
            return Broken("a board in play with no move left", "DROM");
        }
    }
    if (after.games[ModeQuarn].state != NotSetUp) {
        const Quarn& q = form.quarn();
        if (q.Selected() < 1 || q.Selected() > 6) {
            return Broken("board value out of range", "QUARN selected " + std::to_string(q.Selected()));
        }
        for (int v : after.games[ModeQuarn].board) {
            if (v < -6 || v > 6) {
                return Broken("board value out of range", "QUARN " + std::to_string(v));
            }
        }
    }
    if (after.games[ModeLopra].state != NotSetUp) {
        if (form.lopra().BoardSize() != d.smode) {
            return Broken("board size out of step with difficulty", "LOPRA");
        }
        for (int v : after.games[ModeLopra].board) {
            if (v < 0 || v > Lopra::kColours) {
                return Broken("board value out of range", "LOPRA " + std::to_string(v));
            }
        }
        // A LOPRA board still Playing must have at least one move left.
        if (after.games[ModeLopra].state == Playing && form.lopra().LopraCountMoves() == 0) {
            return Broken("a board in play with no move left", "LOPRA");
        }
    }
    return std::nullopt;
}

std::optional<Failure> Checker::CheckStep(const Event& event, const View& before, const View& after)
{
    using K = Event::Kind;
    // A line played after the session ended is not checked.
    if (before.ended) {
        return std::nullopt;
    }
    if (after.ended) {
        // The close writes every setting as it stood.
        Settings stored = ReadSettings(store_);
        const Difficulty& d = stored.difficulty;
        const Difficulty& was = before.difficulty;
        // The settings read back after the close are compared with the view taken before the
        // close: mode, language, sound, music and all five difficulty fields.
        if (stored.mode != before.mode || stored.tongue != before.language || stored.sound != before.sound ||
            stored.music != before.music || d.tmode != was.tmode || d.gmode != was.gmode || d.gcmode != was.gcmode ||
            d.imode != was.imode || d.smode != was.smode) {
            return Broken("settings lost at the close", "");
        }
        return std::nullopt;
    }
    const int mode = before.mode;
    const StandingAnswers& answers = session_.Frontend().answers;
    const MainForm& form = session_.Form();

    // Which press zone a press lands in, as the window routes it.
    bool inRules = false;
    bool inDromShape = false;
    // Presses outside the play area land in no zone.
    if (event.kind == K::Press && event.x >= 0 && event.y >= 0 && event.x < kPlayWidth && event.y < kPlayHeight) {
        inRules = form.RulesShapeZone().Contains(event.x, event.y);
        // The rules zone is tested first, so a press where it overlaps the DROM shape zone counts
        // only as a rules press.
        inDromShape = !inRules && form.DromShapeZone().Contains(event.x, event.y);
    }
    bool colours = event.kind == K::Colours || inDromShape;
    bool asks = event.kind == K::Mix || event.kind == K::Size || colours;
    // A menu command or colour press goes ahead when the shown game is not Playing, since no
    // question is asked, or when the standing answer to the new-game question is yes.
    bool confirmed = asks && (before.games[mode].state != Playing || answers.newGameYes);
    // The colour zone deals a new board only in DROM; in the other games it resets state and
    // score, as checked further down.
    bool deals = confirmed && (event.kind == K::Mix || event.kind == K::Size || (colours && mode == ModeDrom));

    for (int g = 0; g < kGameCount; ++g) {
        const GameView& was = before.games[std::size_t(g)];
        const GameView& now = after.games[std::size_t(g)];
        if (g != mode) {
            // The only change allowed to a game that is not shown is its first set-up through
            // "game g", which must leave it Ready at score 0.
            bool setUp = event.kind == K::Game && event.game == g && was.state == NotSetUp;
            if (setUp) {
                if (now.state != Ready || now.score != 0) {
                    return Broken("set-up did not leave a fresh board", GameName(g));
                }
                lastDeal_[std::size_t(g)] = now.board;
            } else if (now != was) {
                return Broken("an event reached a game that is not shown", GameName(g));
            }
            continue;
        }

        if (deals) {
            if (now.state != Ready || now.score != 0) {
                return Broken("a new board did not start Ready at 0", GameName(g));
            }
            // A right-button Mix must deal the same board again: the seed stays put, and the board
            // must equal the last recorded deal when one exists.
            if (event.kind == K::Mix && event.button == RightButton) {
                ++tally_.rightMixes;
                if (now.boardSeed != was.boardSeed) {
                    return Broken("right-button Mix moved BoardSeed", GameName(g));
                }
                if (lastDeal_[std::size_t(g)] && now.board != *lastDeal_[std::size_t(g)]) {
                    return Broken("right-button Mix dealt another board", GameName(g));
                }
            }
            lastDeal_[std::size_t(g)] = now.board;
            if (g == ModeQuarn && !QuarnCountsAgree(session_.Form().quarn())) {
                return Broken("QUARN's counts do not match its board", "");
            }
            continue;
        }
        if (asks && !confirmed) {
            // When the question was refused, the shown game must be exactly as before.
            if (now != was) {
                return Broken("a refused confirmation changed the board", GameName(g));
            }
            continue;
        }
        if (colours) {
            // The colour zone outside DROM: the board stays, the state and score start again.
            GameView expected = was;
            expected.state = Ready;
            expected.score = 0;
            if (now != expected) {
                return Broken("the colour zone outside DROM touched the board", GameName(g));
            }
            continue;
        }
        if (inRules) {
            if (now != was) {
                return Broken("a press on the rules zone reached the game", GameName(g));
            }
            continue;
        }
        if (event.kind == K::Oops) {
            // Oops restores only a Playing board with a valid snapshot: board and score must equal
            // the copy, the state must stay Playing, and KAVUL must no longer be moving. Otherwise
            // nothing may change.
            if (was.state == Playing && was.undoValid) {
                ++tally_.undos;
                if (now.board != was.undoBoard || now.score != was.undoScore || now.state != Playing) {
                    return Broken("undo did not restore the snapshot", GameName(g));
                }
                if (g == ModeKavul && after.kavulMoving) {
                    return Broken("undo did not restore the snapshot", "KAVUL still moving");
                }
            } else if (now != was) {
                return Broken("undo outside Playing changed the board", GameName(g));
            }
            continue;
        }
        // A Solved or NoMoves board stays as it is until a new board is dealt.
        if (Finished(was.state)) {
            if (now != was) {
                return Broken("a finished board changed", GameName(g));
            }
            continue;
        }
        // Without a new board the state may not fall back to NotSetUp, nor from Playing to Ready.
        if (now.state == NotSetUp || (was.state == Playing && now.state == Ready)) {
            return Broken("state went back without a new board", GameName(g));
        }
        if (now.boardSeed != was.boardSeed) {
            return Broken("BoardSeed moved without a new board", GameName(g));
        }
        // A new undo copy is the board as it stood before this event.
        bool snapshotTaken = now.undoBoard != was.undoBoard || (now.undoValid && !was.undoValid);
        if (snapshotTaken) {
            if (!now.undoValid || now.undoBoard != was.board) {
                return Broken("undo copy is not the board before the move", GameName(g));
            }
            // QUARN's penalties are kept by Oops, so its copy of the score may be a later one.
            if (g != ModeQuarn && now.undoScore != was.score) {
                return Broken("undo copy is not the score before the move", GameName(g));
            }
        }
        // QUARN counts its objects, placed objects and free moves again after every change.
        if (g == ModeQuarn && now.board != was.board && !QuarnCountsAgree(session_.Form().quarn())) {
            return Broken("QUARN's counts do not match its board", "");
        }
        // Finishes are counted only on lines that pass the checks above them.
        if (Finished(now.state)) {
            ++tally_.boardsFinished[std::size_t(g)];
        }
    }
    if (event.kind == K::Game && event.game >= 0 && event.game < kGameCount && event.game != mode) {
        ++tally_.gameSwitches;
    }
    return std::nullopt;
}

std::optional<Failure> Checker::CheckDialogs(const Event& event, const View& before, const View& after)
{
    using K = Event::Kind;
    const HeadlessFrontend& frontend = session_.Frontend();
    // Dialogs are tallied even for lines played after the session ended.
    tally_.dialogs += frontend.dialogs.size();
    if (before.ended) {
        return std::nullopt;
    }
    const int mode = before.mode;
    bool asked = std::count(frontend.dialogs.begin(), frontend.dialogs.end(), "TNewGameDlg") > 0;
    bool zone = false;
    if (event.kind == K::Press && event.x >= 0 && event.y >= 0 && event.x < kPlayWidth && event.y < kPlayHeight) {
        const MainForm& form = session_.Form();
        zone = !form.RulesShapeZone().Contains(event.x, event.y) && form.DromShapeZone().Contains(event.x, event.y);
    }
    bool asks = event.kind == K::Mix || event.kind == K::Size || event.kind == K::Colours || zone;
    // The new-game question must appear exactly when a menu command or colour press meets a
    // Playing board, whatever the answer was.
    if (asked != (asks && before.games[mode].state == Playing)) {
        return Broken("confirmation asked when it should not be, or not asked", GameName(mode));
    }

    // A board counts as ended only on the line where it first reaches Solved or NoMoves, and
    // exactly then a done or no-move dialog must appear.
    bool ended = !Finished(before.games[mode].state) && Finished(after.games[mode].state);
    bool told = std::count(frontend.dialogs.begin(), frontend.dialogs.end(), "TDoneDlg") +
                    std::count(frontend.dialogs.begin(), frontend.dialogs.end(), "TNoMoveDlg") >
                0;
    if (ended != told) {
        return Broken("end of a board without its dialog, or a dialog without an end", GameName(mode));
    }
    if (ended) {
        bool table = std::count(frontend.dialogs.begin(), frontend.dialogs.end(), "THighscoreDlg") > 0;
        // A high score counts as stored only when the table dialog appeared and the standing
        // answer to it is OK.
        if (table && frontend.answers.highscoreOk) {
            ++tally_.highscoresStored;
        }
    }
    // The timer during each dialog: as the last change before it left it, running at first.
    for (std::size_t i = 0; i < frontend.dialogs.size(); ++i) {
        bool running = true;
        for (const auto& [shownBefore, state] : frontend.timerChanges) {
            // Each timer change is paired with the number of dialogs shown before it, so the last
            // change with a count of at most i sets the state for dialog i: one change (0,
            // stopped) leaves every dialog on this line with the timer stopped.
            if (shownBefore <= i) {
                running = state;
            }
        }
        const std::string& dialog = frontend.dialogs[i];
        // A dialog that must stop the timer fails if it ran, and one that must keep it fails if it
        // was stopped.
        if ((StopsTimer(dialog) && running) || (KeepsTimer(dialog) && !running)) {
            return Broken("timer in the wrong state inside a dialog", dialog + (running ? " with the timer running"
                                                                                         : " with the timer stopped"));
        }
    }
    return std::nullopt;
}

} // namespace zp::soak
