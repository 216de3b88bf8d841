// The main window's logic without the window: start-up, game dispatch, the hot zones, the tool
// buttons, the timer, the shell services and the close path. The Qt window and the headless driver
// both drive this one class.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Bitmap.h"
#include "core/Game.h"
#include "core/MusicProblem.h"
#include "core/SettingsStore.h"
#include "core/Shell.h"
#include "core/ShellState.h"
#include "games/drom/Drom.h"
#include "games/kavul/Kavul.h"
#include "games/lopra/Lopra.h"
#include "games/quarn/Quarn.h"
#include "scores/Chiffre.h"
#include "scores/HighscoreTable.h"
#include "shell/BoardCode.h"
#include "shell/BoardSolvers.h"
#include "shell/DailyBoard.h"
#include "shell/Frontend.h"
#include "shell/MoveLog.h"
#include "shell/Music.h"
#include "shell/ParLineWatch.h"
#include "shell/ParSource.h"
#include "shell/Settings.h"
#include "shell/Statistics.h"
#include "shell/StatisticsView.h"
#include "shell/WorldBoardClient.h"
#include "texts/MainTexts.h"

namespace zp {

struct ZoneRect {
    int left, top, width, height; // play-area pixels
    bool Contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
};

class MainForm : public Shell {
public:
    static constexpr const char* kCaption = "Zinky Plok V1.1";
    static constexpr const char* kHelpFileName = "ZNPL.HLP";
    // Our own home page, beside the help: opened unless a web address is stored as `homepage`.
    static constexpr const char* kHomePageFileName = "homepage.html";
    static constexpr int kTickMs = 50; // the window's timer calls TimerTimer this often
    static constexpr std::uint16_t kHintKey = 72; // H
    static constexpr int kHintPressMs = 500; // a press held this long on the score display asks for a hint

    // programDir ends in a path separator.
    // `pars` works out the pars and the hints' searches; by default a thread of the program's own.
    MainForm(Frontend& frontend, SettingsStore& settings, std::string programDir,
             std::unique_ptr<ParSource> pars = nullptr);

    // Window start-up. False when the current game's picture could not be loaded: the error box
    // has been shown and the program must end without closing normally.
    bool FormCreate();
    // The window is shown: the whole play area is painted once.
    void FormShow();
    // Every activation; only the first one shows the splash and, before any choice, asks the language.
    void FormActivate();

