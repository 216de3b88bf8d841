// The world board's address dialog: the server's address, typed or pasted (empty: off), with OK and
// Cancel.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <optional>
#include <string>

namespace zp {

class TWorldBoardDlg : public QDialog {
    Q_OBJECT
public:
    explicit TWorldBoardDlg(QWidget* mainWindow);

    // Asks modally over the main window, the field holding `address`; the text in the field, none
    // on Cancel or close.
    std::optional<std::string> Execute(const std::string& address, std::int32_t language);

    QLineEdit* Field() const { return field_; }
    QPushButton* OkButton() const { return ok_; }

private:
    QLabel* prompt_;
    QLineEdit* field_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace zp
