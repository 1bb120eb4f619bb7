#pragma once

#include "api/dataconnect/_base.h"
#include "components/content-cards/content-records.h"
#include "components/shared/lists/paged-search-list.h"
#include "models/workout-categories-config.model.h"

#include <QFuture>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What the paged routine list reads and where it leads.
struct RoutineListDataConnectServices {
    using Page = dataconnect::PaginatedResult<Routine>;
    std::function<QFuture<Page>(int64_t limit, int64_t offset, bool ascending, const std::optional<std::string> &sortKey)>
        fetchPage;
    std::function<QFuture<Page>(const std::string &query, int64_t limit, int64_t offset, bool ascending,
                                const std::optional<std::string> &sortKey)>
        searchPage;
    /// Calls back on every change of the routine cache (and once at once for its latest one) while the
    /// context lives.
    std::function<void(QObject *context, std::function<void()> changed)> followRoutines;
    /// The cached categories, the fetch in flight, or a new fetch.
    std::function<QFuture<std::optional<WorkoutCategoriesConfig>>()> fetchCategories;
    std::function<std::optional<WorkoutCategoriesConfig>()> cachedCategories;
    /// Runs the callback once after the delay (virtual time in tests).
    std::function<void(std::chrono::milliseconds delay, std::function<void()> callback)> singleShot;
    std::function<void()> openCreateRoutine;
    /// The category's page; the id is empty for a category without one.
    std::function<void(const QString &categoryName, const std::vector<std::string> &routineIds, const QString &categoryId)>
        openCategory;
};

/// The routine list when training content lives in the relational database: pages of 20 routines sorted
/// by name from the server, a server search after a pause of 300 ms in typing, and a tab of curated
/// categories.
// The base is named in full: the QML type registrar finds a base of another module only by its full name.
class RoutineListDataConnectViewModel : public movara::PagedSearchListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the routine list page.")
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    /// Nothing was found (or the first page failed): the list says so.
    Q_PROPERTY(bool showNoWorkouts READ showNoWorkouts NOTIFY stateChanged)
    Q_PROPERTY(bool pickerMode READ pickerMode CONSTANT)
    Q_PROPERTY(bool categoriesLoading READ categoriesLoading NOTIFY categoriesChanged)
    /// The super-categories by id: {name, categories: [{id, name, tileImage, routineIds}]}, each list by id.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
public:
    enum ContentTab { Workouts = 0, Categories = 1 };
    Q_ENUM(ContentTab)
    enum Role { RoutineRole = Qt::UserRole + 1, ItemIdRole };

    static constexpr int kPageSize = 20;
    static constexpr int kSkeletonRows = 6;
    static constexpr std::chrono::milliseconds kSearchDebounce{300};
    static constexpr double kLoadMoreTrigger = 300;

    RoutineListDataConnectViewModel(RoutineListDataConnectServices services, ContentTab initialTab,
                                    std::function<void(const Routine &)> onSelected, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int tab() const { return m_tab; }
    void setTab(int tab);
    bool showNoWorkouts() const { return !isLoading() && m_routines.empty(); }
    bool pickerMode() const { return bool(m_onSelected); }
    const std::vector<std::shared_ptr<const Routine>> &routines() const { return m_routines; }
    bool categoriesLoading() const { return m_categoriesLoading; }
    QVariantList categories() const;

    /// The categories tab is drawn: asks the holder again (it answers from memory once loaded).
    Q_INVOKABLE void loadCategories();
    Q_INVOKABLE void openCategory(int section, int category);
    Q_INVOKABLE void createRoutine();
    /// A tap on a loaded routine in picker mode.
    Q_INVOKABLE void selectRoutine(const movara::RoutineRecord &routine);

    /// Restarts at the first page with the search field's trimmed text.
    void loadRoutines() { reload(); }

signals:
    void tabChanged();
    void categoriesChanged();

protected:
    int itemCount() const override { return int(m_routines.size()); }
    void clearItems() override { m_routines.clear(); }
    void requestPage(const QString &query, int64_t offset, PageTicket ticket) override;
    /// A search shows the routines tab.
    void searchTyped(const QString &query) override;

private:
    void setCategories(std::optional<WorkoutCategoriesConfig> config);

    RoutineListDataConnectServices m_services;
    std::function<void(const Routine &)> m_onSelected;
    std::vector<std::shared_ptr<const Routine>> m_routines;
    int m_tab;
    bool m_categoriesLoading = false;
    std::optional<WorkoutCategoriesConfig> m_categories;
};

} // namespace movara
