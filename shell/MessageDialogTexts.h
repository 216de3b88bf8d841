// The words of each message dialog, picked by the dialog the shell asks for.
#pragma once

#include "shell/Frontend.h"
#include "texts/DialogTexts.h"

#include <cstdint>

namespace zp {

MessageDialogTexts TextsOf(MessageDialog dialog, std::int32_t language);

} // namespace zp
