#include "components/pages/manage-schedule-page/schedule-calendar.view-model.h"

#include "../../../blocs/program-page-fixture.h"
#include "components/pages/manage-schedule-page/workout-list-content.view-model.h"
#include "models/workout-thread.model.h"
#include "support/event-loop.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <memory>

using namespace movara;
using namespace movara::test_support;

namespace {

const QTimeZone &calendarBerlin()
{
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}

int64_t calendarMs(QDate date, int hour = 10)
{
    return QDateTime(date, QTime(hour, 0), calendarBerlin()).toMSecsSinceEpoch();
}

/// "r" a workout day, "-" a rest day, "d" done, "x" passed over by a jump.
std::vector<Json> scheduleCalendarDays(const std::string &pattern)
{
    std::vector<Json> days;
    int n = 0;
    for (char c : pattern) {
        const std::string routine = "r" + std::to_string(n++);
        switch (c) {
        case 'r': days.push_back(day(routine)); break;
        case 'd': days.push_back(day(routine, {{"workoutId", "w" + routine}, {"finishedAt", 1}})); break;
        case 'x': days.push_back(day(routine, {{"workoutId", "reset"}})); break;
        default: days.push_back(day(std::nullopt)); break;
        }
    }
    return days;
}

WorkoutThread scheduleCalendarThread(const std::string &id, const std::string &programId, int64_t finishedAt)
{
    WorkoutThread thread;
    thread.id = id;
    Workout workout = Workout::fromJson({{"id", id}, {"name", "Legs"}});
    workout.finishedAt = finishedAt;
    workout.programId = programId;
    thread.workout = workout;
    return thread;
}

/// The calendar over a real program page state on Berlin's calendar, with history loads that the test
/// settles itself.
class ScheduleCalendarTest : public ::testing::Test {
protected:
    using Threads = std::vector<WorkoutThread>;

    ScheduleCalendarTest() { fakes.model.now = calendarMs(QDate(2025, 3, 20), 12); }

    void open(const Json &schedule)
    {
        calendar.reset();
        state = fakes.page(schedule);
        drainEvents();
        ScheduleCalendarViewModel::Services s;
        s.nowMs = [this] { return fakes.model.now; };
        s.timeZone = calendarBerlin();
        s.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        s.fetchWorkoutThreadUntilTimestamp = [this](int64_t from) {
            fetchedFrom.push_back(from);
            auto promise = std::make_shared<QPromise<Threads>>();
            promise->start();
            loads.push_back(promise);
            return promise->future();
        };
        s.showSelectedRoutinePreview = [this](bool completed) { previews.push_back(completed); };
        s.openWorkoutLog = [this](const WorkoutThread &thread) { opened.push_back(thread.id); };
        calendar = std::make_unique<ScheduleCalendarViewModel>(*state, std::move(s));
    }
    void settle(size_t load, Threads threads)
    {
        loads.at(load)->addResult(std::move(threads));
        loads.at(load)->finish();
        drainEvents();
    }
    static Json program(const std::string &pattern, Json extra = Json::object())
    {
        Json schedule = {{"id", "s1"}, {"uid", "alice"}, {"phases", {phase("a", scheduleCalendarDays(pattern))}}};
        schedule.update(extra);
        if (schedule.contains("startedAt"))
            schedule["isStarted"] = true;
        return schedule;
    }
    ScheduleCalendarDay tile(QDate date) const { return calendar->day(date, date.year(), date.month()); }

