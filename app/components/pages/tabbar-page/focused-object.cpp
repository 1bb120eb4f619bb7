#include "components/pages/tabbar-page/focused-object.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace movara {

QObject *quickFocusedObject(QObject *context)
{
    if (auto *item = qobject_cast<QQuickItem *>(context); item && item->window())
        return item->window()->activeFocusItem();
    return QGuiApplication::focusObject();
}

} // namespace movara
