#include "models/schedule/sequential-schedule.model.h"

#include "support/fake-model-services.h"
#include "support/fake-schedule-environment.h"
#include "support/schedule-fixture.h"

#include <gtest/gtest.h>

using namespace movara;
using test::codesOf;
using test::localMs;
using test::phaseOf;
using test::startedSchedule;

namespace {

class ScheduleCalendar : public ::testing::Test {
protected:
    test::CentralEuropeanTime zone;
    test::FakeModelServices services;
    test::FakeScheduleEnvironment environment;

    ScheduleCalendar()
    {
        services.user = "me";
        setNow(localMs(2024, 1, 10, 12)); // a Wednesday
    }
    void setNow(int64_t ms) { services.now = ms; }
    int64_t now() const { return services.now; }
    int64_t daysAgo(int days, int hour = 9) const
    {
        return localMs(2024, 1, 10 - days, hour);
    }
};

} // namespace

TEST_F(ScheduleCalendar, CountsTheDaysOfAStartThatLiesAheadAsNegative)
{
    struct Case {
        int64_t startedAt;
        int64_t daysSinceStarted;
        int64_t day;
        bool hasToday;
    };
    for (const Case &c : {Case{localMs(2024, 1, 10, 18), -1, 0, true}, Case{localMs(2024, 1, 11, 9), -1, -1, false},
                          Case{localMs(2024, 1, 12, 9), -2, -2, false}}) {
        auto schedule = startedSchedule({phaseOf("A.B.C..")}, c.startedAt);
        schedule.init();
        EXPECT_EQ(schedule.daysSinceStarted, c.daysSinceStarted);
        EXPECT_EQ(schedule.currentPhaseIndex, 0);
        EXPECT_EQ(schedule.currentDayInCurrentPhase, c.day);
        EXPECT_EQ(schedule.currentDay() != nullptr, c.hasToday);
    }
}

TEST_F(ScheduleCalendar, WalksIntoTheNextPhaseOnlyWhenThePhaseBeforeIsDone)
{
    auto done = startedSchedule({phaseOf("a.b.c.."), phaseOf("d.E.F..")}, daysAgo(9));
    done.init();
    EXPECT_EQ(done.currentPhaseIndex, 1);
    EXPECT_EQ(done.currentDayInCurrentPhase, 2);
    EXPECT_EQ(done.currentDay()->routineId, "E");

    // An open day holds the schedule back; with the setting "mark missed" the day beyond the phase has no day.
    auto held = startedSchedule({phaseOf("a.b.C.."), phaseOf("D.E.F..")}, daysAgo(9), 1);
    held.init();
    EXPECT_EQ(held.currentPhaseIndex, 0);
    EXPECT_EQ(held.currentDayInCurrentPhase, 9);
    EXPECT_EQ(held.currentDay(), nullptr);
    EXPECT_EQ(codesOf((*held.phases)[0]), "a.b.!..");
}

TEST_F(ScheduleCalendar, PushesAnOpenDayOntoTodayOrMarksItMissed)
{
    auto pushed = startedSchedule({phaseOf("a.b.C..")}, daysAgo(9));
    pushed.phases->push_back(phaseOf("D.E.F.."));
    pushed.init();
    const SchedulePhase &phase = (*pushed.phases)[0];
    EXPECT_EQ(codesOf(phase), "a.b._____C..");
    EXPECT_EQ(phase.daysSkipped, 5);
    EXPECT_EQ(pushed.currentDay()->routineId, "C");
    EXPECT_EQ(pushed.currentDayInCurrentPhase, 9);

    // A second initialisation the same day changes nothing further.
    pushed.init();
    EXPECT_EQ(codesOf((*pushed.phases)[0]), "a.b._____C..");

    auto marked = startedSchedule({phaseOf("aB.C.DE")}, daysAgo(5), 1);
    marked.init();
    EXPECT_EQ(codesOf((*marked.phases)[0]), "a!.!.DE");
    EXPECT_EQ(marked.currentDay()->routineId, "D");
    EXPECT_EQ((*marked.phases)[0].schedule[1].isMissed, true);
}

TEST_F(ScheduleCalendar, RealignsPushedWeeksOntoTheTrainingWeekdays)
{
    // Without weekdays in the questionnaire, realigning is a plain push back.
    auto plain = startedSchedule({phaseOf("A.B.C..")}, daysAgo(2), 2);
    plain.init();
    EXPECT_EQ(codesOf((*plain.phases)[0]), "__A.B.C..");

    // Monday, Wednesday and Friday; today is a Wednesday.
    auto realigned = startedSchedule({phaseOf("A.B.C..")}, daysAgo(2), 2);
    realigned.questionnaire = Json::parse(R"({"schedule":{"selectedDays":[true,false,true,false,true,false,false]}})");
    realigned.init();
    EXPECT_EQ(codesOf((*realigned.phases)[0]), "__A.B..C.");
}

