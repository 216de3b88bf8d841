// The stored window position through Qt: the outer frame, on the virtual desktop.
#include "frontends/qt/WindowPlacement.h"

#include <QScreen>

#include "shell/WindowPosition.h"

namespace zp {
namespace {

// The right and bottom edges that a window must not cross: those of the whole desktop, so that a
// window on a second screen to the right or below stays there.
QPoint DesktopEdges(const QWidget& window)
{
    QRect desktop = window.screen()->virtualGeometry();
    return {desktop.x() + desktop.width(), desktop.y() + desktop.height()};
}

} // namespace

void RestoreWindowPosition(QWidget& window, const SettingsStore& store)
{
    QRect frame = window.frameGeometry();
    QPoint edges = DesktopEdges(window);
    if (std::optional<WindowRect> rect = ReadWindowPosition(store, frame.width(), frame.height(), edges.x(), edges.y())) {
        window.move(rect->left, rect->top);
    }
}

void SaveWindowPosition(const QWidget& window, SettingsStore& store)
{
    QRect frame = window.frameGeometry();
    int show = window.isMinimized() ? ShowMinimised : window.isMaximized() ? ShowMaximised : ShowNormal;
    WriteWindowPosition(store, {0, show, {frame.x(), frame.y(), frame.x() + frame.width(), frame.y() + frame.height()}});
}

} // namespace zp
