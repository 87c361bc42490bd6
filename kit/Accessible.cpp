// The kit's accessibility factory: widgets that paint their own parts supply an interface.
#include "KitPrivate.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
QAccessibleInterface* KitAccessible(const QString&, QObject* object)
{
    if (auto* source = dynamic_cast<AccessibleSource*>(object))
        return source->MakeAccessible();
    // A window is a frame titled as it is, not a plain area.
    if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && WindowOfWidget(widget) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}
} // namespace

void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(KitAccessible);
        return true;
    }();
    (void)installed;
}
