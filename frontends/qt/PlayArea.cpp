// Presses are routed through the shell's hot zones; tooltips come from the zone under the mouse.
#include "frontends/qt/PlayArea.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "frontends/qt/BitmapImage.h"

namespace zp {

PlayArea::PlayArea(MainForm& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setFixedSize(kPlayWidth, kPlayHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlayArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QRect r = event->rect();
    painter.drawImage(r.topLeft(), ImageView(form_.State().box), r);
}

void PlayArea::mousePressEvent(QMouseEvent* event)
{
    int button = event->button() == Qt::RightButton ? RightButton
                 : event->button() == Qt::MiddleButton ? MiddleButton
                                                       : LeftButton;
    QPoint p = event->position().toPoint();
    emit pressed(p.x(), p.y(), button);
}

bool PlayArea::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QPoint p = help->pos();
        const MainTexts& texts = form_.Texts();
        QString hint;
        if (form_.RulesShapeZone().Contains(p.x(), p.y()) && texts.RulesShape) {
            hint = QString::fromUtf8(texts.RulesShape->data(), qsizetype(texts.RulesShape->size()));
            hint.replace(QChar('\r'), QChar('\n'));
        } else if (form_.DromShapeZone().Contains(p.x(), p.y()) && form_.DromShapeHintShown()) {
            hint = QString::fromUtf8(texts.dromshape.data(), qsizetype(texts.dromshape.size()));
        }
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
