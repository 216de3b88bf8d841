// Laid out at 1x in fixed places, as every dialog is, so that ZoomDialog grows it whole.
#include "frontends/qt/dialogs/StatisticsDialog.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/dialogs/DialogLook.h"

namespace zp {
namespace {

constexpr int kWidth = 320;
constexpr int kMargin = 12;
constexpr int kRowHeight = 18;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QLabel* AddLabel(QDialog& dialog, const QString& text, QRect place, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto* label = new QLabel(text, &dialog);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

void RunStatisticsDialog(QWidget* mainWindow, const StatisticsView& view)
{
    QDialog dialog(mainWindow);
    dialog.setObjectName("TStatisticsDlg");
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setWindowTitle(Text(view.title));
    dialog.setFont(DialogFont());
    const int inner = kWidth - 2 * kMargin;
    int y = kMargin;
    QLabel* heading = AddLabel(dialog, Text(view.heading), {kMargin, y, inner, 2 * kRowHeight});
    heading->setFont(MessageFont(13));
    heading->setWordWrap(true);
    y += 2 * kRowHeight + 4;
    for (const StatisticsRow& row : view.rows) {
        AddLabel(dialog, Text(row.label), {kMargin, y, inner * 2 / 3, kRowHeight});
        AddLabel(dialog, Text(row.value), {kMargin + inner * 2 / 3, y, inner / 3, kRowHeight}, Qt::AlignRight)
            ->setObjectName("StatisticsValue");
        y += kRowHeight;
    }
    if (view.chart.Width() > 0 && view.chart.Height() > 0) {
        y += 8;
        auto* chart = new QLabel(&dialog);
        chart->setObjectName("StatisticsChart");
        // Our pixels, copied: the view goes when the shell's call returns.
        chart->setPixmap(QPixmap::fromImage(ImageView(view.chart).copy()));
        chart->setGeometry((kWidth - view.chart.Width()) / 2, y, view.chart.Width(), view.chart.Height());
        chart->setAccessibleName(Text(view.chartCaption));
        y += view.chart.Height() + 2;
        QLabel* caption = AddLabel(dialog, Text(view.chartCaption), {kMargin, y, inner, 2 * kRowHeight}, Qt::AlignHCenter);
        caption->setWordWrap(true);
        y += 2 * kRowHeight;
    }
    y += 8;
    auto* ok = new QPushButton("OK", &dialog);
    ok->setGeometry(kWidth - kMargin - 72, y, 72, 24);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.setFixedSize(kWidth, y + 24 + kMargin);
    if (mainWindow != nullptr) {
        dialog.move(MessageDialogPosition(mainWindow->frameGeometry(), OuterSize(dialog, *mainWindow)));
    }
    ok->setFocus();
    dialog.exec();
}

} // namespace zp
