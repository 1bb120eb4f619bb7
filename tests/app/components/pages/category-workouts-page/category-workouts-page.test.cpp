#include "components/pages/category-workouts-page/category-workouts-page.view-model.h"

#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::drainEvents;

namespace {

using Routines = std::vector<std::shared_ptr<const Routine>>;

std::vector<std::string> categoryIds(int count)
{
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back("r" + std::to_string(i));
    return ids;
}

TEST(CategoryWorkoutsPage, WithoutRoutinesAsksForNothing)
{
    int fetches = 0;
    CategoryWorkoutsPageViewModel page("Empty", {}, [&](const std::vector<std::string> &) {
        ++fetches;
        return QtFuture::makeReadyFuture(Routines{});
    });
    EXPECT_EQ(fetches, 0);
    EXPECT_EQ(page.rowCount(), 0);
    EXPECT_EQ(page.emptyText(), "No workouts in this category yet");
}

TEST(CategoryWorkoutsPage, ShowsAtMostSixPlaceholdersThenTheFoundRoutinesInOrder)
{
    auto answer = std::make_shared<QPromise<Routines>>();
    answer->start();
    std::vector<std::string> asked;
    CategoryWorkoutsPageViewModel page("Legs", categoryIds(10), [&](const std::vector<std::string> &ids) {
        asked = ids;
        return answer->future();
    });
    EXPECT_EQ(asked, categoryIds(10));
    EXPECT_TRUE(page.isLoading());
    EXPECT_EQ(page.rowCount(), CategoryWorkoutsPageViewModel::kMaxSkeletonRows);
    EXPECT_TRUE(page.emptyText().isEmpty());

    answer->addResult(Routines{std::make_shared<const Routine>(Routine::fromJson({{"id", "r3"}, {"name", "Squat"}})), nullptr,
                               std::make_shared<const Routine>(Routine::fromJson({{"id", "r1"}, {"name", "Lunge"}}))});
    answer->finish();
    drainEvents();
    ASSERT_EQ(page.rowCount(), 2);
    EXPECT_EQ(page.data(page.index(0), CategoryWorkoutsPageViewModel::ItemIdRole).toString(), "r3");
    EXPECT_EQ(page.data(page.index(1), CategoryWorkoutsPageViewModel::ItemIdRole).toString(), "r1");
}

TEST(CategoryWorkoutsPage, NothingFoundOrAFailedFetchSaysNoWorkoutsAvailable)
{
    CategoryWorkoutsPageViewModel none("Legs", categoryIds(2),
                                       [](const std::vector<std::string> &) { return QtFuture::makeReadyFuture(Routines{}); });
    drainEvents();
    EXPECT_EQ(none.emptyText(), "No workouts available");
    CategoryWorkoutsPageViewModel failed("Legs", categoryIds(2), [](const std::vector<std::string> &) -> QFuture<Routines> {
        throw std::runtime_error("offline");
    });
    drainEvents();
    EXPECT_FALSE(failed.isLoading());
    EXPECT_EQ(failed.emptyText(), "No workouts available");
}

} // namespace

namespace {

// Opened by its path before the categories were read (a start by link): the page waits for them, then shows
// the category, or says that none has the identifier.
TEST(CategoryWorkoutsPage, ByItsPathItWaitsForTheCategoriesThenShowsItOrSaysItIsUnknown)
{
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "known" : "unknown");
        QPromise<std::optional<WorkoutCategory>> categories;
        categories.start();
        std::vector<std::string> asked;
        CategoryWorkoutsPageViewModel page(categories.future(), "7", [&](const std::vector<std::string> &ids) {
            asked = ids;
            return QtFuture::makeReadyFuture(Routines{std::make_shared<const Routine>(Routine::fromJson({{"id", "r1"}, {"name", "Lunge"}}))});
        });
        EXPECT_TRUE(page.isLoading());
        EXPECT_TRUE(page.emptyText().isEmpty()) << "no word before the categories are read";

        std::optional<WorkoutCategory> category;
        if (known) {
            category.emplace();
            category->id = 7;
            category->name = "Legs";
            category->routineIds = std::vector<std::string>{"r1"};
        }
        categories.addResult(category);
        categories.finish();
        drainEvents();
        EXPECT_FALSE(page.isLoading());
        if (known) {
            EXPECT_EQ(page.categoryName(), "Legs");
            EXPECT_EQ(asked, std::vector<std::string>{"r1"});
            ASSERT_EQ(page.rowCount(), 1);
            EXPECT_TRUE(page.emptyText().isEmpty());
        } else {
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(page.emptyText(), "No workout category has the identifier \"7\".");
        }
    }
}

} // namespace
