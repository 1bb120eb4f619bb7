#include "components/shared/lists/list-row-part.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace movara {

ListRowPart::ListRowPart(QObject *parent) : QObject(parent) {}

void ListRowPart::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    remake();
    emit activeChanged();
}

void ListRowPart::setComponent(QQmlComponent *component)
{
    if (component == m_component)
        return;
    m_component = component;
    drop();
    remake();
    emit componentChanged();
}

QQuickItem *ListRowPart::beginItem(QQmlComponent *component, QQmlContext *context, const char *maker)
{
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item)
        return item;
    if (object) {
        component->completeCreate();
        qWarning("%s: what it makes must be an Item", maker);
    } else {
        qWarning("%s: %s", maker, qPrintable(component->errorString()));
    }
    delete object;
    return nullptr;
}

void ListRowPart::componentComplete()
{
    m_complete = true;
    remake();
}

void ListRowPart::drop()
{
    if (!m_item)
        return;
    // Hidden and taken out of the row at once, freed once the event that dropped it is over: the signal that
    // turned the part off may come from the item itself.
    QQuickItem *item = m_item;
    m_item = nullptr;
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
    emit itemChanged();
}

void ListRowPart::remake()
{
    if (!m_complete)
        return;
    if (!m_active || !m_component) {
        drop();
        return;
    }
    if (m_item)
        return;
    auto *row = qobject_cast<QQuickItem *>(parent());
    if (!row) {
        qWarning("ListRowPart: a part must be declared in an Item");
        return;
    }
    // A part made from C++ has no context of its own: it makes its item in the row's.
    QQmlContext *context = m_component->creationContext();
    if (!context)
        context = qmlContext(this) ? qmlContext(this) : qmlContext(row);
    QQuickItem *item = beginItem(m_component, context, "ListRowPart");
    if (!item)
        return;
    // An item that declares `row` is given the row it stands in: a part from a file of its own sees the
    // row's names through it.
    if (item->metaObject()->indexOfProperty("row") >= 0)
        m_component->setInitialProperties(item, {{QStringLiteral("row"), QVariant::fromValue(row)}});
    // In the row before it completes, so that its bindings to its parent hold from the first; the part
    // owns it.
    item->setParent(this);
    item->setParentItem(row);
    m_component->completeCreate();
    m_item = item;
    emit itemChanged();
}

} // namespace movara
