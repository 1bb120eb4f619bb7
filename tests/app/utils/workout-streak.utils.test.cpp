#include "utils/workout-streak.utils.h"

#include "support/fake-model-services.h"
#include "support/future-results.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace movara;
using YearWeek = WorkoutStreakUtils::YearWeek;

namespace {

/// Epoch ms of a local date and time.
int64_t at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

/// The creation times of the workouts loaded so far, and the older pages that load-more adds, one a call.
struct PagedWorkouts {
    std::vector<int64_t> times;
    std::vector<std::vector<int64_t>> pages;
    int loads = 0;

    std::function<std::vector<int64_t>()> loaded()
    {
        return [this] { return times; };
    }
    std::function<QFuture<bool>()> loadMore()
    {
        return [this] {
            ++loads;
            if (pages.empty())
                return QtFuture::makeReadyFuture(false);
            times.insert(times.end(), pages.front().begin(), pages.front().end());
            pages.erase(pages.begin());
            return QtFuture::makeReadyFuture(true);
        };
    }
};

struct WeekCase {
    int year, month, day;
    YearWeek week;
};

class IsoWeek : public ::testing::TestWithParam<WeekCase> {};

} // namespace

TEST_P(IsoWeek, FollowsTheThursdayOfTheWeek)
{
    const WeekCase &c = GetParam();
    EXPECT_EQ(WorkoutStreakUtils::weekOf(at(c.year, c.month, c.day)), c.week);
    EXPECT_EQ(WorkoutStreakUtils::weekOf(at(c.year, c.month, c.day, 0, 30)), c.week) << "just after midnight";
}

INSTANTIATE_TEST_SUITE_P(, IsoWeek,
                         ::testing::Values(WeekCase{2025, 12, 29, {2026, 1}}, WeekCase{2027, 1, 3, {2026, 53}},
                                           WeekCase{2024, 12, 30, {2025, 1}}, WeekCase{2025, 3, 31, {2025, 14}},
                                           WeekCase{2021, 1, 3, {2020, 53}}));

TEST(WorkoutStreak, PreviousWeekCrossesYearEnds)
{
    EXPECT_EQ(WorkoutStreakUtils::getPreviousWeek(2025, 1), (YearWeek{2024, 52}));
    EXPECT_EQ(WorkoutStreakUtils::getPreviousWeek(2027, 1), (YearWeek{2026, 53}));
    EXPECT_EQ(WorkoutStreakUtils::getPreviousWeek(2026, 10), (YearWeek{2026, 9}));
}

TEST(WorkoutStreak, NewStreakAfterAFinishedWorkout)
{
    const YearWeek week1of2025{2025, 1};
    struct Case {
        std::optional<int64_t> last;
        std::optional<int64_t> stored;
        int64_t expected;
    };
    for (const Case &c : {Case{std::nullopt, 7, 1}, Case{at(2024, 12, 23), 4, 5},  // week 52 of 2024
                          Case{at(2024, 12, 23), std::nullopt, 1}, Case{at(2025, 1, 1), 4, 4},
                          Case{at(2025, 1, 1), std::nullopt, 1}, Case{at(2024, 12, 16), 4, 1},
                          Case{at(2025, 1, 20), 4, 1}}) {
        EXPECT_EQ(WorkoutStreakUtils::calculateNewStreak(c.last, c.stored, week1of2025), c.expected)
            << (c.last ? *c.last : -1);
    }
}

TEST(WorkoutStreak, CurrentStreakHoldsThroughTheNextWeek)
{
    test::FakeModelServices services;
    services.now = at(2026, 1, 14); // a Wednesday of week 3
    EXPECT_EQ(WorkoutStreakUtils::getCurrentStreak(at(2026, 1, 11), 6), 6);  // Sunday of week 2
    EXPECT_EQ(WorkoutStreakUtils::getCurrentStreak(at(2026, 1, 12), 6), 6);
    EXPECT_EQ(WorkoutStreakUtils::getCurrentStreak(at(2026, 1, 4), 6), 0);   // week 1
    EXPECT_EQ(WorkoutStreakUtils::getCurrentStreak(std::nullopt, 6), 0);
    EXPECT_EQ(WorkoutStreakUtils::getCurrentStreak(at(2026, 1, 12), std::nullopt), 0);
}

TEST(WorkoutStreak, FromWorkoutsCountsWeeksBackAndLoadsOlderOnes)
{
    test::FakeModelServices services;
    services.now = at(2026, 1, 14);
    PagedWorkouts workouts;
    workouts.times = {at(2026, 1, 13), at(2026, 1, 6)};
    // Older pages: the week before last, then a gap.
    workouts.pages = {{at(2025, 12, 30), at(2025, 12, 16)}};
    const auto result =
        movara::test_support::settled(WorkoutStreakUtils::calculateStreakFromWorkouts(workouts.loaded(), workouts.loadMore()));
    EXPECT_EQ(result.first, 3);
    EXPECT_EQ(result.second, at(2026, 1, 13));
    EXPECT_EQ(workouts.loads, 1);

    // A week without a workout yet shows 0, even after two weeks that had one.
    services.now = at(2026, 1, 21);
    EXPECT_EQ(movara::test_support::settled(WorkoutStreakUtils::calculateStreakFromWorkouts(workouts.loaded(), workouts.loadMore())).first,
              0);
}

TEST(WorkoutStreak, FromNoWorkouts)
{
    test::FakeModelServices services;
    int loads = 0;
    const auto result = movara::test_support::settled(WorkoutStreakUtils::calculateStreakFromWorkouts(
        [] { return std::vector<int64_t>{}; }, [&] {
            ++loads;
            return QtFuture::makeReadyFuture(false);
        }));
    EXPECT_EQ(result.first, 0);
    EXPECT_FALSE(result.second);
    EXPECT_EQ(loads, 1);
}

TEST(WorkoutStreak, FromWorkoutsKeepsLoadingWhileAPageEndsAfterTheCandidateWeek)
{
    test::FakeModelServices services;
    services.now = at(2026, 1, 14); // week 3 of 2026
    PagedWorkouts workouts;
    workouts.times = {at(2026, 1, 13, 18)};
    // The first page holds only another workout of the current week; the next two reach back six weeks.
    workouts.pages = {{at(2026, 1, 13, 8)},
                      {at(2026, 1, 6), at(2025, 12, 30)},
                      {at(2025, 12, 23), at(2025, 12, 16), at(2025, 12, 9), at(2025, 11, 25)}};
    const auto result =
        movara::test_support::settled(WorkoutStreakUtils::calculateStreakFromWorkouts(workouts.loaded(), workouts.loadMore()));
    EXPECT_EQ(result.first, 6); // weeks 3, 2 and 1 of 2026 and 52, 51 and 50 of 2025; week 49 is the gap
    EXPECT_EQ(result.second, at(2026, 1, 13, 18));
    EXPECT_EQ(workouts.loads, 3);
}
