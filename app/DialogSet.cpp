// Plain Qt message boxes for the dialogs, until each has its own window.
#include "app/DialogSet.h"

#include <QMessageBox>
#include <QPushButton>

#include "scores/QtHighscoreDialog.h"

namespace zp {

// Keeps the window only as the parent of every box shown, so each box opens over it and blocks it
// until closed.
DialogSet::DialogSet(QWidget* mainWindow) : mainWindow_(mainWindow) {}

// Returns 1 when a notice is acknowledged or a question is answered Yes, and 2 otherwise; language
// 1 selects German and every other value English.
int DialogSet::ShowMessage(MessageDialog dialog, std::int32_t language)
{
    bool german = language == 1;
    switch (dialog) {
    case MessageDialog::Done:
        QMessageBox::information(mainWindow_, QString(), german ? "Hurra, geschafft!" : "Hurrah, you did it!");
        return 1;
    case MessageDialog::NoMove:
        QMessageBox::information(mainWindow_, QString(), german ? "Leider, das war's wohl!" : "Sorry, that was it!");
        return 1;
    case MessageDialog::NewGame:
    case MessageDialog::EndGame: {
        QString text = dialog == MessageDialog::NewGame
                           ? (german ? QString::fromUtf8("Willst Du das Rätsel wirklich aufgeben?")
                                     : QString("Do you really want to giveup the puzzle?"))
                           : (german ? QString("Willst Du das Spiel wirklich beenden?")
                                     : QString("Do you really want to end the game?"));
        // The default buttons are Yes and No; any answer but Yes, including closing the box,
        // yields 2.
        return QMessageBox::question(mainWindow_, QString(), text) == QMessageBox::Yes ? 1 : 2;
    }
    }
    // Reached for any dialog value the switch does not name, and treated like a No.
    return 2;
}

HighscoreAnswer DialogSet::ShowHighscore(const HighscoreView& view, std::int32_t language)
{
    return RunHighscoreDialog(mainWindow_, view, language);
}

void DialogSet::ShowSplash() {}

// No picker is shown, so the language passed in comes back unchanged.
std::int32_t DialogSet::ShowTongue(std::int32_t language) { return language; }

void DialogSet::ShowAbout(std::int32_t)
{
    QMessageBox::about(mainWindow_, "Zinky Plok", "Zinky Plok\nV1.1");
}

void DialogSet::ShowError(const std::string& text)
{
    QMessageBox::critical(mainWindow_, "Zinky Plok V1.1", QString::fromStdString(text));
}

void DialogSet::OpenHelp(const std::string&, const std::string&) {}

void DialogSet::CloseHelp() {}

} // namespace zp
