#include "host-frame.h"

#include <QQuickWindow>

HostFrame::HostFrame(qreal barHeight, QQuickItem *parent)
    : QQuickItem(parent), m_barHeight(barHeight), m_appPlace(new QQuickItem(this))
{
    setObjectName(QStringLiteral("hostFrame"));
    m_appPlace->setObjectName(QStringLiteral("appPlace"));
    layOut();
}

void HostFrame::setBar(QQuickItem *bar)
{
    m_bar = bar;
    bar->setParentItem(this);
    bar->setZ(1);
    layOut();
}

void HostFrame::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layOut();
}

void HostFrame::layOut()
{
    // The bar's strip is kept from the start: the App's first page is laid out once, with or without the bar
    // drawn yet.
    const qreal top = std::min(m_barHeight, height());
    if (m_bar)
        m_bar->setSize({width(), top});
    m_appPlace->setPosition({0, top});
    m_appPlace->setSize({width(), height() - top});
    placeOverlay();
}

void HostFrame::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    if (m_windowContent)
        m_windowContent->disconnect(this);
    m_windowContent = value.window ? value.window->contentItem() : nullptr;
    if (!m_windowContent)
        return;
    // The toolkit makes the overlay in the window's content item when the first popup needs it, and sizes it to
    // the whole window whenever the window resizes.
    connect(m_windowContent, &QQuickItem::childrenChanged, this, [this] {
        QMetaObject::invokeMethod(this, &HostFrame::followOverlay, Qt::QueuedConnection);
    });
    followOverlay();
}

void HostFrame::followOverlay()
{
    if (m_overlay || !m_windowContent)
        return;
    for (QQuickItem *child : m_windowContent->childItems()) {
        if (!child->inherits("QQuickOverlay"))
            continue;
        m_overlay = child;
        // The toolkit puts it back over the whole window as the window resizes: it goes back over the App.
        connect(child, &QQuickItem::yChanged, this, &HostFrame::placeOverlay);
        connect(child, &QQuickItem::heightChanged, this, &HostFrame::placeOverlay);
        placeOverlay();
        return;
    }
}

void HostFrame::placeOverlay()
{
    if (!m_overlay)
        return;
    const QRectF place = m_appPlace->mapRectToItem(m_overlay->parentItem(), m_appPlace->boundingRect());
    if (m_overlay->position() != place.topLeft())
        m_overlay->setPosition(place.topLeft());
    if (m_overlay->size() != place.size())
        m_overlay->setSize(place.size());
}
