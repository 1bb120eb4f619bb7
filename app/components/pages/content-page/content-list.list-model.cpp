#include "components/pages/content-page/content-list.list-model.h"

#include "components/content-cards/content-records.h"
#include "models/services/model-services.h"

namespace movara {

namespace {

/// Beyond this many removed or inserted runs of rows, a reset is cheaper for the view than the steps.
constexpr size_t kContentListMostSteps = 64;

using ContentRowRuns = std::vector<std::pair<int, int>>;

/// The runs (first, last) of rows whose place `keep` refuses.
template <typename Keep>
ContentRowRuns contentListRunsOutside(const std::vector<uint32_t> &rows, Keep &&keep)
{
    ContentRowRuns runs;
    for (size_t i = 0; i < rows.size();) {
        if (keep(rows[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < rows.size() && !keep(rows[end]))
            ++end;
        runs.emplace_back(int(i), int(end - 1));
        i = end;
    }
    return runs;
}

} // namespace

ContentListModel::ContentListModel(Services services, QObject *parent)
    : QAbstractListModel(parent), m_services(std::move(services))
{
}

int ContentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ContentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ContentItem &item = m_catalog.items()[m_rows[size_t(index.row())]];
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

std::vector<ContentItem> ContentListModel::filteredItems() const
{
    std::vector<ContentItem> shown;
    shown.reserve(m_rows.size());
    for (const uint32_t place : m_rows)
        shown.push_back(m_catalog.items()[place]);
    return shown;
}

void ContentListModel::setItems(std::vector<ContentItem> items)
{
    m_catalog = ContentCatalog(std::move(items));
    filterAgain(false);
}

void ContentListModel::setFilter(const FilterOptions &filter)
{
    const bool sameOrder = filter.sortBy == m_filter.sortBy;
    m_filter = filter;
    filterAgain(sameOrder);
}

void ContentListModel::setSearchQuery(const QString &query)
{
    if (query == m_searchQuery)
        return;
    m_searchQuery = query;
    filterAgain(true);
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

void ContentListModel::filterAgain(bool sameOrder)
{
    // Names are localised: a catalogue read in another language is read again.
    if (m_catalog.language() != services::currentLanguageCode()) {
        m_catalog = ContentCatalog(std::vector<ContentItem>(m_catalog.items()));
        sameOrder = false;
    }
    const ContentViewer viewer = m_services.viewer ? m_services.viewer() : ContentViewer{};
    std::vector<uint32_t> rows = m_catalog.filter(m_filter, m_searchQuery, viewer);
    if (!sameOrder || !moveRowsTo(rows)) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    emit contentChanged();
}

bool ContentListModel::moveRowsTo(const std::vector<uint32_t> &rows)
{
    // Both lists follow the same order, so the rows that stay are a subsequence of the new ones: remove
    // the rest, then insert what is missing, each in runs.
    std::vector<bool> wanted(m_catalog.items().size());
    for (const uint32_t place : rows)
        wanted[place] = true;
    const ContentRowRuns removals = contentListRunsOutside(m_rows, [&wanted](uint32_t place) { return wanted[place]; });
    std::vector<bool> staying(wanted.size());
    for (const uint32_t place : m_rows)
        staying[place] = wanted[place];
    const ContentRowRuns insertions = contentListRunsOutside(rows, [&staying](uint32_t place) { return staying[place]; });
    if (removals.size() + insertions.size() > kContentListMostSteps)
        return false;

    // From the end, so that the rows of the runs still to come keep their numbers.
    for (auto run = removals.rbegin(); run != removals.rend(); ++run) {
        beginRemoveRows({}, run->first, run->second);
        m_rows.erase(m_rows.begin() + run->first, m_rows.begin() + run->second + 1);
        endRemoveRows();
    }
    // From the start: every row before a run is then already the new one.
    for (const auto &[first, last] : insertions) {
        beginInsertRows({}, first, last);
        m_rows.insert(m_rows.begin() + first, rows.begin() + first, rows.begin() + last + 1);
        endInsertRows();
    }
    Q_ASSERT(m_rows == rows);
    return true;
}

} // namespace movara
