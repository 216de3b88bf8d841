// The program in a browser page: the canvas shows what the shell draws, the page's buttons and
// HTML dialogs stand for the tool bar and the modal windows. Every page event comes in through one
// of the Handle calls; a dialog or a Delay suspends the call (Asyncify) until the page answers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SettingsStore.h"
#include "frontends/web/FetchTransport.h"
#include "frontends/web/WebMusicPlayer.h"
#include "frontends/web/WorkerParSource.h"
#include "shell/Frontend.h"
#include "shell/KeyboardPlay.h"
#include "shell/MainForm.h"

namespace zp {

class WebFrontend : public Frontend {
public:
    WebFrontend(SettingsStore& settings, const std::string& programDir);

    // FormCreate, the first frame and the first activation; false when the program must end.
    bool Start();

    // One page event, handed to the shell: first the ticks the sleeping timer skipped, then the
    // handler, then the canvas and the buttons follow what it left.
    template <typename Handler>
    void Handle(Handler&& handler)
    {
        WakeTimer();
        handler();
        Refresh();
    }
    void Tick();

    MainForm& Form() { return form_; }
    KeyboardPlay& Keyboard() { return keyboard_; }
    WorkerParSource& Pars() { return *pars_; }
    FetchTransport& WorldBoard() { return worldBoard_; }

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

private:
    // The worker's side of the pars, kept here as well for the lines the page hands back.
    std::unique_ptr<ParSource> MakePars();
    void WakeTimer();
    void Refresh();
    // Hands the page what the shell drew since the last call, with the keyboard cursor over it.
    void ShowChanges();
    // Tells screen readers the score when it has changed.
    void AnnounceScore();

    WorkerParSource* pars_ = nullptr; // owned by form_, which is made after it
    MainForm form_;
    KeyboardPlay keyboard_{form_};
    // After the form, so that it goes first and no answer reaches a form that is gone.
    FetchTransport worldBoard_;
    std::optional<CursorMark> shownMark_;
    Bitmap composed_{kPlayWidth, kPlayHeight}; // the play area with the cursor drawn over it
    std::vector<std::uint32_t> rgba_;           // the block being handed to the page
    std::array<int, 4> shownButtons_{-1, -1, -1, -1};
    std::string scoreLabel_;
    std::string spokenScore_;
    WebMusicPlayer music_;
    double lastTick_ = 0;
    bool timerAsleep_ = false;
};

} // namespace zp
