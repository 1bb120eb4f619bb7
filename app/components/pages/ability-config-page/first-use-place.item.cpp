#include "components/pages/ability-config-page/first-use-place.item.h"

#include "components/pages/ability-config-page/first-use-maker.item.h"
#include "components/shared/lists/item-accessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlContext>

namespace movara {

FirstUsePlace::FirstUsePlace(QQuickItem *parent) : QQuickItem(parent), m_maker(new FirstUseMaker)
{
    // Owned by the place, and one of its items once it holds the made control.
    m_maker->setParent(this);
    setActiveFocusOnTab(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void FirstUsePlace::setControl(QQmlComponent *control)
{
    if (control == m_control)
        return;
    m_control = control;
    emit controlChanged();
}

void FirstUsePlace::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    updateScreenReader();
    emit nameChanged();
}

void FirstUsePlace::setKeepsLook(bool keepsLook)
{
    if (keepsLook == m_keepsLook)
        return;
    m_keepsLook = keepsLook;
    showLook();
    emit keepsLookChanged();
}

QString FirstUsePlace::makerName() const { return m_maker->objectName(); }

void FirstUsePlace::setMakerName(const QString &name)
{
    if (name == m_maker->objectName())
        return;
    m_maker->setObjectName(name);
    emit makerNameChanged();
}

QObject *FirstUsePlace::host() const { return m_host ? m_host.data() : const_cast<FirstUsePlace *>(this); }

void FirstUsePlace::setHost(QObject *host)
{
    if (host == m_host)
        return;
    m_host = host;
    emit hostChanged();
}

QQuickItem *FirstUsePlace::made() const { return m_maker->item(); }

QQmlListProperty<QObject> FirstUsePlace::look()
{
    // The look's objects go to the group, items as its children, as a plain item takes what QML gives it.
    const auto append = [](QQmlListProperty<QObject> *list, QObject *object) {
        QQuickItem *group = static_cast<FirstUsePlace *>(list->object)->lookGroup();
        object->setParent(group);
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setParentItem(group);
    };
    const auto count = [](QQmlListProperty<QObject> *list) -> qsizetype {
        const QQuickItem *group = static_cast<FirstUsePlace *>(list->object)->m_face;
        return group ? group->childItems().size() : 0;
    };
    const auto at = [](QQmlListProperty<QObject> *list, qsizetype index) -> QObject * {
        const QQuickItem *group = static_cast<FirstUsePlace *>(list->object)->m_face;
        return group ? group->childItems().value(index) : nullptr;
    };
    return QQmlListProperty<QObject>(this, nullptr, append, count, at, nullptr);
}

void FirstUsePlace::addLook(QQuickItem *item)
{
    if (m_face) {
        item->setParent(m_face);
        item->setParentItem(m_face);
        return;
    }
    item->setParent(this);
    item->setParentItem(this);
    // The look lies under the place's other children, as its group would.
    m_looseLook.removeAll(nullptr);
    if (!m_looseLook.isEmpty() && m_looseLook.last()->parentItem() == this)
        item->stackAfter(m_looseLook.last());
    else if (childItems().first() != item)
        item->stackBefore(childItems().first());
    m_looseLook.append(item);
}

QQuickItem *FirstUsePlace::lookGroup()
{
    if (m_face)
        return m_face;
    m_face = new QQuickItem;
    m_face->setParent(this);
    m_face->setSize(size());
    m_face->setParentItem(this);
    // Over the made control, under the place's other children, the look's items in their order.
    if (m_maker->parentItem() == this)
        m_face->stackAfter(m_maker);
    else if (childItems().first() != m_face)
        m_face->stackBefore(childItems().first());
    for (QQuickItem *item : std::as_const(m_looseLook)) {
        if (item && item->parentItem() == this) {
            item->setParent(m_face);
            item->setParentItem(m_face);
        }
    }
    m_looseLook.clear();
    return m_face;
}

QQuickItem *FirstUsePlace::make()
{
    if (made() || !m_control)
        return made();
    QQmlContext *context = m_control->creationContext() ? m_control->creationContext() : qmlContext(this);
    QObject *object = m_control->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        qWarning("FirstUsePlace: %s", qPrintable(m_control->errorString()));
        return nullptr;
    }
    if (item->metaObject()->indexOfProperty("host") >= 0)
        m_control->setInitialProperties(item, {{QStringLiteral("host"), QVariant::fromValue(host())}});
    // The holder goes under the look, which is drawn over the made control.
    m_maker->setParentItem(this);
    if (childItems().first() != m_maker)
        m_maker->stackBefore(childItems().first());
    item->setParent(m_maker);
    item->setParentItem(m_maker);
    m_maker->hold(item);
    m_control->completeCreate();
    // Made once, kept: from now on the control takes the pointer and the keys.
    setAcceptHoverEvents(false);
    setAcceptedMouseButtons(Qt::NoButton);
    showLook();
    updateScreenReader();
    emit madeChanged();
    // A place reached by the keys hands its focus on as the keys gave it, once the focus change that made the
    // control is over: a focus moved within it would be undone.
    if (hasActiveFocus())
        QMetaObject::invokeMethod(this, &FirstUsePlace::handFocus, Qt::QueuedConnection);
    else
        setActiveFocusOnTab(false);
    return item;
}

void FirstUsePlace::handFocus()
{
    if (hasActiveFocus() && made())
        made()->forceActiveFocus(Qt::TabFocusReason);
    setActiveFocusOnTab(false);
}

void FirstUsePlace::showLook()
{
    const bool shown = m_keepsLook || !made();
    if (!shown || m_face)
        lookGroup()->setVisible(shown);
}

void FirstUsePlace::componentComplete()
{
    QQuickItem::componentComplete();
    if (isScreenReaderActive())
        describeForScreenReader();
    else
        whenScreenReaderStarts(this,
                               [](QObject *place) { static_cast<FirstUsePlace *>(place)->describeForScreenReader(); });
}

void FirstUsePlace::describeForScreenReader()
{
    if (m_accessible)
        return;
    m_accessible = accessibleOf(this, qmlContext(this));
    if (!m_accessible)
        return;
    // A place whose QML names its role keeps it.
    if (m_accessible->property("role").toInt() == QAccessible::NoRole)
        m_accessible->setProperty("role", QVariant::fromValue(m_screenReaderRole));
    m_accessible->setProperty("focusable", true);
    connect(m_accessible, SIGNAL(pressAction()), this, SIGNAL(clicked()));
    updateScreenReader();
}

void FirstUsePlace::updateScreenReader()
{
    if (!m_accessible)
        return;
    m_accessible->setProperty("name", m_name);
    // Once made, screen readers reach the control itself.
    m_accessible->setProperty("ignored", made() != nullptr);
}

void FirstUsePlace::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    m_maker->setSize(newGeometry.size());
    if (m_face)
        m_face->setSize(newGeometry.size());
}

void FirstUsePlace::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemActiveFocusHasChanged && data.boolValue)
        make();
}

void FirstUsePlace::hoverEnterEvent(QHoverEvent *event)
{
    make();
    event->ignore();
}

// Takes the press for itself, so that an item around the place does not take it as well; a release within
// the place presses it.
void FirstUsePlace::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void FirstUsePlace::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && contains(event->position()))
        emit clicked();
}

void FirstUsePlace::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    emit clicked();
}

} // namespace movara
