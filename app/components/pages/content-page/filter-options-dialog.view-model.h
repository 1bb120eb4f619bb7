#pragma once

#include "components/pages/content-page/content-filter.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace movara {

/// The filter page's state: a copy of the list's filter that the check boxes, the order and Reset change.
/// The list takes it only on Apply, so leaving the page otherwise changes nothing.
class FilterOptionsDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a content list page.")
    Q_PROPERTY(bool createdByYou READ createdByYou NOTIFY filterChanged)
    Q_PROPERTY(bool assignedToYou READ assignedToYou NOTIFY filterChanged)
    Q_PROPERTY(bool publicContent READ publicContent NOTIFY filterChanged)
    /// 0 for "latest", 1 for "az", -1 for any other order.
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY filterChanged)
public:
    explicit FilterOptionsDialogModel(FilterOptions filter, QObject *parent = nullptr);

    const FilterOptions &filter() const { return m_filter; }
    bool createdByYou() const { return m_filter.hasSource("created"); }
    bool assignedToYou() const { return m_filter.hasSource("assigned"); }
    bool publicContent() const { return m_filter.hasSource("public"); }
    int sortIndex() const;

    /// Ticks or clears the source: "created", "assigned" or "public".
    Q_INVOKABLE void toggleSource(const QString &source);
    /// The order of the drop-down entry; an index outside it sets the empty order.
    Q_INVOKABLE void setSortIndex(int index);
    /// Puts a default filter in place of the page's one.
    Q_INVOKABLE void reset();

signals:
    void filterChanged();

private:
    FilterOptions m_filter;
};

} // namespace movara
