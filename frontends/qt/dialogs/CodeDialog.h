// The code dialog: a field for a board code, typed or pasted, with OK and Cancel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frontends/qt/dialogs/FieldDialog.h"

namespace zp {

class TCodeDlg : public TFieldDlg {
    Q_OBJECT
public:
    explicit TCodeDlg(QWidget* mainWindow);

    // Asks modally over the main window; the text in the field, none on Cancel or close.
    std::optional<std::string> Execute(std::int32_t language);
};

} // namespace zp
