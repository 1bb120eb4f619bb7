#include "components/pages/ability-config-page/first-shown-gate.item.h"

#include <QAccessible>
#include <QQuickWindow>

#include <vector>

namespace movara {

FirstShownGate::FirstShownGate(QQuickItem *parent) : QQuickItem(parent) {}

void FirstShownGate::setStandsIn(bool standsIn)
{
    if (standsIn == m_standsIn)
        return;
    m_standsIn = standsIn;
    emit standsInChanged();
    recheck();
}

void FirstShownGate::componentComplete()
{
    QQuickItem::componentComplete();
    watchFocus();
    recheck();
}

void FirstShownGate::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && isComponentComplete()) {
        watchFocus();
        recheck();
    }
}

void FirstShownGate::watchFocus()
{
    QObject::disconnect(m_focusWatch);
    if (m_open || !window())
        return;
    // Opened as the focus moves rather than at the next frame: the next key press may come before it.
    m_focusWatch = connect(window(), &QQuickWindow::activeFocusItemChanged, this, [this] {
        if (focusInView())
            openNow();
    });
}

void FirstShownGate::recheck()
{
    m_rowChanged = true;
    recheckShowing();
}

void FirstShownGate::recheckShowing()
{
    if (!m_open && isComponentComplete())
        polish();
}

bool FirstShownGate::focusInView() const
{
    const QQuickItem *focus = window() ? window()->activeFocusItem() : nullptr;
    return focus && m_view && m_view->isAncestorOf(focus);
}

void FirstShownGate::watchPlace()
{
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (!item->inherits("QQuickListView"))
            continue;
        m_view = item;
        const auto content = item->property("contentItem").value<QQuickItem *>();
        for (QQuickItem *row = parentItem(); row && row != item; row = row->parentItem())
            if (row->parentItem() == content)
                m_row = row;
        break;
    }
    if (!m_view)
        return;
    m_watches << connect(m_view, SIGNAL(contentYChanged()), this, SLOT(recheckShowing()))
              << connect(m_view, &QQuickItem::heightChanged, this, &FirstShownGate::recheckShowing);
    if (m_row)
        m_watches << connect(m_row, &QQuickItem::yChanged, this, &FirstShownGate::recheckShowing)
                  << connect(m_row, &QQuickItem::heightChanged, this, &FirstShownGate::recheck);
}

void FirstShownGate::updatePolish()
{
    if (m_open || !window())
        return;
    if (!m_view)
        watchPlace();
    // The place may have come into its window only after it was made.
    if (!m_focusWatch)
        watchFocus();
    if (!m_view || !m_standsIn || QAccessible::isActive() || focusInView()) {
        openNow();
        return;
    }
    // Without a row, nothing tells of a change around the place: the layouts lay out at every check.
    if ((m_rowChanged || !m_row) && !settleLayouts()) {
        openNow();
        return;
    }
    const QRectF place = mapRectToItem(m_view, QRectF(0, 0, width(), height()));
    const bool shows = place.bottom() > 0 && place.top() < m_view->height();
    // The page's jumps (a query, a category, the focused ability) show a row at the view's top.
    const bool showsAtTop = !m_row || m_topInRow < m_view->height();
    if (shows || showsAtTop)
        openNow();
}

bool FirstShownGate::settleLayouts()
{
    // The layouts between the view's row and the place put it in its place in their own polish, which may
    // come after this one.
    std::vector<QQuickItem *> around;
    for (QQuickItem *item = parentItem(); item && item != m_view; item = item->parentItem())
        around.push_back(item);
    for (auto item = around.rbegin(); item != around.rend(); ++item)
        (*item)->ensurePolished();
    if (m_row)
        m_topInRow = mapRectToItem(m_row, QRectF(0, 0, width(), height())).top();
    m_rowChanged = false;
    return m_standsIn;
}

void FirstShownGate::openNow()
{
    if (m_open)
        return;
    m_open = true;
    for (const auto &watch : std::as_const(m_watches))
        QObject::disconnect(watch);
    m_watches.clear();
    QObject::disconnect(m_focusWatch);
    emit openChanged();
}

} // namespace movara
