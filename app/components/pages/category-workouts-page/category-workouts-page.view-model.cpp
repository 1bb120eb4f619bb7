#include "components/pages/category-workouts-page/category-workouts-page.view-model.h"

#include "auto_router/client-routes.h"
#include "auto_router/page-catalog.h"
#include "models/workout-category.model.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <algorithm>

namespace movara {

CategoryWorkoutsPageViewModel::CategoryWorkoutsPageViewModel(QString categoryName, std::vector<std::string> routineIds,
                                                             Fetch fetch, QObject *parent)
    : QAbstractListModel(parent), m_categoryName(std::move(categoryName)), m_routineIds(std::move(routineIds))
{
    load(std::move(fetch));
}

CategoryWorkoutsPageViewModel::CategoryWorkoutsPageViewModel(QFuture<std::optional<WorkoutCategory>> category,
                                                             std::string categoryId, Fetch fetch, QObject *parent)
    : QAbstractListModel(parent), m_isLoading(true)
{
    const auto unknown = [this, categoryId] {
        beginResetModel();
        m_isLoading = false;
        m_unknownText = QString::fromStdString(UnknownCategoryError(categoryId).what());
        endResetModel();
        emit stateChanged();
    };
    whenDone(
        this, std::move(category),
        [this, fetch, unknown](const std::optional<WorkoutCategory> &found) {
            if (!found)
                return unknown();
            beginResetModel();
            m_isLoading = false;
            m_categoryName = QString::fromStdString(found->name.value_or(""));
            m_routineIds = found->routineIds.value_or(std::vector<std::string>{});
            load(fetch);
            endResetModel();
            emit stateChanged();
        },
        [unknown](const std::exception &error) {
            log().warning(std::string("The workout categories could not be read: ") + error.what());
            unknown();
        });
}

void CategoryWorkoutsPageViewModel::load(Fetch fetch)
{
    // A category without routines asks for nothing.
    if (m_routineIds.empty() || !fetch)
        return;
    m_isLoading = true;
    whenDone(
        this, failedOnThrow([&] { return fetch(m_routineIds); }),
        [this](std::vector<std::shared_ptr<const Routine>> routines) {
            beginResetModel();
            std::erase(routines, nullptr);
            m_routines = std::move(routines);
            m_isLoading = false;
            endResetModel();
            emit stateChanged();
        },
        [this](const std::exception &error) {
            log().warning(std::string("The routines of a category could not be loaded: ") + error.what());
            beginResetModel();
            m_isLoading = false;
            endResetModel();
            emit stateChanged();
        });
}

int CategoryWorkoutsPageViewModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_isLoading ? std::min<int>(int(m_routineIds.size()), kMaxSkeletonRows) : int(m_routines.size());
}

QVariant CategoryWorkoutsPageViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    static const auto skeleton = std::make_shared<const Routine>(Routine::skeleton());
    const auto &routine = m_isLoading ? skeleton : m_routines[size_t(index.row())];
    if (role == RoutineRole)
        return QVariant::fromValue(RoutineRecord(routine));
    if (role == ItemIdRole)
        return m_isLoading ? QStringLiteral("skeleton-%1").arg(index.row()) : QString::fromStdString(routine->id);
    return {};
}

QHash<int, QByteArray> CategoryWorkoutsPageViewModel::roleNames() const
{
    return {{RoutineRole, "routine"}, {ItemIdRole, "itemId"}};
}

QString CategoryWorkoutsPageViewModel::emptyText() const
{
    if (!m_unknownText.isEmpty())
        return m_unknownText;
    if (m_isLoading)
        return {};
    if (m_routineIds.empty())
        return QStringLiteral("No workouts in this category yet");
    if (!m_isLoading && m_routines.empty())
        return QStringLiteral("No workouts available");
    return {};
}

namespace categoryworkouts {

void addCategoryWorkoutsPage(PageCatalog &catalog, CategoryWorkoutsPageViewModel::Fetch fetch, CategoryLookup categories,
                             CategoryResolve resolve)
{
    catalog.add({CategoryWorkoutsRoute::kName, [fetch = std::move(fetch), categories = std::move(categories),
                                                resolve = std::move(resolve)](const RouteData &data) {
                     CategoryWorkoutsPageViewModel *model = nullptr;
                     try {
                         const auto args = data.argsAs<CategoryWorkoutsRouteArgs>(
                             [&categories](const RouteData &d) { return CategoryWorkoutsRouteArgs::fromPath(d, categories); });
                         model = new CategoryWorkoutsPageViewModel(QString::fromStdString(args->categoryName),
                                                                   args->routineIds, fetch);
                     } catch (const UnknownCategoryError &) {
                         if (!resolve)
                             throw;
                         const std::string categoryId = data.requiredPathParam("categoryId");
                         model = new CategoryWorkoutsPageViewModel(resolve(categoryId), categoryId, fetch);
                     }
                     return PageSpec{QUrl(QStringLiteral("qrc:/qt/qml/Movara/CategoryWorkoutsPage/CategoryWorkoutsPage.qml")),
                                     {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}};
                 }});
}

} // namespace categoryworkouts
} // namespace movara
