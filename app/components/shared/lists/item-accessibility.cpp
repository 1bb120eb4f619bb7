#include "components/shared/lists/item-accessibility.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QtQml/qqml.h>

namespace movara {

QObject *accessibleOf(QQuickItem *item, QQmlContext *context)
{
    if (!item)
        return nullptr;
    // The attached type has no public header: its maker is found once through a property named as QML names
    // it, then asked directly, as a look-up by name for every row would cost more than the row's box.
    static QQmlAttachedPropertiesFunc make = nullptr;
    if (make)
        return qmlAttachedPropertiesObject(item, make, true);
    if (!context)
        return nullptr;
    const QQmlProperty role(item, QStringLiteral("Accessible.role"), context);
    QObject *attached = role.isValid() ? role.object() : nullptr;
    if (!attached || attached == item)
        return nullptr;
    make = qmlAttachedPropertiesFunction(item, attached->metaObject());
    return attached;
}

} // namespace movara