TEST(ScheduleWeekdays, ReplansAWeekAndDropsWhatFindsNoSlot)
{
    test::FakeModelServices services;
    const std::vector<bool> mondayWednesdayFriday{true, false, true, false, true, false, false};
    const auto week = phaseOf("AB.CD.E").schedule;
    EXPECT_EQ(codesOf(correctScheduleWeekdays(week, mondayWednesdayFriday, 0, 0)), "A.B.C..");
    EXPECT_EQ(codesOf(correctScheduleWeekdays(week, mondayWednesdayFriday, 7, 0)), "AB.CD.E");
    // Starting on a Tuesday, the flags rotate: Wednesday is the second slot, Monday the last. Monday finds no
    // workout left, and the empty day it gets is trimmed off the end.
    EXPECT_EQ(codesOf(correctScheduleWeekdays(phaseOf("A.B....").schedule, mondayWednesdayFriday, 0, 1)), ".A.B..");
}

TEST_F(ScheduleCalendar, CountsCalendarDaysAcrossDaylightSavingChanges)
{
    // Summer time began on 31 March 2024: a week later is seven calendar days, though only 167 hours passed.
    setNow(localMs(2024, 4, 1, 0, 30));
    auto schedule = startedSchedule({phaseOf("A.B.C..D.E.F..")}, localMs(2024, 3, 25));
    schedule.handleMissedWorkouts = 1;
    schedule.init();
    EXPECT_EQ(schedule.currentDayInCurrentPhase, 7);

    schedule.jumpToDay(0, 3);
    EXPECT_EQ(schedule.startedAt, localMs(2024, 3, 29, 0, 30));
    EXPECT_EQ(schedule.currentDayInCurrentPhase, 3);
}

TEST_F(ScheduleCalendar, RepeatsFromTheTemplatesOrAsksForTheNextCycle)
{
    auto repeating = startedSchedule({phaseOf("a.", "p0"), phaseOf("b.", "p1"), phaseOf("c.", "p2"), phaseOf("d.", "p3")},
                                     daysAgo(20));
    repeating.templatePhases = {phaseOf("A.", "p0"), phaseOf("B.", "p1"), phaseOf("C.", "p2"), phaseOf("D.", "p3")};
    (*repeating.templatePhases)[2].nonRepeating = true;
    repeating.repeatAtPhase = 1;
    repeating.init();
    ASSERT_EQ(repeating.phases->size(), 2u);
    EXPECT_EQ((*repeating.phases)[0].id, "p1");
    EXPECT_EQ((*repeating.phases)[1].id, "p3");
    EXPECT_EQ(repeating.scheduleRounds, 1);
    EXPECT_EQ(repeating.startedAt, now());
    EXPECT_EQ(repeating.currentDay()->routineId, "B");
    EXPECT_FALSE(repeating.startNextCycle.has_value());

    for (const char *id : {"other", Schedule::kPersonalProgramId}) {
        auto generated = startedSchedule({phaseOf("a.")}, daysAgo(20));
        generated.id = id;
        if (std::string(id) == Schedule::kPersonalProgramId)
            generated.templatePhases = {phaseOf("A.")};
        generated.init();
        EXPECT_EQ(generated.startNextCycle, true) << id;
        EXPECT_EQ(generated.phases->size(), 1u) << id;
    }
}

TEST_F(ScheduleCalendar, GeneratesTheNextCycleOfTheOwnersPersonalProgramOnce)
{
    auto stored = startedSchedule({phaseOf("a.")}, daysAgo(1));
    stored.isAdjustable = true;
    stored.startNextCycle = true;
    stored.exerciseStatusGroupId = "g";

    stored.uid = "client";
    SequentialSchedule::fromJson(stored.toJson());
    EXPECT_TRUE(environment.delayed.empty());

    stored.uid = "me";
    SequentialSchedule::fromJson(stored.toJson());
    SequentialSchedule::fromJson(stored.toJson());
    ASSERT_EQ(environment.delayed.size(), 2u);
    EXPECT_EQ(environment.delayed[0].first, 200);
    environment.runDelayed();
    ASSERT_EQ(environment.generated.size(), 1u);
    EXPECT_EQ(environment.generated[0]["scheduleRounds"], 1);
    EXPECT_EQ(environment.localUpdates.back()["isUpdating"], true);
    environment.finishGeneration(nullptr);

    SequentialSchedule::fromJson(stored.toJson());
    environment.runDelayed();
    environment.finishGeneration(std::make_exception_ptr(std::runtime_error("generator down")));
    EXPECT_EQ(environment.generated.size(), 2u);
    EXPECT_EQ(environment.localUpdates.back()["isUpdating"], false);
    EXPECT_EQ(services.severes.back(), "Error updating program s1");
}

