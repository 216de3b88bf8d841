// The window's layout, its event plumbing and its side of the shell services.
#include "frontends/qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>
#include <thread>

#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/WindowPlacement.h"
#include "frontends/qt/VirtualKeys.h"

namespace zp {

void PressButton::mousePressEvent(QMouseEvent* event)
{
    int button = event->button() == Qt::RightButton ? RightButton
                 : event->button() == Qt::MiddleButton ? MiddleButton
                                                       : LeftButton;
    setDown(true);
    emit pressedWith(button);
    setDown(false);
    event->accept();
}

MainWindow::MainWindow(SettingsStore& settings, const std::string& programDir)
    : settings_(settings), form_(*this, settings, programDir), dialogs_(this)
{
    setWindowTitle(MainForm::kCaption);
    setWindowIcon(QIcon(QPixmap::fromImage(EmbeddedImage("icon.png"))));
    setFixedSize(kPlayWidth, kToolBarHeight + kPlayHeight);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    move(307, 271); // where the window opens when no position is stored
    BuildToolBar();
    playArea_ = new PlayArea(form_, this);
    playArea_->move(0, kToolBarHeight);
    connect(playArea_, &PlayArea::pressed, this,
            [this](int x, int y, int button) { Handle([&] { form_.PlayAreaPress(x, y, button); }); });

    timer_.setInterval(MainForm::kTickMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::Tick);
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // The audio thread renders the music player, which goes before the output does.
    audio_.Stop();
    qApp->removeEventFilter(this);
    // Only a window that was on screen has a position worth keeping.
    if (activated_) {
        SaveWindowPosition(*this, isMinimized() ? normalFrame_ : frameGeometry(), settings_);
    }
}

QPixmap MainWindow::GlyphPixmap(const QImage& image) const
{
    // The glyphs are drawn at 1x: at a whole scale factor every pixel becomes a square block
    // instead of a blur.
    int scale = std::max(1, qRound(devicePixelRatioF()));
    QPixmap pixmap = QPixmap::fromImage(
        scale == 1 ? image : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

QToolButton* MainWindow::AddButton(const char* name, int x, const char* glyph, QSize glyphSize, bool pressAction)
{
    QToolButton* button = pressAction ? new PressButton(toolPanel_) : new QToolButton(toolPanel_);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(x, 4, 25, 25);
    QImage image = EmbeddedImage(glyph);
    if (!image.isNull()) {
        QIcon icon(GlyphPixmap(image));
        // A button with a second glyph shows it while disabled, whether toggled down or not.
        QString second = QString(glyph).replace(".png", "-disabled.png");
        QImage disabled = EmbeddedImage(second.toUtf8().constData());
        if (!disabled.isNull()) {
            icon.addPixmap(GlyphPixmap(disabled), QIcon::Disabled, QIcon::Off);
            icon.addPixmap(GlyphPixmap(disabled), QIcon::Disabled, QIcon::On);
        }
        button->setIcon(icon);
        button->setIconSize(glyphSize);
    }
    return button;
}

void MainWindow::BuildToolBar()
{
    toolPanel_ = new QFrame(this);
    toolPanel_->setGeometry(0, 0, kPlayWidth, kToolBarHeight);
    toolPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    toolPanel_->setLineWidth(1);

    auto* mix = static_cast<PressButton*>(AddButton("MixBtn", 4, "mix.png", {18, 18}, true));
    connect(mix, &PressButton::pressedWith, this, [this](int b) { Handle([&] { form_.MixBtnMouseDown(b); }); });
    connect(AddButton("OopsBtn", 28, "oops.png", {18, 18}), &QToolButton::clicked, this,
            [this] { Handle([&] { form_.OopsBtnClick(); }); });
    auto* size = static_cast<PressButton*>(AddButton("SizeBtn", 52, "size.png", {16, 16}, true));
    connect(size, &PressButton::pressedWith, this, [this](int b) { Handle([&] { form_.SizeBtnMouseDown(b); }); });
    soundButton_ = AddButton("soundbtn", 76, "sound.png", {16, 16});
    soundButton_->setCheckable(true);
    connect(soundButton_, &QToolButton::clicked, this,
            [this](bool down) { Handle([&] { form_.SoundBtnClick(down); }); });
    musicButton_ = AddButton("MidiBtn", 100, "music.png", {16, 16});
    musicButton_->setCheckable(true);
    connect(musicButton_, &QToolButton::clicked, this,
            [this](bool down) { Handle([&] { form_.MidiBtnClick(down); }); });
    connect(AddButton("HighScoreBtn", 124, "highscore.png", {18, 18}), &QToolButton::clicked, this,
            [this] { Handle([&] { form_.HighScoreBtnClick(); }); });
    connect(AddButton("ExitBtn", 148, "exit.png", {18, 18}), &QToolButton::clicked, this, [this] { close(); });

    gameButtons_ = new QButtonGroup(this);
    gameButtons_->setExclusive(true);
    const struct {
        const char* name;
        const char* glyph;
        QSize size;
    } games[kGameCount] = {{"KavulBtn", "kavul.png", {19, 19}},
                           {"DrommBtn", "drom.png", {19, 19}},
                           {"QuarnBtn", "quarn.png", {19, 19}},
                           {"LopraBtn", "lopra.png", {17, 19}}};
    for (int mode = 0; mode < kGameCount; ++mode) {
        QToolButton* b = AddButton(games[mode].name, 176 + 24 * mode, games[mode].glyph, games[mode].size);
        b->setCheckable(true);
        gameButtons_->addButton(b, mode);
    }
    connect(gameButtons_, &QButtonGroup::idClicked, this,
            [this](int mode) { Handle([&] { form_.SelectGame(std::uint8_t(mode)); }); });

    scoreDisplay_ = new ScoreDisplay(form_.State(), toolPanel_);

    connect(AddButton("TongueBtn", 394, "tongue.png", {15, 15}), &QToolButton::clicked, this,
            [this] { Handle([&] { form_.TongueBtnClick(); }); });
    connect(AddButton("HelpBtn", 418, "help.png", {18, 18}), &QToolButton::clicked, this,
            [this] { Handle([&] { form_.HelpBtnClick(); }); });
    connect(AddButton("InfoBtn", 442, "info.png", {18, 18}), &QToolButton::clicked, this,
            [this] { Handle([&] { form_.InfoBtnClick(); }); });
    QToolButton* zinky = AddButton("ZinkyBtn", 466, "zinky.png", {26, 20});
    zinky->resize(29, 25);
    connect(zinky, &QToolButton::clicked, this, [this] { Handle([&] { form_.ZinkyBtnClick(); }); });
}

QToolButton* MainWindow::Button(const char* name) const { return findChild<QToolButton*>(name); }

bool MainWindow::Create()
{
    if (!form_.FormCreate()) {
        return false;
    }
    dialogs_.CreateWindows();
    RestoreWindowPosition(*this, settings_);
    Refresh();
    SetTimerRunning(true);
    return true;
}

void MainWindow::Tick()
{
    form_.TimerTimer();
    sinceTick_.start();
    Refresh();
    if (timer_.interval() != MainForm::kTickMs) {
        timer_.setInterval(MainForm::kTickMs); // the first tick after a wake came early to keep the beat
    }
    // Twenty wake-ups a second that change nothing would keep a core from its sleep.
    if (form_.TickOnlyCounts() && QApplication::activeModalWidget() == nullptr) {
        timer_.stop();
        timerAsleep_ = true;
    }
}

void MainWindow::WakeTimer()
{
    if (!timerAsleep_) {
        return;
    }
    timerAsleep_ = false;
    qint64 elapsed = sinceTick_.elapsed();
    form_.PassCountingTicks(elapsed / MainForm::kTickMs);
    timer_.start(int(MainForm::kTickMs - elapsed % MainForm::kTickMs));
}

void MainWindow::Refresh()
{
    // Qt's setters cost even when nothing changes, and KAVUL ticks twenty times a second.
    const ShellState& s = form_.State();
    if (gameButtons_->checkedId() != s.GameMode) {
        if (QAbstractButton* game = gameButtons_->button(s.GameMode)) {
            game->setChecked(true);
        }
    }
    if (soundButton_->isChecked() != s.SoundOn) {
        soundButton_->setChecked(s.SoundOn);
    }
    if (musicButton_->isChecked() != s.MusicOn) {
        musicButton_->setChecked(s.MusicOn);
    }
    if (musicButton_->isEnabled() != form_.MusicEnabled()) {
        musicButton_->setEnabled(form_.MusicEnabled());
    }
    ShowChanges(false);
}

void MainWindow::ShowChanges(bool now)
{
    // Only what the shell drew since the last time is shown again, so an idle tick costs nothing.
    ShellState& s = form_.State();
    PixelRect box = s.box.TakeDirty();
    bool tools = !s.scorebox.TakeDirty().Empty();
    tools = !s.timeBar.TakeDirty().Empty() || tools;
    if (!box.Empty()) {
        QRect r(box.left, box.top, box.Width(), box.Height());
        now ? playArea_->repaint(r) : playArea_->update(r);
    }
    if (tools) {
        now ? scoreDisplay_->repaint() : scoreDisplay_->update();
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!activated_) {
        activated_ = true;
        Handle([this] { form_.FormShow(); });
        // The sound font, the audio output and the clips load once the first frame is up.
        QTimer::singleShot(0, this, [this] {
            effects_.Load();
            // With the music off, the synthesiser waits until the player switches it on.
            if (form_.MusicEnabled() && form_.State().MusicOn && !music_.Start()) {
                Handle([this] { form_.MusicDeviceFailed(); });
            }
        });
        QTimer::singleShot(0, this, [this] { Handle([this] { form_.FormActivate(); }); });
    }
}

bool MainWindow::event(QEvent* event)
{
    // A minimised window's frame is no place to come back to: the last normal one is kept.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        if (isVisible() && !isMinimized()) {
            normalFrame_ = frameGeometry();
            // The restore had to guess the frame; once the window manager has drawn it, the
            // frame is pulled inside the screen's edges once more.
            if (!frameKnown_ && normalFrame_.size() != size()) {
                frameKnown_ = true;
                KeepFrameOnScreen(*this);
            }
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    WakeTimer();
    if (!form_.FormCloseQuery()) {
        event->ignore();
        return;
    }
    closing_ = true;
    timer_.stop();
    form_.FormClose();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Keyboard preview: the window sees every key before any of its controls.
    if (event->type() == QEvent::KeyPress && isActiveWindow() && QApplication::activeModalWidget() == nullptr) {
        std::uint16_t key = VirtualKeyCode(*static_cast<QKeyEvent*>(event));
        Handle([&] { form_.FormKeyDown(key); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

std::uint32_t MainWindow::TimeOfDaySeed()
{
    RandomGenerator clock;
    clock.Randomize();
    return clock.Seed();
}

void MainWindow::Present() { ShowChanges(true); }

void MainWindow::Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void MainWindow::PlayEffect(int n, bool soundOn)
{
    if (soundOn) {
        effects_.Play(n);
    }
}

void MainWindow::SetTimerRunning(bool running)
{
    timerAsleep_ = false;
    if (running) {
        timer_.start(MainForm::kTickMs);
    } else {
        timer_.stop();
    }
}

int MainWindow::ShowMessageDialog(MessageDialog dialog, std::int32_t language)
{
    // A dialog opened from inside a move comes over the board as the move left it.
    ShowChanges(true);
    return dialogs_.ShowMessage(dialog, language);
}

HighscoreAnswer MainWindow::ShowHighscoreDialog(const HighscoreView& view, std::int32_t language)
{
    ShowChanges(true);
    return dialogs_.ShowHighscore(view, language);
}

void MainWindow::ShowSplash() { dialogs_.ShowSplash(); }

std::int32_t MainWindow::ShowTongueDialog(std::int32_t language) { return dialogs_.ShowTongue(language); }

void MainWindow::ShowAbout(std::int32_t language) { dialogs_.ShowAbout(language); }

void MainWindow::ShowError(const std::string& text) { dialogs_.ShowError(text); }

void MainWindow::ShowNotice(const std::string& text)
{
    auto* box = new QMessageBox(QMessageBox::Information, MainForm::kCaption, QString::fromStdString(text),
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The player is told, but the game keeps the keyboard.
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setModal(false);
    box->show();
}

void MainWindow::OpenHelp(const std::string& helpFile, const std::string& topic) { dialogs_.OpenHelp(helpFile, topic); }

void MainWindow::CloseHelp() { dialogs_.CloseHelp(); }

bool MainWindow::OpenHomePage(const std::string& address)
{
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

void MainWindow::ApplyTexts(const MainTexts& texts)
{
    auto hint = [this](const char* name, std::string_view text) {
        if (QToolButton* b = Button(name)) {
            b->setToolTip(QString::fromUtf8(text.data(), qsizetype(text.size())));
        }
    };
    hint("MixBtn", texts.MixBtn);
    hint("SizeBtn", texts.SizeBtn);
    hint("OopsBtn", texts.OopsBtn);
    hint("soundbtn", texts.soundbtn);
    hint("MidiBtn", texts.MidiBtn);
    hint("HighScoreBtn", texts.HighScoreBtn);
    hint("ExitBtn", texts.ExitBtn);
    hint("KavulBtn", texts.KavulBtn);
    hint("DrommBtn", texts.DrommBtn);
    hint("QuarnBtn", texts.QuarnBtn);
    hint("LopraBtn", texts.LopraBtn);
    hint("TongueBtn", texts.TongueBtn);
    hint("HelpBtn", texts.HelpBtn);
    hint("InfoBtn", texts.InfoBtn);
    hint("ZinkyBtn", texts.ZinkyBtn);
    scoreDisplay_->SetLabel(QString::fromUtf8(texts.TimeLabel.data(), qsizetype(texts.TimeLabel.size())));
}

} // namespace zp