    void SelectGame(std::uint8_t mode);
    void boxPaint();
    // A mouse press at play-area point (x, y): the hot zones take theirs, the rest goes to the game.
    void PlayAreaPress(int x, int y, int button);
    void boxMouseDown(int x, int y);
    void OopsBtnClick();
    void MixBtnMouseDown(int button);
    void SizeBtnMouseDown(int button);
    void dromshapeMouseDown(int button);
    void TimerTimer();
    // True while a tick would do nothing but count: no KAVUL to move, no time bar running, no
    // tune to keep playing. A window may then let its timer sleep and pass the ticks it slept
    // through in one step with PassCountingTicks before it hands on the next event.
    bool TickOnlyCounts() const;
    // Exactly what `ticks` calls of TimerTimer do while TickOnlyCounts holds.
    void PassCountingTicks(std::int64_t ticks);
    // Every key press; H asks for a hint before any game sees the key.
    void FormKeyDown(std::uint16_t key);
    // The hint: the next move of the current board flashes for a second, and the board, now
    // hinted, stays out of the high-score table. When the move still has to be searched for, it
    // flashes once the solver has it (the timer looks), unless the board has changed meanwhile;
    // the window never waits.
    void ShowHint();
    // The same, waiting for the move: the move shown, none when no move is left.
    std::optional<HintMove> WaitHint();
    // The par of the current board, waiting for it if it is still being worked out; once the
    // board has ended it shows in the side panel.
    std::optional<std::int32_t> WaitPar();
    // Waits for the par of every board that ended before its par was final, and stores them: the
    // statistics a script reads are then the same on any machine.
    void WaitLatePars() { SettleLatePars(true); }
    // Whether a hint was used on the current board of the current game.
    bool Hinted() const { return state_.GameMode < kGameCount && hinted_[state_.GameMode]; }
    // The code of the current board as it was dealt: dealing it again gives this board.
    std::string CurrentBoardCode() const;
    // Deals the board of a typed or pasted code, switching game and difficulty as it says. A text
    // that is no valid code is refused with a message and, like a player declining to give up the
    // game's board in play, leaves everything as it was. True when the board was dealt.
    bool PlayBoardCode(std::string_view text);
    // What the board strip shows of the board on screen: its game and level, and its code.
    BoardLine CurrentBoardLine() const;
    // The Boards button or its key: the menu opens, and the entry chosen is carried out.
    void BoardsBtnClick();
    void BoardsMenuChosen(BoardsMenuId id);
    // The strip's Copy button: the board's code goes to the clipboard, or the player is told
    // why not and shown the code.
    void CopyBtnClick();
    void HighScoreBtnClick();
    void HelpBtnClick();
    void InfoBtnClick();
    void ZinkyBtnClick();
    void TongueBtnClick();
    void SoundBtnClick(bool down);
    void MidiBtnClick(bool down);
    // The close request: true when the window may close.
    bool FormCloseQuery();
    void FormClose();
    // Writes the player's settings (language, game, difficulties, toggles) as FormClose does; a
    // page that may be gone without a close calls it whenever it is hidden. False when the store
    // could not take them.
    bool SaveSettings();
    // Another copy of the program (a second page of the same site) has stored: whichever of the
    // language and the two sound toggles it changed follow, so that this copy shows them and its
    // next save keeps them; what the player changed here and the other copy left alone stays. The
    // games, their boards and difficulties stay as this copy plays them.
    void FollowStoredSettings();

    // Daily boards, statistics and the result line.
    // Deals today's daily board of the current game (the UTC day of the front end's clock) at a new
    // player's difficulty, asking first whether to give up a board in play. True when dealt.
    bool PlayDaily();
    // The same for the daily board of `day`.
    bool PlayDailyOf(CalendarDay day);
    // The day whose daily board the current game's board is; none for any other board.
    std::optional<CalendarDay> DailyOnBoard() const;
    // The board on screen is a daily board whose day has its result already: finishing it is a
    // replay and counts for nothing.
    bool DailyReplay() const;
    CalendarDay Today();
    // Seconds until the next daily boards come, at the next UTC midnight.
    std::int64_t SecondsToNextDaily();
    // The statistics of the current game at its current level, as the statistics window shows them.
    StatisticsView Statistics();
    // The same for any game and level; a game's daily results and streak are kept at its daily
    // boards' level, DailyBoard(mode, day).difficulty.
    StatisticsView StatisticsOf(std::uint8_t mode, const Difficulty& level);
    // Every level's statistics as stored now, those that hold anything, by level name ("DROM-23").
    std::vector<std::pair<std::string, LevelStatistics>> StoredStatistics();
    // One line that tells the current board's result, to be shared: the game, the daily board's day
    // or the level, the score, the par once the board has ended and its par is known, the code.
    std::string ResultLine();

    // The world board.
    // The window's HTTP client, given before the window is first shown; none: nothing is sent.
    // It is destroyed before the form and the store, and drops its unanswered requests then
    // without calling back.
    void SetWorldBoardTransport(WorldBoardTransport* transport) { worldBoard_ = transport; }
    // The Boards menu's entry: the address dialog. An address given switches the world board on
    // and sends what waits; an empty one switches it off.
    void WorldBoardClick();
    // Sends the daily results that wait (at the first start, after a daily board, when switched
    // on): each place is shown with the day's best, a refusal or a failure is told once. A call
    // while results are on their way sends again once they are settled.
    void SendWorldBoardResults();

    // Shell services for the games.
    void PlayEffect(int n) override;
    void Delay(int ms) override;
    void scoreboxPaint() override;
    void TimeBarPaint() override;
    void PuzzleSolved() override;
    void NoMoreMoves() override;

