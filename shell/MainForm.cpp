// The main window's handlers, in the order the window runs them.
#include "shell/MainForm.h"

#include <cstdio>

#include "assets/EmbeddedAssets.h"
#include "core/BmpFile.h"
#include "core/ToolBarDisplays.h"
#include "shell/Settings.h"
#include "texts/DialogTexts.h"
#include "texts/Messages.h"

namespace zp {
namespace {

const char* const kPictureFiles[kGameCount] = {"b1.bmp", "b2.bmp", "b3.bmp", "b4.bmp"};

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

MainForm::MainForm(Frontend& frontend, SettingsStore& settings, std::string programDir)
    : frontend_(frontend), settings_(settings), programDir_(std::move(programDir)), digitStrip_(LoadDigitStrip())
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
    std::optional<Bitmap> picture = ReadBmpFile(programDir_ + kPictureFiles[mode]);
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
    }
    PlaceZones();
    ChangeMessages();
    state_.State() = Ready;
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
}

void MainForm::SelectGame(std::uint8_t mode)
{
    if (mode == state_.GameMode || mode >= kGameCount) {
        return;
    }
    // Read the new picture first: when it cannot be read, the current game simply stays.
    Bitmap picture;
    if (!LoadGamePicture(mode, picture)) {
        frontend_.ShowError(PictureMissingText(state_.Language, kPictureFiles[mode]));
        return;
    }
    state_.GameMode = mode;
    PlaceZones();
    state_.GamePicture = std::move(picture);
    if (state_.State() == NotSetUp) {
        CurrentGame()->Setup();
        state_.State() = Ready;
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
    frontend_.ApplyTexts(texts_);
}

void MainForm::boxPaint()
{
    if (Game* game = CurrentGame()) {
        game->Paint();
    }
    scoreboxPaint();
}

void MainForm::PlayAreaPress(int x, int y, int button)
{
    if (x < 0 || y < 0 || x >= kPlayWidth || y >= kPlayHeight) {
        return;
    }
    if (rulesZone_.Contains(x, y)) {
        return;
    }
    if (DromShapeZone().Contains(x, y)) {
        dromshapeMouseDown(button);
        return;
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
    if (Game* game = CurrentGame()) {
        game->Undo();
    }
    scoreboxPaint();
}

bool MainForm::ConfirmGiveUp()
{
    if (state_.GameMode >= kGameCount || state_.State() != Playing) {
        return true;
    }
    return frontend_.ShowMessageDialog(MessageDialog::NewGame, state_.Language) != kResultCancel;
}

void MainForm::MixBtnMouseDown(int button)
{
    Game* game = CurrentGame();
    if (game == nullptr || !ConfirmGiveUp()) {
        return;
    }
    if (button == RightButton) {
        state_.generator.SetSeed(state_.BoardSeed[state_.GameMode]);
    }
    game->Mix();
    state_.CurrentScore() = 0;
    scoreboxPaint();
    state_.State() = Ready;
}

void MainForm::SizeBtnMouseDown(int button)
{
    Game* game = CurrentGame();
    if (game == nullptr || !ConfirmGiveUp()) {
        return;
    }
    game->Size(button);
    state_.State() = Ready;
    state_.CurrentScore() = 0;
    scoreboxPaint();
}

void MainForm::dromshapeMouseDown(int button)
{
    if (CurrentGame() == nullptr || !ConfirmGiveUp()) {
        return;
    }
    if (state_.GameMode == ModeDrom) {
        drom_.DromColours(button);
    }
    state_.State() = Ready;
    state_.CurrentScore() = 0;
    scoreboxPaint();
}

void MainForm::TimerTimer()
{
    if (!music_.Upkeep(state_.MusicOn)) {
        TellMusicFailure();
    }
    if (state_.GameMode == ModeKavul) {
        kavul_.KavulTick();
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
    return state_.GameMode != ModeKavul && state_.TimeCount == 0 && !music_.NeedsUpkeep(state_.MusicOn);
}

void MainForm::PassCountingTicks(std::int64_t ticks)
{
    if (ticks <= 0) {
        return;
    }
    // Each half second that went by set the factor back to 1; the time bar stood still.
    if (state_.TickCounter + ticks >= 10) {
        state_.TimeFactor = 1.0f;
    }
    state_.TickCounter = static_cast<std::int32_t>((state_.TickCounter + ticks) % 10);
}

void MainForm::FormKeyDown(std::uint16_t key)
{
    if (state_.GameMode == ModeKavul) {
        kavul_.KavulKeyDown(key);
    }
}

void MainForm::SetTimer(bool running)
{
    timerRunning_ = running && !closed_;
    frontend_.SetTimerRunning(timerRunning_);
}

void MainForm::Makehighstring()
{
    const Difficulty& d = state_.difficulty;
    char key[16];
    switch (state_.GameMode) {
    case ModeKavul:
        std::snprintf(key, sizeof key, "t%02d", d.tmode);
        break;
    case ModeDrom:
        std::snprintf(key, sizeof key, "g%02d", d.gmode * 4 + d.gcmode);
        break;
    case ModeQuarn:
        std::snprintf(key, sizeof key, "i%02d", d.imode);
        break;
    case ModeLopra:
        std::snprintf(key, sizeof key, "s%02d", d.smode);
        break;
    default:
        return;
    }
    highscoreKey_ = key;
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
constexpr const char* kDefaultHomePage = "https://zinkygames.example/";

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
    frontend_.OpenHomePage(stored && IsWebAddress(*stored) ? *stored : kDefaultHomePage);
}

void MainForm::TongueBtnClick()
{
    state_.Language = frontend_.ShowTongueDialog(state_.Language);
    ChangeMessages();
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

void MainForm::TellMusicFailure() { frontend_.ShowNotice(MusicFailureText(state_.Language)); }

bool MainForm::FormCloseQuery()
{
    return frontend_.ShowMessageDialog(MessageDialog::EndGame, state_.Language) == kResultOk;
}

void MainForm::FormClose()
{
    SetTimer(false);
    closed_ = true;
    frontend_.CloseHelp();
    music_.Close();
    // A store found unreadable at start-up was told then, and is left alone.
    if (!SaveSettings() && !settings_.Problem()) {
        // Said once; the program ends all the same.
        frontend_.ShowError(SettingsNotSavedText(state_.Language, settings_.Location()));
    }
}

bool MainForm::SaveSettings()
{
    Settings current{state_.Language, state_.GameMode, state_.difficulty, state_.SoundOn, state_.MusicOn};
    return WriteSettings(settings_, current);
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
}

void MainForm::TimeBarPaint() { PaintTimeBar(state_.timeBar, state_.TimeFactor); }

void MainForm::EndOfGame(std::uint8_t endState, int effect, MessageDialog dialog)
{
    if (state_.State() == Solved) {
        return;
    }
    SetTimer(false);
    state_.State() = endState;
    PlayEffect(effect);
    state_.TimeCount = 0;
    frontend_.ShowMessageDialog(dialog, state_.Language);
    Makehighstring();
    ShowHighscores(-state_.CurrentScore());
    SetTimer(true);
}

void MainForm::PuzzleSolved() { EndOfGame(Solved, 17, MessageDialog::Done); }

void MainForm::NoMoreMoves() { EndOfGame(NoMoves, 18, MessageDialog::NoMove); }

} // namespace zp
