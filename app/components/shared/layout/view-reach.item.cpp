#include "components/shared/layout/view-reach.item.h"

#include <QAccessible>
#include <QQuickWindow>

#include <algorithm>

namespace movara {

namespace {

QQuickItem *scrollingViewAbove(const QQuickItem *item)
{
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem())
        if (parent->inherits("QQuickFlickable"))
            return parent;
    return nullptr;
}

} // namespace

ViewReach::ViewReach(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ViewReach::setAhead(qreal ahead)
{
    if (ahead == m_ahead)
        return;
    m_ahead = ahead;
    emit aheadChanged();
    lookSoon();
}

void ViewReach::setCoveredBottom(qreal covered)
{
    if (covered == m_coveredBottom)
        return;
    m_coveredBottom = covered;
    emit coveredBottomChanged();
    lookSoon();
}

void ViewReach::componentComplete()
{
    QQuickItem::componentComplete();
    watchPath();
    if (!m_view) {
        // Nothing scrolls it into view later: it shows with its page.
        m_reached = true;
        emit reachedChanged();
        return;
    }
    watchFocus(window());
    placeAfterFirstFrame(window());
}

void ViewReach::placeAfterFirstFrame(QQuickWindow *window)
{
    if (!window || m_placed)
        return;
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        m_placed = true;
        lookSoon();
    }, static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void ViewReach::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (isComponentComplete())
        m_placed = true;
    lookSoon();
}

void ViewReach::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (m_reached || !isComponentComplete())
        return;
    if (change == ItemParentHasChanged || change == ItemSceneChange)
        watchPath();
    if (change == ItemSceneChange) {
        watchFocus(value.window);
        placeAfterFirstFrame(value.window);
    }
    if (change == ItemVisibleHasChanged)
        lookSoon();
}

void ViewReach::lookSoon()
{
    if (!m_reached && m_placed && isComponentComplete())
        polish();
}

void ViewReach::lookNow()
{
    if (m_reached || !m_view || m_view->height() <= 0 || !isComponentComplete())
        return;
    const auto *content = m_view->property("contentItem").value<QQuickItem *>();
    std::vector<QQuickItem *> path;
    for (QQuickItem *item = parentItem(); item && item != content; item = item->parentItem())
        path.push_back(item);
    // A layout arranges the layouts inside it; a positioner and an outermost layout arrange only themselves.
    for (auto item = path.rbegin(); item != path.rend(); ++item)
        if (!(*item)->parentItem() || !(*item)->parentItem()->inherits("QQuickLayout"))
            (*item)->ensurePolished();
    m_placed = true;
    updatePolish();
}

void ViewReach::updatePolish()
{
    if (m_reached || !m_placed || !withinReach())
        return;
    reachNow();
}

void ViewReach::reachNow()
{
    if (m_reached)
        return;
    m_reached = true;
    unwatch();
    QObject::disconnect(m_focusWatch);
    emit reachedChanged();
}

void ViewReach::watchFocus(QQuickWindow *window)
{
    QObject::disconnect(m_focusWatch);
    if (m_reached || !window)
        return;
    // Made as the focus moves rather than at the next frame: the next key press may come before it.
    m_focusWatch = connect(window, &QQuickWindow::activeFocusItemChanged, this, [this] {
        if (isComponentComplete() && isVisible() && focusInView())
            reachNow();
    });
}

bool ViewReach::focusInView() const
{
    const QQuickItem *focus = window() ? window()->activeFocusItem() : nullptr;
    return focus && m_view && m_view->isAncestorOf(focus);
}

bool ViewReach::withinReach() const
{
    if (!m_view || !isVisible())
        return false;
    // A screen reader reads what lies below the view as well.
    if (QAccessible::isActive() || focusInView())
        return true;
    const auto *content = m_view->property("contentItem").value<QQuickItem *>();
    if (!content)
        return false;
    const qreal top = mapToItem(content, QPointF()).y();
    const qreal viewTop = m_view->property("contentY").toReal();
    const qreal viewHeight = m_view->height();
    const qreal viewBottom = viewTop + std::max<qreal>(0, viewHeight - m_coveredBottom);
    return viewHeight > 0 && top < viewBottom + m_ahead && top + height() > viewTop - m_ahead;
}

void ViewReach::watchPath()
{
    unwatch();
    m_view = scrollingViewAbove(this);
    if (!m_view)
        return;
    for (QQuickItem *item = parentItem(); item && item != m_view; item = item->parentItem()) {
        m_watches.push_back(connect(item, &QQuickItem::xChanged, this, &ViewReach::look));
        m_watches.push_back(connect(item, &QQuickItem::yChanged, this, &ViewReach::look));
        m_watches.push_back(connect(item, &QQuickItem::parentChanged, this, [this] { watchPath(); }));
    }
    m_watches.push_back(connect(m_view, &QQuickItem::heightChanged, this, &ViewReach::lookNow));
    // The view's own type is private to Qt Quick: its scroll is heard by name.
    m_watches.push_back(connect(m_view, SIGNAL(contentYChanged()), this, SLOT(look())));
}

void ViewReach::unwatch()
{
    for (const QMetaObject::Connection &watch : m_watches)
        disconnect(watch);
    m_watches.clear();
}

} // namespace movara
