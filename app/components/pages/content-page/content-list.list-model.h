#pragma once

#include "components/pages/content-page/content-filter.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace movara {

/// The rows of a client-side content list: the catalogue its owner hands it, filtered again by
/// filterContent whenever the catalogue, the filter or the search text changes. It never changes the
/// catalogue and keeps no selection, paging or scroll state. A new search or source choice in the same
/// order removes and inserts rows, so the cards of the rows that stay are kept.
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

    const std::vector<ContentItem> &items() const { return m_catalog.items(); }
    std::vector<ContentItem> filteredItems() const;
    const FilterOptions &filter() const { return m_filter; }
    bool isCatalogEmpty() const { return m_catalog.items().empty(); }
    bool showCoachDetails() const;

signals:
    void contentChanged();
    void coachDetailsChanged();

private:
    /// Same order as the shown rows: the change can be told as removed and inserted rows.
    void filterAgain(bool sameOrder);
    /// Turns the shown rows into `rows` by removals, then insertions; false when that would take too many
    /// steps, and nothing was changed.
    bool moveRowsTo(const std::vector<uint32_t> &rows);

    Services m_services;
    ContentCatalog m_catalog;
    /// Places in the catalogue of the shown rows.
    std::vector<uint32_t> m_rows;
    FilterOptions m_filter;
    QString m_searchQuery;
    bool m_allowCoachDetails = false;
};

} // namespace movara
