// The window's layout, its event plumbing and its side of the shell services.
#include "frontends/qt/MainWindow.h"

#include "frontends/qt/IdleThread.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <thread>

#include "frontends/qt/AccessibleRoles.h"
#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/CrispScaler.h"
#include "frontends/qt/FocusRing.h"
#include "frontends/qt/WindowPlacement.h"
#include "frontends/qt/dialogs/DialogZoom.h"
#include "frontends/qt/dialogs/StatisticsDialog.h"
#include "frontends/qt/dialogs/WorldBoardPlaceDialog.h"
#include "frontends/qt/VirtualKeys.h"
#include "shell/Zoom.h"
#include "texts/AccessibleTexts.h"

namespace zp {

ToolButton::ToolButton(QWidget* parent, QRect layout, const char* glyph, QSize glyphSize)
    : QToolButton(parent), layout_(layout), glyph_(glyph), glyphSize_(glyphSize)
{
    setAutoRaise(true);
    // Tab reaches the tool bar; a click leaves the keyboard with the board.
    setFocusPolicy(Qt::TabFocus);
    setGeometry(layout_);
    setIconSize(glyphSize_);
    MakeIcon();
}

void ToolButton::SetZoom(int zoom)
{
    zoom_ = zoom;
    setGeometry(QRect(layout_.topLeft() * zoom, layout_.size() * zoom));
    setIconSize(glyphSize_ * zoom);
    MakeIcon();
}

void ToolButton::MakeIcon()
{
    // The glyph made at exactly the size shown, so the icon never has to blur it to fit.
    iconRatio_ = devicePixelRatioF();
    QSize shown = glyphSize_ * zoom_ * iconRatio_;
    auto pixmap = [&](const QImage& image) {
        QPixmap p = QPixmap::fromImage(ScaleGlyph(image, shown));
        p.setDevicePixelRatio(iconRatio_);
        return p;
    };
    QImage image = EmbeddedImage(glyph_);
    if (image.isNull()) {
        return;
    }
    QIcon icon(pixmap(image));
    // A button with a second glyph shows it while disabled, whether toggled down or not.
    QString second = QString(glyph_).replace(".png", "-disabled.png");
    QImage disabled = EmbeddedImage(second.toUtf8().constData());
    if (!disabled.isNull()) {
        icon.addPixmap(pixmap(disabled), QIcon::Disabled, QIcon::Off);
        icon.addPixmap(pixmap(disabled), QIcon::Disabled, QIcon::On);
    }
    setIcon(icon);
}

void ToolButton::paintEvent(QPaintEvent* event)
{
    if (devicePixelRatioF() != iconRatio_) {
        MakeIcon(); // the window went to a screen of another scale
    }
    QToolButton::paintEvent(event);
    if (hasFocus()) {
        DrawFocusRing(*this, zoom_);
    }
}

bool ToolButton::event(QEvent* event)
{
    // Focus comes and goes without a repaint of its own when the button is flat.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        update();
    }
    return QToolButton::event(event);
}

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
    : settings_(settings), form_(*this, settings, programDir, std::make_unique<ThreadParSource>(&LowerThisThread)), dialogs_(this)
{
    InstallAccessibleRoles();
    setObjectName("MainWindow");
    setWindowTitle(MainForm::kCaption);
    setWindowIcon(QIcon(QPixmap::fromImage(EmbeddedImage("icon.png"))));
    resize(kPlayWidth, kWindowHeight);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    move(307, 271); // where the window opens when no position is stored
    BuildToolBar();
    // Made before the board, so that Tab goes from the tool bar on to the strip, and from the
    // board round to the tool bar.
    strip_ = new BoardStripPanel(this);
    strip_->setGeometry(0, kToolBarHeight + kPlayHeight, kPlayWidth, kBoardStripHeight);
    connect(strip_, &BoardStripPanel::copyClicked, this, [this] { Handle([&] { form_.CopyBtnClick(); }); });
    connect(strip_, &BoardStripPanel::boardsClicked, this, [this] { Handle([&] { form_.BoardsBtnClick(); }); });
    playArea_ = new PlayArea(form_, this);
    playArea_->move(0, kToolBarHeight);
    connect(playArea_, &PlayArea::pressed, this,
            [this](int x, int y, int button) { Handle([&] { form_.PlayAreaPress(x, y, button); }); });

    snap_.setSingleShot(true);
    snap_.setInterval(kSnapDelayMs);
    connect(&snap_, &QTimer::timeout, this, &MainWindow::Snap);
    timer_.setInterval(MainForm::kTickMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::Tick);
    qApp->installEventFilter(this);
    form_.SetWorldBoardTransport(&worldBoard_);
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

QToolButton* MainWindow::AddButton(const char* name, int x, const char* glyph, QSize glyphSize, bool pressAction)
{
    // The home-page button is wider than the others.
    QRect layout(x, 4, std::string_view(name) == "ZinkyBtn" ? 29 : 25, 25);
    ToolButton* button = pressAction ? new PressButton(toolPanel_, layout, glyph, glyphSize)
                                     : new ToolButton(toolPanel_, layout, glyph, glyphSize);
    button->setObjectName(name);
    return button;
}

void MainWindow::BuildToolBar()
{
    toolPanel_ = new QFrame(this);
    toolPanel_->setObjectName("ToolPanel");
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

    scoreDisplay_ = new ScoreDisplay(form_.State(), toolPanel_, [this] { Handle([&] { form_.ShowHint(); }); });
    scoreDisplay_->setObjectName("ScoreDisplay");

    connect(AddButton("TongueBtn", 394, "tongue.png", {15, 15}), &QToolButton::clicked, this,
            [this] { Handle([&] { form_.TongueBtnClick(); }); });
    connect(AddButton("HelpBtn", 418, "help.png", {18, 18}), &QToolButton::clicked, this,
            [this] { Handle([&] { form_.HelpBtnClick(); }); });
    connect(AddButton("InfoBtn", 442, "info.png", {18, 18}), &QToolButton::clicked, this,
            [this] { Handle([&] { form_.InfoBtnClick(); }); });
    QToolButton* zinky = AddButton("ZinkyBtn", 466, "zinky.png", {26, 20});
    connect(zinky, &QToolButton::clicked, this, [this] { Handle([&] { form_.ZinkyBtnClick(); }); });
}

QToolButton* MainWindow::Button(const char* name) const { return findChild<QToolButton*>(name); }

bool MainWindow::Create()
{
    if (!form_.FormCreate()) {
        return false;
    }
    dialogs_.CreateWindows();
    zoom_ = 0;
    SetZoom(ReadZoom(settings_));
    RestoreWindowPosition(*this, settings_);
    playArea_->setFocus();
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
    // The keyboard cursor too, as the move left it (a plate let go) before an end message comes.
    playArea_->SetCursorMark(keyboard_.Mark());
    ShellState& s = form_.State();
    PixelRect box = s.box.TakeDirty();
    bool tools = !s.scorebox.TakeDirty().Empty();
    tools = !s.timeBar.TakeDirty().Empty() || tools;
    if (!box.Empty()) {
        playArea_->ShowPart(QRect(box.left, box.top, box.Width(), box.Height()), now);
    }
    if (tools) {
        scoreDisplay_->ScoreChanged(now);
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!activated_) {
        activated_ = true;
        Handle([this] { form_.FormShow(); });
        // The sound font and the audio output load once the first frame is up; with the music
        // off, the synthesiser waits until the player switches it on.
        QTimer::singleShot(0, this, [this] {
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
    // A key meant for one of this window's controls, even in the moment before the window
    // manager has made the window active again after a dialog.
    auto* target = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && target != nullptr && target->window() == this &&
        QApplication::activeModalWidget() == nullptr) {
        return KeyPressed(*static_cast<QKeyEvent*>(event)) || QWidget::eventFilter(watched, event);
    }
    // Our dialogs come at the window's zoom.
    if (event->type() == QEvent::Show && target != nullptr && target->isWindow() && target->parentWidget() == this) {
        ZoomDialog(*target, zoom_);
    }
    // The keyboard cursor gives way to the mouse until the next key.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        keyboard_.MousePressed();
        playArea_->SetCursorMark(keyboard_.Mark());
    }
    return QWidget::eventFilter(watched, event);
}

bool MainWindow::KeyPressed(const QKeyEvent& event)
{
    const int key = event.key();
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    if (ctrl && (key == Qt::Key_Plus || key == Qt::Key_Equal)) {
        SetZoom(zoom_ + 1);
        return true;
    }
    if (ctrl && key == Qt::Key_Minus) {
        SetZoom(zoom_ - 1);
        return true;
    }
    if (key == Qt::Key_Backtab) {
        return false; // Shift+Tab always moves the focus
    }
    const std::uint16_t code = VirtualKeyCode(event);
    // A stop of the tool bar or the board strip with the focus, a button, the score or the board's
    // line (Tab stops, where a screen reader reads them out): Space and Enter press a button, the
    // arrows walk the buttons and Escape goes back to the board; the shortcuts work as anywhere.
    QWidget* stop = QApplication::focusWidget();
    QWidget* bar = stop != nullptr ? stop->parentWidget() : nullptr;
    if (bar != nullptr && (bar == toolPanel_ || bar == strip_)) {
        if (!IsShortcut(code, ctrl)) {
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (auto* button = qobject_cast<ToolButton*>(stop)) {
                    button->Activate();
                } else if (auto* pushButton = qobject_cast<QAbstractButton*>(stop)) {
                    pushButton->animateClick();
                }
            } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
                // Every enabled button in its row, the game buttons not checked included, which
                // Tab passes over as members of one group; from the score, its neighbours.
                QList<QWidget*> row;
                for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
                    if (button->isEnabled()) {
                        row.append(button);
                    }
                }
                std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
                const qsizetype after =
                    std::find_if(row.begin(), row.end(), [&](QWidget* b) { return b->x() > stop->x(); }) - row.begin();
                const qsizetype at = key == Qt::Key_Right ? after : after - (row.contains(stop) ? 2 : 1);
                row[(at + row.size()) % row.size()]->setFocus(Qt::TabFocusReason);
            } else if (key == Qt::Key_Escape) {
                playArea_->setFocus(Qt::OtherFocusReason);
            } else {
                return key != Qt::Key_Tab;
            }
            return true;
        }
    }
    bool used = false;
    Handle([&] { used = keyboard_.KeyDown(code, ctrl, shift); });
    // Tab moves the focus where the game does not use it.
    return used || key != Qt::Key_Tab;
}

