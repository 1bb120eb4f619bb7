#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// A part of a list row that only some rows show (the leading picture, the load-more entry, the drag source),
/// made from its component while `active`, as a child of the item the part is declared in. A table makes
/// many rows at once: a loader is an item of its own in every row, shown or not, and gives what it makes a
/// context of its own; the part is no item, and makes its item in the context its component was declared
/// in, so that the item places itself by the row's own names. An item whose component has a file of its own
/// (see ListRowComponents) and that declares a `row` is given the item the part is declared in as that row.
class ListRowPart : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQmlComponent *component READ component WRITE setComponent NOTIFY componentChanged)
    /// What the part made, or nothing while it is inactive.
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged)
public:
    explicit ListRowPart(QObject *parent = nullptr);

    bool isActive() const { return m_active; }
    void setActive(bool active);
    QQmlComponent *component() const { return m_component; }
    void setComponent(QQmlComponent *component);
    QQuickItem *item() const { return m_item; }

    /// Begins an item from the component in the context, for its maker to give values and complete; on an
    /// error, or when it is no item, it warns in the maker's name and gives nothing.
    static QQuickItem *beginItem(QQmlComponent *component, QQmlContext *context, const char *maker);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void activeChanged();
    void componentChanged();
    void itemChanged();

private:
    /// Makes the item, or drops it, as `active` and `component` now say.
    void remake();
    void drop();

    bool m_active = true;
    bool m_complete = false;
    QPointer<QQmlComponent> m_component;
    QPointer<QQuickItem> m_item;
};

} // namespace movara
