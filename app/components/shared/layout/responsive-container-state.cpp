#include "components/shared/layout/responsive-container-state.h"

namespace movara {

ResponsiveContainerStateAttached::ResponsiveContainerStateAttached(QObject *attachee) : QObject(attachee)
{
    resolve();
}

bool ResponsiveContainerStateAttached::widthConstrained() const
{
    return m_state && m_state->widthConstrained();
}

void ResponsiveContainerStateAttached::resolve()
{
    const bool wasFound = found();
    const bool wasConstrained = widthConstrained();
    for (const auto &connection : std::as_const(m_parentConnections))
        disconnect(connection);
    m_parentConnections.clear();
    disconnect(m_stateConnection);
    disconnect(m_goingConnection);

    // Any parent on the way up may be moved, which can put another container above the view.
    auto *item = qobject_cast<QQuickItem *>(parent());
    m_state = ResponsiveContainerState::of(item ? item->parentItem() : nullptr);
    for (QQuickItem *step = item; step && step != m_state; step = step->parentItem())
        m_parentConnections.append(connect(step, &QQuickItem::parentChanged, this,
                                           &ResponsiveContainerStateAttached::resolve));
    if (m_state) {
        m_stateConnection = connect(m_state, &ResponsiveContainerState::widthConstrainedChanged, this,
                                    &ResponsiveContainerStateAttached::widthConstrainedChanged);
        m_goingConnection = connect(m_state, &ResponsiveContainerState::going, this,
                                    &ResponsiveContainerStateAttached::forget);
    }

    if (wasFound != found())
        emit foundChanged();
    if (wasConstrained != widthConstrained())
        emit widthConstrainedChanged();
}

void ResponsiveContainerStateAttached::forget()
{
    // The container is in its destructor: once its item base runs, it is no container any more, and the
    // moves of the children that follow look for the next one above.
    const bool wasConstrained = widthConstrained();
    disconnect(m_stateConnection);
    disconnect(m_goingConnection);
    m_state = nullptr;
    emit foundChanged();
    if (wasConstrained)
        emit widthConstrainedChanged();
}

ResponsiveContainerState::~ResponsiveContainerState()
{
    emit going();
}

void ResponsiveContainerState::setWidthConstrained(bool constrained)
{
    if (constrained == m_widthConstrained)
        return;
    m_widthConstrained = constrained;
    emit widthConstrainedChanged();
}

ResponsiveContainerState *ResponsiveContainerState::of(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (auto *state = qobject_cast<ResponsiveContainerState *>(const_cast<QQuickItem *>(item)))
            return state;
    }
    return nullptr;
}

ResponsiveContainerStateAttached *ResponsiveContainerState::qmlAttachedProperties(QObject *object)
{
    return new ResponsiveContainerStateAttached(object);
}

} // namespace movara
