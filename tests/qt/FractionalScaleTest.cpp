// The window at a fractional desktop scale (its own test run, with QT_SCALE_FACTOR=1.5): glyphs
// keep their hard edges and every 1-pixel line of the board comes out with the same weight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <set>

#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/MainWindow.h"
#include "frontends/qt/PlayArea.h"

namespace zp {
namespace {

// Blends `top` over an opaque `under` by its alpha with rounding; for example alpha 128, top red
// 255, under red 0 gives (32640 + 127) / 255 = 128.
QRgb Over(QRgb top, QRgb under)
{
    int a = qAlpha(top);
    auto mix = [a](int t, int u) { return (t * a + u * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(top), qRed(under)), mix(qGreen(top), qGreen(under)), mix(qBlue(top), qBlue(under)));
}

class FractionalScale : public ::testing::Test {
protected:
    void SetUp() override
    {
        qreal ratio = qApp->devicePixelRatio();
        // Ratios such as 1.0 or 2.0 skip; 1.5 runs.
        if (ratio == std::floor(ratio)) {
            GTEST_SKIP() << "runs at a fractional scale only (QT_SCALE_FACTOR=1.5)";
        }
        settings.Write("common", "tongue", "0");
        settings.Write("common", "music", "0");
        ASSERT_TRUE(window.Create());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    MemorySettingsStore settings;
    // `settings` is declared before `window`, so it is built first and can be handed to the
    // window; Create only runs in SetUp, after the settings are written.
    MainWindow window{settings, ZP_PROGRAM_DIR};
};

TEST_F(FractionalScale, EveryScreenPixelOfAGlyphIsOneOfItsOwnColours)
{
    const struct {
        const char* button;
        const char* glyph;
    } glyphs[] = {{"MixBtn", "mix.png"}, {"OopsBtn", "oops.png"}, {"HighScoreBtn", "highscore.png"},
                  {"ExitBtn", "exit.png"}, {"HelpBtn", "help.png"}, {"ZinkyBtn", "zinky.png"}};
    for (const auto& g : glyphs) {
        SCOPED_TRACE(g.button);
        QImage shot = window.Button(g.button)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The background is taken at the left edge, half way down, where the glyph is not expected
        // to reach.
        QRgb background = shot.pixel(0, shot.height() / 2);
        QImage glyph = EmbeddedImage(g.glyph).convertToFormat(QImage::Format_ARGB32);
        // Every colour the glyph can yield over this background, plus the background itself;
        // anything on screen outside this set was blended between two glyph pixels.
        std::set<QRgb> own{background};
        for (int y = 0; y < glyph.height(); ++y) {
            for (int x = 0; x < glyph.width(); ++x) {
                own.insert(Over(glyph.pixel(x, y), background));
            }
        }
        int foreign = 0, ink = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // The alpha byte is forced to FF so that screen pixels compare equal to the opaque
                // qRgb values in `own`.
                QRgb p = shot.pixel(x, y) | 0xFF000000;
                // Blending rounds a little differently on screen: within a few steps is the same colour.
                auto near = [p](QRgb o) {
                    return std::abs(qRed(o) - qRed(p)) + std::abs(qGreen(o) - qGreen(p)) + std::abs(qBlue(o) - qBlue(p)) <= 6;
                };
                foreign += std::none_of(own.begin(), own.end(), near);
                ink += p != background;
            }
        }
        EXPECT_EQ(foreign, 0) << "screen pixels between two of the glyph's colours";
        // At least a quarter of the glyph's own area must differ from the background, so an empty
        // button cannot pass.
        EXPECT_GT(ink, glyph.width() * glyph.height() / 4) << "the glyph is shown";
    }
}

TEST_F(FractionalScale, EveryOnePixelLineOfTheBoardHasTheSameWeight)
{
    // White lines one pixel wide, three apart, on black: at 1.5 they fall on every phase of the
    // screen grid.
    Bitmap& box = window.Form().State().box;
    FillRect(box, 0, 0, kPlayWidth, kPlayHeight, kBlack);
    // Lines at x = 10, 13, … 487, which at 1.5 start at 15, 19.5, 24 … on screen and so cover each
    // way a line can fall across screen pixels.
    for (int x = 10; x < 490; x += 3) {
        FillRect(box, x, 0, 1, kPlayHeight, Rgb(255, 255, 255));
    }
    window.Present();
    QImage area = window.findChild<PlayArea*>()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qreal ratio = window.devicePixelRatioF();
    int y = area.height() / 2;
    for (int x = 10; x < 490; x += 3) {
        int weight = 0;
        // The window of screen columns runs from floor(x·ratio) − 1 to ceil((x + 1)·ratio); for x
        // = 10 at 1.5 that is 14 to 17, around a line covering 15 to 16.5 and clear of the next
        // line, which starts at 19.5.
        for (int d = int(std::floor(x * ratio)) - 1; d <= int(std::ceil((x + 1) * ratio)); ++d) {
            weight += qRed(area.pixel(d, y));
        }
        EXPECT_NEAR(weight, 255 * ratio, 3) << "the line at x = " << x;
    }
}

} // namespace
} // namespace zp
