#include "models/schedule/sequential-schedule.model.h"

#include "models/content/routine-workout/workout.model.h"
#include "models/schedule/ability-config.model.h"

#include "support/fake-model-services.h"
#include "support/fake-schedule-environment.h"
#include "support/schedule-fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

using namespace movara;
using test::codesOf;
using test::localMs;
using test::phaseOf;
using test::startedSchedule;

namespace {

class ScheduleRecording : public ::testing::Test {
protected:
    test::CentralEuropeanTime zone;
    test::FakeModelServices services;
    test::FakeScheduleEnvironment environment;

    ScheduleRecording()
    {
        services.user = "me";
        services.now = localMs(2024, 1, 10, 12); // a Wednesday
    }
    static int64_t daysAgo(int days, int hour = 9) { return localMs(2024, 1, 10 - days, hour); }

    static Workout workoutOf(const std::string &routineId, int64_t startedAt)
    {
        Workout workout = Workout::skeleton();
        workout.id = "w-" + routineId;
        workout.routineId = routineId;
        workout.startedAt = startedAt;
        workout.finishedAt = startedAt + 3'600'000;
        return workout;
    }

    /// Records the workout and tells whether the recording answered without an error.
    static bool record(SequentialSchedule &schedule, Workout workout)
    {
        bool answered = false;
        schedule.markWorkoutAsFinished(workout, [&](std::exception_ptr error) { answered = !error; });
        return answered;
    }

    std::string phaseCodes(const SequentialSchedule &schedule, size_t phase = 0) const
    {
        return codesOf((*schedule.phases)[phase]);
    }
};

} // namespace

TEST_F(ScheduleRecording, RecordsALateWorkoutBackOnTheDayItWasStarted)
{
    // Yesterday's workout ran past midnight: initialisation has pushed its day onto today behind a placeholder.
    auto schedule = startedSchedule({phaseOf("aB.C...")}, daysAgo(2));
    EXPECT_TRUE(record(schedule, workoutOf("B", localMs(2024, 1, 9, 23, 30))));
    EXPECT_EQ(phaseCodes(schedule), "ab.C...");
    EXPECT_EQ((*schedule.phases)[0].schedule[1].workoutId, "w-B");
    EXPECT_EQ(environment.eventNames(), std::vector<std::string>{"Marked workout as finished1"});
    EXPECT_EQ(environment.events[0].second.dump(),
              R"({"daysDifference":-1,"currentDayRoutineId":"B","currentDayWorkoutId":"null","routineId":"B","workoutId":"w-B"})");
    EXPECT_EQ(environment.saved.size(), 1u);
}

TEST_F(ScheduleRecording, RecordsNothingWhenTheDaysInBetweenAreNotAllMissed)
{
    auto schedule = startedSchedule({phaseOf("R.R....")}, daysAgo(2), 1);
    EXPECT_TRUE(record(schedule, workoutOf("R", daysAgo(2))));
    EXPECT_EQ(environment.eventNames(), std::vector<std::string>{"Not all days are missed"});
    EXPECT_EQ(services.warnings.back(), "Not all days are missed");
    EXPECT_TRUE(environment.saved.empty());
    EXPECT_EQ(phaseCodes(schedule), "!.R....");
}

TEST_F(ScheduleRecording, RecordsTodaysWorkoutOnTodayOrSwapsThePlannedDayIn)
{
    struct Case {
        const char *days;
        const char *routine;
        const char *recorded;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"abCD...", "C", "abcD...", {"Marked workout as finished2"}},
        // A later workout done ahead of time takes today's place; today's workout moves to its day.
        {"abCD...", "D", "abdC...", {"Marked workout as finished3"}},
        // A missed day of the routine is taken too, and is no longer missed; today's workout moves to it.
        {"!bCD...", "X", "CbxD...", {"Marked workout as finished3"}},
        // Today is done already: nothing more is recorded, and the schedule is still saved.
        {"abcD...", "D", "abcD...", {}},
    };
    for (const Case &c : cases) {
        environment.events.clear();
        environment.saved.clear();
        auto schedule = startedSchedule({phaseOf(c.days)}, daysAgo(2), 1);
        EXPECT_TRUE(record(schedule, workoutOf(c.routine, daysAgo(0, 8))));
        EXPECT_EQ(phaseCodes(schedule), c.recorded) << c.days << " " << c.routine;
        EXPECT_EQ(environment.eventNames(), c.events) << c.days << " " << c.routine;
        EXPECT_EQ(environment.saved.size(), 1u);
    }
}

