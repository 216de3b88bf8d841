// What the windows made afresh from a shell view for each showing share (the statistics, a place
// on the world board): labels in fixed places at 1x, and OK at the bottom right.
#pragma once

#include <QDialog>
#include <QLabel>

namespace zp {

// A fixed-size dialog over the main window, still empty.
void SetUpViewDialog(QDialog& dialog, const char* name, const QString& title);

QLabel* AddViewLabel(QDialog& dialog, const QString& text, QRect place, Qt::Alignment alignment = Qt::AlignLeft);

// OK goes below `y` at the right of `width`, the dialog takes its size, and shows modally over the
// main window until OK, Enter or Escape.
void RunViewDialog(QDialog& dialog, QWidget* mainWindow, int width, int y, const QString& ok);

} // namespace zp
