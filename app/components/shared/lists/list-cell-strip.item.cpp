#include "components/shared/lists/list-cell-strip.item.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace movara {

ListCellStrip::ListCellStrip(QQuickItem *parent) : QQuickItem(parent) {}

void ListCellStrip::setColumns(const QVariantList &columns)
{
    // The list hands out its columns again on every change of its state; most leave them as they were.
    if (columns == m_columns)
        return;
    const bool sameCount = columns.size() == m_columns.size();
    m_columns = columns;
    if (isComponentComplete()) {
        if (sameCount)
            place();
        else
            rebuild();
    }
    emit columnsChanged();
}

void ListCellStrip::setCells(const QVariantList &cells)
{
    if (cells == m_cells)
        return;
    const QVariantList previous = std::exchange(m_cells, cells);
    if (isComponentComplete())
        handOutValues(previous);
    emit cellsChanged();
}

void ListCellStrip::setCell(QQmlComponent *component)
{
    if (component == m_component)
        return;
    m_component = component;
    if (isComponentComplete())
        rebuild();
    emit cellChanged();
}

QQuickItem *ListCellStrip::cellAt(int column) const
{
    return column >= 0 && size_t(column) < m_items.size() ? m_items[size_t(column)].data() : nullptr;
}

void ListCellStrip::componentComplete()
{
    QQuickItem::componentComplete();
    rebuild();
}

void ListCellStrip::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        place();
}

QVariant ListCellStrip::valueAt(int column) const
{
    return column < m_cells.size() ? m_cells.at(column) : QVariant(QString());
}

void ListCellStrip::rebuild()
{
    for (const QPointer<QQuickItem> &item : m_items)
        delete item.data();
    m_items.clear();
    if (!m_component)
        return;
    m_items.reserve(size_t(m_columns.size()));
    for (int column = 0; column < m_columns.size(); ++column) {
        // Made in the context the component was declared in, so that it sees the row's own names; without
        // one it would be made in the engine's root context.
        QQmlContext *context = m_component->creationContext() ? m_component->creationContext() : qmlContext(this);
        QObject *object = m_component->createWithInitialProperties({{QStringLiteral("cell"), valueAt(column)}}, context);
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            if (object)
                qWarning("ListCellStrip: a cell must be an Item");
            else
                qWarning("ListCellStrip: %s", qPrintable(m_component->errorString()));
            delete object;
            m_items.emplace_back();
            continue;
        }
        item->setParent(this);
        item->setParentItem(this);
        m_items.emplace_back(item);
    }
    place();
}

void ListCellStrip::handOutValues(const QVariantList &previous)
{
    for (size_t column = 0; column < m_items.size(); ++column) {
        QQuickItem *item = m_items[column];
        const int at = int(column);
        const QVariant value = valueAt(at);
        const QVariant before = at < previous.size() ? previous.at(at) : QVariant(QString());
        if (item && value != before)
            item->setProperty("cell", value);
    }
}

void ListCellStrip::place()
{
    const qreal full = width();
    qreal x = 0;
    for (size_t column = 0; column < m_items.size(); ++column) {
        QQuickItem *item = m_items[column];
        const QVariantMap state = m_columns.value(int(column)).toMap();
        const bool shown = state.value(QStringLiteral("visible"), true).toBool();
        const qreal w = shown ? full * state.value(QStringLiteral("share")).toDouble() : 0;
        if (item) {
            item->setVisible(shown);
            item->setPosition({x, 0});
            item->setSize({w, height()});
        }
        x += w;
    }
}

} // namespace movara
