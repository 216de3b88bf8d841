/*
 * Builds the view dialogs in three steps that must come in this order: SetUpViewDialog titles and
 * fonts the empty dialog, AddViewLabel puts labels at fixed 1x rectangles, and RunViewDialog adds
 * OK below the last content, fixes the size, places it and runs it modally.
 */
#include "frontends/qt/dialogs/ViewDialog.h"

#include <QPushButton>

#include "frontends/qt/dialogs/DialogLook.h"

namespace zp {
namespace {

constexpr int kMargin = 12;

} // namespace

void SetUpViewDialog(QDialog& dialog, const char* name, const QString& title)
{
    dialog.setObjectName(name);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setWindowTitle(title);
    dialog.setFont(DialogFont());
}

QLabel* AddViewLabel(QDialog& dialog, const QString& text, QRect place, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, &dialog);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

void RunViewDialog(QDialog& dialog, QWidget* mainWindow, int width, int y, const QString& ok)
{
    y += 8;
    auto* button = new QPushButton(ok, &dialog);
    // OK sits at the right margin: with a width of 320 its left edge is 320 - 12 - 72 = 236.
    button->setGeometry(width - kMargin - 72, y, 72, 24);
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    // The height is taken only now, from the content: a y of 200 puts OK at 208 and makes the
    // dialog 208 + 24 + 12 = 244 tall.
    dialog.setFixedSize(width, y + 24 + kMargin);
    if (mainWindow != nullptr) {
        dialog.move(MessageDialogPosition(mainWindow->frameGeometry(), OuterSize(dialog, *mainWindow)));
    }
    button->setFocus();
    dialog.exec();
}

} // namespace zp
