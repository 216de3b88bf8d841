// TMainForm on Windows: the window with its tool bar and play area, drawn with GDI at a whole
// scale (the display's times the player's zoom). It shows what the shell logic draws, with the
// keyboard cursor over it, and hands every event to it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SettingsStore.h"
#include "frontends/win32/Annotations.h"
#include "frontends/win32/BoardStrip.h"
#include "frontends/win32/Dialogs.h"
#include "frontends/win32/Sound.h"
#include "frontends/win32/ToolBar.h"
#include "frontends/win32/Tooltips.h"
#include "frontends/win32/WinHttpTransport.h"
#include "shell/Frontend.h"
#include "shell/KeyboardPlay.h"
#include "shell/MainForm.h"

namespace zp {

class MainWindow : public Frontend {
public:
    MainWindow(SettingsStore& settings, std::string programDir);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The window and the shell's start-up; false when the program must end (the error has been
    // shown).
    bool Create();
    void Show(int showCommand);
    HWND Handle() const { return window_; }
    MainForm& Form() { return form_; }
    const ToolBar& Tools() const { return *toolBar_; }
    int Zoom() const { return zoom_; }
    // Shows the window's whole layout at a whole factor, as large as the work area allows, and
    // remembers it.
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
    const BoardStripBar& Strip() const { return *strip_; }

private:
    template <typename T>
    friend LRESULT CALLBACK RouteToObject(HWND, UINT, WPARAM, LPARAM);
    void Attach(HWND window) { window_ = window; }
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Hands one event to the shell: first the ticks the sleeping timer skipped, then the
    // handler, then the displays and buttons follow what it left.
    template <typename Handler>
    void Handle(Handler&& handler)
    {
        WakeTimer();
        handler();
        Refresh();
    }
    void ToolPressed(ToolId tool, int value);
    void Tick();
    void WakeTimer();
    void StartTimer(UINT interval);
    void Refresh();
    void ShowChanges(bool now);
    void PlayAreaPressed(LPARAM at, int button);
    // A key while the window has the focus: the zoom, the shortcuts, the game's keys; Tab that the
    // game leaves moves the focus into the tool bar.
    void KeyPressed(WPARAM key);
    void Close();
    // The drawing scale follows the display's and the zoom; resize: the window takes its size.
    void ApplyScale(bool resize);
    // The largest zoom at which the window and its frame fit into the work area of its screen.
    int FittingZoom() const;
    // The frame dragged to `frame` by its edge `edge` (WMSZ_*): snapped to a whole zoom.
    void SnapDrag(RECT& frame, int edge);
    // A window grown past the work area's edge comes back inside it.
    void KeepOnScreen();
    RECT PlayAreaPixels(const ZoneRect& rect) const;
    void PlaceZones();
    void RestorePosition();
    void SavePosition();
    // Modal dialogs run their own message loops; the timer must not sleep inside one.
    template <typename Dialog>
    auto Modal(Dialog&& dialog)
    {
        ShowChanges(true); // a dialog opened from inside a move comes over the board as the move left it
        ++modal_;
        auto result = dialog();
        --modal_;
        if (modal_ == 0 && !heldAnswers_.empty()) {
            HearHeldAnswersLater();
        }
        return result;
    }
    // A world board answer: heard at once, or once no dialog is up, as a dialog opened over
    // another would hand the main window back while the first is still open.
    void HearWorldBoardAnswer(const std::function<void()>& answered);
    void HearHeldAnswersLater();

    SettingsStore& settings_;
    MainForm form_;
    // Goes before the form, dropping the requests it has not had an answer to.
    WinHttpTransport worldBoard_;
    HWND window_ = nullptr;
    int displayScale_ = 1; // the whole factor nearest the display's DPI
    int zoom_ = 1;         // the player's
    int scale_ = 1;        // both together: layout pixels to screen pixels
    KeyboardPlay keyboard_{form_};
    std::optional<CursorMark> mark_;
    Bitmap composed_{kPlayWidth, kPlayHeight}; // the play area with the cursor over it
    HWND focus_ = nullptr; // where the keyboard was when the window was last deactivated
    std::unique_ptr<Tooltips> tips_;
    Annotations board_; // what the play area is and how the keys play it
    std::unique_ptr<ToolBar> toolBar_;
    std::unique_ptr<BoardStripBar> strip_;
    EffectPlayer effects_;
    MciMidiPlayer music_;
    MessageDlg messageDlg_;
    THighscoreDlg highscoreDlg_;
    TSplash splash_;
    TTongueDlg tongueDlg_;
    TAboutBox aboutBox_;
    TCodeDlg codeDlg_;
    TStatisticsDlg statisticsDlg_;
    TWorldBoardDlg worldBoardDlg_;
    TWorldBoardPlaceDlg worldBoardPlaceDlg_;
    std::vector<std::wstring> pendingNotices_; // told before the window was on screen
    std::vector<std::function<void()>> heldAnswers_; // world board answers that came while a dialog was up
    ULONGLONG splashCloses_ = 0;
    ULONGLONG lastTick_ = 0;
    bool timerRunning_ = false;
    bool timerAsleep_ = false;
    bool timerEarly_ = false;
    int modal_ = 0;
    bool shown_ = false;
    bool closing_ = false;
};

} // namespace zp
