// The main window's modal dialogs and help window, created once and reused.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

#include "shell/Frontend.h"

namespace zp {

class TAboutBox;
class TDoneDlg;
class TEndGameDlg;
class THelpWindow;
class TNewGameDlg;
class TNoMoveDlg;
class TSplash;
class TTongueDlg;

class DialogSet {
public:
    explicit DialogSet(QWidget* mainWindow);

    // Creates every dialog, once the main window's own start-up has run; the splash's timer
    // starts counting here. All of them live as long as the main window.
    void CreateWindows();

    int ShowMessage(MessageDialog dialog, std::int32_t language);
    HighscoreAnswer ShowHighscore(const HighscoreView& view, std::int32_t language);
    void ShowSplash();
    std::int32_t ShowTongue(std::int32_t language);
    void ShowAbout(std::int32_t language);
    void ShowError(const std::string& text);
    void OpenHelp(const std::string& helpFile, const std::string& topic);
    void CloseHelp();

private:
    QWidget* mainWindow_;
    TDoneDlg* done_ = nullptr;
    TEndGameDlg* endGame_ = nullptr;
    TNewGameDlg* newGame_ = nullptr;
    TNoMoveDlg* noMove_ = nullptr;
    TSplash* splash_ = nullptr;
    TTongueDlg* tongue_ = nullptr;
    TAboutBox* about_ = nullptr;
    THelpWindow* help_ = nullptr;
};

} // namespace zp
