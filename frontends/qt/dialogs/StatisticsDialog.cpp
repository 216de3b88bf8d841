// Laid out at 1x in fixed places, as every dialog is, so that ZoomDialog grows it whole.
#include "frontends/qt/dialogs/StatisticsDialog.h"

#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/dialogs/DialogLook.h"
#include "frontends/qt/dialogs/ViewDialog.h"

namespace zp {
namespace {

// Every place below is in 1x pixels; the usable width between the margins is 320 - 2 * 12 = 296.
constexpr int kWidth = 320;
constexpr int kMargin = 12;
constexpr int kRowHeight = 18;

QString Text(const std::string& text) { return QString::fromStdString(text); }

} // namespace

void RunStatisticsDialog(QWidget* mainWindow, const StatisticsView& view)
{
    QDialog dialog(mainWindow);
    SetUpViewDialog(dialog, "TStatisticsDlg", Text(view.title));
    const int inner = kWidth - 2 * kMargin;
    int y = kMargin;
    QLabel* heading = AddViewLabel(dialog, Text(view.heading), {kMargin, y, inner, 2 * kRowHeight});
    heading->setFont(MessageFont(13));
    heading->setWordWrap(true);
    // The heading gets two rows so a long one can wrap, plus a gap of 4: y goes from 12 to 52.
    y += 2 * kRowHeight + 4;
    for (const StatisticsRow& row : view.rows) {
        // The label takes two thirds of the inner width (197) and the value the last third (98),
        // starting at x 209 and aligned right so the numbers line up.
        AddViewLabel(dialog, Text(row.label), {kMargin, y, inner * 2 / 3, kRowHeight});
        AddViewLabel(dialog, Text(row.value), {kMargin + inner * 2 / 3, y, inner / 3, kRowHeight}, Qt::AlignRight)
            ->setObjectName("StatisticsValue");
        y += kRowHeight;
    }
    // A chart with no width or height adds neither space nor caption.
    if (view.chart.Width() > 0 && view.chart.Height() > 0) {
        y += 8;
        auto* chart = new QLabel(&dialog);
        chart->setObjectName("StatisticsChart");
        // Our pixels, copied: the view goes when the shell's call returns.
        chart->setPixmap(QPixmap::fromImage(ImageView(view.chart).copy()));
        // Centred across the full width: a chart 200 wide starts at (320 - 200) / 2 = 60.
        chart->setGeometry((kWidth - view.chart.Width()) / 2, y, view.chart.Width(), view.chart.Height());
        chart->setAccessibleName(Text(view.chartCaption));
        y += view.chart.Height() + 2;
        QLabel* caption = AddViewLabel(dialog, Text(view.chartCaption), {kMargin, y, inner, 2 * kRowHeight}, Qt::AlignHCenter);
        caption->setWordWrap(true);
        y += 2 * kRowHeight;
    }
    // y is now the bottom of the last thing placed; OK goes below it and the dialog's height
    // follows from it.
    RunViewDialog(dialog, mainWindow, kWidth, y, "OK");
}

} // namespace zp
