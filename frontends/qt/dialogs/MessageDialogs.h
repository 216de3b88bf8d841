// The four modal message dialogs, one family: solved, no move left, give up the puzzle, end the
// program. Each is created once and set up afresh (texts, place) every time it is shown.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <cstdint>

#include "texts/DialogTexts.h"

namespace zp {

class TMessageDlg : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally over the main window in the language; returns 1 for OK or Yes,
    // 2 for No.
    int Execute(std::int32_t language);

    QLabel* Message() const { return message_; }
    QPushButton* OkButton() const { return ok_; }
    // None in the dialogs that only tell and ask nothing.
    QPushButton* NoButton() const { return no_; }

public slots:
    // Any way out but the buttons counts as No.
    void reject() override;

protected:
    struct Look {
        QRect label;
        int fontPixels;
        const char* okGlyph;
        bool asks; // Yes and No instead of a single OK
        bool onTop;
        MessageDialogTexts (*texts)(std::int32_t language);
    };
    TMessageDlg(QWidget* mainWindow, const Look& look);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate(std::int32_t language);

    MessageDialogTexts (*texts_)(std::int32_t);
    QLabel* message_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* no_ = nullptr;
};

class TDoneDlg : public TMessageDlg {
    Q_OBJECT
public:
    explicit TDoneDlg(QWidget* mainWindow);
};

class TNoMoveDlg : public TMessageDlg {
    Q_OBJECT
public:
    explicit TNoMoveDlg(QWidget* mainWindow);
};

class TNewGameDlg : public TMessageDlg {
    Q_OBJECT
public:
    explicit TNewGameDlg(QWidget* mainWindow);
};

class TEndGameDlg : public TMessageDlg {
    Q_OBJECT
public:
    explicit TEndGameDlg(QWidget* mainWindow);
};

} // namespace zp
