// Wider than the code dialog, for an address and a prompt of two lines, the second of which wraps.
#include "frontends/qt/dialogs/WorldBoardAddressDialog.h"

#include "shell/WorldBoardSettings.h"
#include "texts/BoardTexts.h"
#include "texts/WorldBoardTexts.h"

namespace zp {

TWorldBoardDlg::TWorldBoardDlg(QWidget* mainWindow)
    : TFieldDlg(mainWindow, "TWorldBoardDlg", "WorldBoardField",
                {.width = 400, .promptHeight = 52, .maxLength = int(kMaxWorldBoardAddressLength)})
{
    prompt_->setWordWrap(true);
    prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::optional<std::string> TWorldBoardDlg::Execute(const std::string& address, std::int32_t language)
{
    const WorldBoardDialogTexts& texts = WorldBoardDialogTextsFor(language);
    const BoardStripTexts& buttons = BoardStripTextsFor(language);
    return Ask(texts.title, texts.addressPrompt, address, buttons.ok, buttons.cancel);
}

} // namespace zp