int MainWindow::FittingZoom() const
{
    QScreen* screen = this->screen();
    if (screen == nullptr) {
        return 1;
    }
    QSize frame = frameGeometry().size() - size();
    QRect room = screen->availableGeometry();
    return zp::FittingZoom(kPlayWidth, kWindowHeight, room.width() - frame.width(),
                           room.height() - frame.height());
}

void MainWindow::SetZoom(int zoom)
{
    int previous = zoom_;
    zoom = std::clamp(zoom, 1, FittingZoom());
    if (zoom == previous) {
        return;
    }
    zoom_ = zoom;
    SetWindowZoom(*this, zoom);
    toolPanel_->setGeometry(0, 0, kPlayWidth * zoom, kToolBarHeight * zoom);
    toolPanel_->setLineWidth(zoom);
    for (ToolButton* button : toolPanel_->findChildren<ToolButton*>()) {
        button->SetZoom(zoom);
    }
    scoreDisplay_->SetZoom(zoom);
    playArea_->SetZoom(zoom);
    playArea_->move(0, kToolBarHeight * zoom);
    strip_->setGeometry(0, (kToolBarHeight + kPlayHeight) * zoom, kPlayWidth * zoom, kBoardStripHeight * zoom);
    strip_->SetZoom(zoom);
    SizeToZoom();
    if (previous != 0) {
        WriteZoom(settings_, zoom); // a failed write only forgets the zoom
    }
    if (isVisible()) {
        snap_.start();
    }
}

