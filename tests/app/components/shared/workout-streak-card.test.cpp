#include "components/shared/cards/workout-streak-card.view-model.h"

#include "app/blocs/signed-in-fixture.h"
#include "blocs/workout-thread.state.h"
#include "support/fake-model-services.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

constexpr int64_t kStreakDayMs = 86400000;

/// Epoch milliseconds of a local date and time, so that the weeks do not depend on the time zone.
int64_t streakLocalMs(int year, int month, int day, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

WorkoutThread streakThread(const std::string &id, std::optional<std::string> creatorUid, std::optional<int64_t> createdAt)
{
    WorkoutThread thread;
    thread.id = id;
    thread.creatorUid = std::move(creatorUid);
    thread.createdAt = createdAt;
    return thread;
}

/// The card over a fixed clock, a user record the test sets and a real workout history.
class WorkoutStreakCardTest : public ::testing::Test {
protected:
    test::FakeModelServices model;
    std::optional<std::string> uid = std::string("tia");
    std::optional<User> user = User();
    WorkoutThreadState history;

    std::unique_ptr<WorkoutStreakCardViewModel> card()
    {
        return std::make_unique<WorkoutStreakCardViewModel>(WorkoutStreakCardViewModel::Services{
            .uid = [this] { return uid; },
            .user = [this]() -> const User * { return user ? &*user : nullptr; },
            .threads = [this](const auto &visit) { history.forEachWorkout(visit); },
            .workoutsLast7DaysCount = [this](const std::string &id) { return history.getWorkoutsLast7DaysCount(id); },
        });
    }
};

struct StreakCase {
    const char *tag;
    int64_t now;
    std::optional<int64_t> lastFinishedWorkout;
    std::optional<int64_t> weekStreak;
    int64_t expected;
};

class WorkoutStreakShown : public WorkoutStreakCardTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(WorkoutStreakShown, HoldsThroughTheWeekAfterTheLastWorkout)
{
    const StreakCase &row = GetParam();
    model.now = row.now;
    user->lastFinishedWorkout = row.lastFinishedWorkout;
    user->weekStreak = row.weekStreak;
    const auto vm = card();
    EXPECT_EQ(vm->streak(), row.expected);
    EXPECT_EQ(vm->streakText(), QString::number(row.expected));
    EXPECT_EQ(vm->streakActive(), row.expected > 0);
}

// Wednesday 15 January 2025 lies in 2025-W03; 1 January 2025 in 2025-W01, whose week before is 2024-W52.
INSTANTIATE_TEST_SUITE_P(
    , WorkoutStreakShown,
    ::testing::Values(StreakCase{"currentWeek", streakLocalMs(2025, 1, 15), streakLocalMs(2025, 1, 13, 7), 4, 4},
                      StreakCase{"previousWeekSunday", streakLocalMs(2025, 1, 15), streakLocalMs(2025, 1, 12, 23, 30), 4, 4},
                      StreakCase{"weekBeforeLast", streakLocalMs(2025, 1, 15), streakLocalMs(2025, 1, 5, 23, 30), 6, 0},
                      StreakCase{"previousWeekAcrossTheYear", streakLocalMs(2025, 1, 1), streakLocalMs(2024, 12, 23), 9, 9},
                      StreakCase{"olderAcrossTheYear", streakLocalMs(2025, 1, 1), streakLocalMs(2024, 12, 22), 9, 0},
                      StreakCase{"noLastWorkout", streakLocalMs(2025, 1, 15), std::nullopt, 3, 0},
                      StreakCase{"noStoredStreak", streakLocalMs(2025, 1, 15), streakLocalMs(2025, 1, 14), std::nullopt, 0}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST_F(WorkoutStreakCardTest, MarksTheUsersTrainedDaysOfThisWeekOnly)
{
    model.now = streakLocalMs(2025, 1, 15); // a Wednesday
    history.addFinishedWorkoutThread(streakThread("monday", "tia", streakLocalMs(2025, 1, 13, 0, 5)));
    history.addFinishedWorkoutThread(streakThread("sunday", "tia", streakLocalMs(2025, 1, 19, 23, 55)));
    history.addFinishedWorkoutThread(streakThread("lastSunday", "tia", streakLocalMs(2025, 1, 12, 23, 55)));
    history.addFinishedWorkoutThread(streakThread("otherUser", "ben", streakLocalMs(2025, 1, 16)));
    history.addFinishedWorkoutThread(streakThread("undated", "tia", std::nullopt));

    auto vm = card();
    EXPECT_EQ(vm->trainedDays(), (std::set<int>{1, 7}));
    EXPECT_EQ(vm->today(), 3);
    const std::vector<WorkoutStreakDay> days = vm->dayList();
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days[0], (WorkoutStreakDay{"Mo", true, false}));
    EXPECT_EQ(days[2], (WorkoutStreakDay{"We", false, true}));
    EXPECT_EQ(days[3], (WorkoutStreakDay{"Th", false, false})) << "another user's workout marks nothing";
    EXPECT_EQ(days[6], (WorkoutStreakDay{"Su", true, false}));
    EXPECT_EQ(vm->days().size(), 7);

    // Signed out: nothing to show as values, and every thread of the list counts for the week.
    uid.reset();
    user.reset();
    vm = card();
    EXPECT_EQ(vm->streak(), 0);
    EXPECT_EQ(vm->workoutsLast7Days(), 0);
    EXPECT_EQ(vm->trainedDays(), (std::set<int>{1, 4, 7}));
}

TEST_F(WorkoutStreakCardTest, CountsTheUsersWorkoutsOfTheLastSevenDays)
{
    model.now = streakLocalMs(2025, 1, 15);
    history.addFinishedWorkoutThread(streakThread("justInside", "tia", model.now - 7 * kStreakDayMs));
    history.addFinishedWorkoutThread(streakThread("justOutside", "tia", model.now - 7 * kStreakDayMs - 1));
    history.addFinishedWorkoutThread(streakThread("today", "tia", model.now - 1000));
    history.addFinishedWorkoutThread(streakThread("otherUser", "ben", model.now - 1000));

    const auto vm = card();
    EXPECT_EQ(vm->workoutsLast7Days(), 2);
    EXPECT_EQ(vm->workoutsLast7DaysText(), "2");
    EXPECT_TRUE(vm->workoutsLast7DaysActive());
}

/// The card on the live holders: the signed-in user over the embedded back end and the workout history.
class WorkoutStreakCardLiveTest : public SignedInTest {
protected:
    WorkoutThreadState::Instance::Scope threads{std::make_unique<WorkoutThreadState>()};
};

TEST_F(WorkoutStreakCardLiveTest, FollowsTheUserRecordAndTheWorkoutHistory)
{
    WorkoutStreakCardViewModel vm;
    int changes = 0;
    QObject::connect(&vm, &WorkoutStreakCardViewModel::changed, [&changes] { ++changes; });
    EXPECT_EQ(vm.streak(), 0);

    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    const std::string uid = signInMember("tia@example.com", {{"weekStreak", 3}, {"lastFinishedWorkout", now}});
    ASSERT_TRUE(waitUntil([&] { return vm.streak() == 3; }));

    // A finished workout adds a thread.
    const int today = QDateTime::fromMSecsSinceEpoch(now).date().dayOfWeek();
    const int before = changes;
    WorkoutThreadState::instance().addFinishedWorkoutThread(streakThread("w1", uid, now));
    EXPECT_EQ(vm.workoutsLast7Days(), 1);
    EXPECT_TRUE(vm.trainedDays().contains(today));
    EXPECT_EQ(changes, before + 1);

    // The finish writes the new streak into the record held in place.
    authState().user()->weekStreak = 4;
    authState().updateUserSubject();
    EXPECT_EQ(vm.streak(), 4);

    // An account change replaces the history; the card reads and follows the new one.
    WorkoutThreadState::Instance::replace(std::make_unique<WorkoutThreadState>());
    authState().updateUserSubject();
    EXPECT_EQ(vm.workoutsLast7Days(), 0);
    WorkoutThreadState::instance().addFinishedWorkoutThread(streakThread("w2", uid, now));
    EXPECT_EQ(vm.workoutsLast7Days(), 1);

    // Nothing changed, nothing announced.
    const int settled = changes;
    authState().updateUserSubject();
    EXPECT_EQ(changes, settled);
}

} // namespace
