/*
 * Maps each message dialog to its words in the given language; EndGame, and any value outside the
 * named cases, falls through to the end-game words.
 */
#include "shell/MessageDialogTexts.h"

namespace zp {

MessageDialogTexts TextsOf(MessageDialog dialog, std::int32_t language)
{
    switch (dialog) {
    case MessageDialog::Done:
        return DoneDlgTexts(language);
    case MessageDialog::NoMove:
        return NoMoveDlgTexts(language);
    case MessageDialog::NewGame:
        return NewGameDlgTexts(language);
    case MessageDialog::EndGame:
        break;
    }
    return EndGameDlgTexts(language);
}

} // namespace zp
