#include "components/shared/lists/lazy-list.view-model.h"

#include "i18n/locale-settings.h"
#include "support/event-loop.h"

#include <QAbstractItemModelTester>
#include <QFuture>
#include <QPromise>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::waitUntil;

namespace {

struct Request {
    QString search;
    int64_t offset;
    QString sort;
};

/// Rows "r000" to "r119" served a page at a time; a held request waits for the test.
class FakeServer {
public:
    int total = 120;
    std::vector<Request> requests;
    bool failNext = false;
    std::vector<std::shared_ptr<QPromise<ListPage>>> held;
    bool holdRequests = false;

    QFuture<ListPage> page(const QString &search, int size, int64_t offset, const std::optional<SortConfig> &sort)
    {
        const QString sortText = sort ? sort->column + (sort->ascending ? "+" : "-") : QString();
        requests.push_back({search, offset, sortText});
        if (std::exchange(failNext, false))
            return QtFuture::makeExceptionalFuture<ListPage>(std::make_exception_ptr(std::runtime_error("timeout")));
        ListPage answer;
        answer.totalCount = total;
        for (int64_t i = offset; i < std::min<int64_t>(offset + size, total); ++i)
            answer.rows.push_back({QStringLiteral("r%1").arg(i, 3, 10, QChar('0')), {search, sortText}, {}, {}});
        answer.hasMore = offset + int64_t(answer.rows.size()) < total;
        if (!holdRequests)
            return QtFuture::makeReadyFuture(answer);
        auto promise = std::make_shared<QPromise<ListPage>>();
        promise->start();
        held.push_back(promise);
        promise->addResult(answer);
        return promise->future();
    }
};

class FakeFeedback : public IListFeedback {
public:
    bool answer = true;
    QStringList messages;
    QStringList errors;
    QStringList confirmations;
    QFuture<bool> confirm(const QString &title, const QString &message) override
    {
        confirmations.append(title + ": " + message);
        return QtFuture::makeReadyFuture(answer);
    }
    QFuture<void> whileBusy(QFuture<void> work) override { return work; }
    void showError(const QString &error) override { errors.append(error); }
    void showMessage(const QString &message) override { messages.append(message); }
};

class LazyList : public ::testing::Test {
protected:
    FakeServer server;
    FakeFeedback feedback;
    std::vector<std::vector<QString>> deleted;

    LazyListConfiguration configuration()
    {
        LazyListConfiguration c;
        c.fetchPage = [this](int size, int64_t offset, std::optional<SortConfig> sort) {
            return server.page({}, size, offset, sort);
        };
        c.searchPage = [this](const QString &search, int size, int64_t offset, std::optional<SortConfig> sort) {
            return server.page(search, size, offset, sort);
        };
        c.createPlaceholder = [] { return ListRow{"placeholder", {}, {}, {}}; };
        c.itemLabel = "Routines";
        c.emptyTitle = "No routines yet";
        c.noResultsTitle = "No routines found";
        c.hasEmptyAction = true;
        c.searchDebounceMs = 50;
        c.columns = {{"Name", QString("name"), true, 2}, {"Created", QString("createdAt"), false, 1}};
        c.massDeleteTitle = "Mass Delete Routines";
        c.massDeleteMessage = "Delete selected routines?";
        c.onMassDelete = [this](const std::vector<ListRow> &rows) {
            std::vector<QString> ids;
            for (const auto &row : rows)
                ids.push_back(row.id);
            deleted.push_back(ids);
            return QtFuture::makeReadyFuture();
        };
        return c;
    }

    std::vector<int64_t> offsets() const
    {
        std::vector<int64_t> out;
        for (const auto &request : server.requests)
            out.push_back(request.offset);
        return out;
    }
};

} // namespace

TEST_F(LazyList, TheLoadedShareSpeaksTheLanguage)
{
    DataConnectLazyListViewModel list(configuration(), feedback);
    drainEvents();
    LocaleSettings &settings = LocaleSettings::instance();
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::de)));
    EXPECT_EQ(list.loadMoreText(), "50 von 120 Routines angezeigt");
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::fr)));
    EXPECT_EQ(list.loadMoreText(), "Affichage de 50 sur 120 Routines");
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::en)));
}

