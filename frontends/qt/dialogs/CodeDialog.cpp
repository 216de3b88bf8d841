// The code dialog, laid out at 1x like the other dialogs and zoomed with them.
#include "frontends/qt/dialogs/CodeDialog.h"

#include "frontends/qt/dialogs/DialogLook.h"
#include "texts/BoardTexts.h"

namespace zp {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Room for a code written with blanks between its groups, and not much more.
constexpr int kFieldLength = 40;

} // namespace

TCodeDlg::TCodeDlg(QWidget* mainWindow) : QDialog(mainWindow)
{
    setObjectName("TCodeDlg");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(300, 96);
    setFont(DialogFont());
    prompt_ = new QLabel(this);
    prompt_->setGeometry(12, 10, 276, 16);
    field_ = new QLineEdit(this);
    field_->setObjectName("CodeField");
    field_->setGeometry(12, 30, 276, 22);
    field_->setMaxLength(kFieldLength);
    prompt_->setBuddy(field_);
    ok_ = new QPushButton(this);
    ok_->setGeometry(138, 62, 72, 24);
    ok_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setGeometry(216, 62, 72, 24);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> TCodeDlg::Execute(std::int32_t language)
{
    const BoardStripTexts& texts = BoardStripTextsFor(language);
    setWindowTitle(Text(texts.dialogTitle));
    prompt_->setText(Text(texts.dialogPrompt));
    field_->setAccessibleName(Text(texts.dialogPrompt));
    ok_->setText(Text(texts.ok));
    cancel_->setText(Text(texts.cancel));
    field_->clear();
    if (QWidget* main = parentWidget()) {
        move(MessageDialogPosition(main->frameGeometry(), OuterSize(*this, *main)));
    }
    field_->setFocus();
    if (exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return field_->text().toStdString();
}

} // namespace zp
