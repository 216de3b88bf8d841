// The window's side of the shell's dialog calls: each goes to its one dialog.
#include "frontends/qt/DialogSet.h"

#include <QMessageBox>

#include "core/GameState.h"
#include "frontends/qt/dialogs/AboutBox.h"
#include "frontends/qt/dialogs/CodeDialog.h"
#include "frontends/qt/dialogs/HelpWindow.h"
#include "frontends/qt/dialogs/MessageDialogs.h"
#include "frontends/qt/dialogs/Splash.h"
#include "frontends/qt/dialogs/TongueDlg.h"
#include "frontends/qt/dialogs/WorldBoardAddressDialog.h"
#include "frontends/qt/dialogs/QtHighscoreDialog.h"

namespace zp {

DialogSet::DialogSet(QWidget* mainWindow) : mainWindow_(mainWindow) {}

// A window that is never opened in a run costs nothing: the dialogs' widgets, lettering and
// background picture would otherwise stay in memory beside an idle game.
void DialogSet::CreateWindows() { splash_ = new TSplash(mainWindow_); }

int DialogSet::ShowMessage(MessageDialog dialog, std::int32_t language)
{
    switch (dialog) {
    case MessageDialog::Done:
        return Made(done_).Execute(language);
    case MessageDialog::NoMove:
        return Made(noMove_).Execute(language);
    case MessageDialog::NewGame:
        return Made(newGame_).Execute(language);
    case MessageDialog::EndGame:
        return Made(endGame_).Execute(language);
    }
    return kResultCancel;
}

HighscoreAnswer DialogSet::ShowHighscore(const HighscoreView& view, std::int32_t language)
{
    return RunHighscoreDialog(mainWindow_, view, language);
}

void DialogSet::ShowSplash() { splash_->Execute(); }

std::int32_t DialogSet::ShowTongue(std::int32_t language) { return Made(tongue_).Execute(language); }

void DialogSet::ShowAbout(std::int32_t language) { Made(about_).Execute(language); }

void DialogSet::ShowError(const std::string& text)
{
    QMessageBox::critical(mainWindow_, "Zinky Plok V1.1", QString::fromStdString(text));
}

std::optional<std::string> DialogSet::AskBoardCode(std::int32_t language) { return Made(code_).Execute(language); }

std::optional<std::string> DialogSet::AskWorldBoardAddress(const std::string& address, std::int32_t language)
{
    return Made(worldBoard_).Execute(address, language);
}

void DialogSet::OpenHelp(const std::string& helpFile, const std::string& topic)
{
    Made(help_).Open(QString::fromStdString(helpFile), QString::fromStdString(topic));
}

void DialogSet::CloseHelp()
{
    if (help_ != nullptr) {
        help_->close();
    }
}

} // namespace zp