TEST_F(LazyList, PagesThroughTheRowsUntilNothingFollows)
{
    DataConnectLazyListViewModel list(configuration(), feedback);
    drainEvents();
    EXPECT_EQ(list.items().size(), 50u);
    EXPECT_EQ(list.rowCount(), 51); // the load-more entry
    EXPECT_EQ(list.loadMoreText(), "Showing 50 of 120 Routines");
    EXPECT_EQ(server.requests[0].sort, "name+"); // the first sortable column

    list.loadMore();
    list.loadMore(); // ignored while a page is loading
    drainEvents();
    list.loadMore();
    drainEvents();
    EXPECT_EQ(offsets(), (std::vector<int64_t>{0, 50, 100}));
    EXPECT_EQ(list.items().size(), 120u);
    EXPECT_FALSE(list.hasMore());
    EXPECT_EQ(list.rowCount(), 120);

    server.failNext = true;
    list.refresh();
    drainEvents();
    EXPECT_TRUE(list.hasError());
    EXPECT_EQ(list.rowCount(), 0);
    list.reload();
    drainEvents();
    EXPECT_FALSE(list.hasError());
    EXPECT_EQ(list.items().size(), 50u);

    server.failNext = true;
    list.loadMore();
    drainEvents();
    EXPECT_EQ(feedback.messages, QStringList{"Failed to load more items: timeout"});
    EXPECT_EQ(list.items().size(), 50u);
    EXPECT_TRUE(list.hasMore());
}

TEST_F(LazyList, TurnsItsPlaceholdersIntoTheRowsInsteadOfMakingThemAnew)
{
    server.holdRequests = true;
    DataConnectLazyListViewModel list(configuration(), feedback);
    // Every change is checked against the rows the model reports before and after it.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    using Range = std::pair<int, int>;
    int resets = 0;
    std::vector<Range> inserted, removed, changed;
    // Whether each change told the placeholder role alone.
    std::vector<bool> placeholderRoleAlone;
    QObject::connect(&list, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&list, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
        inserted.emplace_back(first, last);
    });
    QObject::connect(&list, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int first, int last) {
        removed.emplace_back(first, last);
    });
    QObject::connect(&list, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                         changed.emplace_back(from.row(), to.row());
                         placeholderRoleAlone.push_back(roles == QList<int>{DataConnectLazyListViewModel::PlaceholderRole});
                     });
    const auto idAt = [&](int row) { return list.data(list.index(row), DataConnectLazyListViewModel::IdRole).toString(); };
    const auto placeholderAt = [&](int row) {
        return list.data(list.index(row), DataConnectLazyListViewModel::PlaceholderRole).toBool();
    };
    ASSERT_EQ(list.rowCount(), DataConnectLazyListViewModel::kPlaceholderRows);
    EXPECT_TRUE(placeholderAt(0));
    EXPECT_EQ(idAt(7), "placeholder");

    server.held[0]->finish();
    drainEvents();
    EXPECT_EQ(changed, (std::vector<Range>{{0, 7}, {0, 7}})) << "the placeholders' rows show the first page";
    // Their values first, then that they are no placeholders: a placeholder keeps its cells, which are then of
    // the kinds the row's values ask for.
    EXPECT_EQ(placeholderRoleAlone, (std::vector<bool>{false, true}));
    EXPECT_EQ(inserted, (std::vector<Range>{{8, 50}})) << "the rest of the page and the load-more entry";
    EXPECT_FALSE(placeholderAt(0));
    EXPECT_EQ(idAt(0), "r000");
    EXPECT_EQ(idAt(49), "r049");
    EXPECT_TRUE(list.data(list.index(50), DataConnectLazyListViewModel::LoadMoreRole).toBool());

    changed.clear();
    placeholderRoleAlone.clear();
    list.searchChanged("push");
    ASSERT_TRUE(waitUntil([&] { return server.held.size() == 2; }));
    EXPECT_EQ(removed, (std::vector<Range>{{8, 50}})) << "a new search shows the placeholders again";
    EXPECT_EQ(changed, (std::vector<Range>{{0, 7}, {0, 7}}));
    // On the way in a row becomes a placeholder before it is handed the placeholder's values, so that it keeps
    // the cells its own values needed.
    EXPECT_EQ(placeholderRoleAlone, (std::vector<bool>{true, false}));
    EXPECT_TRUE(placeholderAt(3));

    server.failNext = true;
    list.refresh();
    drainEvents();
    EXPECT_TRUE(list.hasError());
    EXPECT_EQ(removed.back(), (Range{0, 7})) << "a failed load shows no rows";
    server.held[1]->finish(); // the superseded search answers late and changes nothing
    drainEvents();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(resets, 0);
}

