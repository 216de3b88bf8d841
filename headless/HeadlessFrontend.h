// The headless side of the shell: no window; Delay records instead of sleeping, dialogs are
// answered from standing answers, and everything shown or played is logged for the next dump.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "headless/PictureCache.h"
#include "shell/DailyBoard.h"
#include "shell/Frontend.h"

namespace zp {

struct StandingAnswers {
    bool newGameYes = true;
    bool endGameYes = true;
    enum class Language { English, German, Close } language = Language::Close;
    bool highscoreOk = true;
    std::optional<std::string> highscoreName; // typed into the name field; none: keep the proposal
    bool clearTable = false;
    std::optional<BoardsMenuId> boardsMenu; // the Boards menu's entry chosen; none: closed
    std::optional<std::string> boardCode;   // typed into the code dialog; none: Cancel
    bool clipboardTakes = true;
    std::optional<std::string> worldBoardAddress; // typed into the world board's dialog; none: Cancel
};

// The headless music device: plays nothing and remembers what it was told, one line per call
// ("open NAME", "play", "pause", "stop", "close"). A test can make it refuse, or end the piece
// by clearing `playing`.
class RecordingMidiPlayer : public MidiPlayer {
public:
    std::vector<std::string> calls;
    bool playing = false;
    bool refuseOpen = false;
    bool refusePlay = false;
    MusicProblem problem = MusicProblem::FileNotPlayable; // what a refusal gives as its reason

    bool Open(const std::string& path) override;
    bool Play() override;
    void Pause() override;
    void Stop() override;
    void Close() override;
    bool IsPlaying() const override { return playing; }
    MusicProblem Problem() const override { return problem; }
};

class HeadlessFrontend : public Frontend {
public:
    StandingAnswers answers;
    std::optional<std::uint32_t> randomizeSeed; // what Randomize yields; none: the clock
    std::optional<std::int64_t> unixTime;       // what UnixTime yields; none: the clock

    // What happened since the last dump.
    std::vector<int> effects;
    std::int64_t delayMs = 0;
    std::vector<std::string> dialogs;
    // Each start and stop of the timer with the number of dialogs shown before it, so that a
    // check can tell whether the timer ran while a dialog was up.
    std::vector<std::pair<std::size_t, bool>> timerChanges;
    std::vector<std::string> errors;
    std::string helpTopic;
    MainTexts texts{};
    // Since the start: the clips that a window would have let sound (the sound toggle down).
    std::vector<int> audibleEffects;
    RecordingMidiPlayer music;
    PictureCache* pictures = nullptr; // none: every picture is read from its file
    std::string clipboard;
    BoardLine boardLine;
    std::string statistics; // the last statistics shown, as StatisticsJson writes them
    std::string worldBoardPlace; // the last world board place shown, as WorldBoardPlaceJson writes it

    std::uint32_t TimeOfDaySeed() override;
    std::int64_t UnixTime() override { return unixTime ? *unixTime : SystemUnixTime(); }
    void Present() override {}
    void Sleep(int ms) override { delayMs += ms; }
    void PlayEffect(int n, bool soundOn) override;
    MidiPlayer& MusicPlayer() override { return music; }
    void SetTimerRunning(bool running) override { timerChanges.emplace_back(dialogs.size(), running); }
    int ShowMessageDialog(MessageDialog dialog, std::int32_t language) override;
    HighscoreAnswer ShowHighscoreDialog(const HighscoreView& view, std::int32_t language) override;
    void ShowSplash() override { dialogs.push_back("TSplash"); }
    std::int32_t ShowTongueDialog(std::int32_t language) override;
    void ShowAbout(std::int32_t) override { dialogs.push_back("TAboutBox"); }
    void ShowError(const std::string& text) override;
    void ShowNotice(const std::string& text) override;
    void OpenHelp(const std::string&, const std::string& topic) override { helpTopic = topic; }
    void CloseHelp() override {}
    bool OpenHomePage(const std::string&) override { return true; }
    bool OpenLocalPage(const std::string&) override { return true; }
    void ApplyTexts(const MainTexts& applied) override { texts = applied; }
    std::optional<Bitmap> ReadPicture(const std::string& path) override
    {
        return pictures != nullptr ? pictures->Read(path) : Frontend::ReadPicture(path);
    }
    void ShowBoardLine(const BoardLine& line, std::int32_t) override { boardLine = line; }
    std::optional<BoardsMenuId> ShowBoardsMenu(const std::vector<BoardsMenuEntry>& entries) override;
    std::optional<std::string> AskBoardCode(std::int32_t) override;
    bool CopyText(const std::string& text) override;
    void ShowStatistics(const StatisticsView& view) override;
    std::optional<std::string> AskWorldBoardAddress(const std::string& address, std::int32_t language) override;
    void ShowWorldBoardPlace(const WorldBoardPlaceView& view) override;
};

} // namespace zp
