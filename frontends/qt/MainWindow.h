// TMainForm on screen: the fixed-size window with its tool bar and play area. It shows what the
// shell logic draws and hands every event to it.
#pragma once

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFrame>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <memory>

#include "frontends/qt/AudioOutput.h"
#include "frontends/qt/BoardStripPanel.h"
#include "frontends/qt/DialogSet.h"
#include "frontends/qt/EffectPlayer.h"
#include "frontends/qt/FluidSynthPlayer.h"
#include "frontends/qt/PlayArea.h"
#include "frontends/qt/ScoreDisplay.h"
#include "frontends/qt/WorldBoardNetwork.h"
#include "core/SettingsStore.h"
#include "shell/Frontend.h"
#include "shell/KeyboardPlay.h"
#include "shell/MainForm.h"
#include "shell/SoundMixer.h"

namespace zp {

// A tool-bar button: its glyph is shown crisp at every zoom and scale, and keyboard focus is a
// clear ring around it.
class ToolButton : public QToolButton {
    Q_OBJECT
public:
    ToolButton(QWidget* parent, QRect layout, const char* glyph, QSize glyphSize);
    // Takes the window's zoom: geometry and glyph follow.
    void SetZoom(int zoom);
    // What a left click does, for Space and Enter while the button has the focus.
    virtual void Activate() { animateClick(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void MakeIcon();

    QRect layout_; // in the tool bar at 1x
    const char* glyph_;
    QSize glyphSize_;
    int zoom_ = 1;
    qreal iconRatio_ = 0; // the screen scale the glyph was made for
};

// A tool button that acts as soon as any mouse button goes down on it.
class PressButton : public ToolButton {
    Q_OBJECT
public:
    using ToolButton::ToolButton;
    void Activate() override { emit pressedWith(LeftButton); }

signals:
    void pressedWith(int button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class MainWindow : public QWidget, public Frontend {
    Q_OBJECT
public:
    MainWindow(SettingsStore& settings, const std::string& programDir);
    ~MainWindow() override;

    // Runs the window's start-up; false when the program must end (the error has been shown).
    bool Create();

    MainForm& Form() { return form_; }
    QToolButton* Button(const char* name) const;
    bool TimerAwake() const { return timer_.isActive(); }
    int Zoom() const { return zoom_; }
    // Shows the window's whole layout at a whole factor, as large as the screen allows.
    void SetZoom(int zoom);

    // Frontend
    std::uint32_t TimeOfDaySeed() override;
    std::int64_t UnixTime() override { return SystemUnixTime(); }
    void Present() override;
    void Sleep(int ms) override;
    void PlayEffect(int n, bool soundOn) override;
    MidiPlayer& MusicPlayer() override { return music_; }
    void SetTimerRunning(bool running) override;
    int ShowMessageDialog(MessageDialog dialog, std::int32_t language) override;
    HighscoreAnswer ShowHighscoreDialog(const HighscoreView& view, std::int32_t language) override;
    void ShowSplash() override;
    std::int32_t ShowTongueDialog(std::int32_t language) override;
    void ShowAbout(std::int32_t language) override;
    void ShowError(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    void OpenHelp(const std::string& helpFile, const std::string& topic) override;
    void CloseHelp() override;
    bool OpenHomePage(const std::string& address) override;
    bool OpenLocalPage(const std::string& path) override;
    void ApplyTexts(const MainTexts& texts) override;
    void ShowBoardLine(const BoardLine& line, std::int32_t language) override;
    std::optional<BoardsMenuId> ShowBoardsMenu(const std::vector<BoardsMenuEntry>& entries) override;
    std::optional<std::string> AskBoardCode(std::int32_t language) override;
    bool CopyText(const std::string& text) override;
    void ShowStatistics(const StatisticsView& view) override;
    std::optional<std::string> AskWorldBoardAddress(const std::string& address, std::int32_t language) override;
    void ShowWorldBoardPlace(const WorldBoardPlaceView& view) override;

    BoardStripPanel& Strip() const { return *strip_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* AddButton(const char* name, int x, const char* glyph, QSize glyphSize, bool pressAction = false);
    // A key while the window is active: true when it was used.
    bool KeyPressed(const QKeyEvent& key);
    // The largest zoom at which the window and its frame fit on its screen.
    int FittingZoom() const;
    void SizeToZoom();
    // The window takes its zoom's exact size and stays on the screen.
    void Snap();
    void BuildToolBar();
    // Hands one event to the shell: first the ticks the sleeping timer skipped, then the
    // handler, then the displays and buttons follow what it left.
    template <typename Handler>
    void Handle(Handler&& handler)
    {
        WakeTimer();
        handler();
        Refresh();
    }
    void Tick();
    // The timer sleeps while a tick would only count, outside any modal dialog (whose answer
    // returns into a handler without passing through Handle).
    void WakeTimer();
    // After every handler: the displays and the buttons show the shell's state.
    void Refresh();
    // Shows what the shell drew since the last call: at once, or with the next paint.
    void ShowChanges(bool now);

    SettingsStore& settings_; // for the window position, read at the first show and written at the end
    MainForm form_;
    DialogSet dialogs_;
    QFrame* toolPanel_ = nullptr;
    PlayArea* playArea_ = nullptr;
    ScoreDisplay* scoreDisplay_ = nullptr;
    BoardStripPanel* strip_ = nullptr;
    QButtonGroup* gameButtons_ = nullptr;
    QToolButton* soundButton_ = nullptr;
    QToolButton* musicButton_ = nullptr;
    KeyboardPlay keyboard_{form_};
    int zoom_ = 1;
    static constexpr int kSnapDelayMs = 250; // after the last size change of a drag
    QTimer snap_;
    QTimer timer_;
    QElapsedTimer sinceTick_;
    bool timerAsleep_ = false;
    // One mix and one stream for the effects and the music.
    SoundMixer mixer_;
    AudioOutput audio_{mixer_};
    EffectPlayer effects_{mixer_, audio_};
    FluidSynthPlayer music_{mixer_, &audio_};
    bool activated_ = false;
    QRect normalFrame_; // the frame while the window was last shown neither minimised nor hidden
    bool frameKnown_ = false; // the window manager has drawn the window's frame
    bool closing_ = false;
    // Last, so that it goes first: its unanswered requests are dropped before the form goes.
    WorldBoardNetwork worldBoard_{[this](const std::function<void()>& answer) { Handle(answer); }};
};

} // namespace zp