TEST_F(ScheduleCalendar, TheReadScheduleItselfTakesTheMigrationSoASaveKeepsIt)
{
    environment.statusGroup = ExerciseStatusGroup("PersonalProgramExerciseStatusGroup", {{"st", ExerciseStatus("st")}});
    environment.statusGroup->appliedExerciseEvolutionIds = std::vector<std::string>{"e1"};
    auto stored = startedSchedule({phaseOf("a.")}, daysAgo(1));
    stored.exerciseStatusGroupId = "PersonalProgramExerciseStatusGroup";

    const SchedulePtr read = SequentialSchedule::fromJson(stored.toJson());
    EXPECT_EQ(read->appliedExerciseEvolutionIds, std::vector<std::string>{"e1"});
    ASSERT_TRUE(read->evolutions);
    // A later save of what the reader handed out writes the migrated state, not the state before it.
    read->saveChanges();
    ASSERT_EQ(environment.saved.size(), 2u);
    EXPECT_EQ(environment.saved.back(), environment.saved.front());
    EXPECT_EQ(environment.saved.back()["appliedExerciseEvolutionIds"], Json::array({"e1"}));
    EXPECT_EQ(environment.saved.back()["evolutions"], Json::array());
}

TEST_F(ScheduleCalendar, TheReadScheduleItselfShowsTheRegenerationAndASaveKeepsTheNextCycle)
{
    auto stored = startedSchedule({phaseOf("a.")}, daysAgo(1));
    stored.isAdjustable = true;
    stored.startNextCycle = true;
    stored.exerciseStatusGroupId = "g";
    stored.scheduleRounds = 2;

    const SchedulePtr read = SequentialSchedule::fromJson(stored.toJson());
    EXPECT_FALSE(read->isUpdating);
    environment.runDelayed();
    ASSERT_EQ(environment.localUpdates.size(), 1u);
    EXPECT_EQ(environment.localUpdates[0]["isUpdating"], true);
    // What the reader handed out, and so what every holder of it shows, is the schedule being regenerated.
    EXPECT_TRUE(read->isUpdating);
    EXPECT_EQ(read->scheduleRounds, 3);
    EXPECT_EQ(read->startedAt, now());

    read->saveChanges();
    ASSERT_EQ(environment.saved.size(), 1u);
    EXPECT_EQ(environment.saved[0]["scheduleRounds"], 3);
    EXPECT_EQ(environment.saved[0]["startedAt"], now());
    EXPECT_EQ(environment.saved[0]["startNextCycle"], true);

    environment.finishGeneration(std::make_exception_ptr(std::runtime_error("generator down")));
    EXPECT_FALSE(read->isUpdating);
}

TEST_F(ScheduleCalendar, KeepsTheOwnersReminderOnTheNextWorkout)
{
    environment.routineNames["B"] = "Pull";
    auto later = startedSchedule({phaseOf("a.B....")}, daysAgo(0));
    later.init();
    ASSERT_EQ(environment.reminders.size(), 1u);
    EXPECT_EQ(environment.reminders[0].atMs, localMs(2024, 1, 12, 7, 5));
    EXPECT_EQ(environment.reminders[0].routineName, "Pull");

    // Today's workout, with 07:05 already past: tomorrow at 07:05, without a name for an unknown routine.
    auto today = startedSchedule({phaseOf("C......")}, daysAgo(0));
    today.init();
    EXPECT_EQ(environment.reminders.back().atMs, localMs(2024, 1, 11, 7, 5));
    EXPECT_EQ(environment.reminders.back().routineName, std::nullopt);

    // A client's schedule read by a coach, a paused schedule, or no reminder time: nothing is cancelled.
    const int clears = environment.reminderClears;
    auto clients = startedSchedule({phaseOf("C......")}, daysAgo(0));
    clients.uid = "client";
    clients.init();
    auto paused = startedSchedule({phaseOf("C......")}, daysAgo(0));
    paused.isPaused = true;
    paused.init();
    environment.reminderTime.reset();
    today.init();
    EXPECT_EQ(environment.reminderClears, clears);
}

TEST_F(ScheduleCalendar, LeavesASchedulesWithoutDaysAlone)
{
    auto empty = startedSchedule({}, daysAgo(3));
    empty.init();
    EXPECT_EQ(empty.currentPhase(), nullptr);
    EXPECT_EQ(empty.currentDay(), nullptr);
    EXPECT_EQ(empty.nextWorkoutIndex(), std::nullopt);
    EXPECT_FALSE(empty.startNextCycle.has_value());
}
