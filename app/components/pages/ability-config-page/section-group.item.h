#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace movara {

/// A group of collapsible sections in a SectionGroundsColumn, sharing one ground: one section made from
/// `delegate` for each editor of `models`, given it as its `model` before it completes and stacked after the
/// group in the column. A card's sections cost no delegate model, context, index binding or property look-up
/// by name each, as a Repeater's would; and a view handed another card gives the sections it has that card's
/// editors in their places, making or removing only those beyond the shorter list.
class SectionGroup : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject *> models READ models WRITE setModels NOTIFY modelsChanged)
    /// A CollapsibleSection.
    Q_PROPERTY(QQmlComponent *delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QQuickItem::QQuickItem;

    QList<QObject *> models() const { return m_models; }
    void setModels(const QList<QObject *> &models);
    QQmlComponent *delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent *delegate);
    int count() const { return int(m_sections.size()); }
    /// The section made for the object at `index`, or null.
    Q_INVOKABLE QQuickItem *itemAt(int index) const;

signals:
    void modelsChanged();
    void delegateChanged();
    void countChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void follow();
    QQuickItem *make(QObject *model, QQuickItem *after);
    void removeAll();

    QList<QObject *> m_models;
    QPointer<QQmlComponent> m_delegate;
    std::vector<QPointer<QQuickItem>> m_sections;
};

} // namespace movara
