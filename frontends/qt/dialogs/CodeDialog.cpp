#include "frontends/qt/dialogs/CodeDialog.h"

#include "texts/BoardTexts.h"

namespace zp {
namespace {

// Room for a code written with blanks between its groups, and not much more.
constexpr int kFieldLength = 40;

} // namespace

TCodeDlg::TCodeDlg(QWidget* mainWindow)
    : TFieldDlg(mainWindow, "TCodeDlg", "CodeField", {.width = 300, .promptHeight = 16, .maxLength = kFieldLength})
{
}

std::optional<std::string> TCodeDlg::Execute(std::int32_t language)
{
    const BoardStripTexts& texts = BoardStripTextsFor(language);
    return Ask(texts.dialogTitle, texts.dialogPrompt, "", texts.ok, texts.cancel);
}

} // namespace zp
