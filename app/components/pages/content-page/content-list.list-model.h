#pragma once

#include "components/pages/content-page/content-filter.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace movara {

/// The rows of a client-side content list: the catalogue its owner hands it, filtered again by
/// filterContent whenever the catalogue, the filter or the search text changes. It never changes the
/// catalogue and keeps no selection, paging or scroll state.
class ContentListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that owns the list.")
    /// The unfiltered catalogue is empty: the list says there is no content yet (a filter that removes
    /// everything shows only the header rows).
    Q_PROPERTY(bool isCatalogEmpty READ isCatalogEmpty NOTIFY contentChanged)
    /// Routine cards show their coach details: allowed by the owner, for a coach, on the coaching platform.
    Q_PROPERTY(bool showCoachDetails READ showCoachDetails NOTIFY coachDetailsChanged)
public:
    enum Role { KindRole = Qt::UserRole + 1, ItemIdRole, RoutineRole, ProgramRole };
    Q_ENUM(Role)

    struct Services {
        std::function<ContentViewer()> viewer;
        std::function<bool()> isCoach;
        std::function<bool()> isCoachingPlatform;
    };

    explicit ContentListModel(Services services, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(std::vector<ContentItem> items);
    void setFilter(const FilterOptions &filter);
    void setSearchQuery(const QString &query);
    void setAllowCoachDetails(bool allow);
    /// Reads the role again, as after a change of the signed-in user (the viewer is read at every filtering).
    void refreshRole() { emit coachDetailsChanged(); }

    const std::vector<ContentItem> &items() const { return m_items; }
    const std::vector<ContentItem> &filteredItems() const { return m_filtered; }
    const FilterOptions &filter() const { return m_filter; }
    bool isCatalogEmpty() const { return m_items.empty(); }
    bool showCoachDetails() const;

signals:
    void contentChanged();
    void coachDetailsChanged();

private:
    void filterAgain();

    Services m_services;
    std::vector<ContentItem> m_items;
    std::vector<ContentItem> m_filtered;
    FilterOptions m_filter;
    QString m_searchQuery;
    bool m_allowCoachDetails = false;
};

} // namespace movara
