// The main window's modal dialogs and help window, each created the first time it is wanted and
// reused from then on.
#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>

#include "shell/Frontend.h"

namespace zp {

class TAboutBox;
class TCodeDlg;
class TDoneDlg;
class TEndGameDlg;
class THelpWindow;
class TNewGameDlg;
class TNoMoveDlg;
class TSplash;
class TTongueDlg;
class TWorldBoardDlg;

class DialogSet {
public:
    explicit DialogSet(QWidget* mainWindow);

    // Creates the splash, once the main window's own start-up has run: its timer starts counting
    // here. The others follow when first shown; all of them live as long as the main window.
    void CreateWindows();

    int ShowMessage(MessageDialog dialog, std::int32_t language);
    HighscoreAnswer ShowHighscore(const HighscoreView& view, std::int32_t language);
    void ShowSplash();
    std::int32_t ShowTongue(std::int32_t language);
    void ShowAbout(std::int32_t language);
    void ShowError(const std::string& text);
    std::optional<std::string> AskBoardCode(std::int32_t language);
    std::optional<std::string> AskWorldBoardAddress(const std::string& address, std::int32_t language);
    void OpenHelp(const std::string& helpFile, const std::string& topic);
    void CloseHelp();

private:
    // The dialog, made now if this is the first time it is wanted.
    template <typename Dialog> Dialog& Made(Dialog*& dialog)
    {
        if (dialog == nullptr) {
            dialog = new Dialog(mainWindow_);
        }
        return *dialog;
    }

    QWidget* mainWindow_;
    TDoneDlg* done_ = nullptr;
    TEndGameDlg* endGame_ = nullptr;
    TNewGameDlg* newGame_ = nullptr;
    TNoMoveDlg* noMove_ = nullptr;
    TSplash* splash_ = nullptr;
    TTongueDlg* tongue_ = nullptr;
    TAboutBox* about_ = nullptr;
    TCodeDlg* code_ = nullptr;
    TWorldBoardDlg* worldBoard_ = nullptr;
    THelpWindow* help_ = nullptr;
};

} // namespace zp
