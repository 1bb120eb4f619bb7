#include "components/shared/lists/lazy-list.view-model.h"

#include "host/services/routine-access-fixture.h"
#include "support/event-loop.h"

#include <QFuture>

using namespace movara;
using movara::test_support::waitUntil;

namespace {

class AcceptingFeedback : public IListFeedback {
public:
    QFuture<bool> confirm(const QString &, const QString &) override { return QtFuture::makeReadyFuture(true); }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &) override {}
    void showMessage(const QString &) override {}
};

ListPage routineRows(const dataconnect::PaginatedResult<Routine> &page)
{
    ListPage rows{{}, page.totalCount, page.hasMore};
    for (const Routine &routine : page.items)
        rows.rows.push_back({QString::fromStdString(routine.id), {QString::fromStdString(routine.name)}, {}, {}});
    return rows;
}

/// The routine library as a coach pages through it: a paged list over the relational routine operations
/// of the embedded back end, two routines a page.
class RoutineLibraryList : public movara::test_support::RoutineAccessEndToEnd {
protected:
    std::unique_ptr<DataConnectLazyListViewModel> makeList()
    {
        LazyListConfiguration c;
        c.fetchPage = [](int size, int64_t offset, std::optional<SortConfig> sort) {
            return dataconnect::fetchRoutinesPaginatedDataConnect(
                       size, offset, !sort || sort->ascending,
                       sort ? std::optional(sort->column.toStdString()) : std::nullopt)
                .then(routineRows);
        };
        c.searchPage = [](const QString &search, int size, int64_t offset, std::optional<SortConfig> sort) {
            return dataconnect::searchRoutinesPaginatedDataConnect(
                       search.toStdString(), size, offset, !sort || sort->ascending,
                       sort ? std::optional(sort->column.toStdString()) : std::nullopt)
                .then(routineRows);
        };
        c.pageSize = 2;
        c.searchDebounceMs = 10;
        c.columns = {{"Name", QString("name"), true, 1}};
        return std::make_unique<DataConnectLazyListViewModel>(std::move(c), feedback);
    }

    static std::vector<QString> names(const DataConnectLazyListViewModel &list)
    {
        std::vector<QString> out;
        for (const ListRow &row : list.items())
            out.push_back(row.cells.value(0).toString());
        return out;
    }

    AcceptingFeedback feedback;
};

TEST_F(RoutineLibraryList, PagesLoadMoreSearchAndSortOnTheServer)
{
    auto list = makeList();
    ASSERT_TRUE(waitUntil([&] { return !list->isLoading() && list->items().size() == 2; }));
    EXPECT_EQ(names(*list), (std::vector<QString>{"Leg day 50%", "Lower body"}));
    EXPECT_EQ(list->totalCount(), 3);
    EXPECT_TRUE(list->hasMore());

    list->loadMore();
    ASSERT_TRUE(waitUntil([&] { return list->items().size() == 3; }));
    EXPECT_EQ(names(*list).back(), "Upper body");
    EXPECT_FALSE(list->hasMore());

    // Sorting again by the same column turns the order round, from the first page on.
    list->sortBy("name");
    ASSERT_TRUE(waitUntil([&] { return !list->isLoading() && list->items().size() == 2; }));
    EXPECT_EQ(names(*list), (std::vector<QString>{"Upper body", "Lower body"}));

    list->searchChanged("  BODY ");
    ASSERT_TRUE(waitUntil([&] { return !list->isLoading() && list->searchQuery() == "body"; }));
    EXPECT_EQ(names(*list), (std::vector<QString>{"Upper body", "Lower body"}));
    EXPECT_EQ(list->totalCount(), 2);
    EXPECT_FALSE(list->hasMore());
}

} // namespace
