// The stored window position through Qt: the outer frame, on the virtual desktop.
#include "frontends/qt/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace zp {

std::vector<WindowRect> ScreenAreas()
{
    std::vector<WindowRect> areas;
    QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) {
        screens.removeOne(primary);
        screens.prepend(primary);
    }
    for (QScreen* screen : screens) {
        QRect r = screen->availableGeometry();
        areas.push_back({r.x(), r.y(), r.x() + r.width(), r.y() + r.height()});
    }
    return areas;
}

void RestoreWindowPosition(QWidget& window, const SettingsStore& store)
{
    // Before the first show the frame is not known; the stored one stands in for it.
    QSize size = window.frameGeometry().size();
    if (std::optional<WindowRect> rect = ReadWindowPosition(store, size.width(), size.height(), ScreenAreas())) {
        window.move(rect->left, rect->top);
    }
}

void KeepFrameOnScreen(QWidget& window)
{
    QRect f = window.frameGeometry();
    WindowRect placed = PlaceOnScreens(f.x(), f.y(), f.width(), f.height(), ScreenAreas());
    if (placed.left != f.x() || placed.top != f.y()) {
        window.move(placed.left, placed.top);
    }
}

void SaveWindowPosition(const QWidget& window, const QRect& normalFrame, SettingsStore& store)
{
    int show = window.isMinimized() ? ShowMinimised : window.isMaximized() ? ShowMaximised : ShowNormal;
    const QRect& f = normalFrame;
    WriteWindowPosition(store, {0, show, {f.x(), f.y(), f.x() + f.width(), f.y() + f.height()}});
}

} // namespace zp
