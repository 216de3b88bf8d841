/*
 * Builds a dialog for one line of text, placing its controls by fixed arithmetic from the Layout,
 * and runs it modally through Ask. The constructor stacks the prompt, field and buttons from top
 * to bottom and fixes the window height from them. Each call to Ask relabels every control,
 * preloads the field and returns the field's text only when the dialog is accepted.
 */
#include "frontends/qt/dialogs/FieldDialog.h"

#include "frontends/qt/dialogs/DialogLook.h"

namespace zp {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

constexpr int kMargin = 12;
constexpr int kFieldHeight = 22;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 24;

} // namespace

TFieldDlg::TFieldDlg(QWidget* mainWindow, const char* name, const char* fieldName, Layout layout)
    : QDialog(mainWindow)
{
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(DialogFont());
    const int inner = layout.width - 2 * kMargin;
    prompt_ = new QLabel(this);
    prompt_->setGeometry(kMargin, 10, inner, layout.promptHeight);
    // The field starts 4 pixels under the prompt; a prompt height of 16 puts it at 30.
    const int fieldTop = 10 + layout.promptHeight + 4;
    field_ = new QLineEdit(this);
    field_->setObjectName(fieldName);
    field_->setGeometry(kMargin, fieldTop, inner, kFieldHeight);
    field_->setMaxLength(layout.maxLength);
    // A mnemonic in the prompt's text then moves focus to the field.
    prompt_->setBuddy(field_);
    // The buttons sit 10 below the field (30 + 22 + 10 = 62), and the window is 62 + 24 + 10 = 96
    // high.
    const int buttonsTop = fieldTop + kFieldHeight + 10;
    ok_ = new QPushButton(this);
    // OK stands 6 pixels left of Cancel, and both are right-aligned: at width 300, OK's left edge
    // is 300 - 12 - 144 - 6 = 138 and Cancel's is 216.
    ok_->setGeometry(layout.width - kMargin - 2 * kButtonWidth - 6, buttonsTop, kButtonWidth, kButtonHeight);
    ok_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setGeometry(layout.width - kMargin - kButtonWidth, buttonsTop, kButtonWidth, kButtonHeight);
    setFixedSize(layout.width, buttonsTop + kButtonHeight + 10);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> TFieldDlg::Ask(std::string_view title, std::string_view prompt, const std::string& text,
                                          std::string_view ok, std::string_view cancel)
{
    setWindowTitle(Text(title));
    prompt_->setText(Text(prompt));
    // section('\n', 1) keeps everything from the second line on; a one-line prompt gives an empty
    // description.
    field_->setAccessibleName(Text(prompt).section('\n', 0, 0));
    field_->setAccessibleDescription(Text(prompt).section('\n', 1));
    ok_->setText(Text(ok));
    cancel_->setText(Text(cancel));
    field_->setText(QString::fromStdString(text));
    // Because all the text is selected, typing replaces the preset text.
    field_->selectAll();
    if (QWidget* main = parentWidget()) {
        move(MessageDialogPosition(main->frameGeometry(), OuterSize(*this, *main)));
    }
    field_->setFocus();
    // Cancel, Escape and closing the window all give a result other than Accepted.
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return field_->text().toStdString();
}

} // namespace zp
