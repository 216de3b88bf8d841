// Positions follow the tool bar's layout, relative to the bevel at (275, 4).
#include "frontends/qt/ScoreDisplay.h"

#include <QFontMetrics>
#include <QPainter>

#include "frontends/qt/BitmapImage.h"

namespace zp {
namespace {

constexpr QPoint kOrigin(275, 4);
constexpr int kBarLength = 30; // only the bar's first 30 pixels are ever drawn
constexpr int kLabelLeft = 277;
constexpr int kDigitsLeft = 315;
// The label ends this far before the first digit, in either language.
constexpr int kLabelGap = 4;
constexpr int kLabelWidth = kDigitsLeft - kLabelGap - kLabelLeft;

} // namespace

ScoreDisplay::ScoreDisplay(const ShellState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setGeometry(kOrigin.x(), kOrigin.y(), 120, 26);
}

void ScoreDisplay::SetLabel(const QString& caption)
{
    label_ = caption;
    update();
}

void ScoreDisplay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Lowered bevel, then the black field `tim`.
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, 0, 119, 0);
    p.drawLine(0, 0, 0, 25);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(1, 25, 119, 25);
    p.drawLine(119, 1, 119, 25);
    p.fillRect(276 - kOrigin.x(), 5 - kOrigin.y(), 117, 24, Qt::black);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    // Our font runs wider than the label's own: a long label ("Punkte:") is narrowed so that its
    // colon stays and a gap separates it from the digits.
    int wide = QFontMetrics(font).horizontalAdvance(label_);
    if (wide > kLabelWidth) {
        font.setStretch(100 * kLabelWidth / wide);
    }
    p.setFont(font);
    p.setPen(QColor(0, 255, 0));
    p.drawText(QRect(kLabelLeft - kOrigin.x(), 14 - kOrigin.y(), kLabelWidth, 16), Qt::AlignLeft | Qt::AlignTop,
               label_);

    p.drawImage(kDigitsLeft - kOrigin.x(), 7 - kOrigin.y(), ImageView(state_.scorebox));
    p.drawImage(QPoint(280 - kOrigin.x(), 8 - kOrigin.y()), ImageView(state_.timeBar), QRect(0, 0, kBarLength, 2));
}

} // namespace zp
