#include "components/pages/content-page/content-list.list-model.h"

#include "components/content-cards/content-records.h"

namespace movara {

ContentListModel::ContentListModel(Services services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
}

int ContentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_filtered.size());
}

QVariant ContentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ContentItem &item = m_filtered[size_t(index.row())];
    switch (role) {
    case KindRole:
        return item.routine ? QStringLiteral("routine") : QStringLiteral("program");
    case ItemIdRole:
        return QString::fromStdString(item.id());
    case RoutineRole:
        return item.routine ? QVariant::fromValue(RoutineRecord(item.routine)) : QVariant::fromValue(RoutineRecord());
    case ProgramRole:
        return item.program ? QVariant::fromValue(ProgramRecord(item.program)) : QVariant::fromValue(ProgramRecord());
    default:
        return {};
    }
}

QHash<int, QByteArray> ContentListModel::roleNames() const
{
    return {{KindRole, "kind"}, {ItemIdRole, "itemId"}, {RoutineRole, "routine"}, {ProgramRole, "program"}};
}

void ContentListModel::setItems(std::vector<ContentItem> items)
{
    m_items = std::move(items);
    filterAgain();
}

void ContentListModel::setFilter(const FilterOptions &filter)
{
    m_filter = filter;
    filterAgain();
}

void ContentListModel::setSearchQuery(const QString &query)
{
    if (query == m_searchQuery)
        return;
    m_searchQuery = query;
    filterAgain();
}

void ContentListModel::setAllowCoachDetails(bool allow)
{
    if (std::exchange(m_allowCoachDetails, allow) != allow)
        emit coachDetailsChanged();
}

bool ContentListModel::showCoachDetails() const
{
    return m_allowCoachDetails && m_services.isCoach && m_services.isCoach() && m_services.isCoachingPlatform &&
           m_services.isCoachingPlatform();
}

void ContentListModel::filterAgain()
{
    const ContentViewer viewer = m_services.viewer ? m_services.viewer() : ContentViewer{};
    std::vector<ContentItem> filtered = filterContent(m_items, m_filter, m_searchQuery, viewer);
    beginResetModel();
    m_filtered = std::move(filtered);
    endResetModel();
    emit contentChanged();
}

} // namespace movara
