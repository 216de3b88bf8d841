// The main window's handlers, in the order the window runs them.
#include "shell/MainForm.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "assets/EmbeddedAssets.h"
#include "core/BmpFile.h"
#include "core/ToolBarDisplays.h"
#include "games/quarn/QuarnLayout.h"
#include "shell/BoardCode.h"
#include "shell/ParPlate.h"
#include "shell/Settings.h"
#include "texts/BoardTexts.h"
#include "texts/DialogTexts.h"
#include "texts/Messages.h"
#include "texts/ParTexts.h"
#include "texts/StatisticsTexts.h"
#include "texts/WorldBoardTexts.h"

namespace zp {
namespace {

const char* const kPictureFiles[kGameCount] = {"b1.bmp", "b2.bmp", "b3.bmp", "b4.bmp"};

// A hint flashes for a second: shown, hidden, shown, hidden, a quarter of a second each.
constexpr int kFlashTicks = 20;
constexpr int kFlashPhaseTicks = 5;

// The rules hot spot of each game, in play-area pixels (the window's client y less the tool bar).
constexpr ZoneRect kRulesZones[kGameCount] = {
    {411, 28 - kToolBarHeight, 70, 270},
    {422, 77 - kToolBarHeight, 68, 250},
    {357, 212 - kToolBarHeight, 129, 110},
    {371, 244 - kToolBarHeight, 118, 76},
};

Bitmap LoadDigitStrip()
{
    std::optional<Bitmap> strip = DecodeBmp(EmbeddedAsset("digits.bmp"));
    return strip ? *strip : Bitmap(kDigitStripWidth, kDigitHeight);
}

} // namespace

MainForm::MainForm(Frontend& frontend, SettingsStore& settings, std::string programDir,
                   std::unique_ptr<ParSource> pars)
    : frontend_(frontend), settings_(settings), programDir_(std::move(programDir)), digitStrip_(LoadDigitStrip()),
      par_(pars ? std::move(pars) : std::make_unique<ThreadParSource>())
{
}

Game* MainForm::CurrentGame()
{
    switch (state_.GameMode) {
    case ModeKavul:
        return &kavul_;
    case ModeDrom:
        return &drom_;
    case ModeQuarn:
        return &quarn_;
    case ModeLopra:
        return &lopra_;
    default:
        return nullptr;
    }
}

bool MainForm::LoadGamePicture(std::uint8_t mode, Bitmap& into) const
{
    std::optional<Bitmap> picture = frontend_.ReadPicture(programDir_ + kPictureFiles[mode]);
    if (!picture) {
        return false;
    }
    into = std::move(*picture);
    return true;
}

bool MainForm::FormCreate()
{
    helpFile_ = programDir_ + kHelpFileName;

    Settings stored = ReadSettings(settings_);
    seenStored_ = stored;
    state_.Language = stored.tongue;
    // Only KAVUL, DROM, QUARN and LOPRA exist: any other stored mode starts KAVUL.
    state_.GameMode = stored.mode < kGameCount ? stored.mode : std::uint8_t(ModeKavul);
    state_.difficulty = stored.difficulty;
    state_.SoundOn = stored.sound;
    state_.MusicOn = stored.music;

    if (!LoadGamePicture(state_.GameMode, state_.GamePicture)) {
        frontend_.ShowError(StartupFailureText(state_.Language));
        return false;
    }

    state_.GameState.fill(NotSetUp);
    state_.Score.fill(0);
    state_.generator.SetSeed(frontend_.TimeOfDaySeed());
    CurrentGame()->Setup();
    if (!music_.Find(frontend_.MusicPlayer(), programDir_)) {
        TellMusicFailure();
    } else if (!music_.Enabled()) {
        musicProblem_ = MusicProblem::NoMusicFiles;
    }
    PlaceZones();
    ChangeMessages();
    state_.State() = Ready;
    BoardDealt();
    firstActivation_ = true;
    return true;
}

void MainForm::FormShow() { boxPaint(); }

void MainForm::FormActivate()
{
    if (!firstActivation_) {
        return;
    }
    firstActivation_ = false;
    frontend_.ShowSplash();
    if (state_.Language == -1) {
        state_.Language = frontend_.ShowTongueDialog(state_.Language);
        ChangeMessages();
    }
    // After the language question, so that it speaks the player's language.
    if (std::optional<StoreProblem> problem = settings_.Problem()) {
        frontend_.ShowError(
            SettingsUnreadableText(state_.Language, settings_.Location(), *problem == StoreProblem::Damaged));
    }
    firstStartDone_ = true;
    if (std::exchange(musicNoticeWaiting_, false)) {
        frontend_.ShowNotice(MusicFailureText(state_.Language, musicProblem_, musicProblemFile_));
    }
    // What waited since the last run, once the player has been greeted.
    SendWorldBoardResults();
}

void MainForm::SelectGame(std::uint8_t mode)
{
    if (mode == state_.GameMode || mode >= kGameCount) {
        return;
    }
    StopWatching();
    // Read the new picture first: when it cannot be read, the current game simply stays.
    Bitmap picture;
    EndFlash();
    if (!LoadGamePicture(mode, picture)) {
        frontend_.ShowError(PictureMissingText(state_.Language, kPictureFiles[mode]));
        return;
    }
    // The games share one quickness clock: another game's moves change what this board's next move scores.
    if (MoveLog* log = LogInPlay()) {
        log->Note(MoveLog::kGameSwitchNote);
    }
    state_.GameMode = mode;
    PlaceZones();
    state_.GamePicture = std::move(picture);
    if (state_.State() == NotSetUp) {
        CurrentGame()->Setup();
        state_.State() = Ready;
        BoardDealt();
    }
    ChangeMessages();
    boxPaint();
}

void MainForm::PlaceZones()
{
    if (state_.GameMode < kGameCount) {
        rulesZone_ = kRulesZones[state_.GameMode];
    }
}

void MainForm::ChangeMessages()
{
    MainTexts texts = ChangeMessagesTexts(state_.Language, state_.SoundOn, state_.MusicOn, state_.GameMode);
    if (!texts.RulesShape) {
        texts.RulesShape = texts_.RulesShape;
    }
    texts_ = texts;
    if (!music_.Enabled() && musicProblem_ != MusicProblem::None) {
        midiHint_ = std::string(texts_.MidiBtn) + "\n" + MusicDisabledReason(state_.Language, musicProblem_, musicProblemFile_);
        texts_.MidiBtn = midiHint_;
    }
    frontend_.ApplyTexts(texts_);
    TellBoardLine();
}

void MainForm::boxPaint()
{
    EndFlash();
    if (Game* game = ShownGame()) {
        game->Paint();
    }
    ShowParIfReady();
    scoreboxPaint();
}

void MainForm::PlayAreaPress(int x, int y, int button)
{
    StopWatching();
    if (x < 0 || y < 0 || x >= kPlayWidth || y >= kPlayHeight) {
        return;
    }
    if (rulesZone_.Contains(x, y)) {
        return;
    }
    EndFlash();
    if (DromShapeZone().Contains(x, y)) {
        dromshapeMouseDown(button);
        return;
    }
    if (MoveLog* log = LogInPlay()) {
        log->Press(x, y);
    }
    boxMouseDown(x, y);
}

void MainForm::boxMouseDown(int x, int y)
{
    if (Game* game = CurrentGame()) {
        game->MouseDown(x, y);
    }
}

void MainForm::OopsBtnClick()
{
    StopWatching();
    EndFlash();
    if (MoveLog* log = LogInPlay()) {
        log->Oops();
    }
    if (Game* game = CurrentGame()) {
        game->Undo();
    }
    scoreboxPaint();
}

bool MainForm::ConfirmGiveUp(std::uint8_t mode)
{
    if (mode >= kGameCount || state_.GameState[mode] != Playing) {
        return true;
    }
    return frontend_.ShowMessageDialog(MessageDialog::NewGame, state_.Language) != kResultCancel;
}

void MainForm::MixBtnMouseDown(int button)
{
    StopWatching();
    if (CurrentGame() == nullptr || !ConfirmGiveUp(state_.GameMode)) {
        return;
    }
    EndFlash();
    CountBoard(false);
    if (button == RightButton) {
        state_.generator.SetSeed(state_.BoardSeed[state_.GameMode]);
    }
    DealCurrentBoard();
}

// A new board of the current game from where the generator stands, as Mix deals it.
void MainForm::DealCurrentBoard()
{
    CurrentGame()->Mix();
    state_.CurrentScore() = 0;
    state_.State() = Ready;
    BoardDealt();
    scoreboxPaint();
}

std::string MainForm::CurrentBoardCode() const
{
    // A game's difficulty changes only with a new deal of its board, so it is the board's own.
    std::uint8_t mode = state_.GameMode < kGameCount ? state_.GameMode : std::uint8_t(ModeKavul);
    return EncodeBoardCode(BoardCode{mode, state_.difficulty, state_.BoardSeed[mode]});
}

bool MainForm::PlayBoardCode(std::string_view text)
{
    StopWatching();
    std::optional<BoardCode> code = DecodeBoardCode(text);
    if (!code) {
        frontend_.ShowError(BoardCodeRefusedText(state_.Language));
        return false;
    }
    // The board given up is the code's game's, which need not be the one on screen.
    if (!ConfirmGiveUp(code->mode)) {
        return false;
    }
    EndFlash();
    SelectGame(code->mode);
    if (state_.GameMode != code->mode) {
        return false; // its picture could not be read: told, and the game on screen stays
    }
    DealCode(*code);
    return true;
}

void MainForm::DealCode(const BoardCode& code)
{
    CountBoard(false); // at the level it was played
    ApplyBoardDifficulty(code, state_.difficulty);
    state_.generator.SetSeed(code.seed);
    DealCurrentBoard();
}

std::string MainForm::BoardName(std::string_view levelSeparator) const
{
    const std::uint8_t mode = state_.GameMode < kGameCount ? state_.GameMode : std::uint8_t(ModeKavul);
    std::string name = HighscoreTableName(HighscoreKeyOf(mode, state_.difficulty), state_.Language);
    const std::size_t lineBreak = name.find('\n');
    if (daily_[mode]) {
        // A daily board is always at a new player's level: the day says more than the level.
        return DailyBoardName(name.substr(0, lineBreak), FormatDay(daily_[mode]->day), state_.Language);
    }
    if (lineBreak != std::string::npos) {
        name.replace(lineBreak, 1, levelSeparator);
    }
    return name;
}

std::optional<std::int32_t> MainForm::EndedBoardPar(std::uint8_t mode)
{
    const bool ended = mode < kGameCount && (state_.GameState[mode] == Solved || state_.GameState[mode] == NoMoves);
    if (!ended || !par_->Ready(mode)) {
        return std::nullopt;
    }
    return par_->Line(mode)->par;
}

BoardLine MainForm::CurrentBoardLine() const
{
    std::string game = BoardName(" · ");
    if (DailyReplay()) {
        game += " · " + ReplayText(state_.Language);
    }
    return {std::move(game), CurrentBoardCode()};
}

void MainForm::TellBoardLine() { frontend_.ShowBoardLine(CurrentBoardLine(), state_.Language); }

void MainForm::BoardsBtnClick()
{
    EndFlash();
    SetTimer(false);
    const std::uint8_t mode = state_.GameMode;
    const BoardsMenuMoment moment{SecondsToNextDaily(), EndedBoardPar(mode).has_value(), Watching()};
    std::optional<BoardsMenuId> chosen = frontend_.ShowBoardsMenu(BoardsMenuFor(state_.Language, moment));
    SetTimer(true);
    if (chosen) {
        BoardsMenuChosen(*chosen);
    }
}

void MainForm::BoardsMenuChosen(BoardsMenuId id)
{
    switch (id) {
    case BoardsMenuId::PlayCode: {
        SetTimer(false);
        std::optional<std::string> text = frontend_.AskBoardCode(state_.Language);
        SetTimer(true);
        if (text) {
            PlayBoardCode(*text);
        }
        break;
    }
    case BoardsMenuId::CopyCode:
        CopyBtnClick();
        break;
    case BoardsMenuId::Daily:
        PlayDaily();
        break;
    case BoardsMenuId::CopyResult:
        if (const std::string line = ResultLine(); !frontend_.CopyText(line)) {
            frontend_.ShowError(ResultNotCopiedText(state_.Language, line));
        }
        break;
    case BoardsMenuId::Statistics:
        SetTimer(false);
        frontend_.ShowStatistics(Statistics());
        SetTimer(true);
        break;
    case BoardsMenuId::WatchParLine:
        if (Watching()) {
            StopWatching();
        } else {
            WatchParLine();
        }
        break;
    case BoardsMenuId::WorldBoard:
        WorldBoardClick();
        break;
    case BoardsMenuId::NextDaily:
        break; // it only tells
    }
}

void MainForm::CopyBtnClick()
{
    std::string code = CurrentBoardCode();
    if (!frontend_.CopyText(code)) {
        frontend_.ShowError(CodeNotCopiedText(state_.Language, code));
    }
}

void MainForm::SizeBtnMouseDown(int button)
{
    StopWatching();
    Game* game = CurrentGame();
    if (game == nullptr || !ConfirmGiveUp(state_.GameMode)) {
        return;
    }
    EndFlash();
    CountBoard(false);
    game->Size(button);
    state_.State() = Ready;
    state_.CurrentScore() = 0;
    BoardDealt();
    scoreboxPaint();
}

void MainForm::dromshapeMouseDown(int button)
{
    StopWatching();
    if (CurrentGame() == nullptr || !ConfirmGiveUp(state_.GameMode)) {
        return;
    }
    EndFlash();
    CountBoard(false);
    if (state_.GameMode == ModeDrom) {
        drom_.DromColours(button);
    } else {
        // The same board goes on with its score and state started again, ended or not.
        moveLogs_[state_.GameMode].Colours();
    }
    state_.State() = Ready;
    state_.CurrentScore() = 0;
    if (state_.GameMode == ModeDrom) {
        BoardDealt();
    }
    scoreboxPaint();
}

void MainForm::TimerTimer()
{
    if (!music_.Upkeep(state_.MusicOn)) {
        TellMusicFailure();
    } else if (!musicPlayed_ && music_.NeedsUpkeep(state_.MusicOn) && frontend_.MusicPlayer().IsPlaying()) {
        ForgetMusicFailure();
    }
    if (watch_) {
        watch_->Tick(); // nothing else moves or counts while the par line plays
        return;
    }
    if (MoveLog* log = LogInPlay()) {
        log->Ticks(1);
    }
    if (state_.GameMode == ModeKavul) {
        kavul_.KavulTick();
    }
    if (flashTicks_ > 0) {
        --flashTicks_;
        if (flashTicks_ == 0) {
            EndFlash();
        } else if (flashTicks_ % kFlashPhaseTicks == 0) {
            InvertRects(state_.box, flash_);
            flashInverted_ = !flashInverted_;
        }
    }
    if (parAwaited_) {
        ShowParIfReady();
    }
    SettleLatePars(false);
    if (askedHint_) {
        PursueHint(false);
    }
    state_.TickCounter = (state_.TickCounter + 1) % 10;
    if (state_.TickCounter == 0) {
        state_.TimeFactor = 1.0f;
        if (state_.TimeCount != 0) {
            state_.TimeFactor = QuicknessFactor(state_.TimeCount);
            TimeBarPaint();
            ++state_.TimeCount;
        }
    }
}

bool MainForm::TickOnlyCounts() const
{
    return state_.GameMode != ModeKavul && state_.TimeCount == 0 && !music_.NeedsUpkeep(state_.MusicOn) &&
           flashTicks_ == 0 && !parAwaited_ && !askedHint_ && !LateParsWaiting() && !watch_;
}

void MainForm::PassCountingTicks(std::int64_t ticks)
{
    if (ticks <= 0) {
        return;
    }
    if (MoveLog* log = LogInPlay()) {
        log->Ticks(ticks);
    }
    // Each half second that went by set the factor back to 1; the time bar stood still.
    if (state_.TickCounter + ticks >= 10) {
        state_.TimeFactor = 1.0f;
    }
    state_.TickCounter = static_cast<std::int32_t>((state_.TickCounter + ticks) % 10);
}

void MainForm::FormKeyDown(std::uint16_t key)
{
    if (key == kHintKey) {
        ShowHint();
        return;
    }
    StopWatching();
    EndFlash();
    if (state_.GameMode == ModeKavul) {
        if (MoveLog* log = LogInPlay()) {
            log->Key(key);
        }
        kavul_.KavulKeyDown(key);
    }
}

void MainForm::BoardDealt()
{
    std::uint8_t mode = state_.GameMode;
    daily_[mode].reset();
    par_->Deal(Games(), state_, mode);
    hinted_[mode] = false;
    hintCursor_[mode] = 0;
    // A board starts at a half-second step with the clock at full quickness, wherever the last
    // board left it: dealt again from its code, it then scores the same moves the same.
    state_.TickCounter = 0;
    state_.TimeFactor = 1.0f;
    moveLogs_[mode].Clear();
    if (mode == ModeQuarn) {
        // The palette's choice outlives a deal: the log opens with it.
        quarn::Point item = quarn::PaletteMiddle(quarn_.Selected());
        moveLogs_[mode].Press(item.x, item.y);
    }
    TellBoardLine();
}

bool MainForm::AskHint()
{
    StopWatching();
    EndFlash();
    askedHint_.reset();
    std::uint8_t mode = state_.GameMode;
    if (mode >= kGameCount || state_.State() == Solved || state_.State() == NoMoves) {
        return false;
    }
    askedHint_ = AskedHint{mode, CurrentFingerprint(Games(), state_, mode), false};
    return true;
}

void MainForm::ShowHint()
{
    if (AskHint()) {
        PursueHint(false);
    }
}

std::optional<HintMove> MainForm::WaitHint()
{
    return AskHint() ? PursueHint(true) : std::nullopt;
}

std::optional<HintMove> MainForm::PursueHint(bool wait)
{
    if (!askedHint_) {
        return std::nullopt;
    }
    AskedHint& asked = *askedHint_;
    const std::uint8_t mode = asked.mode;
    if (state_.GameMode != mode || state_.State() == Solved || state_.State() == NoMoves ||
        CurrentFingerprint(Games(), state_, mode) != asked.position) {
        askedHint_.reset(); // the board has moved on: that hint is no use now
        return std::nullopt;
    }
    if (!asked.searching) {
        // A script waits for the final line, so that it plays the same on any machine; the window
        // follows the best line known now, and waits at the ticks for the first.
        std::shared_ptr<const SolvedLine> best = wait ? nullptr : par_->BestLine(mode);
        const SolvedLine* line = wait ? par_->Line(mode) : best.get();
        if (line == nullptr) {
            return std::nullopt;
        }
        const std::vector<std::uint64_t>& boards = line->fingerprints;
        std::size_t& cursor = hintCursor_[mode];
        std::size_t at = cursor < boards.size() && boards[cursor] == asked.position
                             ? cursor
                             : std::size_t(std::find(boards.begin(), boards.end(), asked.position) - boards.begin());
        if (at < boards.size()) {
            cursor = at + 1;
            HintMove move = line->moves[at];
            Flash(move);
            return move;
        }
        // The player has left the par line: a search from where the board stands now.
        par_->AskFrom(Games(), state_, mode, asked.position);
        asked.searching = true;
    }
    std::optional<SolvedLine> answer = par_->Answer(mode, asked.position, wait);
    if (!answer) {
        return std::nullopt;
    }
    askedHint_.reset();
    if (answer->moves.empty()) {
        return std::nullopt;
    }
    Flash(answer->moves.front());
    return answer->moves.front();
}

void MainForm::Flash(const HintMove& move)
{
    askedHint_.reset();
    if (MoveLog* log = LogInPlay()) {
        log->Hint();
    }
    hinted_[state_.GameMode] = true;
    scoreboxPaint();
    flash_ = move.marks;
    InvertRects(state_.box, flash_);
    flashInverted_ = true;
    flashTicks_ = kFlashTicks;
}

void MainForm::EndFlash()
{
    if (flashInverted_) {
        InvertRects(state_.box, flash_);
        flashInverted_ = false;
    }
    flash_.clear();
    flashTicks_ = 0;
}

std::optional<std::int32_t> MainForm::WaitPar()
{
    if (state_.GameMode >= kGameCount) {
        return std::nullopt;
    }
    const SolvedLine* line = par_->Line(state_.GameMode);
    if (line == nullptr) {
        return std::nullopt;
    }
    std::int32_t par = line->par;
    SettleLatePars(false);
    ShowParIfReady();
    return par;
}

void MainForm::ShowParIfReady()
{
    std::uint8_t mode = state_.GameMode;
    bool ended = mode < kGameCount && (state_.State() == Solved || state_.State() == NoMoves);
    parAwaited_ = ended && !par_->Ready(mode);
    if (!ended || parAwaited_) {
        return;
    }
    DrawParPlate(state_.box, ParText(state_.Language, par_->Line(mode)->par));
}

void MainForm::SetTimer(bool running)
{
    timerRunning_ = running && !closed_;
    frontend_.SetTimerRunning(timerRunning_);
}

void MainForm::Makehighstring()
{
    if (std::string key = HighscoreKeyOf(state_.GameMode, state_.difficulty); !key.empty()) {
        highscoreKey_ = key;
    }
}

void MainForm::ShowHighscores(std::int32_t value)
{
    if (!highscores_.ShowModal(highscoreKey_, value)) {
        lastHighscore_.reset(); // the result earns no row, so no dialog opens
        return;
    }
    HighscoreAnswer answer = frontend_.ShowHighscoreDialog(highscores_.View(), state_.Language);
    if (!answer.ok) {
        highscores_.Cancel();
    } else if (!highscores_.okClick(answer)) {
        frontend_.ShowError(HighscoresNotSavedText(state_.Language, settings_.Location()));
    }
    lastHighscore_ = highscores_.View();
}

void MainForm::HighScoreBtnClick()
{
    SetTimer(false);
    Makehighstring();
    ShowHighscores(0);
    SetTimer(true);
}

void MainForm::HelpBtnClick()
{
    SetTimer(false);
    frontend_.OpenHelp(helpFile_, std::string(HelpTopic(state_.Language)));
    SetTimer(true);
}

void MainForm::InfoBtnClick()
{
    SetTimer(false);
    frontend_.ShowAbout(state_.Language);
    SetTimer(true);
}

namespace {

constexpr const char* kHomePageValue = "homepage";

// Only a web address goes to the desktop: a stored value must never make it open a local file or
// start a program.
bool IsWebAddress(const std::string& address)
{
    std::string_view text(address);
    std::size_t scheme = text.starts_with("https://") ? 8 : text.starts_with("http://") ? 7 : 0;
    if (scheme == 0 || text.size() == scheme) {
        return false;
    }
    for (unsigned char c : text) {
        if (c <= ' ' || c == 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace

void MainForm::ZinkyBtnClick()
{
    std::optional<std::string> stored = settings_.Read(kCommonSection, kHomePageValue);
    if (stored && IsWebAddress(*stored)) {
        if (!frontend_.OpenHomePage(*stored)) {
            frontend_.ShowNotice(PageNotOpenedText(state_.Language, *stored));
        }
        return;
    }
    std::error_code error;
    std::string page = programDir_ + kHomePageFileName;
    if (!std::filesystem::is_regular_file(page, error) || !frontend_.OpenLocalPage(page)) {
        frontend_.ShowNotice(PageNotOpenedText(state_.Language, page));
    }
}

void MainForm::TongueBtnClick()
{
    state_.Language = frontend_.ShowTongueDialog(state_.Language);
    LanguageApplied();
}

void MainForm::LanguageApplied()
{
    ChangeMessages();
    // The par plate of an ended board speaks the new language.
    if (state_.GameMode < kGameCount && (state_.State() == Solved || state_.State() == NoMoves)) {
        boxPaint();
    }
}

void MainForm::SoundBtnClick(bool down)
{
    state_.SoundOn = down;
    ChangeMessages();
}

void MainForm::MidiBtnClick(bool down)
{
    state_.MusicOn = down;
    if (!music_.Toggle(down)) {
        TellMusicFailure();
    }
    ChangeMessages();
}

void MainForm::MusicDeviceFailed()
{
    if (music_.Enabled()) {
        music_.Fail();
        TellMusicFailure();
    }
}

void MainForm::TellMusicFailure()
{
    musicProblem_ = frontend_.MusicPlayer().Problem();
    musicProblemFile_ = music_.FileName();
    ChangeMessages();
    // What was told is remembered by its reason and, for a file, its name.
    std::string told = std::to_string(int(musicProblem_));
    if (musicProblem_ == MusicProblem::FileNotPlayable) {
        told += " " + musicProblemFile_;
    }
    if (settings_.Read(kCommonSection, kMusicToldKey) == told) {
        return;
    }
    settings_.Write(kCommonSection, kMusicToldKey, told);
    if (firstStartDone_) {
        frontend_.ShowNotice(MusicFailureText(state_.Language, musicProblem_, musicProblemFile_));
    } else {
        musicNoticeWaiting_ = true;
    }
}

void MainForm::ForgetMusicFailure()
{
    musicPlayed_ = true;
    std::optional<std::string> told = settings_.Read(kCommonSection, kMusicToldKey);
    if (told && !told->empty()) {
        settings_.Write(kCommonSection, kMusicToldKey, "");
    }
}

bool MainForm::FormCloseQuery()
{
    StopWatching();
    return frontend_.ShowMessageDialog(MessageDialog::EndGame, state_.Language) == kResultOk;
}

void MainForm::FormClose()
{
    StopWatching();
    SetTimer(false);
    closed_ = true;
    frontend_.CloseHelp();
    music_.Close();
    // A par still at work is not waited for: the rest of its budget may be seconds, and a line
    // short of it would make "at or above par" depend on the machine. It stays unknown.
    SettleLatePars(false);
    // A store found unreadable at start-up was told then, and is left alone.
    if (!SaveSettings() && !settings_.Problem()) {
        // Said once; the program ends all the same.
        frontend_.ShowError(SettingsNotSavedText(state_.Language, settings_.Location()));
    }
}

bool MainForm::SaveSettings()
{
    Settings current{state_.Language, state_.GameMode, state_.difficulty, state_.SoundOn, state_.MusicOn};
    if (!WriteSettings(settings_, current)) {
        return false;
    }
    seenStored_ = current;
    return true;
}

void MainForm::FollowStoredSettings()
{
    settings_.Reload();
    Settings stored = ReadSettings(settings_);
    if (stored.music != seenStored_.music && stored.music != state_.MusicOn) {
        if (MusicEnabled()) {
            MidiBtnClick(stored.music);
        } else {
            state_.MusicOn = stored.music;
        }
    }
    if (stored.sound != seenStored_.sound) {
        state_.SoundOn = stored.sound;
    }
    if (stored.tongue != seenStored_.tongue) {
        state_.Language = stored.tongue;
    }
    seenStored_ = stored;
    LanguageApplied();
}

void MainForm::PlayEffect(int n) { frontend_.PlayEffect(n, state_.SoundOn); }

void MainForm::Delay(int ms)
{
    frontend_.Present();
    frontend_.Sleep(ms);
}

void MainForm::scoreboxPaint()
{
    PaintScoreDigits(state_.scorebox, digitStrip_, state_.GameMode < kGameCount ? state_.CurrentScore() : 0);
    if (Hinted()) {
        DrawHintMark(state_.scorebox);
    }
}

void MainForm::TimeBarPaint() { PaintTimeBar(state_.timeBar, state_.TimeFactor); }

void MainForm::EndOfGame(std::uint8_t endState, int effect, MessageDialog dialog)
{
    if (state_.State() == Solved) {
        return;
    }
    if (watch_) {
        // The watched line has ended: nothing of it counts, and its end shows the par it made.
        state_.State() = endState;
        ShowParIfReady();
        return;
    }
    SetTimer(false);
    const bool countedBefore = state_.State() == NoMoves;
    state_.State() = endState;
    KeepFinishedBoard();
    if (!countedBefore) {
        CountBoard(true);
    }
    PlayEffect(effect);
    state_.TimeCount = 0;
    frontend_.ShowMessageDialog(dialog, state_.Language);
    // The table is for unaided play: a hinted board's result does not enter it.
    if (Hinted()) {
        lastHighscore_.reset();
    } else {
        Makehighstring();
        ShowHighscores(-state_.CurrentScore());
    }
    ShowParIfReady();
    SetTimer(true);
    // After the high-score dialog: the result goes under the name just given.
    if (std::exchange(worldBoardUncheckable_, false)) {
        frontend_.ShowNotice(WorldBoardUncheckableText(BoardName(" "), state_.Language));
    }
    if (daily_[state_.GameMode]) {
        SendWorldBoardResults();
    }
}

void MainForm::PuzzleSolved() { EndOfGame(Solved, 17, MessageDialog::Done); }

void MainForm::NoMoreMoves() { EndOfGame(NoMoves, 18, MessageDialog::NoMove); }

// Daily boards, statistics and the result line.

bool MainForm::PlayDaily() { return PlayDailyOf(Today()); }

bool MainForm::PlayDailyOf(CalendarDay day)
{
    StopWatching();
    const std::uint8_t mode = state_.GameMode;
    if (CurrentGame() == nullptr || !ConfirmGiveUp(mode)) {
        return false;
    }
    EndFlash();
    DealCode(DailyBoard(mode, day));
    // Told before it is played; the store has the last word when it ends (another copy may finish
    // the same day's board meanwhile).
    const LevelStatistics stored = ReadLevelStatistics(settings_, BoardLevelName(mode, state_.difficulty));
    daily_[mode] = DailyOnScreen{day, stored.DailyOf(day) != nullptr};
    TellBoardLine();
    return true;
}

std::optional<CalendarDay> MainForm::DailyOnBoard() const
{
    if (state_.GameMode >= kGameCount || !daily_[state_.GameMode]) {
        return std::nullopt;
    }
    return daily_[state_.GameMode]->day;
}

bool MainForm::DailyReplay() const
{
    return state_.GameMode < kGameCount && daily_[state_.GameMode] && daily_[state_.GameMode]->replay;
}

CalendarDay MainForm::Today() { return DayOfUnixTime(frontend_.UnixTime()); }

std::int64_t MainForm::SecondsToNextDaily() { return SecondsToNextDay(frontend_.UnixTime()); }

void MainForm::CountBoard(bool finished)
{
    const std::uint8_t mode = state_.GameMode;
    if (mode >= kGameCount || (!finished && state_.State() != Playing)) {
        return;
    }
    BoardOutcome outcome;
    outcome.level = BoardLevelName(mode, state_.difficulty);
    outcome.finished = finished;
    outcome.score = state_.CurrentScore();
    outcome.hinted = Hinted();
    if (finished && daily_[mode]) {
        outcome.daily = daily_[mode]->day;
        outcome.code = CurrentBoardCode();
        outcome.log = moveLogs_[mode].Lines();
    }
    const bool parKnown = par_->Ready(mode);
    if (finished && parKnown) {
        outcome.par = par_->Line(mode)->par;
    }
    const RecordedOutcome recorded = RecordBoardOutcome(settings_, outcome);
    worldBoardUncheckable_ = recorded.worldBoardUncheckable;
    if (outcome.daily && !recorded.dailyCounted && !daily_[mode]->replay) {
        daily_[mode]->replay = true;
        TellBoardLine();
    }
    // A par still being worked out is set once it comes, where it changes anything.
    const std::optional<CalendarDay> countedDay = recorded.dailyCounted ? outcome.daily : std::nullopt;
    if (finished && recorded.stored && !parKnown && (!outcome.hinted || countedDay)) {
        latePars_.push_back(LatePar{par_->Keep(mode), outcome.level, outcome.score, outcome.hinted, countedDay});
    }
}

void MainForm::SettleLatePars(bool wait)
{
    std::erase_if(latePars_, [&](const LatePar& late) {
        const std::optional<std::int32_t> par = par_->KeptPar(late.ticket, wait);
        if (par) {
            RecordLatePar(settings_, late.level, late.score, late.hinted, *par, late.daily);
        }
        return par.has_value();
    });
}

bool MainForm::LateParsWaiting() const { return !latePars_.empty(); }

StatisticsView MainForm::Statistics()
{
    return StatisticsOf(state_.GameMode < kGameCount ? state_.GameMode : std::uint8_t(ModeKavul), state_.difficulty);
}

StatisticsView MainForm::StatisticsOf(std::uint8_t mode, const Difficulty& level)
{
    settings_.Reload();
    const LevelStatistics stored = ReadLevelStatistics(settings_, BoardLevelName(mode, level));
    return MakeStatisticsView(stored, mode, level, Today(), state_.Language);
}

std::vector<std::pair<std::string, LevelStatistics>> MainForm::StoredStatistics()
{
    settings_.Reload();
    std::vector<std::pair<std::string, LevelStatistics>> levels;
    for (const std::string& level : AllBoardLevelNames()) {
        LevelStatistics stored = ReadLevelStatistics(settings_, level);
        if (!stored.Empty()) {
            levels.emplace_back(level, std::move(stored));
        }
    }
    return levels;
}

std::string MainForm::ResultLine()
{
    const std::uint8_t mode = state_.GameMode < kGameCount ? state_.GameMode : std::uint8_t(ModeKavul);
    return ResultLineText(BoardName(" "), state_.Score[mode], EndedBoardPar(mode), CurrentBoardCode(), state_.Language);
}

} // namespace zp
