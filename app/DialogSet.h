// The main window's modal dialogs and help window, created once and reused.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

#include "shell/Frontend.h"

namespace zp {

class DialogSet {
public:
    explicit DialogSet(QWidget* mainWindow);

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
};

} // namespace zp
