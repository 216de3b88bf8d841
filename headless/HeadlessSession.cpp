// The headless script commands and the dump.
#include "headless/HeadlessSession.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "core/BmpFile.h"
#include "headless/BoardDump.h"
#include "scores/Cp1252.h"
#include "shell/Json.h"
#include "shell/WorldBoardSettings.h"

namespace zp {
namespace {

// The blanks stripped here are space, tab, CR and LF. An empty or all-blank text gives an empty
// view. The result points into the input, so it is valid only while the input is.
std::string_view Trim(std::string_view text)
{
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Words are split on spaces and tabs only, so callers trim CR and LF away first. Runs of blanks
// yield no empty words. Example: " a  b" gives "a" and "b", each a view into `text`.
std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t end = text.find_first_of(" \t", start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// Only a whole base-10 word is accepted, with an optional minus sign. "12x", "", "+3" and anything
// beyond the int64 range all give nullopt.
std::optional<std::int64_t> Integer(std::string_view word)
{
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

// The button word is optional and must be the last word. With no word at `index`, the left button
// is taken. A further word after it, or any word but left, right or middle, gives nullopt, and the
// caller then rejects the whole command.
std::optional<int> Button(const std::vector<std::string_view>& words, std::size_t index)
{
    if (words.size() <= index) {
        return LeftButton;
    }
    if (words.size() > index + 1) {
        return std::nullopt;
    }
    if (words[index] == "left") {
        return LeftButton;
    }
    if (words[index] == "right") {
        return RightButton;
    }
    if (words[index] == "middle") {
        return MiddleButton;
    }
    return std::nullopt;
}

// Any word that is neither of the two spellings gives nullopt, which lets each caller reject it.
std::optional<bool> OnOff(std::string_view word, std::string_view on, std::string_view off)
{
    if (word == on) {
        return true;
    }
    if (word == off) {
        return false;
    }
    return std::nullopt;
}

} // namespace

// A caller's settings store is used when one is given, otherwise the session's own memory store.
// Without a par source, a ThreadParSource is made for the form.
HeadlessSession::HeadlessSession(std::string programDir, SettingsStore* settings, std::unique_ptr<ParSource> pars)
    : store_(settings != nullptr ? *settings : memoryStore_),
      form_(frontend_, store_, std::move(programDir),
            pars ? std::move(pars) : std::make_unique<ThreadParSource>())
{
}

// The seed is set before FormCreate, so any randomizing done while the form is created yields it.
// On failure the session is marked ended, and later commands are then silently ignored. No error
// text is returned even then.
std::optional<std::string> HeadlessSession::Start(std::optional<std::uint32_t> seed)
{
    started_ = true;
    frontend_.randomizeSeed = seed;
    if (!form_.FormCreate()) {
        startupFailed_ = true;
        ended_ = true;
        return std::nullopt;
    }
    form_.FormShow();
    form_.FormActivate();
    return std::nullopt;
}

// `rest` is the line after the word "answer", and words[0] names the dialog. Each branch checks
// its own word count, so a known dialog given the wrong number of words ends at "unknown answer".
std::optional<std::string> HeadlessSession::Answer(std::string_view rest)
{
    std::vector<std::string_view> words = Words(rest);
    if (words.empty()) {
        return "answer needs a dialog";
    }
    StandingAnswers& a = frontend_.answers;
    std::string_view dialog = words[0];
    if ((dialog == "newgame" || dialog == "endgame") && words.size() == 2) {
        std::optional<bool> yes = OnOff(words[1], "yes", "no");
        if (!yes) {
            return "answer " + std::string(dialog) + " takes yes or no";
        }
        (dialog == "newgame" ? a.newGameYes : a.endGameYes) = *yes;
        return std::nullopt;
    }
    if (dialog == "language" && words.size() == 2) {
        if (words[1] == "english") {
            a.language = StandingAnswers::Language::English;
        } else if (words[1] == "german") {
            a.language = StandingAnswers::Language::German;
        } else if (words[1] == "close") {
            a.language = StandingAnswers::Language::Close;
        } else {
            return "answer language takes english, german or close";
        }
        return std::nullopt;
    }
    if (dialog == "clear" && words.size() == 2) {
        std::optional<bool> on = OnOff(words[1], "on", "off");
        if (!on) {
            return "answer clear takes on or off";
        }
        a.clearTable = *on;
        return std::nullopt;
    }
    // Any highscore answer first clears the stored name. OK without a name therefore keeps the
    // proposed name, while cancel followed by a name is refused.
    if (dialog == "highscore" && words.size() >= 2) {
        std::optional<bool> ok = OnOff(words[1], "ok", "cancel");
        if (!ok) {
            return "answer highscore takes ok or cancel";
        }
        a.highscoreOk = *ok;
        a.highscoreName.reset();
        if (*ok && words.size() > 2) {
            // The name is the rest of the line, as the name field would take it.
            std::string_view afterOk = rest.substr(std::size_t(words[1].data() + words[1].size() - rest.data()));
            a.highscoreName = NameFieldText(Trim(afterOk));
        } else if (!*ok && words.size() > 2) {
            return "answer highscore cancel takes no name";
        }
        return std::nullopt;
    }
    if (dialog == "boards" && words.size() == 2) {
        if (words[1] == "close") {
            a.boardsMenu.reset();
        } else if (std::optional<BoardsMenuId> id = BoardsMenuIdNamed(words[1])) {
            a.boardsMenu = id;
        } else {
            return "answer boards takes an entry of the Boards menu or close";
        }
        return std::nullopt;
    }
    if (dialog == "code" && words.size() >= 2) {
        std::optional<bool> ok = OnOff(words[1], "ok", "cancel");
        // OK must come with text and cancel without it. The single comparison rejects both "code
        // ok" alone and "code cancel X". Example: "code ok AB CD" stores "AB CD".
        if (!ok || *ok != (words.size() > 2)) {
            return "answer code takes ok and the text typed, or cancel";
        }
        a.boardCode.reset();
        if (*ok) {
            a.boardCode = std::string(Trim(rest.substr(std::size_t(words[1].data() + words[1].size() - rest.data()))));
        }
        return std::nullopt;
    }
    if (dialog == "worldboard" && words.size() >= 2) {
        std::optional<bool> ok = OnOff(words[1], "ok", "cancel");
        // Unlike code, "worldboard ok" with nothing after it is accepted and stores an empty
        // string, the case the error text calls off.
        if (!ok || (!*ok && words.size() > 2)) {
            return "answer worldboard takes ok and the address typed (none: off), or cancel";
        }
        a.worldBoardAddress.reset();
        if (*ok) {
            a.worldBoardAddress = std::string(Trim(rest.substr(std::size_t(words[1].data() + words[1].size() - rest.data()))));
        }
        return std::nullopt;
    }
    // The words are takes and refuses, matching the clipboardTakes flag that CopyText reads.
    if (dialog == "clipboard" && words.size() == 2) {
        std::optional<bool> takes = OnOff(words[1], "takes", "refuses");
        if (!takes) {
            return "answer clipboard takes takes or refuses";
        }
        a.clipboardTakes = *takes;
        return std::nullopt;
    }
    return "unknown answer";
}

namespace {

// {"hint": {"press": [X, Y]}}, with "then" for a second press, {"hint": {"key": CODE}}, or
// {"hint": null} when no move is left.
std::string HintJson(const std::optional<HintMove>& move)
{
    JsonWriter j;
    j.BeginObject().Key("hint");
    // With no move, the hint is null instead of an object.
    if (!move) {
        j.Null();
    } else {
        j.BeginObject();
        // Press, then and key are each written only when set, so one hint may hold any mix of
        // them.
        if (move->press) {
            j.Key("press").BeginArray().Value(std::int64_t(move->press->x)).Value(std::int64_t(move->press->y)).EndArray();
        }
        if (move->then) {
            j.Key("then").BeginArray().Value(std::int64_t(move->then->x)).Value(std::int64_t(move->then->y)).EndArray();
        }
        if (move->key) {
            j.Key("key").Value(std::int64_t(*move->key));
        }
        j.EndObject();
    }
    return j.EndObject().Text();
}

// {"today": DAY, "daily": DAY or null, "replay": B, "next": SECONDS}: the clock's day, the daily
// board on screen and when the next daily boards come.
std::string TodayJson(MainForm& form)
{
    JsonWriter j;
    j.BeginObject().Key("today").Value(FormatDay(form.Today())).Key("daily");
    // The daily key is null when no daily board is on screen.
    if (std::optional<CalendarDay> day = form.DailyOnBoard()) {
        j.Value(FormatDay(*day));
    } else {
        j.Null();
    }
    j.Key("replay").Value(form.DailyReplay()).Key("next").Value(form.SecondsToNextDaily());
    return j.EndObject().Text();
}

// {"stats": {LEVEL: {...}, ...}}: every level with anything stored, its streak as on `today`.
std::string StatisticsJson(const std::vector<std::pair<std::string, LevelStatistics>>& levels, CalendarDay today)
{
    JsonWriter j;
    j.BeginObject().Key("stats").BeginObject();
    // The lambda writes the key, then the number or null. It serves best, average and par, each of
    // which may be missing.
    auto numberOrNull = [&](const char* key, std::optional<std::int64_t> value) {
        j.Key(key);
        value ? j.Value(*value) : j.Null();
    };
    // Levels appear in the order of the given vector, each as its own key.
    for (const auto& [level, s] : levels) {
        j.Key(level).BeginObject();
        j.Key("played").Value(s.played).Key("finished").Value(s.finished);
        numberOrNull("best", s.best);
        numberOrNull("average", s.Average());
        // The streak is computed for the `today` passed in, so a clock set by the today command
        // shifts it.
        j.Key("atpar").Value(s.atPar).Key("streak").Value(s.StreakOn(today)).Key("beststreak").Value(s.bestStreak);
        j.Key("daily").BeginArray();
        for (const DailyResult& r : s.daily) {
            j.BeginObject().Key("day").Value(FormatDay(r.day)).Key("score").Value(std::int64_t(r.score));
            numberOrNull("par", r.par);
            j.Key("hinted").Value(r.hinted).EndObject();
        }
        j.EndArray().EndObject();
    }
    return j.EndObject().EndObject().Text();
}

} // namespace

std::optional<std::string> HeadlessSession::Run(std::string_view line, std::string& out)
{
    // Everything from the first # on is a comment. A blank or comment-only line does nothing and
    // counts as success.
    std::string_view text = line.substr(0, line.find('#'));
    std::vector<std::string_view> words = Words(Trim(text));
    if (words.empty()) {
        return std::nullopt;
    }
    std::string_view command = words[0];
    if (command == "answer") {
        // substr(6) drops the command word. That word matched "answer" exactly and leads the
        // trimmed line, so the line begins with those six letters.
        return Answer(Trim(Trim(text).substr(6)));
    }
    if (command == "start") {
        // Start is allowed once, and a second start is an error even when the first one failed.
        if (started_) {
            return "a second start";
        }
        std::optional<std::uint32_t> seed;
        if (words.size() == 2) {
            std::optional<std::int64_t> n = Integer(words[1]);
            if (!n) {
                return "start takes a number";
            }
            // The number is cast to uint32, so negative or large values wrap modulo 2^32. Example:
            // -1 becomes 4294967295.
            seed = std::uint32_t(*n);
        } else if (words.size() > 2) {
            return "start takes one number";
        }
        return Start(seed);
    }
    // Only answer may come before start, so standing answers can be set for dialogs shown while
    // the form is created.
    if (!started_) {
        return "only answer may come before start";
    }
    // After a close or a failed start, every command is accepted and does nothing.
    if (ended_) {
        return std::nullopt;
    }

    // `number` gives nullopt when the word is missing or not an integer. It parses again at each
    // use rather than storing the value.
    auto number = [&](std::size_t index) { return words.size() > index ? Integer(words[index]) : std::nullopt; };

    // Each branch tests both its word count and its arguments. A command whose arguments fail
    // these tests falls through to "bad command".
    if (command == "seed" && words.size() == 2 && number(1)) {
        form_.State().generator.SetSeed(std::uint32_t(*number(1)));
    } else if (command == "game" && words.size() == 2 && number(1) && *number(1) >= 0 && *number(1) <= 3) {
        form_.SelectGame(std::uint8_t(*number(1)));
    } else if (command == "press" && (words.size() == 3 || words.size() == 4) && number(1) && number(2) &&
               Button(words, 3)) {
        std::int64_t x = *number(1);
        std::int64_t y = *number(2);
        // A press outside the play area is accepted but dropped, not reported as an error.
        if (x >= 0 && y >= 0 && x < kPlayWidth && y < kPlayHeight) {
            form_.PlayAreaPress(int(x), int(y), *Button(words, 3));
        }
    } else if (command == "key" && words.size() == 2 && number(1)) {
        // Only the low 16 bits of the key code are kept. Example: 65601 (0x10041) becomes 65, and
        // -1 becomes 0xFFFF.
        form_.FormKeyDown(std::uint16_t(std::uint64_t(*number(1)) & 0xFFFF));
    } else if (command == "tick" && words.size() <= 2 && (words.size() == 1 || (number(1) && *number(1) >= 0))) {
        // A bare tick is one tick. The loop stops as soon as the timer stops, so "tick 1000" may
        // run fewer ticks, and none at all when the timer is off.
        std::int64_t n = words.size() == 2 ? *number(1) : 1;
        for (std::int64_t i = 0; i < n && form_.TimerRunning(); ++i) {
            form_.TimerTimer();
        }
    } else if ((command == "mix" || command == "size" || command == "colours") && Button(words, 1)) {
        int button = *Button(words, 1);
        if (command == "mix") {
            form_.MixBtnMouseDown(button);
        } else if (command == "size") {
            form_.SizeBtnMouseDown(button);
        } else {
            // The colours command drives the DROM shape button's handler.
            form_.dromshapeMouseDown(button);
        }
    } else if (command == "oops" && words.size() == 1) {
        form_.OopsBtnClick();
    } else if (command == "highscores" && words.size() == 1) {
        form_.HighScoreBtnClick();
    } else if (command == "tongue" && words.size() == 1) {
        form_.TongueBtnClick();
    } else if (command == "help" && words.size() == 1) {
        form_.HelpBtnClick();
    } else if (command == "about" && words.size() == 1) {
        form_.InfoBtnClick();
    } else if (command == "homepage" && words.size() == 1) {
        form_.ZinkyBtnClick();
    } else if (command == "close" && words.size() == 1) {
        // The session ends only when FormCloseQuery allows it. Otherwise it goes on, and the
        // command still succeeds.
        if (form_.FormCloseQuery()) {
            form_.FormClose();
            ended_ = true;
        }
    } else if ((command == "sound" || command == "music") && words.size() == 2 && OnOff(words[1], "on", "off")) {
        // The button is clicked only when the wanted state differs from the current one, so "sound
        // on" with sound already on does nothing. The handler is given the wanted state.
        bool down = *OnOff(words[1], "on", "off");
        if (command == "sound" && down != form_.State().SoundOn) {
            form_.SoundBtnClick(down);
        } else if (command == "music" && down != form_.State().MusicOn) {
            form_.MidiBtnClick(down);
        }
    } else if (command == "par" && words.size() == 1) {
        JsonWriter j;
        j.BeginObject().Key("par");
        // When WaitPar yields no par, it is printed as null.
        if (std::optional<std::int32_t> par = form_.WaitPar()) {
            j.Value(std::int64_t(*par));
        } else {
            j.Null();
        }
        out += j.EndObject().Text() + '\n';
    } else if (command == "hint" && words.size() == 1) {
        out += HintJson(form_.WaitHint()) + '\n';
    } else if (command == "code" && words.size() == 1) {
        out += JsonWriter().BeginObject().Key("code").Value(form_.CurrentBoardCode()).EndObject().Text() + '\n';
    } else if (command == "play" && words.size() == 2) {
        form_.PlayBoardCode(words[1]);
    } else if (command == "today" && words.size() == 2 && ParseDay(words[1])) {
        // The clock is fixed at the given day number times 86400 seconds of Unix time, the start
        // of that day. Example: day number 2 gives 172800.
        frontend_.unixTime = ParseDay(words[1])->number * 86400;
    } else if (command == "today" && words.size() == 1) {
        out += TodayJson(form_) + '\n';
    } else if (command == "daily" && words.size() <= 2 && (words.size() == 1 || ParseDay(words[1]))) {
        // A bare daily plays the daily board. With a day, PlayDailyOf plays the board of that day.
        if (words.size() == 1) {
            form_.PlayDaily();
        } else {
            form_.PlayDailyOf(*ParseDay(words[1]));
        }
    } else if (command == "stats" && words.size() == 1) {
        form_.WaitLatePars(); // read as they are once every ended board's par has come
        out += StatisticsJson(form_.StoredStatistics(), form_.Today()) + '\n';
    } else if (command == "result" && words.size() == 1) {
        out += JsonWriter().BeginObject().Key("result").Value(form_.ResultLine()).EndObject().Text() + '\n';
    } else if (command == "log" && words.size() == 1) {
        JsonWriter j;
        j.BeginObject().Key("log").BeginArray();
        for (const std::string& entry : form_.CurrentMoveLog()) {
            j.Value(entry);
        }
        out += j.EndArray().EndObject().Text() + '\n';
    } else if (command == "watch" && words.size() == 1) {
        form_.WaitPar(); // a script waits for the par, as a window's player would
        form_.WatchParLine();
    } else if (command == "stop" && words.size() == 1) {
        form_.StopWatching();
    } else if (command == "boards" && words.size() == 1) {
        form_.BoardsBtnClick();
    } else if (command == "boards" && words.size() == 2 && BoardsMenuIdNamed(words[1])) {
        form_.BoardsMenuChosen(*BoardsMenuIdNamed(words[1]));
    } else if (command == "copy" && words.size() == 1) {
        form_.CopyBtnClick();
    } else if (command == "clipboard" && words.size() == 1) {
        out += JsonWriter().BeginObject().Key("clipboard").Value(frontend_.clipboard).EndObject().Text() + '\n';
    } else if (command == "strip" && words.size() == 1) {
        const BoardLine& line = frontend_.boardLine;
        JsonWriter j;
        j.BeginObject().Key("strip").BeginObject().Key("game").Value(line.game).Key("code").Value(line.code);
        out += j.EndObject().EndObject().Text() + '\n';
    } else if (command == "worldboard" && words.size() == 2) {
        // "off" writes an empty address. Any address that WriteWorldBoardAddress refuses is
        // reported back with its text.
        if (!WriteWorldBoardAddress(store_, words[1] == "off" ? std::string_view() : words[1])) {
            return "not a world board address: " + std::string(words[1]);
        }
    } else if (command == "place" && words.size() == 1) {
        // Until a world board place has been shown, this prints null.
        out += (frontend_.worldBoardPlace.empty() ? "null" : frontend_.worldBoardPlace) + '\n';
    } else if (command == "worldboard" && words.size() == 1) {
        out += JsonWriter()
                   .BeginObject()
                   .Key("worldboard").Value(ReadWorldBoardAddress(store_))
                   .Key("waiting").Value(std::int64_t(ReadWaitingResults(store_).size()))
                   .EndObject()
                   .Text() +
               '\n';
    } else if (command == "send" && words.size() == 1) {
        out += SendWorldBoard() + '\n';
    } else if (command == "dump" && words.size() == 1) {
        out += Dump();
        out += '\n';
    } else if (command == "frame" && words.size() >= 2) {
        // The path is the rest of the line after "frame", trimmed, so it may hold spaces but never
        // a #.
        std::string path(Trim(Trim(text).substr(5)));
        if (!WriteBmpFile(path, form_.State().box)) {
            return "cannot write " + path;
        }
    } else {
        // The reported text is the trimmed line with its comment removed.
        return "bad command: " + std::string(Trim(text));
    }
    return std::nullopt;
}

std::string HeadlessSession::SendWorldBoard()
{
    // The names are indexed by the outcome's integer value, so their order must follow the values
    // of WorldBoardOutcome.
    static constexpr std::string_view kOutcomeNames[] = {"ranked", "taken", "refused", "later"};
    // No network: every result waits.
    struct Offline : WorldBoardTransport {
        // Each request is answered at once, inside the call, with a default-built answer.
        void Post(const std::string&, const std::string&, const std::string&,
                  std::function<void(const WorldBoardAnswer&)> done) override
        {
            done({});
        }
        void Get(const std::string&, const std::string&, std::function<void(const WorldBoardAnswer&)> done) override
        {
            done({});
        }
    } offline;
    JsonWriter j;
    j.BeginObject().Key("sent").BeginArray();
    // A set transport is used when there is one, otherwise the offline one. The callback adds one
    // object per report to the sent array.
    SendWaitingResults(store_, transport_ != nullptr ? *transport_ : offline, [&](const WorldBoardReport& report) {
        j.BeginObject()
            .Key("game").Value(report.game)
            .Key("date").Value(FormatDay(report.day))
            .Key("outcome").Value(kOutcomeNames[int(report.outcome)])
            .Key("status").Value(std::int64_t(report.status));
        // Rank, of and better_than are written only for a ranked result.
        if (report.outcome == WorldBoardOutcome::Ranked) {
            j.Key("rank").Value(report.rank).Key("of").Value(report.of).Key("better_than").Value(report.betterThan);
        }
        j.Key("told");
        // The told key is null when WorldBoardReportText gives no text.
        if (std::optional<std::string> text = WorldBoardReportText(report, form_.Today(), form_.State().Language)) {
            j.Value(*text);
        } else {
            j.Null();
        }
        j.EndObject();
    });
    // The waiting count is read after sending, so it shows only what is still waiting.
    return j.EndArray().Key("waiting").Value(std::int64_t(ReadWaitingResults(store_).size())).EndObject().Text();
}

std::string HeadlessSession::Dump()
{
    const ShellState& s = form_.State();
    JsonWriter j;
    j.BeginObject();
    j.Key("mode").Value(std::int64_t(s.GameMode));
    j.Key("state").Array(s.GameState);
    j.Key("score").Array(s.Score);
    j.Key("seed").Array(s.BoardSeed);
    j.Key("generator").Value(std::int64_t(s.generator.Seed()));
    j.Key("timeCount").Value(std::int64_t(s.TimeCount));
    j.Key("timeFactor").Value(double(s.TimeFactor));
    j.Key("timer").Value(form_.TimerRunning());
    j.Key("language").Value(std::int64_t(s.Language));
    j.Key("tmode").Value(std::int64_t(s.difficulty.tmode));
    j.Key("gmode").Value(std::int64_t(s.difficulty.gmode));
    j.Key("gcmode").Value(std::int64_t(s.difficulty.gcmode));
    j.Key("imode").Value(std::int64_t(s.difficulty.imode));
    j.Key("smode").Value(std::int64_t(s.difficulty.smode));
    j.Key("sound").Value(s.SoundOn);
    j.Key("music").Value(s.MusicOn);
    j.Key("effects").Array(frontend_.effects);
    j.Key("delayMs").Value(frontend_.delayMs);
    j.Key("dialogs").BeginArray();
    for (const std::string& d : frontend_.dialogs) {
        j.Value(d);
    }
    j.EndArray();
    j.Key("highscore");
    // The highscore key is null when the form hands back no highscore view.
    if (std::optional<HighscoreView> lastHighscore_ = form_.TakeLastHighscore()) {
        j.BeginObject().Key("key").Value(lastHighscore_->key).Key("rows").BeginArray();
        for (const HighscoreRow& row : lastHighscore_->rows) {
            j.BeginArray().Value(row.name).Value(std::int64_t(row.score)).EndArray();
        }
        j.EndArray().EndObject();
    } else {
        j.Null();
    }
    j.Key("board");
    // Only the current mode's board is dumped, and any other mode value writes null.
    switch (s.GameMode) {
    case ModeKavul:
        DumpKavulBoard(j, form_.kavul());
        break;
    case ModeDrom:
        DumpDromBoard(j, form_.drom());
        break;
    case ModeQuarn:
        DumpQuarnBoard(j, form_.quarn());
        break;
    case ModeLopra:
        DumpLopraBoard(j, form_.lopra());
        break;
    default:
        j.Null();
    }
    j.EndObject();

    // The per-dump logs are cleared only after the text is built, so the next dump shows only what
    // happened since. audibleEffects, errors, music calls and the clipboard are kept.
    frontend_.effects.clear();
    frontend_.delayMs = 0;
    frontend_.dialogs.clear();
    frontend_.timerChanges.clear();
    return j.Text();
}

} // namespace zp
