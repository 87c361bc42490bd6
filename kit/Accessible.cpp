// The kit's accessibility factory: widgets that paint their own parts supply an interface.
#include "KitPrivate.h"

#include <QAccessible>
#include <QWidget>

namespace {
QAccessibleInterface* KitAccessible(const QString&, QObject* object)
{
    if (auto* source = dynamic_cast<AccessibleSource*>(object))
        return source->MakeAccessible();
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