TEST_F(LazyList, SearchesAfterAPauseAndSortsOnTheServer)
{
    DataConnectLazyListViewModel list(configuration(), feedback);
    drainEvents();
    list.searchChanged("Pu");
    list.searchChanged("  Push ");
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 2; }));
    drainEvents();
    EXPECT_EQ(server.requests[1].search, "push");
    EXPECT_EQ(server.requests[1].offset, 0);

    list.searchChanged("push ");
    waitUntil([] { return false; }, 150);
    EXPECT_EQ(server.requests.size(), 2u);

    server.total = 0;
    list.searchChanged("zzz");
    ASSERT_TRUE(waitUntil([&] { return list.showEmptyState(); }));
    EXPECT_EQ(list.emptyTitle(), "No routines found");
    EXPECT_FALSE(list.showEmptyAction());

    server.total = 120;
    list.sortBy("name");
    drainEvents();
    EXPECT_EQ(server.requests.back().sort, "name-");
    list.sortBy("createdAt");
    drainEvents();
    EXPECT_EQ(server.requests.back().sort, "createdAt+");
    EXPECT_EQ(server.requests.back().offset, 0);
}

TEST_F(LazyList, KeepsOnlyTheAnswerOfTheLatestLoad)
{
    server.holdRequests = true;
    DataConnectLazyListViewModel list(configuration(), feedback);
    list.sortBy("createdAt");
    server.held[1]->finish();
    drainEvents();
    server.held[0]->finish(); // the superseded first load answers late
    drainEvents();
    EXPECT_FALSE(list.isLoading());
    ASSERT_EQ(list.items().size(), 50u);
    EXPECT_EQ(list.items()[0].cells[1], "createdAt+");
    EXPECT_EQ(list.columns()[1].toMap()["active"], true);
}

TEST_F(LazyList, SelectsLoadedRowsAndDeletesOnlyThose)
{
    DataConnectLazyListViewModel list(configuration(), feedback);
    drainEvents();
    list.setScreenWidth(400);
    EXPECT_TRUE(list.showSelectButton());
    EXPECT_FALSE(list.showRowCheckboxes());
    list.toggleSelectionMode();
    EXPECT_TRUE(list.showDoneButton());
    EXPECT_TRUE(list.showRowCheckboxes());

    list.toggleSelectAll();
    EXPECT_EQ(list.selectedCount(), 50);
    list.loadMore();
    drainEvents();
    EXPECT_TRUE(list.allSelected()); // stays until the next single toggle
    list.toggleItemSelection("r060");
    EXPECT_FALSE(list.allSelected());
    EXPECT_EQ(list.deleteSelectedText(), "Delete Selected (51)");

    feedback.answer = false;
    list.massDeleteSelected();
    drainEvents();
    EXPECT_TRUE(deleted.empty());
    EXPECT_EQ(list.selectedCount(), 51);

    feedback.answer = true;
    const size_t requestsBefore = server.requests.size();
    list.massDeleteSelected();
    drainEvents();
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].size(), 51u);
    EXPECT_EQ(feedback.confirmations.back(), "Mass Delete Routines: Delete selected routines? (51 items)");
    EXPECT_EQ(server.requests.size(), requestsBefore + 1);
    EXPECT_EQ(server.requests.back().offset, 0);
    EXPECT_EQ(feedback.messages.back(), "51 item(s) deleted successfully");
    EXPECT_EQ(list.selectedCount(), 0);

    list.toggleSelectionMode();
    list.toggleSelectionMode();
    list.toggleItemSelection("r001");
    list.toggleSelectionMode(); // "Done" clears the selection
    EXPECT_EQ(list.selectedCount(), 0);
}

