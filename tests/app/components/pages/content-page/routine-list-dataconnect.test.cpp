#include "components/pages/content-page/routine-list-dataconnect.view-model.h"

#include "support/event-loop.h"
#include "support/virtual-single-shots.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace movara;
using namespace std::chrono_literals;
using movara::test_support::drainEvents;
using Page = RoutineListDataConnectServices::Page;

namespace {

/// The routine pages of a server that answers when the test says; each request is listed as
/// "query@offset" ("" for the unsearched library).
class PagedRoutineList : public ::testing::Test {
protected:
    struct Request {
        std::string query;
        int64_t offset;
        std::shared_ptr<QPromise<Page>> answer;
    };
    std::vector<Request> requests;
    movara::test_support::VirtualSingleShots time;
    std::function<void()> routinesChanged;
    std::vector<std::pair<QString, std::vector<std::string>>> openedCategories;

    QFuture<Page> ask(std::string query, int64_t limit, int64_t offset)
    {
        EXPECT_EQ(limit, 20);
        auto promise = std::make_shared<QPromise<Page>>();
        promise->start();
        requests.push_back({std::move(query), offset, promise});
        return promise->future();
    }

    RoutineListDataConnectServices services()
    {
        RoutineListDataConnectServices s;
        s.fetchPage = [this](int64_t limit, int64_t offset, bool ascending, const std::optional<std::string> &key) {
            EXPECT_TRUE(ascending);
            EXPECT_EQ(key, "name");
            return ask("", limit, offset);
        };
        s.searchPage = [this](const std::string &query, int64_t limit, int64_t offset, bool ascending,
                              const std::optional<std::string> &key) {
            EXPECT_TRUE(ascending);
            EXPECT_EQ(key, "name");
            return ask(query, limit, offset);
        };
        s.followRoutines = [this](QObject *, std::function<void()> changed) { routinesChanged = std::move(changed); };
        s.singleShot = time.singleShot();
        s.openCategory = [this](const QString &name, const std::vector<std::string> &ids, const QString &id) {
            openedCategories.emplace_back(name + "#" + id, ids);
        };
        return s;
    }

    static Page page(const std::string &prefix, int count, bool hasMore)
    {
        Page p;
        for (int i = 0; i < count; ++i)
            p.items.push_back(Routine::fromJson({{"id", prefix + std::to_string(i)}, {"name", prefix}}));
        p.hasMore = hasMore;
        return p;
    }

    void answer(size_t request, Page p)
    {
        requests.at(request).answer->addResult(std::move(p));
        requests.at(request).answer->finish();
        drainEvents();
    }

    void fail(size_t request)
    {
        requests.at(request).answer->setException(std::make_exception_ptr(std::runtime_error("offline")));
        requests.at(request).answer->finish();
        drainEvents();
    }