    ShellState& State() { return state_; }
    const ShellState& State() const { return state_; }
    bool TimerRunning() const { return timerRunning_; }
    // MidiBtn is enabled: a music file was found and the music device has not failed.
    bool MusicEnabled() const { return music_.Enabled(); }
    // The window found that its music device cannot work (no sound font, no audio output).
    void MusicDeviceFailed();
    bool Closed() const { return closed_; }
    const MainTexts& Texts() const { return texts_; }
    ZoneRect DromShapeZone() const { return {455, 16, 32, 32}; }
    ZoneRect RulesShapeZone() const { return rulesZone_; }
    bool DromShapeHintShown() const { return state_.GameMode == ModeDrom; }
    const std::string& ProgramDir() const { return programDir_; }
    // The rows of the last high-score dialog as it closed, handed out once.
    std::optional<HighscoreView> TakeLastHighscore() { return std::exchange(lastHighscore_, std::nullopt); }
    // The table key that Makehighstring built last.
    const std::string& HighscoreKey() const { return highscoreKey_; }

    Kavul& kavul() { return kavul_; }
    Drom& drom() { return drom_; }
    Quarn& quarn() { return quarn_; }
    Lopra& lopra() { return lopra_; }
    const Kavul& kavul() const { return kavul_; }
    const Drom& drom() const { return drom_; }
    const Quarn& quarn() const { return quarn_; }
    const Lopra& lopra() const { return lopra_; }
    // The current game, or none for a mode outside 0..3.
    Game* CurrentGame();

    // The move log and watching the par line.
    // The current board's log since its deal, one driver line per entry: `play` with the board's
    // code and these lines give the same board, score and end.
    std::vector<std::string> CurrentMoveLog() const;
    // The last board of game `mode` that ended (solved or no move left) in this run, none before;
    // it stands until that game's next board ends.
    const FinishedBoard* LastFinishedBoard(std::uint8_t mode) const;
    // Plays the par line of the current board, which has ended and whose par is known, on the same
    // board dealt again; the timer drives it. Nothing of it counts. False when there is nothing to watch.
    bool WatchParLine();
    // The ended board shows again exactly as it was. Every other action calls it first.
    void StopWatching();
    bool Watching() const { return watch_ != nullptr; }

private:
    bool LoadGamePicture(std::uint8_t mode, Bitmap& into) const;
    void PlaceZones();
    void ChangeMessages();
    // The texts of a language just set, on the window and on an ended board's par plate.
    void LanguageApplied();
    // Asks before giving up the board of game `mode` while it is in play; false when the player said no.
    void DealCurrentBoard();
    bool ConfirmGiveUp(std::uint8_t mode);
    void SetTimer(bool running);
    void Makehighstring();
    // The strip follows a new board, game or language.
    void TellBoardLine();
    // The current board as the strip and the result line name it: the game and level (the level
    // after `levelSeparator`), or the game and day of a daily board.
    std::string BoardName(std::string_view levelSeparator) const;
    // The par of game `mode`'s board once it has ended and its par is known; none before.
    std::optional<std::int32_t> EndedBoardPar(std::uint8_t mode);
    void ShowHighscores(std::int32_t value);
    void EndOfGame(std::uint8_t endState, int effect, MessageDialog dialog);
    // Music has just been switched off for good: the button's hint says why, and the player
    // hears it once for each reason, across runs, once the first-start questions are answered.
    void TellMusicFailure();
    // The music has played: a reason told before may be told again should it come back.
    void ForgetMusicFailure();
    // A new board of the current game: its par is worked out from now on.
    void BoardDealt();
    GameSet Games() const { return {kavul_, drom_, quarn_, lopra_}; }
    // Notes the current board as the one a hint is asked for; false when it has ended.
    bool AskHint();
    // Takes the asked-for hint as far as the solver allows now (all the way with `wait`) and
    // flashes it once its move is known. The move shown, none while it is still searched for or
    // when there is none.
    std::optional<HintMove> PursueHint(bool wait);
    void Flash(const HintMove& move);
    // The board of `code`'s game, which is the current one, dealt from its code.
    void DealCode(const BoardCode& code);
    // The current board leaves the screen: counted as played once its first move was made, and
    // as finished (with its score, and as the day's result if it is a daily board) when it ended.
    void CountBoard(bool finished);
    // Stores the par of each counted board whose par has become final since; `wait` waits for
    // them all.
    void SettleLatePars(bool wait);
    bool LateParsWaiting() const;
    // The par plate, when the current board has ended and its par is known.
    void ShowParIfReady();
    // Puts the flashing cells back as they were, before anything else draws there.
    void EndFlash();

