// The world board's address dialog: the server's address, typed or pasted (empty: off), with OK and
// Cancel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frontends/qt/dialogs/FieldDialog.h"

namespace zp {

class TWorldBoardDlg : public TFieldDlg {
    Q_OBJECT
public:
    explicit TWorldBoardDlg(QWidget* mainWindow);

    // Asks modally over the main window, the field holding `address`; the text in the field, none
    // on Cancel or close.
    std::optional<std::string> Execute(const std::string& address, std::int32_t language);
};

} // namespace zp
