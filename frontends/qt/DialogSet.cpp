// The window's side of the shell's dialog calls: each goes to its one dialog.
#include "frontends/qt/DialogSet.h"

#include <QMessageBox>

#include "core/GameState.h"
#include "frontends/qt/dialogs/AboutBox.h"
#include "frontends/qt/dialogs/HelpWindow.h"
#include "frontends/qt/dialogs/MessageDialogs.h"
#include "frontends/qt/dialogs/Splash.h"
#include "frontends/qt/dialogs/TongueDlg.h"
#include "frontends/qt/dialogs/QtHighscoreDialog.h"

namespace zp {

DialogSet::DialogSet(QWidget* mainWindow) : mainWindow_(mainWindow) {}

void DialogSet::CreateWindows()
{
    done_ = new TDoneDlg(mainWindow_);
    endGame_ = new TEndGameDlg(mainWindow_);
    newGame_ = new TNewGameDlg(mainWindow_);
    noMove_ = new TNoMoveDlg(mainWindow_);
    splash_ = new TSplash(mainWindow_);
    tongue_ = new TTongueDlg(mainWindow_);
    about_ = new TAboutBox(mainWindow_);
    help_ = new THelpWindow(mainWindow_);
}

int DialogSet::ShowMessage(MessageDialog dialog, std::int32_t language)
{
    switch (dialog) {
    case MessageDialog::Done:
        return done_->Execute(language);
    case MessageDialog::NoMove:
        return noMove_->Execute(language);
    case MessageDialog::NewGame:
        return newGame_->Execute(language);
    case MessageDialog::EndGame:
        return endGame_->Execute(language);
    }
    return kResultCancel;
}

HighscoreAnswer DialogSet::ShowHighscore(const HighscoreView& view, std::int32_t language)
{
    return RunHighscoreDialog(mainWindow_, view, language);
}

void DialogSet::ShowSplash() { splash_->Execute(); }

std::int32_t DialogSet::ShowTongue(std::int32_t language) { return tongue_->Execute(language); }

void DialogSet::ShowAbout(std::int32_t language) { about_->Execute(language); }

void DialogSet::ShowError(const std::string& text)
{
    QMessageBox::critical(mainWindow_, "Zinky Plok V1.1", QString::fromStdString(text));
}

void DialogSet::OpenHelp(const std::string& helpFile, const std::string& topic)
{
    help_->Open(QString::fromStdString(helpFile), QString::fromStdString(topic));
}

void DialogSet::CloseHelp() { help_->close(); }

} // namespace zp
