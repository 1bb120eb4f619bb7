// The coming training days of the home page and their date labels, on the Central European calendar across
// both daylight-saving changes of 2024 (31 March and 27 October).
#include "components/pages/home-page/upcoming-days.h"
#include "components/pages/home-page/upcoming-workouts.view-model.h"

#include "support/schedule-fixture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>

using namespace movara;
using movara::home::formatUpcomingDate;
using movara::home::getUpcomingDays;
using test::localMs;
using test::phaseOf;
using test::startedSchedule;

namespace {

/// A started schedule whose current day is `currentDay` of its one phase, linked as a loaded schedule is.
std::shared_ptr<SequentialSchedule> upcomingSchedule(const std::string &id, const std::string &codes, int64_t startedAt,
                                                     int64_t currentDay)
{
    auto schedule = std::make_shared<SequentialSchedule>(startedSchedule({phaseOf(codes)}, startedAt));
    schedule->id = id;
    schedule->currentPhaseIndex = 0;
    schedule->currentDayInCurrentPhase = currentDay;
    auto &days = schedule->phases->front().schedule;
    for (std::size_t i = 0; i < days.size(); ++i) {
        days[i].scheduleId = id;
        days[i].phaseIndex = 0;
        days[i].entryIndex = static_cast<int64_t>(i);
    }
    return schedule;
}

std::string upcomingText(const std::vector<home::UpcomingDay> &days)
{
    std::string text;
    for (const auto &day : days) {
        text += day.date.toString(Qt::ISODate).toStdString() + (day.isToday ? "*" : "") + ":";
        for (const auto &entry : day.entries)
            text += entry.scheduleId.value_or("?") + entry.routineId.value_or(".");
        text += " ";
    }
    return text;
}

class UpcomingDays : public ::testing::Test {
protected:
    test::CentralEuropeanTime zone;
};

} // namespace

TEST_F(UpcomingDays, CountCalendarDaysAcrossDaylightSavingChanges)
{
    // Starts just before midnight and just after it: 24-hour steps would put a day on the wrong date
    // once the clocks change.
    const struct {
        const char *name;
        int64_t startedAt;
        int64_t now;
        const char *expected;
    } rows[] = {
        {"spring", localMs(2024, 3, 30, 23, 30), localMs(2024, 3, 30, 23, 45),
         "2024-03-30*:sA 2024-04-01:sB 2024-04-03:sC 2024-04-05:sD "},
        {"autumn", localMs(2024, 10, 26, 0, 30), localMs(2024, 10, 26, 8),
         "2024-10-26*:sA 2024-10-28:sB 2024-10-30:sC 2024-11-01:sD "},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Five training days: only the first four dates are kept.
        const auto days = getUpcomingDays({upcomingSchedule("s", "A.B.C.D.E", row.startedAt, 0)}, row.now);
        EXPECT_EQ(upcomingText(days), row.expected);
    }
}

TEST_F(UpcomingDays, GatherTheDaysOfSeveralSchedulesByDateInScheduleOrder)
{
    const int64_t now = localMs(2024, 3, 29, 10);
    const auto first = upcomingSchedule("a", "A.B", localMs(2024, 3, 29, 7), 0);
    const auto second = upcomingSchedule("b", "C.D.", localMs(2024, 3, 28, 7), 1);
    // "b" is on its rest day today, which counts as today's day; "a" trains today.
    EXPECT_EQ(upcomingText(getUpcomingDays({first, second}, now)), "2024-03-29*:aAb. 2024-03-30:bD 2024-03-31:aB ");
    EXPECT_EQ(upcomingText(getUpcomingDays({second, first}, now)), "2024-03-29*:b.aA 2024-03-30:bD 2024-03-31:aB ");
}

TEST_F(UpcomingDays, AScheduleBehindItsPlanShowsDaysBeforeToday)
{
    // Started ten days ago and on the eighth day of its plan: the days begin three days ago.
    const int64_t now = localMs(2024, 10, 30, 12);
    const auto behind = upcomingSchedule("s", "ABCDEFGHIJKL", localMs(2024, 10, 20, 9), 7);
    const auto days = getUpcomingDays({behind}, now);
    EXPECT_EQ(upcomingText(days), "2024-10-27:sH 2024-10-28:sI 2024-10-29:sJ 2024-10-30*:sK ");
}

TEST_F(UpcomingDays, LeaveOutDaysNotLinkedToTheirPlace)
{
    auto schedule = upcomingSchedule("s", "A.B", localMs(2024, 3, 29, 7), 0);
    schedule->phases->front().schedule[2].entryIndex.reset();
    EXPECT_EQ(upcomingText(getUpcomingDays({schedule}, localMs(2024, 3, 29, 8))), "2024-03-29*:sA ");
}

TEST_F(UpcomingDays, NotStartedSchedulesCountFromNow)
{
    auto schedule = upcomingSchedule("s", "A.B", localMs(2024, 1, 1, 7), 0);
    schedule->isStarted = false;
    EXPECT_EQ(upcomingText(getUpcomingDays({schedule}, localMs(2024, 10, 26, 23))), "2024-10-26*:sA 2024-10-28:sB ");
}

