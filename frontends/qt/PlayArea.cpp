// Presses are routed through the shell's hot zones; tooltips come from the zone under the mouse.
#include "frontends/qt/PlayArea.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

#include "frontends/qt/BitmapImage.h"
#include "frontends/qt/CrispScaler.h"

namespace zp {

// Starts at zoom 1, so the widget is exactly one canvas pixel per widget pixel until SetZoom
// changes it.
PlayArea::PlayArea(MainForm& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setFixedSize(kPlayWidth, kPlayHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PlayArea::SetZoom(int zoom)
{
    zoom_ = zoom;
    // The widget size follows the zoom: at zoom 2 it is twice the play width and twice the play
    // height.
    setFixedSize(kPlayWidth * zoom, kPlayHeight * zoom);
    update();
}

void PlayArea::ShowPart(const QRect& r, bool now)
{
    // Scales a rectangle in the rules' coordinates to widget pixels: (10, 20, 5×5) at zoom 3
    // becomes (30, 60, 15×15).
    QRect shown(r.topLeft() * zoom_, r.size() * zoom_);
    now ? repaint(shown) : update(shown);
}

void PlayArea::SetCursorMark(const std::optional<CursorMark>& mark)
{
    // FollowCursorMark gets both the current and the new mark. Each place it hands back is only
    // queued for the next paint, not repainted at once.
    FollowCursorMark(mark_, mark, [this](const ZoneRect& r) { ShowPart({r.left, r.top, r.width, r.height}, false); });
}

void PlayArea::paintEvent(QPaintEvent* event)
{
    // The picture pixels under the part to paint, one more each side for the averaging at a
    // fractional scale.
    QRect logical = event->rect();
    // Flooring and then subtracting 1 adds one canvas pixel on each side. Adding 3 to the width
    // also covers the part lost by the integer division. For example, widget left 5 at zoom 2
    // gives source left 1, and widget width 10 gives 8 canvas pixels.
    QRect source(int(std::floor(double(logical.left()) / zoom_)) - 1, int(std::floor(double(logical.top()) / zoom_)) - 1,
                 logical.width() / zoom_ + 3, logical.height() / zoom_ + 3);
    // Clipped to the canvas, so the extra margin never reaches past its edges.
    source &= QRect(0, 0, kPlayWidth, kPlayHeight);
    const Bitmap* shown = &form_.State().box;
    if (mark_) {
        // The copy to draw the cursor on is made the first time the keyboard is used.
        if (composed_.Empty()) {
            // Made at full canvas size once and reused after that. ComposePlayArea is handed only
            // the source part, as left, top, right and bottom, with right and bottom exclusive,
            // hence the +1 on QRect's inclusive edges.
            composed_ = Bitmap(kPlayWidth, kPlayHeight);
        }
        ComposePlayArea(composed_, *shown, {source.left(), source.top(), source.right() + 1, source.bottom() + 1},
                        mark_);
        shown = &composed_;
    }

    // Scaled at zoom times the device ratio, so the image matches the screen's device pixels. The
    // device position is then divided by the ratio to get back to logical coordinates for the
    // painter.
    qreal ratio = devicePixelRatioF();
    QImage part = ScaleByArea(ImageView(*shown), source, zoom_ * ratio);
    part.setDevicePixelRatio(ratio);
    QRect device = DeviceRect(source, zoom_ * ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(device.x() / ratio, device.y() / ratio), part);
}

QPoint PlayArea::RulesPoint(QPointF p) const
{
    // Uses floor, so a point such as x = 5.9 at zoom 2 maps to canvas pixel 2.
    return {int(std::floor(p.x() / zoom_)), int(std::floor(p.y() / zoom_))};
}

void PlayArea::mousePressEvent(QMouseEvent* event)
{
    // Any button other than right or middle is reported as the left button.
    int button = event->button() == Qt::RightButton ? RightButton
                 : event->button() == Qt::MiddleButton ? MiddleButton
                                                       : LeftButton;
    QPoint p = RulesPoint(event->position());
    emit pressed(p.x(), p.y(), button);
}

bool PlayArea::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QPoint p = RulesPoint(help->pos());
        const MainTexts& texts = form_.Texts();
        QString hint;
        // The rules-shape zone is checked first, so its hint wins where the two zones overlap.
        if (form_.RulesShapeZone().Contains(p.x(), p.y()) && texts.RulesShape) {
            hint = QString::fromUtf8(texts.RulesShape->data(), qsizetype(texts.RulesShape->size()));
            hint.replace(QChar('\r'), QChar('\n'));
        } else if (form_.DromShapeZone().Contains(p.x(), p.y()) && form_.DromShapeHintShown()) {
            hint = QString::fromUtf8(texts.dromshape.data(), qsizetype(texts.dromshape.size()));
        }
        // With no hint, any tooltip already showing is hidden.
        if (hint.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), hint, this);
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace zp
