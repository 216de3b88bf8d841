// THighscoreDlg on screen: the borderless 320 x 200 table with its name field, check box and
// buttons. It only shows a view of the table and brings back the player's answer; the rules are
// HighscoreTable's. Its controls carry their names (num0, pla0, sco0, ClearBox, delcheck,
// CancelBtn, OKBtn, Edit1, and TableName, which names the table), by which they can be found.
#pragma once

#include <QDialog>
#include <QImage>
#include <QValidator>

#include <array>
#include <cstdint>

#include "scores/HighscoreView.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zp {

// The name field takes only characters that Windows-1252 holds, at most 25 of them: an edit that
// brings in anything else is refused whole (the field keeps what it had, and says why), and what
// is too long is cut.
class NameValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    // The field's text as it opens, and the language of the hint.
    void Begin(const QString& text, std::int32_t language);
    State validate(QString& input, int& position) const override;
    // Why the last refused edit was refused.
    const QString& Refusal() const { return refusal_; }

private:
    std::int32_t language_ = 0;
    mutable QString accepted_; // the text as the field last took it
    mutable QString refusal_;
};

class THighscoreDlg : public QDialog {
    Q_OBJECT
public:
    explicit THighscoreDlg(QWidget* mainWindow);

    // Shows the view modally, centred on the main window, and returns the answer when it closes.
    HighscoreAnswer ShowModal(const HighscoreView& view, std::int32_t language);

    // The main window's one dialog, made the first time it is asked for.
    static THighscoreDlg& Of(QWidget* mainWindow);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* AddLabel(const char* name, int left, int top, int width, Qt::Alignment alignment);
    void Prepare(const HighscoreView& view, std::int32_t language);
    static void ShowName(QLabel& label, const QString& name);
    // Why the name field refused an edit, said under the field.
    void ShowRefusal(const QString& hint);

    QWidget* mainWindow_;
    QImage background_;
    std::array<QLabel*, 5> num_{};
    std::array<QLabel*, 5> pla_{};
    std::array<QLabel*, 5> sco_{};
    QCheckBox* clearBox_ = nullptr;
    QLabel* delcheck_ = nullptr;
    QPushButton* cancelBtn_ = nullptr;
    QPushButton* okBtn_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    NameValidator* nameValidator_ = nullptr;
    QLabel* tableName_ = nullptr;
};

// The dialog of the main window (made at its first use) shown with the view.
HighscoreAnswer RunHighscoreDialog(QWidget* mainWindow, const HighscoreView& view, std::int32_t language);

} // namespace zp