TEST_F(UpcomingDays, DateLabelsFollowTheCalendar)
{
    const QDate today(2024, 10, 26);
    const struct {
        QDate date;
        const char *text;
    } rows[] = {
        {today, "Today's Workout"},
        // The night of 27 October has 25 hours; the day after today is still tomorrow.
        {QDate(2024, 10, 27), "Tomorrow's Workout"},
        {QDate(2024, 10, 28), "Monday"},
        {QDate(2024, 11, 1), "Friday"},
        {QDate(2024, 11, 2), "Nov 2"},
        {QDate(2024, 10, 23), "Wednesday"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(formatUpcomingDate(row.date, today, QLocale("en")).toStdString(), row.text);
    }
    EXPECT_EQ(formatUpcomingDate(QDate(2024, 3, 31), QDate(2024, 3, 30), QLocale("en")).toStdString(), "Tomorrow's Workout");
}

namespace {

/// A card's state that holds the day it is given, as the routine page state does.
class HeldDay : public IUpcomingCardSource {
public:
    explicit HeldDay(ScheduleEntry day) : m_day(std::move(day)) {}
    std::shared_ptr<Routine> routine() const override { return std::make_shared<Routine>(Routine::empty()); }
    std::optional<ScheduleEntry> day() const override { return m_day; }
    void setDay(const ScheduleEntry &day) override { m_day = day; }
    void openRoutinePage() override {}
    void startWorkout() override { ++starts; }
    void openWorkoutLog(const std::string &) override {}
    int starts = 0;

private:
    ScheduleEntry m_day;
};

} // namespace

// A finished workout marks today's day in the schedule and the schedules publish: the card that stays the
// same card offers the finished workout, not START, without a restart.
TEST_F(UpcomingDays, TodaysCardFollowsTheDayFinishedSinceItWasMade)
{
    const int64_t now = localMs(2024, 3, 29, 10);
    auto schedule = upcomingSchedule("s", "A.B", localMs(2024, 3, 29, 7), 0);
    int made = 0;
    HomePageUpcomingWorkoutsComponent::Services services;
    services.schedules = [&] { return std::vector<std::shared_ptr<SequentialSchedule>>{schedule}; };
    services.nowMs = [now] { return now; };
    services.makeCardSource = [&made](const ScheduleEntry &day, std::function<void()>) {
        ++made;
        return std::make_unique<HeldDay>(day);
    };
    HomePageUpcomingWorkoutsComponent upcoming(services);
    ASSERT_EQ(upcoming.todayCards().size(), 1);
    auto *today = qobject_cast<UpcomingWorkoutPreviewCard *>(upcoming.todayCards().front());
    EXPECT_TRUE(today->showsStartActions());

    auto &day = schedule->phases->front().schedule[0];
    day.workoutId = "w1";
    day.finishedAt = now;
    upcoming.refresh();
    ASSERT_EQ(upcoming.todayCards().size(), 1);
    EXPECT_EQ(upcoming.todayCards().front(), today) << "the same card keeps its loaded state";
    EXPECT_EQ(made, 2) << "one card for today and one for the coming day, made once";
    EXPECT_FALSE(today->showsStartActions());
    EXPECT_TRUE(today->showsCompletedAction());
    EXPECT_TRUE(today->isCompleted());
}

// The views make every card anew whenever the lists are announced: a refresh that keeps the same cards (the
// schedules published again, today's day finished) announces nothing and lets each card follow its day, while
// one that brings or takes a day does.
TEST_F(UpcomingDays, OnlyAChangedListOfCardsIsAnnounced)
{
    const int64_t now = localMs(2024, 3, 29, 10);
    const int64_t started = localMs(2024, 3, 29, 7);
    std::vector<std::shared_ptr<SequentialSchedule>> schedules{upcomingSchedule("s", "A.B", started, 0)};
    HomePageUpcomingWorkoutsComponent::Services services;
    services.schedules = [&] { return schedules; };
    services.nowMs = [now] { return now; };
    services.makeCardSource = [](const ScheduleEntry &day, std::function<void()>) { return std::make_unique<HeldDay>(day); };
    HomePageUpcomingWorkoutsComponent upcoming(services);
    ASSERT_EQ(upcoming.todayCards().size(), 1);
    auto *today = qobject_cast<UpcomingWorkoutPreviewCard *>(upcoming.todayCards().front());
    QSignalSpy announced(&upcoming, &HomePageUpcomingWorkoutsComponent::changed);
    QSignalSpy todayFollowed(today, &UpcomingWorkoutPreviewCard::changed);

    upcoming.refresh();
    EXPECT_EQ(announced.count(), 0) << "the same schedules again";

    auto &day = schedules.front()->phases->front().schedule[0];
    day.workoutId = "w1";
    day.finishedAt = now;
    upcoming.refresh();
    EXPECT_EQ(announced.count(), 0) << "today's day finished keeps its card";
    EXPECT_GE(todayFollowed.count(), 1);
    EXPECT_TRUE(today->showsCompletedAction());

    schedules.push_back(upcomingSchedule("t", "C", started, 0));
    upcoming.refresh();
    EXPECT_EQ(announced.count(), 1) << "a second program's day today";
    EXPECT_EQ(upcoming.todayCards().size(), 2);
    EXPECT_EQ(upcoming.todayCards().front(), today);

    schedules.clear();
    upcoming.refresh();
    EXPECT_EQ(announced.count(), 2);
    EXPECT_FALSE(upcoming.hasDays());
    EXPECT_TRUE(upcoming.todayCards().isEmpty());
}
