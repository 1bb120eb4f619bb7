#include "blocs/user-schedule-correction.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace movara;

namespace {

constexpr int64_t kDay = 86'400'000;
// Thursday, 17 December 2026, 12:00 local time: today's index is 3.
const int64_t kNow = QDateTime(QDate(2026, 12, 17), QTime(12, 0)).toMSecsSinceEpoch();
const int64_t kMonday = kNow - 3 * kDay;

struct Day {
    const char *routine; // nullptr: a rest day
    bool done;
    int64_t planned;
};

struct PlanCase {
    const char *name;
    std::vector<Day> plan;
    std::optional<bool> rescheduleOnMissed;
    bool changes;
    /// The routine of each position afterwards ("-" for a rest day), and which positions are done and skipped.
    std::string routinesAfter;
    std::string doneAfter;
};

std::vector<Day> week(bool done, int64_t monday)
{
    std::vector<Day> days;
    for (int i = 0; i < 7; ++i)
        days.push_back({"ABCDEFG" + i, done, monday + i * kDay});
    return days;
}

class DayPlanCorrection : public ::testing::TestWithParam<PlanCase> {};

TEST_P(DayPlanCorrection, RollsThePlanForwardToToday)
{
    User user;
    user.rescheduleOnMissed = GetParam().rescheduleOnMissed;
    user.userSchedule.emplace();
    for (const Day &day : GetParam().plan) {
        UserScheduleDay entry;
        if (day.routine)
            entry.routineId = std::string(day.routine, 1);
        entry.done = day.done;
        entry.plannedForDate = day.planned;
        user.userSchedule->push_back(entry);
    }
    const User before = user;

    ASSERT_EQ(correctUserSchedule(user, kNow), GetParam().changes);
    if (!GetParam().changes) {
        EXPECT_EQ(user.toJson(), before.toJson());
        return;
    }
    std::string routines, done;
    for (std::size_t position = 0; position < user.userSchedule->size(); ++position) {
        const UserScheduleDay &day = (*user.userSchedule)[position];
        routines += day.routineId.value_or("-");
        done += day.done == true && day.isSkipped == true ? 'x' : '.';
        EXPECT_EQ(day.plannedForDate, kMonday + int64_t(position) * kDay) << "each day on its weekday of this week";
    }
    EXPECT_EQ(routines, GetParam().routinesAfter);
    EXPECT_EQ(done, GetParam().doneAfter);
}

std::vector<Day> restartable()
{
    std::vector<Day> days = week(true, kMonday - 7 * kDay);
    days[1].routine = nullptr;
    return days;
}

std::vector<Day> openToday()
{
    std::vector<Day> days = week(false, kMonday);
    for (int i = 0; i < 3; ++i)
        days[std::size_t(i)].done = true;
    days[3].planned = kNow - 2 * 3'600'000; // earlier today
    return days;
}

std::vector<Day> openInFuture()
{
    std::vector<Day> days = week(true, kMonday);
    days[5].done = false;
    return days;
}

INSTANTIATE_TEST_SUITE_P(
    , DayPlanCorrection,
    ::testing::Values(PlanCase{"missedMondayShiftsByThree", week(false, kMonday), std::nullopt, true, "EFGABCD", "xxx...."},
                      PlanCase{"shiftSwitchedOff", week(false, kMonday), false, false, "", ""},
                      PlanCase{"doneWeekRestartsThenShifts", restartable(), true, true, "EFGA-CD", "xxx...."},
                      PlanCase{"openDayEarlierToday", openToday(), std::nullopt, false, "", ""},
                      PlanCase{"openDayInTheFuture", openInFuture(), std::nullopt, false, "", ""},
                      PlanCase{"emptyPlan", {}, std::nullopt, false, "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DayPlanCorrectionWithoutPlan, ChangesNothing)
{
    User user;
    EXPECT_FALSE(correctUserSchedule(user, kNow));
    EXPECT_FALSE(user.userSchedule);
}

} // namespace
