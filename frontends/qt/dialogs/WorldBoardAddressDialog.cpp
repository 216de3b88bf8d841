// Laid out at 1x like the code dialog, a little wider for an address, and zoomed with the others.
#include "frontends/qt/dialogs/WorldBoardAddressDialog.h"

#include "frontends/qt/dialogs/DialogLook.h"
#include "shell/WorldBoardSettings.h"
#include "texts/BoardTexts.h"
#include "texts/WorldBoardTexts.h"

namespace zp {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

} // namespace

TWorldBoardDlg::TWorldBoardDlg(QWidget* mainWindow) : QDialog(mainWindow)
{
    setObjectName("TWorldBoardDlg");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(400, 132);
    setFont(DialogFont());
    // The prompt's two lines, the second of which wraps once.
    prompt_ = new QLabel(this);
    prompt_->setGeometry(12, 8, 376, 52);
    prompt_->setWordWrap(true);
    prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    field_ = new QLineEdit(this);
    field_->setObjectName("WorldBoardField");
    field_->setGeometry(12, 66, 376, 22);
    field_->setMaxLength(int(kMaxWorldBoardAddressLength));
    prompt_->setBuddy(field_);
    ok_ = new QPushButton(this);
    ok_->setGeometry(238, 98, 72, 24);
    ok_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setGeometry(316, 98, 72, 24);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<std::string> TWorldBoardDlg::Execute(const std::string& address, std::int32_t language)
{
    const WorldBoardDialogTexts& texts = WorldBoardDialogTextsFor(language);
    const BoardStripTexts& buttons = BoardStripTextsFor(language);
    setWindowTitle(Text(texts.title));
    prompt_->setText(Text(texts.addressPrompt));
    // The prompt's first line names the field, its second tells what the field does.
    const QString prompt = Text(texts.addressPrompt);
    field_->setAccessibleName(prompt.section('\n', 0, 0));
    field_->setAccessibleDescription(prompt.section('\n', 1));
    ok_->setText(Text(buttons.ok));
    cancel_->setText(Text(buttons.cancel));
    field_->setText(QString::fromStdString(address));
    field_->selectAll();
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