TEST_F(LazyList, TheOwnerCompletesEachPageAndChangesOnlyTheCellsOfRowsItUpdates)
{
    LazyListConfiguration c = configuration();
    int prepared = 0;
    c.prepareRows = [&prepared](std::vector<ListRow> &rows) {
        prepared += int(rows.size());
        for (ListRow &row : rows)
            row.cells.append(QStringLiteral("?"));
    };
    server.total = 60;
    DataConnectLazyListViewModel list(std::move(c), feedback);
    drainEvents();
    list.loadMore();
    drainEvents();
    EXPECT_EQ(prepared, 60) << "both pages";
    ASSERT_EQ(list.items().size(), 60u);
    EXPECT_EQ(list.items()[55].cells.back(), "?") << "a further page is completed as well";

    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    struct Change {
        int first, last;
        QList<int> roles;
        bool operator==(const Change &) const = default;
    };
    std::vector<Change> changes;
    QObject::connect(&list, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                         changes.push_back({from.row(), to.row(), roles});
                     });
    const QSet<QString> answered{"r001", "r002", "r005", "r059"};
    list.updateCells([&](ListRow &row) {
        if (!answered.contains(row.id))
            return false;
        row.cells.back() = row.id;
        return true;
    });
    const QList<int> cells{DataConnectLazyListViewModel::CellsRole};
    EXPECT_EQ(changes, (std::vector<Change>{{1, 2, cells}, {5, 5, cells}, {59, 59, cells}}))
        << "each changed row once, neighbours together, and nothing else";
    EXPECT_EQ(list.data(list.index(5), DataConnectLazyListViewModel::CellsRole).toList().back(), "r005");
    EXPECT_EQ(list.data(list.index(4), DataConnectLazyListViewModel::CellsRole).toList().back(), "?");

    server.holdRequests = true;
    changes.clear();
    list.refresh();
    list.updateCells([](ListRow &row) {
        row.cells.clear();
        return true;
    });
    EXPECT_TRUE(std::none_of(changes.begin(), changes.end(), [&](const Change &c) { return c.roles == cells; }))
        << "placeholders are not the owner's rows";
}

TEST_F(LazyList, TellsItsRowsOfNewColumnsOnlyWhenTheyChange)
{
    DataConnectLazyListViewModel list(configuration(), feedback);
    drainEvents();
    list.setAvailableWidth(800);
    QSignalSpy columns(&list, &DataConnectLazyListViewModel::columnsChanged);
    QSignalSpy state(&list, &DataConnectLazyListViewModel::stateChanged);
    // Selecting, reloading and the screen's width change the state, not the columns every row binds to.
    list.toggleItemSelection("r001");
    list.refresh();
    drainEvents();
    list.setScreenWidth(300);
    EXPECT_GE(state.count(), 3);
    EXPECT_EQ(columns.count(), 0);
    // A narrow list hides the secondary column; a sort marks its column.
    list.setAvailableWidth(400);
    ASSERT_EQ(columns.count(), 1);
    EXPECT_FALSE(list.columns()[1].toMap()["visible"].toBool());
    list.sortBy("createdAt");
    drainEvents();
    EXPECT_EQ(columns.count(), 2);
    EXPECT_TRUE(list.columns()[1].toMap()["active"].toBool());
}

// The widths arrive while a list opens: they tell what the layout shows (and the columns), and leave the
// rest of the state, which every control of the list binds to, alone; the selection mode tells both.
TEST_F(LazyList, TheWidthsTellTheLayoutAndNotTheWholeState)
{
    DataConnectLazyListViewModel list(configuration(), feedback);
    drainEvents();
    list.setAvailableWidth(800);
    list.setScreenWidth(800);
    QSignalSpy layout(&list, &DataConnectLazyListViewModel::layoutChanged);
    QSignalSpy state(&list, &DataConnectLazyListViewModel::stateChanged);
    QSignalSpy columns(&list, &DataConnectLazyListViewModel::columnsChanged);
    const auto seen = [&] { return std::vector<int>{int(layout.count()), int(state.count()), int(columns.count())}; };

    list.setAvailableWidth(400);
    EXPECT_TRUE(list.isNarrow());
    EXPECT_EQ(seen(), (std::vector<int>{1, 0, 1})) << "the narrow list hides its secondary column";
    list.setAvailableWidth(450);
    EXPECT_EQ(seen(), (std::vector<int>{1, 0, 1})) << "still narrow: nothing to tell";
    list.setScreenWidth(300);
    EXPECT_TRUE(list.showSelectButton());
    EXPECT_FALSE(list.showRowCheckboxes());
    EXPECT_EQ(seen(), (std::vector<int>{2, 0, 1}));
    list.setScreenWidth(800);
    list.setScreenWidth(0);
    EXPECT_FALSE(list.showSelectButton()) << "a width of 0 is a list outside a window, not a small screen";
    EXPECT_TRUE(list.showRowCheckboxes());
    EXPECT_EQ(seen(), (std::vector<int>{3, 0, 1}));
    list.setScreenWidth(300);
    list.toggleSelectionMode();
    EXPECT_TRUE(list.showDoneButton());
    EXPECT_TRUE(list.showRowCheckboxes());
    EXPECT_EQ(layout.count(), 5);
    EXPECT_GE(state.count(), 1) << "the selection's own state is told as well";
    list.setAvailableWidth(800);
    EXPECT_FALSE(list.isNarrow());
    EXPECT_EQ(layout.count(), 6);
    EXPECT_EQ(columns.count(), 2);
}
