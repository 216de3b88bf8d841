// Positions follow the tool bar's layout, relative to the bevel at (275, 4). The pictures are
// put together at 1x and shown crisp at the zoom and scale; the label is lettered at the size shown.
#include "frontends/qt/ScoreDisplay.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/CrispScaler.h"
#include "frontends/qt/FocusRing.h"
#include "texts/AccessibleTexts.h"
#include "shell/MainForm.h"

namespace zp {
namespace {

constexpr QPoint kOrigin(275, 4);
constexpr QSize kSize(120, 26);
constexpr int kBarLength = 30; // only the bar's first 30 pixels are ever drawn
constexpr int kLabelLeft = 277;
constexpr int kDigitsLeft = 315;
// The label ends this far before the first digit, in either language.
constexpr int kLabelGap = 4;
constexpr int kLabelWidth = kDigitsLeft - kLabelGap - kLabelLeft;

} // namespace

ScoreDisplay::ScoreDisplay(const ShellState& state, QWidget* parent, std::function<void()> longPress)
    : QWidget(parent), state_(state)
{
    setGeometry(QRect(kOrigin, kSize));
    // A Tab stop, so that a screen reader reads the score out there.
    setFocusPolicy(Qt::TabFocus);
    held_.setSingleShot(true);
    held_.setInterval(MainForm::kHintPressMs);
    connect(&held_, &QTimer::timeout, this, std::move(longPress));
}

void ScoreDisplay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        held_.start();
    }
    event->accept();
}

void ScoreDisplay::mouseReleaseEvent(QMouseEvent* event)
{
    held_.stop();
    event->accept();
}

void ScoreDisplay::SetLabel(const QString& caption)
{
    label_ = caption;
    Announce();
    update();
}

void ScoreDisplay::SetZoom(int zoom)
{
    zoom_ = zoom;
    setGeometry(QRect(kOrigin * zoom, kSize * zoom));
    update();
}

void ScoreDisplay::ScoreChanged(bool now)
{
    if (state_.GameMode < kGameCount && state_.Score[state_.GameMode] != announced_) {
        Announce();
    }
    now ? repaint() : update();
}

void ScoreDisplay::Announce()
{
    announced_ = state_.GameMode < kGameCount ? state_.Score[state_.GameMode] : 0;
    setAccessibleName(QString::fromStdString(SpokenScore(label_.toStdString(), announced_)));
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void ScoreDisplay::paintEvent(QPaintEvent*)
{
    QImage picture(kSize, QImage::Format_RGB32);
    picture.fill(palette().color(QPalette::Window));
    {
        QPainter p(&picture);
        // Lowered bevel, then the black field `tim`.
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, 119, 0);
        p.drawLine(0, 0, 0, 25);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(1, 25, 119, 25);
        p.drawLine(119, 1, 119, 25);
        p.fillRect(276 - kOrigin.x(), 5 - kOrigin.y(), 117, 24, Qt::black);
        p.drawImage(kDigitsLeft - kOrigin.x(), 7 - kOrigin.y(), ImageView(state_.scorebox));
        p.drawImage(QPoint(280 - kOrigin.x(), 8 - kOrigin.y()), ImageView(state_.timeBar),
                    QRect(0, 0, kBarLength, 2));
    }
    qreal ratio = devicePixelRatioF();
    QImage shown = ScaleByArea(picture, picture.rect(), zoom_ * ratio);
    shown.setDevicePixelRatio(ratio);
    QPainter p(this);
    p.drawImage(QPoint(0, 0), shown);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12 * zoom_);
    // Our font runs wider than the label's own: a long label ("Punkte:") is narrowed so that its
    // colon stays and a gap separates it from the digits.
    int wide = QFontMetrics(font).horizontalAdvance(label_);
    if (wide > kLabelWidth * zoom_) {
        font.setStretch(100 * kLabelWidth * zoom_ / wide);
    }
    p.setFont(font);
    p.setPen(QColor(0, 255, 0));
    p.drawText(QRect((kLabelLeft - kOrigin.x()) * zoom_, (14 - kOrigin.y()) * zoom_, kLabelWidth * zoom_, 16 * zoom_),
               Qt::AlignLeft | Qt::AlignTop, label_);
    p.end();
    if (hasFocus()) {
        DrawFocusRing(*this, zoom_);
    }
}

} // namespace zp
