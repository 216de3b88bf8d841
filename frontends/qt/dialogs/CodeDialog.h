// The code dialog: a field for a board code, typed or pasted, with OK and Cancel.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>
#include <optional>
#include <string>

namespace zp {

class TCodeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCodeDlg(QWidget* mainWindow);

    // Asks modally over the main window; the text in the field, none on Cancel or close.
    std::optional<std::string> Execute(std::int32_t language);

    QLineEdit* Field() const { return field_; }
    QPushButton* OkButton() const { return ok_; }

private:
    QLabel* prompt_;
    QLineEdit* field_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace zp