    ProgramPageFakes fakes;
    std::unique_ptr<ProgramPageState> state;
    std::unique_ptr<ScheduleCalendarViewModel> calendar;
    std::vector<std::shared_ptr<QPromise<Threads>>> loads;
    std::vector<int64_t> fetchedFrom;
    std::vector<bool> previews;
    std::vector<std::string> opened;
};

TEST_F(ScheduleCalendarTest, SpansAYearEachWayBeforeTheStart)
{
    open(program("r-r"));
    const QDate today(2025, 3, 20);
    EXPECT_EQ(calendar->firstDay(), today.addDays(-365));
    EXPECT_EQ(calendar->lastDay(), today.addDays(365));
    EXPECT_TRUE(calendar->entriesForDay(today.addDays(-1)).empty());
    ASSERT_EQ(calendar->entriesForDay(today).size(), 1u);
    EXPECT_EQ(calendar->entriesForDay(today)[0].routineId, "r0");
    EXPECT_EQ(calendar->entriesForDay(today.addDays(2))[0].routineId, "r2");
    EXPECT_FALSE(calendar->isEntryFromTemplate(today.addDays(30)));
    EXPECT_EQ(tile(today.addDays(2)).opacity, 1.0);
    EXPECT_EQ(calendar->weekdayLabels(), QStringList({"MO", "TU", "WE", "TH", "FR", "SA", "SU"}));
}

struct CalendarRangeCase {
    int templateDays;
    int lastDay;
};
class ScheduleCalendarRange : public ScheduleCalendarTest, public ::testing::WithParamInterface<CalendarRangeCase> {};

TEST_P(ScheduleCalendarRange, ShowsTwiceTheTemplateWithinBounds)
{
    const QDate start(2025, 3, 20);
    open(program(std::string(20, 'r'), {{"startedAt", calendarMs(start)},
                                        {"templatePhases", {phase("t", scheduleCalendarDays(std::string(static_cast<size_t>(GetParam().templateDays), 'r')))}}}));
    EXPECT_EQ(calendar->firstDay(), start);
    EXPECT_EQ(start.daysTo(calendar->lastDay()), GetParam().lastDay);
}

INSTANTIATE_TEST_SUITE_P(, ScheduleCalendarRange,
                         ::testing::Values(CalendarRangeCase{7, 109}, CalendarRangeCase{60, 139},
                                           CalendarRangeCase{300, 384}));

TEST_F(ScheduleCalendarTest, CountsDaysAcrossTheSpringChange)
{
    // The clocks go forward on 30 March; the 31st is still the fourth day.
    fakes.model.now = calendarMs(QDate(2025, 3, 28), 23);
    open(program("rrrr-", {{"startedAt", calendarMs(QDate(2025, 3, 28), 23)}}));
    ASSERT_EQ(calendar->entriesForDay(QDate(2025, 3, 31)).size(), 1u);
    EXPECT_EQ(calendar->entriesForDay(QDate(2025, 3, 31))[0].routineId, "r3");
}

TEST_F(ScheduleCalendarTest, ColoursFromThePlanAndThisSchedulesWorkouts)
{
    // Started on the 17th: the 17th passed over, the 18th done elsewhere, the 19th a past rest day.
    open(program("xd-rr-r", {{"startedAt", calendarMs(QDate(2025, 3, 17))},
                             {"templatePhases", {phase("t", scheduleCalendarDays("r-"))}}}));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(fetchedFrom[0], QDateTime(QDate(2025, 3, 1), QTime(0, 0), calendarBerlin()).toMSecsSinceEpoch());
    settle(0, {scheduleCalendarThread("mine", "s1", calendarMs(QDate(2025, 3, 21))),
               scheduleCalendarThread("other", "s2", calendarMs(QDate(2025, 3, 22))),
               scheduleCalendarThread("april", "s1", calendarMs(QDate(2025, 4, 2)))});
    EXPECT_EQ(tile(QDate(2025, 3, 17)).color, "success");
    EXPECT_EQ(tile(QDate(2025, 3, 17)).opacity, 0.5);
    EXPECT_EQ(tile(QDate(2025, 3, 18)).color, "background05") << "done, but its workout is not in the history";
    EXPECT_EQ(tile(QDate(2025, 3, 19)).color, "background05");
    EXPECT_EQ(tile(QDate(2025, 3, 20)).color, "primaryAccent");
    EXPECT_EQ(tile(QDate(2025, 3, 21)).color, "success");
    EXPECT_EQ(tile(QDate(2025, 3, 22)).color, "background10") << "another schedule's workout";
    // The template repeats from the 24th: a workout day, then a rest day, both dimmed.
    EXPECT_EQ(tile(QDate(2025, 3, 24)).color, "primaryAccent");
    EXPECT_EQ(tile(QDate(2025, 3, 24)).opacity, 0.5);
    EXPECT_EQ(tile(QDate(2025, 3, 25)).color, "background05");
    EXPECT_EQ(tile(QDate(2025, 3, 25)).opacity, 0.5);
    EXPECT_EQ(tile(QDate(2025, 4, 2)).color, "background05") << "another month's workout is not loaded";
}

TEST_F(ScheduleCalendarTest, TapsOpenWhatTheDateHolds)
{
    open(program("rr-r", {{"startedAt", calendarMs(QDate(2025, 3, 20))}}));
    settle(0, {scheduleCalendarThread("t1", "s1", calendarMs(QDate(2025, 3, 14))),
               scheduleCalendarThread("t2", "s1", calendarMs(QDate(2025, 3, 21)))});
    calendar->tapDay(2025, 3, 20);
    EXPECT_EQ(previews, std::vector<bool>({true}));
    EXPECT_EQ(state->selectedDay(), (DayPointer{0, 0}));
    EXPECT_EQ(state->selectedRoutineId(), "r0");
    calendar->tapDay(2025, 3, 14);
    EXPECT_EQ(opened, std::vector<std::string>({"t1"}));
    calendar->tapDay(2025, 3, 21);
    ASSERT_TRUE(calendar->dayList()) << "a planned day and a finished workout";
    EXPECT_EQ(calendar->dayList()->completedWorkouts().size(), 1);
    calendar->closeDayList();
    calendar->tapDay(2025, 3, 22);
    ASSERT_TRUE(calendar->dayList()) << "a rest day opens the list with its rest block";
    EXPECT_TRUE(calendar->dayList()->showRestBlock());
    EXPECT_EQ(calendar->selectedDay(), QDate(2025, 3, 22));
}

TEST_F(ScheduleCalendarTest, ShowsThePersonalTemplateDaySheet)
{
    open(program("rd", {{"id", Schedule::kPersonalProgramId}, {"startedAt", calendarMs(QDate(2025, 3, 20))}}));
    calendar->tapDay(2025, 3, 22);
    EXPECT_TRUE(calendar->templateDayOpen());
    EXPECT_EQ(calendar->templateDayText(), "Mar 22, 2025");
    EXPECT_TRUE(previews.empty());
    // The repeat of the done day counts as done on the template.
    EXPECT_EQ(tile(QDate(2025, 3, 23)).color, "background10");
    EXPECT_EQ(tile(QDate(2025, 3, 23)).opacity, 0.5);
}

TEST_F(ScheduleCalendarTest, SkipModeJumpsOnlyToPlannedDays)
{
    // The 18th and 19th are done: nothing is planned on them any more.
    open(program("dd" "rr-r", {{"startedAt", calendarMs(QDate(2025, 3, 18))}}));
    state->setSkipToMode(true);
    calendar->tapDay(2025, 3, 18);
    EXPECT_TRUE(state->skipToMode()) << "no planned day: no jump";
    EXPECT_EQ(state->schedule()->daysSinceStarted, 2);
    calendar->tapDay(2025, 3, 23);
    EXPECT_FALSE(state->skipToMode());
    EXPECT_EQ(state->schedule()->daysSinceStarted, 5);
    EXPECT_EQ(state->schedule()->combinedSchedule()[2].workoutId, "reset");
    EXPECT_EQ(calendar->focusedDay(), QDate(2025, 3, 20));
    EXPECT_TRUE(state->hasChanges());
}

TEST_F(ScheduleCalendarTest, LoadsOnlyTheShownMonthAndDropsStaleLoads)
{
    open(program("rrrr"));
    settle(0, {scheduleCalendarThread("march", "s1", calendarMs(QDate(2025, 3, 5)))});
    EXPECT_EQ(tile(QDate(2025, 3, 5)).color, "success");
    const int march = calendar->monthIndex();
    calendar->showMonth(march - 1);
    calendar->showMonth(march - 2);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(fetchedFrom[1], QDateTime(QDate(2025, 2, 1), QTime(0, 0), calendarBerlin()).toMSecsSinceEpoch());
    settle(2, {scheduleCalendarThread("january", "s1", calendarMs(QDate(2025, 1, 9)))});
    settle(1, {scheduleCalendarThread("february", "s1", calendarMs(QDate(2025, 2, 9)))});
    EXPECT_EQ(tile(QDate(2025, 1, 9)).color, "success");
    EXPECT_EQ(tile(QDate(2025, 2, 9)).color, "background05") << "the older load came last and was dropped";
    EXPECT_EQ(tile(QDate(2025, 3, 5)).color, "background05") << "each load replaces the history";
    EXPECT_EQ(calendar->monthTitle(), "January 2025");

    calendar->showMonth(march);
    loads.back()->setException(std::make_exception_ptr(std::runtime_error("offline")));
    loads.back()->finish();
    drainEvents();
    EXPECT_TRUE(fakes.wasLogged(LogLevel::warning, "Error loading workout history: offline"));
    EXPECT_EQ(tile(QDate(2025, 1, 9)).color, "success") << "a failed load keeps what was shown";
}

} // namespace
