#include "components/pages/content-page/routine-list-dataconnect.view-model.h"

#include "utils/logging.h"
#include "utils/when-done.h"

#include <QtDebug>

#include <algorithm>

namespace movara {

namespace {

const std::string kRoutineListSortKey = "name";

/// The items sorted by their optional id, an absent one counting as 0.
template <typename T> std::vector<T> routineListById(std::vector<T> items)
{
    std::stable_sort(items.begin(), items.end(), [](const T &a, const T &b) { return a.id.value_or(0) < b.id.value_or(0); });
    return items;
}

} // namespace

RoutineListDataConnectViewModel::RoutineListDataConnectViewModel(RoutineListDataConnectServices services,
                                                                 ContentTab initialTab,
                                                                 std::function<void(const Routine &)> onSelected,
                                                                 QObject *parent)
    : PagedSearchListModel(Paging{kPageSize, kSkeletonRows, kSearchDebounce, kLoadMoreTrigger, QStringLiteral("routines"),
                                  services.singleShot},
                           parent),
      m_services(std::move(services)), m_onSelected(std::move(onSelected)), m_tab(initialTab)
{
    loadRoutines();
    if (m_services.followRoutines)
        m_services.followRoutines(this, [this] { loadRoutines(); });
}

QVariant RoutineListDataConnectViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    static const auto skeleton = std::make_shared<const Routine>(Routine::skeleton());
    const auto &routine = isLoading() ? skeleton : m_routines[size_t(index.row())];
    switch (role) {
    case RoutineRole:
        return QVariant::fromValue(RoutineRecord(routine));
    case ItemIdRole:
        return isLoading() ? QStringLiteral("skeleton-%1").arg(index.row()) : QString::fromStdString(routine->id);
    default:
        return {};
    }
}

QHash<int, QByteArray> RoutineListDataConnectViewModel::roleNames() const
{
    return {{RoutineRole, "routine"}, {ItemIdRole, "itemId"}};
}

void RoutineListDataConnectViewModel::setTab(int tab)
{
    if (tab == m_tab || (tab != Workouts && tab != Categories))
        return;
    // Switching tabs neither reloads nor clears the routines.
    m_tab = tab;
    emit tabChanged();
}

QVariantList RoutineListDataConnectViewModel::categories() const
{
    QVariantList sections;
    if (!m_categories || !m_categories->superCategories)
        return sections;
    for (const WorkoutSuperCategory &super : routineListById(*m_categories->superCategories)) {
        QVariantList tiles;
        for (const WorkoutCategory &category : routineListById(super.categories.value_or(std::vector<WorkoutCategory>{}))) {
            QStringList ids;
            for (const std::string &id : category.routineIds.value_or(std::vector<std::string>{}))
                ids.append(QString::fromStdString(id));
            tiles.append(QVariantMap{{"id", category.id ? QString::number(*category.id) : QString()},
                                     {"name", QString::fromStdString(category.name.value_or(""))},
                                     {"tileImage", QString::fromStdString(category.tileImage.value_or(""))},
                                     {"routineIds", ids}});
        }
        sections.append(QVariantMap{{"name", QString::fromStdString(super.name.value_or(""))}, {"categories", tiles}});
    }
    return sections;
}

void RoutineListDataConnectViewModel::requestPage(const QString &query, int64_t offset, PageTicket ticket)
{
    answerWith<Routine>(
        ticket, failedOnThrow([&] {
            if (!query.isEmpty())
                return m_services.searchPage(query.toStdString(), kPageSize, offset, true, kRoutineListSortKey);
            return m_services.fetchPage(kPageSize, offset, true, kRoutineListSortKey);
        }),
        [this](const std::vector<Routine> &routines) {
            for (const Routine &routine : routines)
                m_routines.push_back(std::make_shared<const Routine>(routine));
        });
}

void RoutineListDataConnectViewModel::searchTyped(const QString &query)
{
    if (!query.isEmpty() && m_tab != Workouts)
        setTab(Workouts);
}

void RoutineListDataConnectViewModel::loadCategories()
{
    if (!m_services.fetchCategories)
        return;
    QFuture<std::optional<WorkoutCategoriesConfig>> fetch = m_services.fetchCategories();
    if (fetch.isFinished()) {
        setCategories(fetch.isValid() && fetch.resultCount() > 0 ? fetch.result() : std::nullopt);
        return;
    }
    const std::optional<WorkoutCategoriesConfig> cached = m_services.cachedCategories ? m_services.cachedCategories()
                                                                                      : std::nullopt;
    m_categoriesLoading = !cached;
    if (cached)
        m_categories = cached;
    emit categoriesChanged();
    whenDone(
        this, fetch,
        [this](std::optional<WorkoutCategoriesConfig> config) { setCategories(std::move(config)); },
        [this](const std::exception &) { setCategories(std::nullopt); });
}

void RoutineListDataConnectViewModel::setCategories(std::optional<WorkoutCategoriesConfig> config)
{
    // No answer falls back to what the holder has cached.
    if (!config && m_services.cachedCategories)
        config = m_services.cachedCategories();
    m_categories = std::move(config);
    m_categoriesLoading = false;
    emit categoriesChanged();
}

void RoutineListDataConnectViewModel::openCategory(int section, int category)
{
    const QVariantList sections = categories();
    if (section < 0 || section >= sections.size() || !m_services.openCategory)
        return;
    const QVariantList tiles = sections[section].toMap().value("categories").toList();
    if (category < 0 || category >= tiles.size())
        return;
    const QVariantMap tile = tiles[category].toMap();
    std::vector<std::string> ids;
    for (const QString &id : tile.value("routineIds").toStringList())
        ids.push_back(id.toStdString());
    m_services.openCategory(tile.value("name").toString(), ids, tile.value("id").toString());
}

void RoutineListDataConnectViewModel::createRoutine()
{
    if (m_services.openCreateRoutine)
        m_services.openCreateRoutine();
}

void RoutineListDataConnectViewModel::selectRoutine(const RoutineRecord &routine)
{
    if (m_onSelected && routine.isValid() && !routine.isSkeleton)
        m_onSelected(*routine.routine());
}

} // namespace movara
