// The main window's side of the world board: the address dialog, sending the daily results that
// wait, and showing what the server answered.
#include "shell/MainForm.h"

#include "shell/WorldBoardOutbox.h"
#include "shell/WorldBoardPlace.h"
#include "shell/WorldBoardSettings.h"
#include "texts/Messages.h"
#include "texts/WorldBoardTexts.h"

namespace zp {

void MainForm::WorldBoardClick()
{
    // The timer is held while the modal address dialog is open, and started again once it closes.
    SetTimer(false);
    std::optional<std::string> typed = frontend_.AskWorldBoardAddress(ReadWorldBoardAddress(settings_), state_.Language);
    SetTimer(true);
    // No value means the dialog was cancelled: nothing is saved or sent.
    if (!typed) {
        return;
    }
    if (!WriteWorldBoardAddress(settings_, *typed)) {
        // When the address could not be written, a normal or empty address means the settings
        // store failed; anything else means the typed text was no address.
        frontend_.ShowError(NormalWorldBoardAddress(*typed) || typed->empty()
                                ? SettingsNotSavedText(state_.Language, settings_.Location())
                                : NotAWorldBoardAddressText(*typed, state_.Language));
        return;
    }
    // Once the new address is saved, the results that wait are sent to it straight away.
    SendWorldBoardResults();
}

void MainForm::SendWorldBoardResults()
{
    if (worldBoard_ == nullptr) {
        return;
    }
    // A call during a send only marks a repeat; the done callback clears both flags and sends once
    // more, so any number of calls during one send give a single further send.
    if (worldBoardSending_) {
        worldBoardSendAgain_ = true;
        return;
    }
    worldBoardSending_ = true;
    // The name the player gave last, which the high-score dialog may just have changed.
    NameWaitingResults(settings_);
    SendWaitingResults(
        settings_, *worldBoard_, [this](const WorldBoardReport& report) { ShowWorldBoardReport(report); },
        [this] {
            worldBoardSending_ = false;
            if (std::exchange(worldBoardSendAgain_, false)) {
                SendWorldBoardResults();
            }
        });
}

void MainForm::ShowWorldBoardReport(const WorldBoardReport& report)
{
    // Reports that are not Ranked only show a notice, and only when there are words for them.
    if (report.outcome != WorldBoardOutcome::Ranked) {
        if (std::optional<std::string> text = WorldBoardReportText(report, Today(), state_.Language)) {
            frontend_.ShowNotice(*text);
        }
        return;
    }
    const std::string address = ReadWorldBoardAddress(settings_);
    // For a ranked result, the top rows of that day's leaderboard for that game are fetched from
    // the saved address; the report is captured by value because the answer comes later.
    worldBoard_->Get(address, WorldBoardLeaderboardPath(report.day, report.game, kWorldBoardTopRows),
                     [this, report](const WorldBoardAnswer& answer) {
                         SetTimer(false);
                         frontend_.ShowWorldBoardPlace(
                             MakeWorldBoardPlaceView(report, ReadWorldBoardRows(answer), Today(), state_.Language));
                         SetTimer(true);
                     });
}

} // namespace zp