    Frontend& frontend_;
    SettingsStore& settings_;
    std::string programDir_;
    std::string helpFile_;
    ShellState state_;
    Bitmap digitStrip_;
    Kavul kavul_{state_, *this};
    Drom drom_{state_, *this};
    Quarn quarn_{state_, *this};
    Lopra lopra_{state_, *this};
    MainTexts texts_{};
    ZoneRect rulesZone_{0, 0, 0, 0};
    std::string highscoreKey_;
    // The program's one scrambler, with the default alphabet and key, and the high-score
    // dialog's logic; both made at start-up and kept for the run.
    TChiffre chiffre_{"", 0};
    HighscoreTable highscores_{settings_, chiffre_};
    std::optional<HighscoreView> lastHighscore_;
    Music music_;
    MusicProblem musicProblem_ = MusicProblem::None; // why MidiBtn is disabled
    std::string musicProblemFile_;
    std::string midiHint_; // MidiBtn's hint with the reason, which texts_ points into
    bool musicNoticeWaiting_ = false; // for the end of the first-start sequence
    bool musicPlayed_ = false;
    bool timerRunning_ = true;
    bool closed_ = false;
    bool firstActivation_ = false;
    bool firstStartDone_ = false; // the splash and the language question are over
    Settings seenStored_;          // the settings as this copy last read or wrote them

    std::unique_ptr<ParSource> par_;
    std::array<bool, kGameCount> hinted_{};
    // Where on its par line each game's board stood at the last hint.
    std::array<std::size_t, kGameCount> hintCursor_{};
    // A hint asked for and not shown yet: the board it is for, and whether the solver is
    // searching from there (else it waits for the par line).
    struct AskedHint {
        std::uint8_t mode = 0;
        std::uint64_t position = 0;
        bool searching = false;
    };
    std::optional<AskedHint> askedHint_;
    // An ended board whose par is still being worked out: the timer shows it once known.
    bool parAwaited_ = false;
    // Which day's daily board each game's board is, if any.
    struct DailyOnScreen {
        CalendarDay day;
        bool replay = false;
    };
    std::array<std::optional<DailyOnScreen>, kGameCount> daily_{};
    // A board counted as finished before its par was final: what the par still has to be set for.
    // Its solve is kept (`ticket`) when the next board of its game comes before the par.
    struct LatePar {
        std::uint64_t ticket = 0;
        std::string level;
        std::int32_t score = 0;
        bool hinted = false;
        std::optional<CalendarDay> daily; // the day it counted for
    };
    std::vector<LatePar> latePars_;
    std::vector<PixelRect> flash_;
    int flashTicks_ = 0;
    bool flashInverted_ = false;

    // The move log and watching the par line.
    // The log of the current game's board while it is dealt and not ended; none otherwise.
    MoveLog* LogInPlay();
    // The game whose board is on screen: the watched one while a watch runs.
    Game* ShownGame();
    // The current board has ended: its log is kept as the game's last finished board.
    void KeepFinishedBoard();
    std::array<MoveLog, kGameCount> moveLogs_;
    std::array<std::optional<FinishedBoard>, kGameCount> finished_;
    std::unique_ptr<ParLineWatch> watch_;

    // The world board: its transport, and whether a sending is on its way or is to follow it.
    void ShowWorldBoardReport(const WorldBoardReport& report);
    WorldBoardTransport* worldBoard_ = nullptr;
    bool worldBoardSending_ = false;
    bool worldBoardSendAgain_ = false;
    // The daily board just counted cannot go to the world board: told after its dialogs.
    bool worldBoardUncheckable_ = false;
};

} // namespace zp
