#include "components/shared/layout/mouse-drag-scroll-guard.item.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QQuickWindow>

namespace movara {

namespace {

bool isScrollingView(const QQuickItem *item) { return item && item->inherits("QQuickFlickable"); }

QQuickItem *nearestScrollingView(QQuickItem *item)
{
    for (QQuickItem *at = item ? item->parentItem() : nullptr; at; at = at->parentItem())
        if (isScrollingView(at))
            return at;
    return nullptr;
}

/// Whether an item from the grabber up to the view (both included) drags with a handler of its own: a reorder,
/// a drawn path. That handler may take the press over; only the view may not.
bool dragsByAHandler(QQuickItem *grabber, const QQuickItem *view)
{
    for (QQuickItem *at = grabber; at; at = at->parentItem()) {
        for (const QObject *child : at->children())
            if (child->inherits("QQuickDragHandler") || child->inherits("QQuickPinchHandler"))
                return true;
        if (at == view)
            break;
    }
    return false;
}

bool fromAMouse(const QMouseEvent *event)
{
    return event->source() == Qt::MouseEventNotSynthesized && event->pointingDevice()
           && event->pointingDevice()->type() == QInputDevice::DeviceType::Mouse;
}

} // namespace

MouseDragScrollGuard::MouseDragScrollGuard(QQuickItem *parent) : QQuickItem(parent) {}

MouseDragScrollGuard::~MouseDragScrollGuard()
{
    releaseHeldGrabs();
    watch(nullptr);
}

bool MouseDragScrollGuard::scrollsOnlySideways(const QQuickItem *flickable)
{
    const QVariant orientation = flickable->property("orientation");
    if (orientation.isValid())
        return orientation.toInt() == Qt::Horizontal;
    const int direction = flickable->property("flickableDirection").toInt();
    constexpr int autoDirection = 0, horizontal = 1;
    if (direction != autoDirection)
        return direction == horizontal;
    return flickable->property("contentHeight").toReal() <= flickable->height()
           && flickable->property("contentWidth").toReal() > flickable->width();
}

bool MouseDragScrollGuard::dragsWithMouse(const QQuickItem *flickable)
{
    // The wheel of most mice turns only one way, and Qt's views do not turn it sideways: a card slider or a
    // picture carousel that the mouse could not drag would not move at all for a user without a touch screen.
    if (flickable && scrollsOnlySideways(flickable))
        return true;
    // A SwipeView scrolls by the list inside it: the mark is on the view around that list.
    return flickable
           && (flickable->property("dragsWithMouse").toBool()
               || (flickable->parentItem() && flickable->parentItem()->property("dragsWithMouse").toBool()));
}

void MouseDragScrollGuard::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        watch(value.window);
    QQuickItem::itemChange(change, value);
}

void MouseDragScrollGuard::watch(QQuickWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool MouseDragScrollGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_mousePressed = fromAMouse(static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::MouseMove:
        return holdBack(event);
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
            m_mousePressed = false;
            releaseHeldGrabs();
        }
        return false;
    default:
        return false;
    }
}

bool MouseDragScrollGuard::holdBack(QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (!m_mousePressed || mouse->buttons() == Qt::NoButton || !fromAMouse(mouse) || mouse->points().isEmpty())
        return false;
    auto *grabber = qobject_cast<QQuickItem *>(mouse->exclusiveGrabber(mouse->points().constFirst()));
    if (!grabber)
        return false;
    // A view that took the press itself (on its empty parts) does not follow the drag.
    if (isScrollingView(grabber))
        return !dragsWithMouse(grabber);
    // An item inside a view keeps the press, so that the view does not take it over once the pointer has moved
    // far enough: a button stays a button, a row swipes, a handle drags.
    QQuickItem *view = nearestScrollingView(grabber);
    if (view && !dragsWithMouse(view) && !grabber->keepMouseGrab() && !dragsByAHandler(grabber, view)) {
        grabber->setKeepMouseGrab(true);
        m_keptGrabs.emplace_back(grabber);
    }
    return false;
}

void MouseDragScrollGuard::releaseHeldGrabs()
{
    for (const QPointer<QQuickItem> &item : m_keptGrabs)
        if (item)
            item->setKeepMouseGrab(false);
    m_keptGrabs.clear();
}

} // namespace movara
