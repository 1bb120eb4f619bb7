#include "components/pages/ability-config-page/first-use-maker.item.h"

namespace movara {

FirstUseMaker::FirstUseMaker(QQuickItem *parent) : QQuickItem(parent) {}

void FirstUseMaker::hold(QQuickItem *item)
{
    m_item = item;
    if (item)
        item->setSize(size());
    emit itemChanged();
}

void FirstUseMaker::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_item && newGeometry.size() != oldGeometry.size())
        m_item->setSize(newGeometry.size());
}

} // namespace movara
