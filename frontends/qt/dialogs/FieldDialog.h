// A dialog that asks for one line of text: a prompt above a field, OK and Cancel below it, laid
// out at 1x in fixed places and zoomed with the other dialogs.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <string>
#include <string_view>

namespace zp {

class TFieldDlg : public QDialog {
    Q_OBJECT
public:
    struct Layout {
        int width;
        int promptHeight;
        int maxLength; // of the field
    };

    TFieldDlg(QWidget* mainWindow, const char* name, const char* fieldName, Layout layout);

    QLineEdit* Field() const { return field_; }
    QPushButton* OkButton() const { return ok_; }

protected:
    // Asks modally over the main window, the field holding `text`; the text in the field, none on
    // Cancel or close. The prompt's first line names the field, the rest describes it.
    std::optional<std::string> Ask(std::string_view title, std::string_view prompt, const std::string& text,
                                   std::string_view ok, std::string_view cancel);

    QLabel* prompt_;

private:
    QLineEdit* field_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace zp
