// TTongueDlg: the question for the language, asked in both languages at once.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <cstdint>

namespace zp {

class TTongueDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTongueDlg(QWidget* mainWindow);

    // Asks modally over the main window; returns 0 for English, 1 for German, or `language`
    // unchanged when the dialog was closed without a choice.
    std::int32_t Execute(std::int32_t language);

    QPushButton* EnglishButton() const { return EnglishBtn; }
    QPushButton* GermanButton() const { return GermanBtn; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormActivate();

    QFrame* Bevel1 = nullptr;
    QLabel* Image4 = nullptr;
    QPushButton* EnglishBtn = nullptr;
    QPushButton* GermanBtn = nullptr;
    std::int32_t chosen_ = -1;
};

} // namespace zp