    std::vector<std::string> asked() const
    {
        std::vector<std::string> list;
        for (const Request &r : requests)
            list.push_back(r.query + "@" + std::to_string(r.offset));
        return list;
    }
};

TEST_F(PagedRoutineList, LoadsOncePerPauseInTypingAndNeverForBlanksAlone)
{
    RoutineListDataConnectViewModel list(services(), RoutineListDataConnectViewModel::Workouts, {});
    EXPECT_EQ(list.rowCount(), RoutineListDataConnectViewModel::kSkeletonRows);
    answer(0, page("lib", 3, false));

    list.searchChanged("l");
    time.advance(100ms);
    list.searchChanged("le");
    time.advance(299ms);
    EXPECT_EQ(requests.size(), 1u);
    time.advance(1ms);
    EXPECT_EQ(asked(), (std::vector<std::string>{"@0", "le@0"}));

    list.searchChanged("le ");
    time.advance(300ms);
    EXPECT_EQ(requests.size(), 2u);

    // Clearing loads the unsearched library after the pause.
    list.searchChanged("");
    time.advance(299ms);
    EXPECT_EQ(requests.size(), 2u);
    time.advance(1ms);
    EXPECT_EQ(asked().back(), "@0");
}

TEST_F(PagedRoutineList, ASearchOnTheCategoriesTabSwitchesToWorkoutsAtOnce)
{
    RoutineListDataConnectViewModel list(services(), RoutineListDataConnectViewModel::Categories, {});
    list.searchChanged("   ");
    EXPECT_EQ(list.tab(), RoutineListDataConnectViewModel::Categories);
    list.searchChanged("a");
    EXPECT_EQ(list.tab(), RoutineListDataConnectViewModel::Workouts);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(PagedRoutineList, ExactlyOnePageShowsNoLoadingRow)
{
    RoutineListDataConnectViewModel list(services(), RoutineListDataConnectViewModel::Workouts, {});
    answer(0, page("r", 20, false));
    EXPECT_EQ(list.rowCount(), 20);
    EXPECT_FALSE(list.hasMore());
    list.scrolled(1000, 1000);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(PagedRoutineList, NearEndScrollsLoadOneFurtherPageForTheLoadedQuery)
{
    RoutineListDataConnectViewModel list(services(), RoutineListDataConnectViewModel::Workouts, {});
    list.searchChanged("push");
    time.advance(300ms);
    answer(1, page("p", 20, true));

    // Half-typed text does not change what the further page is asked for.
    list.searchChanged("pushx");
    list.scrolled(650, 1000);
    EXPECT_EQ(requests.size(), 2u);
    list.scrolled(700, 1000);
    list.scrolled(710, 1000);
    EXPECT_EQ(asked().back(), "push@20");
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_TRUE(list.isLoadingMore());

    answer(2, page("q", 5, false));
    EXPECT_EQ(list.rowCount(), 25);
    EXPECT_FALSE(list.isLoadingMore());
    list.scrolled(1000, 1000);
    EXPECT_EQ(requests.size(), 3u);
}

TEST_F(PagedRoutineList, ALateStalePageIsDropped)
{
    RoutineListDataConnectViewModel list(services(), RoutineListDataConnectViewModel::Workouts, {});
    // A change of the routines restarts the list while its first page is still on the way.
    routinesChanged();
    ASSERT_EQ(requests.size(), 2u);
    answer(1, page("new", 2, false));
    answer(0, page("old", 7, true));
    ASSERT_EQ(list.routines().size(), 2u);
    EXPECT_EQ(list.routines()[0]->id, "new0");
    EXPECT_FALSE(list.isLoading());

    // A further page of the list before a restart is dropped too.
    list.searchChanged("x");
    time.advance(300ms);
    answer(2, page("x", 20, true));
    list.loadMore();
    routinesChanged();
    answer(3, page("stale", 20, false));
    EXPECT_TRUE(list.isLoading());
    EXPECT_TRUE(list.routines().empty());
}

TEST_F(PagedRoutineList, FailuresKeepWhatWasLoaded)
{
    RoutineListDataConnectViewModel list(services(), RoutineListDataConnectViewModel::Workouts, {});
    answer(0, page("r", 20, true));
    list.loadMore();
    fail(1);
    EXPECT_EQ(list.rowCount(), 20);
    EXPECT_TRUE(list.hasMore());
    EXPECT_FALSE(list.isLoadingMore());
    list.loadMore();
    EXPECT_EQ(asked().back(), "@20");

    // A failed first page leaves the list empty: nothing found.
    routinesChanged();
    fail(3);
    EXPECT_TRUE(list.showNoWorkouts());
}

TEST_F(PagedRoutineList, CategoriesAreSortedByIdAndOpenWithTheirRoutines)
{
    auto categories = std::make_shared<QPromise<std::optional<WorkoutCategoriesConfig>>>();
    categories->start();
    RoutineListDataConnectServices s = services();
    s.fetchCategories = [categories] { return categories->future(); };
    s.cachedCategories = [] { return std::optional<WorkoutCategoriesConfig>(); };
    RoutineListDataConnectViewModel list(std::move(s), RoutineListDataConnectViewModel::Categories, {});
    list.loadCategories();
    EXPECT_TRUE(list.categoriesLoading());

    categories->addResult(WorkoutCategoriesConfig::fromJson(
        {{"superCategories",
          {{{"id", 2}, {"name", "Later"}},
           {{"name", "First"},
            {"categories", {{{"id", 5}, {"name", "Legs"}, {"routineIds", {"a", "b"}}}, {{"name", "Core"}}}}}}}}));
    categories->finish();
    drainEvents();
    EXPECT_FALSE(list.categoriesLoading());
    const QVariantList sections = list.categories();
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].toMap()["name"], "First");
    EXPECT_EQ(sections[1].toMap()["name"], "Later");
    const QVariantList tiles = sections[0].toMap()["categories"].toList();
    EXPECT_EQ(tiles[0].toMap()["name"], "Core");

    list.openCategory(0, 1);
    list.openCategory(1, 0);
    ASSERT_EQ(openedCategories.size(), 1u);
    EXPECT_EQ(openedCategories[0].first, "Legs#5");
    EXPECT_EQ(openedCategories[0].second, (std::vector<std::string>{"a", "b"}));
}

TEST_F(PagedRoutineList, APickerGetsLoadedRoutinesButNoPlaceholders)
{
    std::vector<std::string> picked;
    RoutineListDataConnectViewModel list(services(), RoutineListDataConnectViewModel::Workouts,
                                         [&](const Routine &routine) { picked.push_back(routine.id); });
    list.selectRoutine(list.data(list.index(0), RoutineListDataConnectViewModel::RoutineRole).value<RoutineRecord>());
    answer(0, page("r", 2, false));
    list.selectRoutine(list.data(list.index(1), RoutineListDataConnectViewModel::RoutineRole).value<RoutineRecord>());
    EXPECT_EQ(picked, std::vector<std::string>{"r1"});
}

} // namespace
