// The ring a tool bar stop shows while it has the keyboard focus, at the window's zoom.
#pragma once

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace zp {

inline void DrawFocusRing(QWidget& widget, int zoom)
{
    QPainter p(&widget);
    p.setPen(QPen(widget.palette().color(QPalette::Highlight), 2 * zoom));
    p.drawRect(QRectF(widget.rect()).adjusted(zoom, zoom, -zoom, -zoom));
}

} // namespace zp