TEST_F(ScheduleRecording, CompletingALaterDayJumpsTheScheduleToIt)
{
    auto schedule = startedSchedule({phaseOf("a.CDE..")}, daysAgo(2));
    schedule.init();
    Workout workout = workoutOf("E", daysAgo(0, 8));
    workout.startedForProgramPhaseIndex = 0;
    workout.startedForSchedulePhaseDayIndex = 4;
    bool answered = false;
    schedule.completeWorkout(workout, [&](std::exception_ptr error) { answered = !error; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(phaseCodes(schedule), "a^^^e..");
    EXPECT_EQ(schedule.currentDayInCurrentPhase, 4);
    EXPECT_EQ(schedule.startedAt, localMs(2024, 1, 6, 12));
    EXPECT_EQ(environment.saved.size(), 1u);
}

TEST_F(ScheduleRecording, JumpsToADayMarkingThePassedOverDaysReset)
{
    auto schedule = startedSchedule({phaseOf("a.B...."), phaseOf("C.D....")}, daysAgo(0));
    schedule.questionnaire = Json::object();
    schedule.init();
    schedule.jumpToDay(1, 2);
    EXPECT_EQ(phaseCodes(schedule, 0), "a^^^^^^");
    EXPECT_EQ(phaseCodes(schedule, 1), "^^D....");
    EXPECT_EQ(schedule.startedAt, localMs(2024, 1, 1, 12));
    EXPECT_EQ((*schedule.questionnaire)["startingWeekday"], 0);
    EXPECT_EQ(schedule.currentPhaseIndex, 1);
    EXPECT_EQ(schedule.lastPhaseIndex, 1);
    EXPECT_EQ(schedule.currentDay()->routineId, "D");
    EXPECT_TRUE(environment.saved.empty());
}

TEST_F(ScheduleRecording, APhaseOfMissedDaysCountsAsCompleted)
{
    auto schedule = startedSchedule({phaseOf("aB.C...", "p0"), phaseOf("D......", "p1")}, daysAgo(6), 1);
    schedule.title = "Base";
    schedule.init();
    EXPECT_FALSE(schedule.pendingPhaseCompletionAckIndex.has_value());
    schedule.checkPhaseCompleted();
    EXPECT_EQ(schedule.pendingPhaseCompletionAckIndex, 0);
    EXPECT_EQ(environment.pendingCompletion, std::vector<std::string>{"s1"});
    EXPECT_EQ(services.infos.back(),
              "Phase completed — pending ack scheduled. scheduleId=s1 title=Base ackIndex=0/1 phaseTitle=null isLastPhase=false");
    EXPECT_FALSE(schedule.programCycleFinished());
}

TEST_F(ScheduleRecording, TellsWhenTheWholeCycleIsDone)
{
    auto finished = startedSchedule({phaseOf("a.b"), phaseOf("!.c")}, daysAgo(1));
    EXPECT_TRUE(finished.programCycleFinished());
    auto restOnly = startedSchedule({phaseOf("...")}, daysAgo(1));
    EXPECT_FALSE(restOnly.programCycleFinished());
    auto skeleton = SequentialSchedule::skeleton();
    for (auto &phase : *skeleton.phases)
        phase.id = "skeleton";
    EXPECT_TRUE(skeleton.programCycleFinished());
}

TEST_F(ScheduleRecording, AnswersQueriesOverAllDays)
{
    // Three of four workout days carry a workout id or a marker.
    EXPECT_DOUBLE_EQ(startedSchedule({phaseOf("aBc!...")}, daysAgo(0)).progress(), 75.0);
    EXPECT_DOUBLE_EQ(startedSchedule({phaseOf("A.B....")}, daysAgo(0)).progress(), 0.0);

    auto schedule = startedSchedule({phaseOf("aBc!..."), phaseOf("A..E...")}, daysAgo(5), 1);
    schedule.init();
    EXPECT_EQ(schedule.allRoutineIds(), (std::vector<std::string>{"A", "B", "C", "X", "E"}));
    // Today (day 5) is a rest day: it leads, and the later rest days are left out.
    EXPECT_EQ(codesOf(schedule.upcomingEntires()), ".AE");
    auto notStarted = startedSchedule({phaseOf(".A.B")}, daysAgo(0));
    notStarted.isStarted = false;
    notStarted.startedAt.reset();
    notStarted.currentDayInCurrentPhase = -1;
    EXPECT_EQ(codesOf(notStarted.upcomingEntires()), "AB");
}

TEST_F(ScheduleRecording, ReadsTheProgramVersionAgainstTheEdition)
{
    struct Case {
        double version;
        const char *edition;
        bool newer;
    };
    for (const Case &c : {Case{4.5, "MOVARA", false}, Case{5, "MOVARA", true}, Case{1, "TOLVERN", true},
                          Case{0.5, "BRISADE", false}}) {
        modelServices().editionId = c.edition;
        SequentialSchedule schedule;
        schedule.programVersion = c.version;
        EXPECT_EQ(schedule.isV5OrNewer(), c.newer) << c.version << " " << c.edition;
    }
    modelServices().editionId = "MOVARA";
}

TEST_F(ScheduleRecording, FindsTheAbilityConfigurationOfTheFirstMatchingPhase)
{
    const auto configured = [](const std::string &codes, const std::string &id, const std::string &name) {
        SchedulePhase phase = phaseOf(codes, id);
        AbilityConfig ability;
        ability.key = "push";
        ability.name = name;
        AbilityCategorieConfig category;
        category.abilities = std::vector{ability};
        phase.abilityConfig = AbilityConfigGroup::blank();
        phase.abilityConfig->categories = std::vector{category};
        return phase;
    };
    auto schedule = startedSchedule({configured("R..", "p0", "first"), configured("S..", "p1", "second"),
                                     configured("R..", "p2", "third")},
                                    daysAgo(0));
    EXPECT_EQ(schedule.getAbilityConfigForExercise("push", "p2", "R")->name, "first");
    EXPECT_EQ(schedule.getAbilityConfigForExercise("push", "none", "S")->name, "second");
    EXPECT_FALSE(schedule.getAbilityConfigForExercise(std::nullopt, "p1", "S").has_value());
    EXPECT_FALSE(schedule.getAbilityConfigForExercise("pull", "p1", "S").has_value());
    EXPECT_EQ(services.warnings, std::vector<std::string>{"Ability not found in abilityConfig"});
}

TEST_F(ScheduleRecording, HandsTheAssistantACompactMap)
{
    SequentialSchedule empty;
    EXPECT_EQ(empty.toJsonForAI().dump(), R"({"id":null,"title":null,"scheduleType":null,"scheme":null,"phases":null})");
    auto schedule = startedSchedule({phaseOf("A_", "p0")}, daysAgo(0));
    schedule.scheme = SchedulePhaseScheme::sequential;
    EXPECT_EQ(schedule.toJsonForAI()["phases"].dump(),
              R"([{"id":"p0","title":null,"subtitle":null,"schedule":[{"routineId":"A","isOffDay":null,"isMissed":null},{"routineId":null,"isOffDay":null,"isMissed":true}]}])");
    EXPECT_EQ(schedule.toJsonForAI()["scheme"], "sequential");
}

TEST_F(ScheduleRecording, UpdatesEvolutionsEvenWhenTheOlderStateCannotBeRead)
{
    auto schedule = std::make_shared<SequentialSchedule>(startedSchedule({phaseOf("A..")}, daysAgo(0)));
    schedule->exerciseStatusGroupId = "PersonalProgramExerciseStatusGroup";
    auto workout = std::make_shared<Workout>(workoutOf("A", daysAgo(0)));
    workout->storedExercises.reset();
    environment.failStatusGroupRead = true;
    bool answered = false;
    updateEvolutions(schedule, workout, [&](std::exception_ptr error) { answered = !error; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(environment.calls, (std::vector<std::string>{"literals", "conditions"}));
    EXPECT_FALSE(schedule->evolutions.has_value());
    EXPECT_EQ(services.severes.size(), 1u);
}

TEST_F(ScheduleRecording, MovesTheOlderEvolutionStateIntoTheScheduleOnce)
{
    ExerciseStatus status("st");
    status.progressPercentage = 0.4;
    environment.statusGroup = ExerciseStatusGroup("PersonalProgramExerciseStatusGroup", {{"st", status}});
    environment.statusGroup->appliedExerciseEvolutionIds = std::vector<std::string>{"e1"};

    auto other = std::make_shared<SequentialSchedule>(startedSchedule({phaseOf("A..")}, daysAgo(0)));
    other->exerciseStatusGroupId = "another";
    migrateExerciseStatusGroup(other, {});
    EXPECT_FALSE(other->evolutions.has_value());
    EXPECT_TRUE(environment.saved.empty());

    auto older = std::make_shared<SequentialSchedule>(startedSchedule({phaseOf("A..")}, daysAgo(0)));
    older->exerciseStatusGroupId = "PersonalProgramExerciseStatusGroup";
    migrateExerciseStatusGroup(older, {});
    ASSERT_TRUE(older->evolutions.has_value());
    EXPECT_TRUE(older->evolutions->empty());
    EXPECT_EQ(older->appliedExerciseEvolutionIds, std::vector<std::string>{"e1"});
    ASSERT_EQ(older->exerciseEvolutionProgresses->size(), 1u);
    EXPECT_EQ(older->exerciseEvolutionProgresses->front().second.progressPercentage, 0.4);
    EXPECT_EQ(environment.saved.size(), 1u);

    migrateExerciseStatusGroup(older, {});
    EXPECT_EQ(environment.saved.size(), 1u);
}
