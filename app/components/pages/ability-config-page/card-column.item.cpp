#include "components/pages/ability-config-page/card-column.item.h"

#include <algorithm>
#include <cmath>

namespace movara {

void CardColumn::setSpacing(qreal spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    layOut();
    emit spacingChanged();
}

void CardColumn::setNarrowItems(const QList<QQuickItem *> &items)
{
    if (items == m_narrowItems)
        return;
    m_narrowItems = items;
    layOut();
    emit narrowItemsChanged();
}

void CardColumn::componentComplete()
{
    QQuickItem::componentComplete();
    layOut();
}

void CardColumn::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        QQuickItem *part = data.item;
        if (part->inherits("QQuickRepeater"))
            m_repeaters.push_back(part);
        connect(part, &QQuickItem::implicitHeightChanged, this, &CardColumn::layOut);
        connect(part, &QQuickItem::implicitWidthChanged, this, &CardColumn::layOut);
        connect(part, &QQuickItem::visibleChanged, this, &CardColumn::layOut);
        // A Repeater parents a new part first and moves it to its place among the others after: the height
        // holds at once, the order by the next frame.
        layOut();
        polish();
    } else if (change == ItemChildRemovedChange) {
        disconnect(data.item, nullptr, this, nullptr);
        std::erase(m_repeaters, data.item);
        layOut();
    } else if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        layOut();
    }
}

void CardColumn::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        layOut();
}

void CardColumn::updatePolish()
{
    layOut();
}

void CardColumn::layOut()
{
    // A hidden column cannot tell its hidden parts from the shown ones: it lays out again as it shows.
    if (!isComponentComplete() || m_layingOut || !isVisible())
        return;
    m_layingOut = true;
    qreal y = 0;
    bool first = true;
    for (QQuickItem *part : childItems()) {
        // A Repeater stands among the parts it makes and takes no place.
        if (!part->isVisible() || std::find(m_repeaters.begin(), m_repeaters.end(), part) != m_repeaters.end())
            continue;
        if (!first)
            y += m_spacing;
        first = false;
        const bool narrow = m_narrowItems.contains(part);
        // The width first: a part that wraps its text is as high as its width lets it be. Sizes are rounded
        // up to whole pixels, and so the places, as a layout snaps its parts to the pixel grid.
        part->setPosition({0, std::round(y)});
        part->setWidth(narrow ? std::min(std::ceil(part->implicitWidth()), width()) : width());
        const qreal height = std::ceil(part->implicitHeight());
        part->setHeight(height);
        y += height;
    }
    setImplicitHeight(y);
    m_layingOut = false;
}

} // namespace movara
