#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

class ResponsiveContainerState;

/// What a view learns of the nearest ResponsiveContainer above it: `ResponsiveContainerState.found` and
/// `ResponsiveContainerState.widthConstrained`. It follows the view when it is moved under another parent.
class ResponsiveContainerStateAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool found READ found NOTIFY foundChanged)
    Q_PROPERTY(bool widthConstrained READ widthConstrained NOTIFY widthConstrainedChanged)
public:
    explicit ResponsiveContainerStateAttached(QObject *attachee);

    bool found() const { return m_state != nullptr; }
    bool widthConstrained() const;

signals:
    void foundChanged();
    void widthConstrainedChanged();

private:
    void resolve();
    void forget();

    QPointer<ResponsiveContainerState> m_state;
    QMetaObject::Connection m_stateConnection;
    QMetaObject::Connection m_goingConnection;
    QList<QMetaObject::Connection> m_parentConnections;
};

/// The marker a ResponsiveContainer places above its content: whether the content sits in a fixed-width
/// column. Views below read it through the attached properties; they are told only when it changes.
class ResponsiveContainerState : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ResponsiveContainerStateAttached)
    Q_PROPERTY(bool widthConstrained READ widthConstrained WRITE setWidthConstrained NOTIFY
                   widthConstrainedChanged)
public:
    using QQuickItem::QQuickItem;
    ~ResponsiveContainerState() override;

    bool widthConstrained() const { return m_widthConstrained; }
    void setWidthConstrained(bool constrained);

    /// The nearest state at or above the item, or none.
    static ResponsiveContainerState *of(const QQuickItem *item);
    static ResponsiveContainerStateAttached *qmlAttachedProperties(QObject *object);

signals:
    void widthConstrainedChanged();
    /// From the destructor, while this is still a container: the item base that goes next moves the children
    /// away, and a view below must have let go of it by then.
    void going();

private:
    bool m_widthConstrained = false;
};

} // namespace movara
