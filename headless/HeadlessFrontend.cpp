// Standing answers and the log of the headless side.
#include "headless/HeadlessFrontend.h"

#include <filesystem>

#include "core/GameState.h"
#include "core/Random.h"
#include "headless/DialogJson.h"

namespace zp {

// Only the file name is logged, without its folders, so the log does not depend on where the
// program lives. Opening always leaves the player stopped, and with refuseOpen set the call still
// logs its line but returns false.
bool RecordingMidiPlayer::Open(const std::string& path)
{
    calls.push_back("open " + std::filesystem::path(path).filename().string());
    playing = false;
    return !refuseOpen;
}

// The call is logged even when it is refused. `playing` is set only when refusePlay is clear, and
// the result always agrees with it.
bool RecordingMidiPlayer::Play()
{
    calls.push_back("play");
    playing = !refusePlay;
    return !refusePlay;
}

void RecordingMidiPlayer::Pause()
{
    calls.push_back("pause");
    playing = false;
}

void RecordingMidiPlayer::Stop()
{
    calls.push_back("stop");
    playing = false;
}

void RecordingMidiPlayer::Close()
{
    calls.push_back("close");
    playing = false;
}

// Every effect goes into `effects`, which each dump empties. Only effects played with sound on
// also go into `audibleEffects`, which no dump clears.
void HeadlessFrontend::PlayEffect(int n, bool soundOn)
{
    effects.push_back(n);
    if (soundOn) {
        audibleEffects.push_back(n);
    }
}

// A seed set by the script wins. Otherwise a fresh generator is randomized and its seed is handed
// back.
std::uint32_t HeadlessFrontend::TimeOfDaySeed()
{
    if (randomizeSeed) {
        return *randomizeSeed;
    }
    RandomGenerator clock;
    clock.Randomize();
    return clock.Seed();
}

// Each dialog is logged by its window class name. Done and NoMove only ever answer OK, while
// NewGame and EndGame take their answer from the standing yes/no choices. A value outside the four
// cases logs nothing and gives Cancel.
int HeadlessFrontend::ShowMessageDialog(MessageDialog dialog, std::int32_t)
{
    switch (dialog) {
    case MessageDialog::Done:
        dialogs.push_back("TDoneDlg");
        return kResultOk;
    case MessageDialog::NoMove:
        dialogs.push_back("TNoMoveDlg");
        return kResultOk;
    case MessageDialog::NewGame:
        dialogs.push_back("TNewGameDlg");
        return answers.newGameYes ? kResultOk : kResultCancel;
    case MessageDialog::EndGame:
        dialogs.push_back("TEndGameDlg");
        return answers.endGameYes ? kResultOk : kResultCancel;
    }
    return kResultCancel;
}

// The view is not read: OK, the name and the clear-table choice all come from the standing
// answers.
HighscoreAnswer HeadlessFrontend::ShowHighscoreDialog(const HighscoreView&, std::int32_t)
{
    dialogs.push_back("THighscoreDlg");
    HighscoreAnswer answer;
    answer.ok = answers.highscoreOk;
    answer.name = answers.highscoreName;
    answer.clearTable = answers.clearTable;
    return answer;
}

// English and German become language numbers 0 and 1. Close hands back the language passed in, so
// closing the dialog leaves the language unchanged.
std::int32_t HeadlessFrontend::ShowTongueDialog(std::int32_t language)
{
    dialogs.push_back("TTongueDlg");
    switch (answers.language) {
    case StandingAnswers::Language::English:
        return 0;
    case StandingAnswers::Language::German:
        return 1;
    case StandingAnswers::Language::Close:
        break;
    }
    return language;
}

void HeadlessFrontend::ShowError(const std::string& text)
{
    dialogs.push_back("TErrorBox");
    errors.push_back(text);
}

// A notice is logged under its own dialog name, but its text goes into `errors` beside ShowError's
// texts, so a check of `errors` sees both kinds.
void HeadlessFrontend::ShowNotice(const std::string& text)
{
    dialogs.push_back("TNotice");
    errors.push_back(text);
}

// The standing choice is returned only when it is among the offered entries and that entry is
// enabled. A disabled entry, an entry not offered, or no choice at all gives nullopt, as if the
// menu were closed.
std::optional<BoardsMenuId> HeadlessFrontend::ShowBoardsMenu(const std::vector<BoardsMenuEntry>& entries)
{
    dialogs.push_back("TBoardsMenu");
    for (const BoardsMenuEntry& entry : entries) {
        if (answers.boardsMenu == entry.id) {
            return entry.enabled ? answers.boardsMenu : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> HeadlessFrontend::AskBoardCode(std::int32_t)
{
    dialogs.push_back("TCodeDlg");
    return answers.boardCode;
}

// When the clipboard refuses, the text copied earlier stays in place and false is returned.
bool HeadlessFrontend::CopyText(const std::string& text)
{
    if (!answers.clipboardTakes) {
        return false;
    }
    clipboard = text;
    return true;
}

// Only the latest view is kept, as JSON text that overwrites any earlier one. The dialog log still
// records every showing.
void HeadlessFrontend::ShowStatistics(const StatisticsView& view)
{
    dialogs.push_back("TStatisticsDlg");
    statistics = StatisticsJson(view);
}

std::optional<std::string> HeadlessFrontend::AskWorldBoardAddress(const std::string&, std::int32_t)
{
    dialogs.push_back("TWorldBoardDlg");
    return answers.worldBoardAddress;
}

void HeadlessFrontend::ShowWorldBoardPlace(const WorldBoardPlaceView& view)
{
    dialogs.push_back("TWorldBoardPlaceDlg");
    worldBoardPlace = WorldBoardPlaceJson(view);
}

} // namespace zp
