// Qt reports a plain top-level widget as a mere filler and a QFrame as a window's frame. Orca
// takes the first frame it meets above a focused control for its window, and says nothing about
// focus in a window that is not active: the tool bar's panel, a QFrame, kept every button silent.
// The score display is plain text that the arrows in the tool bar stop at.
#include "frontends/qt/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace zp {
namespace {

QAccessibleInterface* Roles(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (widget->objectName() == "ToolPanel") {
        return new QAccessibleWidget(widget, QAccessible::ToolBar);
    }
    if (widget->objectName() == "ScoreDisplay") {
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    }
    if (widget->objectName() == "MainWindow") {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(Roles);
        return true;
    }();
    (void)installed;
}

} // namespace zp
