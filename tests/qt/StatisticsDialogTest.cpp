// The statistics dialog in the window with a fixture view: its texts, the chart as drawn with its
// caption as its name, and OK closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "frontends/qt/MainWindow.h"

namespace zp {
namespace {

TEST(StatisticsDialog, ShowsTheViewsRowsAndChart)
{
    MemorySettingsStore settings;
    MainWindow window(settings, ZP_PROGRAM_DIR);
    ASSERT_TRUE(window.Create());
    // A white 40 by 20 chart with one red pixel at (0, 0), so the drawn pixmap shows whether size
    // and pixel placement are kept.
    Bitmap chart(40, 20, 0x00FFFFFF);
    chart.Set(0, 0, 0x00FF0000);
    const StatisticsView view{"Statistics", "DROM\nlevel 2, 3 colors", {{"Boards played", "12"}, {"Best score", "1,420"}},
                              chart, "The last 30 daily results beside the par line"};
    QStringList texts;
    QString chartName;
    QImage drawn;
    bool closed = false;
    // ShowStatistics runs the dialog modally, so this callback finds it as the active modal widget
    // and closes it.
    QTimer::singleShot(0, qApp, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Statistics");
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // The chart label is told apart by its object name. Every other label's text is
            // collected.
            if (label->objectName() == "StatisticsChart") {
                chartName = label->accessibleName();
                drawn = label->pixmap().toImage();
            } else {
                texts << label->text();
            }
        }
        // The first push button found is the one that closes the dialog.
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        closed = true;
    });
    window.ShowStatistics(view);
    // This is true only if the callback ran and closed the dialog before ShowStatistics returned.
    EXPECT_TRUE(closed);
    EXPECT_EQ(texts, (QStringList{"DROM\nlevel 2, 3 colors", "Boards played", "12", "Best score", "1,420",
                                  "The last 30 daily results beside the par line"}));
    EXPECT_EQ(chartName, "The last 30 daily results beside the par line");
    ASSERT_EQ(drawn.size(), QSize(40, 20));
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(drawn.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(drawn.pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
} // namespace zp
