#include "components/pages/ability-config-page/first-use-place.item.h"

#include "components/pages/ability-config-page/first-use-maker.item.h"
#include "components/shared/lists/item-accessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlContext>

namespace movara {

namespace {

QQuickItem *faceOf(QQmlListProperty<QObject> *list) { return static_cast<QQuickItem *>(list->data); }

// The look's objects go to the face, items as its children, as a plain item takes what QML gives it.
void appendLook(QQmlListProperty<QObject> *list, QObject *object)
{
    QQuickItem *face = faceOf(list);
    object->setParent(face);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        item->setParentItem(face);
}

qsizetype countLook(QQmlListProperty<QObject> *list) { return faceOf(list)->childItems().size(); }

QObject *lookAt(QQmlListProperty<QObject> *list, qsizetype index) { return faceOf(list)->childItems().value(index); }

} // namespace

FirstUsePlace::FirstUsePlace(QQuickItem *parent)
    : QQuickItem(parent), m_maker(new FirstUseMaker(this)), m_face(new QQuickItem(this))
{
    // The maker first: the look is drawn over the made control.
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

QQuickItem *FirstUsePlace::made() const { return m_maker->item(); }

QQmlListProperty<QObject> FirstUsePlace::look()
{
    return QQmlListProperty<QObject>(this, m_face, &appendLook, &countLook, &lookAt, nullptr);
}

void FirstUsePlace::addLook(QQuickItem *item)
{
    item->setParent(m_face);
    item->setParentItem(m_face);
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

void FirstUsePlace::showLook() { m_face->setVisible(m_keepsLook || !made()); }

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
    // A place that names its role itself (a slider's) keeps it.
    if (m_accessible->property("role").toInt() == QAccessible::NoRole)
        m_accessible->setProperty("role", QVariant::fromValue(QAccessible::Button));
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