void MainWindow::SizeToZoom()
{
    // The window manager lets an edge be dragged in whole layouts only; resizeEvent snaps the rest.
    QSize layout(kPlayWidth, kWindowHeight);
    setMinimumSize(layout);
    setMaximumSize(layout * std::max(FittingZoom(), zoom_));
    setSizeIncrement(layout);
    setBaseSize(0, 0);
    resize(layout * zoom_);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QSize layout(kPlayWidth, kWindowHeight);
    if (!isVisible() || isMinimized() || size() == layout * zoom_) {
        return;
    }
    // While an edge is dragged the layout follows the nearest whole factor; the window manager
    // keeps the size until the drag ends, so the snap to that factor's size comes a moment later.
    int zoom = NearestZoom(layout.width(), layout.height(), zoom_, width(), height(), FittingZoom());
    if (zoom != zoom_) {
        SetZoom(zoom);
    }
    snap_.start();
}

void MainWindow::Snap()
{
    if (isMinimized() || isMaximized() || isFullScreen()) {
        return;
    }
    QSize layout(kPlayWidth, kWindowHeight);
    if (size() != layout * zoom_) {
        resize(layout * zoom_);
    }
    // A window grown past the screen's edge comes back inside it whole.
    KeepFrameOnScreen(*this);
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

bool MainWindow::OpenLocalPage(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void MainWindow::ApplyTexts(const MainTexts& texts)
{
    auto text = [](std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); };
    // The hint names the button's key; a screen reader hears a plain name, then the hint.
    for (const ToolButtonSpeech& speech : ToolButtonSpeechFor(texts, form_.State().Language)) {
        if (QToolButton* b = Button(speech.button)) {
            b->setAccessibleName(text(speech.name));
            b->setToolTip(text(speech.tip));
            b->setAccessibleDescription(text(speech.tip));
        }
    }
    const AccessibleTexts& words = AccessibleTextsFor(form_.State().Language);
    playArea_->setAccessibleName(text(words.playArea));
    playArea_->setAccessibleDescription(text(words.playAreaKeys));
    scoreDisplay_->SetLabel(text(texts.TimeLabel));
}

void MainWindow::ShowBoardLine(const BoardLine& line, std::int32_t language) { strip_->ShowLine(line, language); }

std::optional<BoardsMenuId> MainWindow::ShowBoardsMenu(const std::vector<BoardsMenuEntry>& entries)
{
    return strip_->ChooseFromMenu(entries);
}

std::optional<std::string> MainWindow::AskBoardCode(std::int32_t language) { return dialogs_.AskBoardCode(language); }

bool MainWindow::CopyText(const std::string& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString copied = QString::fromStdString(text);
    clipboard->setText(copied);
    // A desktop without a clipboard keeps nothing; the player is then shown the text instead.
    return clipboard->text() == copied;
}

void MainWindow::ShowStatistics(const StatisticsView& view) { RunStatisticsDialog(this, view); }

std::optional<std::string> MainWindow::AskWorldBoardAddress(const std::string& address, std::int32_t language)
{
    return dialogs_.AskWorldBoardAddress(address, language);
}

void MainWindow::ShowWorldBoardPlace(const WorldBoardPlaceView& view) { RunWorldBoardPlaceDialog(this, view); }

} // namespace zp
