#include "blocs/routine-page.state.h"

#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include "routine-page-fakes.h"
#include "support/english-record-texts.h"
#include "support/exercise-ids.h"
#include "support/log-capture.h"
#include "support/fake-schedule-environment.h"
#include "support/future-results.h"
#include "support/schedule-fixture.h"

#include <QPromise>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace movara;
using movara::test_support::drainEvents;
using movara::test_support::settled;
using test::localMs;
using test::phaseOf;
using test::startedSchedule;
using movara::test_support::FakePageUi;

namespace {

class FakeProgramPageState : public IProgramPageState {
public:
    SchedulePtr shown;
    bool provisional = false;
    int notified = 0;
    SchedulePtr schedule() const override { return shown; }
    bool isProvisional() const override { return provisional; }
    QFuture<SchedulePtr> updateSchedule() override { return QtFuture::makeReadyFuture(shown); }
    void initSchedule(const SchedulePtr &schedule) override { shown = schedule; }
    void notifyListeners() override { ++notified; }
};

struct StartCall {
    std::string routineId;
    std::optional<std::string> uid;
    std::optional<SelectedScheduleEntry> day;
    bool fromProgramPage = false;
    bool followAlong = false;
};

RoutinePtr routinePageRoutine(const std::string &id)
{
    auto routine = std::make_shared<Routine>(Routine::empty());
    routine->id = id;
    routine->isSkeleton = false;
    routine->storedExercises = ExerciseRoutineList{};
    routine->exerciseStatusGroupId.reset();
    return routine;
}

class RoutinePageStateTest : public ::testing::Test {
protected:
    test::CentralEuropeanTime zone;
    test::EnglishRecordTexts texts;
    test::FakeScheduleEnvironment environment;
    FakePageUi ui;
    std::map<std::string, RoutinePtr> routines;
    std::map<std::string, SchedulePtr> schedules;
    std::vector<std::string> calls;
    std::vector<StartCall> starts;
    std::vector<std::pair<std::string, bool>> reports;
    std::vector<std::string> events;
    int statusResets = 0;
    bool online = true;
    bool startResult = true;
    RoutinePageState::RunningWorkout running = RoutinePageState::RunningWorkout::none;
    std::function<QFuture<Json>(ScheduleAdjustment)> adjust;
    std::vector<ScheduleAdjustment> adjustments;
    std::vector<RoutinePtr> saved;
    std::vector<Routine> editedRoutines;
    std::optional<Json> userAnswers;
    /// What the page does when the routine cache changes; `routines` stands for the cache.
    std::function<void()> routineCacheChanged;

    RoutinePageStateTest()
    {
        texts.fakes.user = "me";
        texts.fakes.now = localMs(2024, 1, 10, 12);
        routines["R1"] = routinePageRoutine("R1");
    }

    RoutinePageState::Services services()
    {
        RoutinePageState::Services s;
        s.ui = &ui;
        s.getRoutine = [this](const std::string &id, bool force, bool ensure) {
            calls.push_back("getRoutine " + id + (force ? " force" : "") + (ensure ? " ensure" : ""));
            const auto found = routines.find(id);
            return QtFuture::makeReadyFuture(found == routines.end() ? RoutinePtr() : found->second);
        };
        s.loadRoutineExercises = [this](const RoutinePtr &routine) {
            calls.push_back("loadRoutineExercises " + routine->id);
            routine->storedExercises = ExerciseRoutineList{};
            return QtFuture::makeReadyFuture(routine);
        };
        s.getScheduleStatus = [this](const std::string &id) {
            calls.push_back("getScheduleStatus " + id);
            if (id == "unreadable")
                return QtFuture::makeExceptionalFuture<SchedulePtr>(
                    std::make_exception_ptr(std::runtime_error("the schedule cannot be read")));
            const auto found = schedules.find(id);
            return QtFuture::makeReadyFuture(found == schedules.end() ? SchedulePtr() : found->second);
        };
        s.fetchAndApplyPresetStatuses = [this](Routine &routine, const std::optional<std::string> &uid, const QObject *) {
            calls.push_back("statuses " + routine.id + " " + uid.value_or("me"));
            return QtFuture::makeReadyFuture();
        };
        s.resetExerciseStatuses = [this] { ++statusResets; };
        s.signedInUid = [] { return std::optional<std::string>("me"); };
        s.checkConnection = [this] { return QtFuture::makeReadyFuture(online); };
        s.runningWorkout = [this] { return running; };
        s.startWorkout = [this](Routine routine, const std::optional<std::string> &uid,
                                const std::optional<SelectedScheduleEntry> &day, bool fromProgramPage) {
            starts.push_back({routine.id, uid, day, fromProgramPage, false});
            return QtFuture::makeReadyFuture(startResult);
        };
        s.startFollowAlong = [this](const std::optional<std::string> &uid, Routine routine,
                                    const std::optional<SelectedScheduleEntry> &day, bool fromProgramPage) {
            starts.push_back({routine.id, uid, day, fromProgramPage, true});
            return QtFuture::makeReadyFuture(startResult);
        };
        s.adjustSchedule = [this](ScheduleAdjustment adjustment) {
            calls.push_back("adjustSchedule");
            adjustments.push_back(adjustment);
            return adjust ? adjust(std::move(adjustment)) : QtFuture::makeReadyFuture(Json::object());
        };
        s.logEvent = [this](const std::string &name, const Json &) { events.push_back(name); };
        s.reportCaughtException = [this](const std::string &message, const std::string &, bool fatal) {
            reports.emplace_back(message, fatal);
        };
        s.nowMs = [this] { return texts.fakes.now; };
        s.editRoutine = [this](const RoutinePtr &routine) {
            calls.push_back("editRoutine " + routine->id);
            saved.push_back(routine);
            return QtFuture::makeReadyFuture(routine);
        };
        s.getPersonalProgram = [this] { return QtFuture::makeReadyFuture(schedules["s1"]); };
        s.resetToPreviousRoutineIds = [](const SchedulePtr &schedule) { return QtFuture::makeReadyFuture(schedule); };
        s.fetchUserUpdatedRoutines = [this] { return QtFuture::makeReadyFuture(editedRoutines); };
        s.userQuestionnaire = [this]() -> Json * { return userAnswers ? &*userAnswers : nullptr; };
        s.getEquipment = [](Json &questionnaire) { return questionnaire::getEquipment(questionnaire); };
        s.watchRoutineCache = [this](QObject *, std::function<void()> onChange) { routineCacheChanged = std::move(onChange); };
        s.cachedRoutine = [this](const std::string &id) {
            const auto found = routines.find(id);
            return found == routines.end() ? RoutinePtr() : found->second;
        };
        return s;
    }

    std::unique_ptr<RoutinePageState> open(RoutinePageState::Options options)
    {
        auto state = std::make_unique<RoutinePageState>(services(), std::move(options));
        drainEvents();
        return state;
    }
    std::unique_ptr<RoutinePageState> openRoutine(std::optional<ScheduleEntry> day = std::nullopt,
                                                  IProgramPageState *programPage = nullptr)
    {
        RoutinePageState::Options options;
        options.routineId = "R1";
        // As the routine page does: the program page's schedule, else the selected day's.
        if (day)
            options.scheduleId = day->scheduleId;
        options.selectedScheduleEntry = std::move(day);
        options.programPageState = programPage;
        return open(std::move(options));
    }
    void start(RoutinePageState &state, std::optional<bool> isCurrentDay = std::nullopt,
               std::optional<int64_t> currentDay = std::nullopt, std::optional<int64_t> selectedDay = std::nullopt)
    {
        settled(state.onStartWorkout(isCurrentDay, currentDay, selectedDay));
        settled(state.lastStart());
        drainEvents();
    }

    /// A started schedule "s1" of one phase, initialised today with missed days marked, and a copy of its day
    /// at `index`.
    ScheduleEntry scheduleDay(const std::string &codes, int index, int startedDaysAgo = 0)
    {
        auto schedule = std::make_shared<SequentialSchedule>(
            startedSchedule({phaseOf(codes)}, localMs(2024, 1, 10 - startedDaysAgo, 9), 1));
        schedule->init();
        schedules["s1"] = schedule;
        return (*schedule->workingPhases())[0].schedule[static_cast<size_t>(index)];
    }
};

TEST_F(RoutinePageStateTest, LoadsTheRoutineThenItsProgramThenTheStatuses)
{
    scheduleDay("A......", 0);
    int callbacks = 0;
    RoutinePageState::Options options;
    options.routineId = "R1";
    options.scheduleId = "s1";
    options.fetchedRoutineCallback = [&callbacks](const RoutinePtr &routine) {
        ++callbacks;
        EXPECT_EQ(routine->id, "R1");
    };
    auto state = open(std::move(options));
    EXPECT_EQ(calls, (std::vector<std::string>{"getRoutine R1 ensure", "getScheduleStatus s1", "statuses R1 me"}));
    EXPECT_EQ(state->routine(), routines["R1"]);
    EXPECT_EQ(state->program(), schedules["s1"]);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RoutinePageStateTest, LoadingEdgeCases)
{
    // The placeholder id loads nothing and calls nobody back.
    {
        int callbacks = 0;
        RoutinePageState::Options options;
        options.routineId = "skeleton";
        options.routine = nullptr;
        options.fetchedRoutineCallback = [&callbacks](const RoutinePtr &) { ++callbacks; };
        auto state = std::make_unique<RoutinePageState>(services(), options);
        settled(state->fetch(nullptr, "skeleton", options.fetchedRoutineCallback, std::nullopt));
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(callbacks, 0);
        EXPECT_TRUE(state->routine()->isSkeleton);
    }
    // A routine handed in without its exercises gets them once, before the program and the statuses; the
    // program comes from the routine's own program id.
    {
        calls.clear();
        auto handed = routinePageRoutine("R2");
        handed->storedExercises.reset();
        handed->programId = "p9";
        RoutinePageState::Options options;
        options.routine = handed;
        auto state = open(std::move(options));
        EXPECT_EQ(calls, (std::vector<std::string>{"loadRoutineExercises R2", "getScheduleStatus p9", "statuses R2 me"}));
    }
    // A follow-along routine handed in from a list, without its video, is read whole: the list row carries no
    // video, chapters or overlays. One that has its video is kept as it is.
    for (const bool hasVideo : {false, true}) {
        calls.clear();
        auto listed = routinePageRoutine("R1");
        listed->workoutType = WorkoutType::FOLLOW_ALONG;
        listed->storedExercises.reset();
        if (hasVideo)
            listed->workoutVideo = WorkoutVideo{};
        auto whole = routinePageRoutine("R1");
        whole->workoutType = WorkoutType::FOLLOW_ALONG;
        whole->chapters = std::vector<WorkoutChapter>(3);
        routines["R1"] = whole;
        RoutinePageState::Options options;
        options.routine = listed;
        auto state = open(std::move(options));
        EXPECT_EQ(calls, (std::vector<std::string>{hasVideo ? "loadRoutineExercises R1" : "getRoutine R1 force ensure",
                                                   "statuses R1 me"}));
        EXPECT_EQ(state->routine()->chapters.value_or(std::vector<WorkoutChapter>{}).size(), hasVideo ? 0u : 3u);
    }
    routines["R1"] = routinePageRoutine("R1");
    // Without a schedule id or a program id the program stays absent and getProgram notifies nobody.
    {
        calls.clear();
        auto state = openRoutine();
        int notifications = 0;
        QObject::connect(state.get(), &RoutinePageState::changed, [&notifications] { ++notifications; });
        settled(state->getProgram());
        EXPECT_EQ(state->program(), nullptr);
        EXPECT_EQ(notifications, 0);
        EXPECT_EQ(calls, (std::vector<std::string>{"getRoutine R1 ensure", "statuses R1 me"}));
    }
}

TEST_F(RoutinePageStateTest, ReadsAnotherUsersStatusesAfterForgettingTheCachedOnes)
{
    struct Case {
        std::optional<std::string> forUid;
        int resets;
    };
    for (const Case &c : {Case{std::nullopt, 0}, Case{"me", 0}, Case{"client", 1}}) {
        statusResets = 0;
        calls.clear();
        RoutinePageState::Options options;
        options.routineId = "R1";
        options.forUid = c.forUid;
        auto state = open(std::move(options));
        EXPECT_EQ(statusResets, c.resets) << c.forUid.value_or("none");
        EXPECT_EQ(calls.back(), "statuses R1 " + c.forUid.value_or("me"));
    }
}

TEST_F(RoutinePageStateTest, QuickStartLoadsFirstThenStartsForTheClient)
{
    const std::shared_ptr<RoutinePageState> state =
        settled(RoutinePageState::createSync(services(), nullptr, "R1", std::nullopt, "client"));
    EXPECT_EQ(state->routine(), routines["R1"]);
    EXPECT_FALSE(state->scheduleId());
    EXPECT_EQ(calls, (std::vector<std::string>{"getRoutine R1 ensure", "statuses R1 client"}));
    EXPECT_EQ(statusResets, 1);
    start(*state, true);
    EXPECT_TRUE(ui.dialogs.empty());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].uid, "client");
    EXPECT_FALSE(starts[0].day);
}

TEST_F(RoutinePageStateTest, StartsAndOpensTheWorkoutWithTheDaysLinks)
{
    ScheduleEntry day = scheduleDay("A......", 0);
    day.dayIndex = 3;
    auto state = openRoutine(day);
    start(*state);
    EXPECT_TRUE(ui.dialogs.empty());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].routineId, "R1");
    EXPECT_FALSE(starts[0].followAlong);
    EXPECT_FALSE(starts[0].fromProgramPage);
    ASSERT_TRUE(starts[0].day);
    EXPECT_EQ(starts[0].day->programId, "s1");
    EXPECT_EQ(starts[0].day->dayIndex, 3);
    EXPECT_EQ(starts[0].day->phaseIndex, 0);
    EXPECT_EQ(starts[0].day->phaseDayIndex, 0);
    EXPECT_EQ(starts[0].day->dayId, day.dayId);
    EXPECT_EQ(ui.routes, (std::vector<std::string>{"RoutineRoute", "WorkoutRoute"}));
}

TEST_F(RoutinePageStateTest, AlreadyCompletedDayAsksFirst)
{
    struct Case {
        const char *press;
        bool started;
    };
    for (const Case &c : {Case{"Cancel", false}, Case{"", false}, Case{"Start Workout Anyways", true}}) {
        ui.dialogs.clear();
        starts.clear();
        ui.presses = {c.press};
        auto state = openRoutine(scheduleDay("a......", 0));
        start(*state);
        ASSERT_EQ(ui.dialogs.size(), 1u) << c.press;
        EXPECT_EQ(ui.dialogs[0].title, "Workout already completed");
        EXPECT_EQ(ui.dialogs[0].message, "You have already completed this workout. You can still do this workout but it "
                                         "will not count towards the progress of our program.");
        ASSERT_EQ(ui.dialogs[0].actions.size(), 2u);
        EXPECT_EQ(ui.dialogs[0].actions[0].text, "Cancel");
        EXPECT_EQ(ui.dialogs[0].actions[1].style, PageDialogAction::Style::primaryAccent);
        EXPECT_EQ(starts.size(), c.started ? 1u : 0u) << c.press;
    }
}

struct SkipCase {
    const char *name;
    const char *codes;
    int selected;
    int startedDaysAgo;
    bool offDay;
    const char *message; // none: no dialog
};
class RoutinePageSkipForward : public RoutinePageStateTest, public ::testing::WithParamInterface<SkipCase> {};
TEST_P(RoutinePageSkipForward, AsksBeforeJumpingAhead)
{
    const SkipCase &c = GetParam();
    ScheduleEntry day = scheduleDay(c.codes, c.selected, c.startedDaysAgo);
    if (c.offDay) {
        day.isOffDay = true;
        (*schedules["s1"]->workingPhases())[0].schedule[static_cast<size_t>(c.selected)].isOffDay = true;
    }
    ui.presses = {"Start Workout Anyway"};
    auto state = openRoutine(day);
    start(*state);
    if (!c.message) {
        EXPECT_TRUE(ui.dialogs.empty()) << c.name;
    } else {
        ASSERT_EQ(ui.dialogs.size(), 1u) << c.name;
        EXPECT_EQ(ui.dialogs[0].title, "Not Today's Workout");
        EXPECT_EQ(ui.dialogs[0].message, c.message) << c.name;
        EXPECT_EQ(ui.dialogs[0].actions[0].text, "Cancel");
    }
    EXPECT_EQ(starts.size(), 1u) << c.name;
}
INSTANTIATE_TEST_SUITE_P(
    , RoutinePageSkipForward,
    ::testing::Values(
        SkipCase{"two open days skipped", "AB.cD...", 4, 0, false,
                 "By completing this workout, you will jump forward 4 days in your program. You will also skip 2 workouts."},
        SkipCase{"nothing open between", "ab.cD...", 4, 0, false,
                 "By completing this workout, you will jump forward 4 days in your program."},
        SkipCase{"today", "AB.cD...", 0, 0, false, nullptr},
        SkipCase{"before today", "AB.cD...", 1, 2, false, nullptr},
        SkipCase{"off day", "AB.cD...", 4, 0, true, nullptr},
        SkipCase{"rest day", "AB.cD...", 2, 0, false, nullptr}));

TEST_F(RoutinePageStateTest, CancellingTheSkipStartsNothing)
{
    ui.presses = {"Cancel"};
    auto state = openRoutine(scheduleDay("AB.cD...", 4));
    start(*state);
    EXPECT_EQ(ui.dialogs.size(), 1u);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(ui.routes, std::vector<std::string>{"RoutineRoute"});
}

TEST_F(RoutinePageStateTest, NotTodaysDisclaimerOnlyWithTheFlagAndNoScheduleDay)
{
    struct Case {
        const char *name;
        std::optional<bool> isCurrentDay;
        std::optional<int64_t> currentDay;
        std::optional<int64_t> selectedDay;
        const char *message;
    };
    const char *future = "You are about to start a workout that is scheduled for a future day. Do you want to start "
                         "this workout ahead of schedule?";
    const char *past = "You are about to start a workout that was scheduled for a past day. Do you want to start this workout?";
    for (const Case &c : {Case{"no flag", std::nullopt, std::nullopt, std::nullopt, nullptr},
                          Case{"today", true, std::nullopt, std::nullopt, nullptr},
                          Case{"no day numbers", false, std::nullopt, std::nullopt, future},
                          Case{"later day", false, 2, 5, future}, Case{"earlier day", false, 5, 2, past}}) {
        ui.dialogs.clear();
        starts.clear();
        ui.presses = {"Continue"};
        auto state = openRoutine();
        start(*state, c.isCurrentDay, c.currentDay, c.selectedDay);
        if (!c.message) {
            EXPECT_TRUE(ui.dialogs.empty()) << c.name;
        } else {
            ASSERT_EQ(ui.dialogs.size(), 1u) << c.name;
            EXPECT_EQ(ui.dialogs[0].title, "Not todays workout");
            EXPECT_EQ(ui.dialogs[0].message, c.message) << c.name;
        }
        EXPECT_EQ(starts.size(), 1u) << c.name;
    }
}

TEST_F(RoutinePageStateTest, UnfinishedWorkoutIsContinuedOrReplaced)
{
    using Running = RoutinePageState::RunningWorkout;
    struct Case {
        Running running;
        const char *press;
        size_t starts;
        std::vector<std::string> routes;
    };
    for (const Case &c : {Case{Running::workout, "Continue", 0, {"RoutineRoute", "WorkoutRoute"}},
                          Case{Running::followAlong, "Continue", 0, {"RoutineRoute", "FollowAlongVideoPlayerRoute"}},
                          Case{Running::workout, "Start Anyways", 1, {"RoutineRoute", "WorkoutRoute"}},
                          Case{Running::workout, "Cancel", 0, {"RoutineRoute"}}}) {
        ui.dialogs.clear();
        ui.routes = {"RoutineRoute"};
        starts.clear();
        running = c.running;
        ui.presses = {c.press};
        auto state = openRoutine();
        start(*state);
        ASSERT_EQ(ui.dialogs.size(), 1u) << c.press;
        const PageDialog &dialog = ui.dialogs[0];
        EXPECT_EQ(dialog.title, "Unfinished Workout");
        EXPECT_EQ(dialog.maxWidth, 600);
        ASSERT_EQ(dialog.actions.size(), 3u);
        EXPECT_EQ(dialog.actions[0].text, "Cancel");
        EXPECT_EQ(dialog.actions[1].text, "Start Anyways");
        EXPECT_EQ(dialog.actions[2].text, "Continue");
        EXPECT_EQ(dialog.actions[2].style, PageDialogAction::Style::primaryText);
        EXPECT_EQ(starts.size(), c.starts) << c.press;
        EXPECT_EQ(ui.routes, c.routes) << c.press;
    }
}

TEST_F(RoutinePageStateTest, DialogsComeInTheirOrder)
{
    running = RoutinePageState::RunningWorkout::workout;
    ui.presses = {"Start Workout Anyways", "Start Workout Anyway", "Start Anyways"};
    ScheduleEntry day = scheduleDay("AB.cD...", 4);
    day.workoutId = "w1"; // this copy says the day is done; the schedule still has it open
    auto state = openRoutine(day);
    start(*state);
    EXPECT_EQ(ui.titles(), (std::vector<std::string>{"Workout already completed", "Not Today's Workout", "Unfinished Workout"}));
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(RoutinePageStateTest, OfflineShowsOnlyTheSnackBar)
{
    online = false;
    running = RoutinePageState::RunningWorkout::workout;
    ui.presses = {"Start Anyways"};
    auto state = openRoutine();
    start(*state);
    EXPECT_EQ(ui.noConnectionMessages, 1);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(ui.routes, std::vector<std::string>{"RoutineRoute"});
}

TEST_F(RoutinePageStateTest, WhereTheStartLeads)
{
    struct Case {
        const char *name;
        bool followAlong;
        bool startResult;
        bool provisionalProgram;
        std::vector<std::string> routes;
        const char *error;
    };
    for (const Case &c :
         {Case{"follow-along", true, true, false, {"RoutineRoute", "FollowAlongVideoPlayerRoute"}, nullptr},
          Case{"provisional program", false, true, true, {"HomeRoute", "WorkoutRoute"}, nullptr},
          Case{"refused", false, false, false, {"RoutineRoute"}, "Workout could not be started"},
          Case{"follow-along refused", true, false, false, {"RoutineRoute"}, "Follow-along workout could not be started"}}) {
        ui.routes = {"RoutineRoute"};
        ui.errors.clear();
        reports.clear();
        starts.clear();
        startResult = c.startResult;
        routines["R1"]->workoutType = c.followAlong ? WorkoutType::FOLLOW_ALONG : WorkoutType::SETS_AND_REPS;
        FakeProgramPageState programPage;
        programPage.provisional = c.provisionalProgram;
        auto state = openRoutine(std::nullopt, c.provisionalProgram ? &programPage : nullptr);
        start(*state);
        ASSERT_EQ(starts.size(), 1u) << c.name;
        EXPECT_EQ(starts[0].followAlong, c.followAlong) << c.name;
        EXPECT_EQ(starts[0].fromProgramPage, c.provisionalProgram) << c.name;
        EXPECT_EQ(ui.routes, c.routes) << c.name;
        if (c.error) {
            EXPECT_EQ(ui.errors, std::vector<std::string>{c.error}) << c.name;
            EXPECT_EQ(reports, (std::vector<std::pair<std::string, bool>>{{"Error in _startWorkout", true}})) << c.name;
        } else {
            EXPECT_TRUE(ui.errors.empty()) << c.name;
        }
    }
}

TEST_F(RoutinePageStateTest, AFailedCheckShowsTheErrorAndStartsNothing)
{
    ScheduleEntry day = scheduleDay("AB.cD...", 4);
    day.scheduleId = "unreadable";
    auto state = openRoutine(day);
    start(*state);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(ui.errors, std::vector<std::string>{"the schedule cannot be read"});
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, bool>>{{"Error in onStartWorkout", true}}));
}

TEST_F(RoutinePageStateTest, NothingStartsFromThePlaceholder)
{
    RoutinePageState::Options options;
    options.routineId = "missing"; // the cache answers none
    auto state = open(std::move(options));
    start(*state);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(RoutinePageStateTest, MarkCompletedTogglesTheDayInTheProgram)
{
    struct Case {
        const char *codes;
        std::optional<std::string> workoutId;
        std::optional<int64_t> finishedAt;
    };
    const int64_t now = localMs(2024, 1, 10, 12);
    for (const Case &c : {Case{"A......", "reset", now}, Case{"a......", std::nullopt, std::nullopt},
                          Case{"!......", "reset", now}}) {
        ScheduleEntry day = scheduleDay(c.codes, 0);
        (*schedules["s1"]->workingPhases()).push_back(phaseOf("B"));
        FakeProgramPageState programPage;
        programPage.shown = schedules["s1"];
        auto state = openRoutine(day, &programPage);
        int notifications = 0;
        QObject::connect(state.get(), &RoutinePageState::changed, [&notifications] { ++notifications; });
        state->markCompleted();
        const ScheduleEntry &target = (*schedules["s1"]->workingPhases())[0].schedule[0];
        EXPECT_EQ(target.workoutId, c.workoutId) << c.codes;
        EXPECT_EQ(target.finishedAt, c.finishedAt) << c.codes;
        EXPECT_NE(target.isMissed, true) << c.codes;
        EXPECT_EQ(state->selectedScheduleEntry()->workoutId, c.workoutId);
        EXPECT_EQ(state->selectedScheduleEntry()->finishedAt, c.finishedAt);
        EXPECT_EQ(test::codesOf((*schedules["s1"]->workingPhases())[1]), "B") << "another phase is not touched";
        EXPECT_EQ(notifications, 1);
        EXPECT_EQ(programPage.notified, 1);
    }
}

TEST_F(RoutinePageStateTest, NotifiesNobodyAfterDispose)
{
    auto state = openRoutine();
    int notifications = 0;
    QObject::connect(state.get(), &RoutinePageState::changed, [&notifications] { ++notifications; });
    state->notify();
    state->dispose();
    state->notify();
    state->setRoutine(routinePageRoutine("R2"));
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(state->routine()->id, "R2");
}

TEST_F(RoutinePageStateTest, ShowsALaterSaveOfItsRoutineFromTheCache)
{
    struct Case {
        const char *name;
        std::function<RoutinePtr(const RoutinePtr &shown)> cached;
        bool disposed;
        bool taken;
    };
    const auto savedAt = [](int64_t editedAt, bool withPlan = true) {
        return [editedAt, withPlan](const RoutinePtr &) {
            auto saved = routinePageRoutine("R1");
            saved->editedAt = editedAt;
            if (!withPlan)
                saved->storedExercises.reset();
            return saved;
        };
    };
    const Case cases[] = {
        {"a later save, as a workout's routine update makes it", savedAt(2000), false, true},
        {"a fetch of the save shown", savedAt(1000), false, false},
        {"an older save", savedAt(500), false, false},
        {"a later save whose plan is not loaded", savedAt(2000, false), false, false},
        {"the routine shown itself", [](const RoutinePtr &shown) { return shown; }, false, false},
        {"none, the routine was deleted", [](const RoutinePtr &) { return RoutinePtr(); }, false, false},
        {"a later save after the page closed", savedAt(2000), true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        routines["R1"] = routinePageRoutine("R1");
        routines["R1"]->editedAt = 1000;
        auto state = openRoutine();
        const RoutinePtr shown = state->routine();
        ASSERT_EQ(shown, routines["R1"]);
        ASSERT_TRUE(routineCacheChanged);
        int notifications = 0;
        QObject::connect(state.get(), &RoutinePageState::changed, [&notifications] { ++notifications; });
        calls.clear();
        if (c.disposed)
            state->dispose();
        routines["R1"] = c.cached(shown);
        routineCacheChanged();
        drainEvents();
        EXPECT_EQ(state->routine(), c.taken ? routines["R1"] : shown);
        EXPECT_EQ(notifications > 0, c.taken);
        EXPECT_EQ(calls, c.taken ? std::vector<std::string>{"statuses R1 me"} : std::vector<std::string>{})
            << "the user's statuses are applied to the saved routine";
    }
}

// Exercise trees written in their stored form.
Json routinePageExercise(const std::string &id, const std::string &extra = "")
{
    return Json::parse(R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "type": "BASE_EXERCISE")" + extra + "}");
}
Json routinePageGroup(const char *type, const std::string &id, std::vector<Json> members)
{
    return Json{{"id", id}, {"name", id}, {"type", type}, {"exercises", members}};
}
RoutinePtr routinePageRoutineOf(const std::string &id, std::vector<Json> exercises)
{
    Json j = Json{{"id", id}, {"name", id}, {"exercises", exercises}};
    return std::make_shared<Routine>(Routine::fromJson(j));
}
std::vector<std::string> routinePageIds(const ExerciseRoutineList &list)
{
    std::vector<std::string> ids;
    for (const auto &entry : list)
        ids.push_back(entry->id);
    return ids;
}
const ExerciseRoutineList &routinePageMembers(const Routine &routine, size_t index)
{
    ExerciseRoutine *entry = (*routine.storedExercises)[index].get();
    if (auto *superset = dynamic_cast<SupersetExerciseRoutine *>(entry))
        return superset->exercises;
    return dynamic_cast<AlternativesExerciseRoutine *>(entry)->exercises;
}
BaseExerciseRoutine routinePageBase(const std::string &id, const std::string &extra = "")
{
    return BaseExerciseRoutine::fromJson(routinePageExercise(id, extra));
}

TEST(ExecuteEvolutionForSchedule, RecordsTheEvolutionAndItsConditions)
{
    SequentialSchedule schedule;
    schedule.evolutions = std::vector<ExerciseEvolutionNew>{ExerciseEvolutionNew::fromJson(
        Json::parse(R"({"id": "ev", "when": [{"id": "w1"}, {"exerciseId": "x"}, {"id": "w2"}], "actions": []})"))};
    schedule.fulfilledExerciseEvolutionsLiteralIds = std::vector<std::string>{"w0"};

    executeEvolutionForSchedule(schedule, "ev", false);
    executeEvolutionForSchedule(schedule, "ev", false);
    EXPECT_EQ(schedule.addedExerciseEvolutionIds, std::vector<std::string>{"ev"});
    EXPECT_EQ(schedule.fulfilledExerciseEvolutionsLiteralIds, (std::vector<std::string>{"w0", "w1", "w2"}));

    executeEvolutionForSchedule(schedule, "ev", true);
    EXPECT_EQ(schedule.removedExerciseEvolutionIds, std::vector<std::string>{"ev"});
    EXPECT_EQ(schedule.addedExerciseEvolutionIds, std::vector<std::string>{"ev"}) << "reversing removes no id";
    EXPECT_EQ(schedule.fulfilledExerciseEvolutionsLiteralIds, std::vector<std::string>{"w0"});

    // Without a fulfilled set, or for an evolution the schedule does not have, only the id is recorded.
    SequentialSchedule bare = schedule;
    bare.fulfilledExerciseEvolutionsLiteralIds.reset();
    executeEvolutionForSchedule(bare, "ev", false);
    EXPECT_FALSE(bare.fulfilledExerciseEvolutionsLiteralIds);
    executeEvolutionForSchedule(schedule, "unknown", false);
    EXPECT_EQ(schedule.addedExerciseEvolutionIds, (std::vector<std::string>{"ev", "unknown"}));
    EXPECT_EQ(schedule.fulfilledExerciseEvolutionsLiteralIds, std::vector<std::string>{"w0"});
}

class ApplyEvolutionLocally : public ::testing::Test {
protected:
    test::FakeModelServices services;
    std::vector<std::string> events;

    ExerciseEvolution evolution(const std::string &actions)
    {
        return ExerciseEvolution::fromJson(Json::parse(R"({"id": "ev", "actions": )" + actions + "}"));
    }
    RoutinePtr apply(const RoutinePtr &user, const RoutinePtr &fresh, const std::string &actions)
    {
        return applyEvolutionActionsLocally(user, fresh, routinePageBase("a"), evolution(actions),
                                            [this](const std::string &name, const Json &) { events.push_back(name); });
    }
};

TEST_F(ApplyEvolutionLocally, AddsTheNewExerciseAfterEveryOccurrence)
{
    auto user = routinePageRoutineOf("R", {routinePageExercise("x"), routinePageExercise("a"),
                                           routinePageGroup("SUPERSET_EXERCISE", "ss", {routinePageExercise("a"), routinePageExercise("b")}),
                                           routinePageGroup("ALTERNATIVES_EXERCISE", "alt", {routinePageExercise("c"), routinePageExercise("a")}),
                                           routinePageGroup("SUPERSET_EXERCISE", "a", {routinePageExercise("d")})});
    auto fresh = routinePageRoutineOf("R", {routinePageGroup("SUPERSET_EXERCISE", "fs", {routinePageExercise("n", R"(, "presetId": "pn")")})});
    const RoutinePtr result = apply(user, fresh, R"([{"type": "add", "exercise": {"id": "n", "name": "n", "type": "BASE_EXERCISE"}}])");
    EXPECT_EQ(result, user);
    EXPECT_EQ(routinePageIds(*user->storedExercises), (std::vector<std::string>{"x", "a", "n", "ss", "alt", "a", "n"}));
    EXPECT_EQ(routinePageIds(routinePageMembers(*user, 3)), (std::vector<std::string>{"a", "n", "b"}));
    EXPECT_EQ(routinePageIds(routinePageMembers(*user, 4)), (std::vector<std::string>{"c", "a", "n"}));
    // The added exercise is the fresh copy's, and each place holds its own copy of it.
    auto *added = (*user->storedExercises)[2].as<BaseExerciseRoutine>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->presetId, "pn");
    EXPECT_NE(added, routinePageMembers(*user, 3)[1].get());
    EXPECT_EQ(events, std::vector<std::string>{"Apply Evolution Locally"});
}

TEST_F(ApplyEvolutionLocally, FreshCopyWithoutTheAddedExerciseReplacesTheRoutine)
{
    auto user = routinePageRoutineOf("R", {routinePageExercise("a")});
    auto fresh = routinePageRoutineOf("R", {routinePageExercise("other")});
    EXPECT_EQ(apply(user, fresh, R"([{"type": "add", "exercise": {"id": "n", "name": "n", "type": "BASE_EXERCISE"}}])"), fresh);
    EXPECT_EQ(routinePageIds(*user->storedExercises), std::vector<std::string>{"a"});
}

TEST_F(ApplyEvolutionLocally, UnlocksAndRemoves)
{
    auto user = routinePageRoutineOf(
        "R", {routinePageExercise("a", R"(, "exerciseEvolutions": [{"id": "ev"}, {"id": "other"}])"),
              routinePageExercise("p1", R"(, "presetId": "pa")"), routinePageExercise("pa"),
              routinePageGroup("SUPERSET_EXERCISE", "ss", {routinePageExercise("pa"), routinePageExercise("b")}),
              routinePageGroup("ALTERNATIVES_EXERCISE", "pa", {routinePageExercise("c")}),
              routinePageGroup("SUPERSET_EXERCISE", "ss2", {routinePageExercise("m", R"(, "presetId": "pa")")})});
    auto fresh = routinePageRoutineOf("R", {});
    apply(user, fresh, R"([{"type": "unlock", "exercise": {}}, {"type": "remove", "removeExerciseId": "pa", "exercise": {}}, {"type": "rename", "exercise": {}}])");
    // Plain exercises go by id or preset; members of groups by id only; a group by its own id.
    EXPECT_EQ(routinePageIds(*user->storedExercises), (std::vector<std::string>{"a", "ss", "ss2"}));
    EXPECT_EQ(routinePageIds(routinePageMembers(*user, 1)), std::vector<std::string>{"b"});
    EXPECT_EQ(routinePageIds(routinePageMembers(*user, 2)), std::vector<std::string>{"m"});
    const auto *a = (*user->storedExercises)[0].as<BaseExerciseRoutine>();
    EXPECT_EQ(a->prerequisiteFulfilled, true);
    ASSERT_TRUE(a->exerciseEvolutions);
    ASSERT_EQ(a->exerciseEvolutions->size(), 1u);
    EXPECT_EQ(a->exerciseEvolutions->at(0).id, "other");

    // Without a target the evolution's own exercise goes.
    apply(user, fresh, R"([{"type": "remove", "exercise": {}}])");
    EXPECT_EQ(routinePageIds(*user->storedExercises), (std::vector<std::string>{"ss", "ss2"}));
}

class SwapExerciseOfRoutine : public ::testing::Test {
protected:
    test::FakeModelServices services;
    RoutinePtr routine = routinePageRoutineOf(
        "R", {routinePageExercise("old", R"(, "sets": 4, "minSets": 3, "maxSets": 5, "behavior": {"repRange": "5-8"},
                  "exerciseTimings": {"holdDown": 9, "rest": 90, "lastRest": 30},
                  "alternativeExercises": [{"id": "alt", "name": "alt", "type": "BASE_EXERCISE"}])"),
              routinePageGroup("SUPERSET_EXERCISE", "ss", {routinePageExercise("m1"), routinePageExercise("m2")})});
    BaseExerciseRoutine oldExercise = *(*routine->storedExercises)[0].as<BaseExerciseRoutine>();
};

TEST_F(SwapExerciseOfRoutine, BuildsTheNewExerciseFromThePreset)
{
    struct Case {
        const char *preset;
        const char *id;
        const char *statusId;
    };
    for (const Case &c : {Case{R"({"id": "P", "name": "P", "exerciseStatusId": "S", "behavior": {"repRange": "8-12", "repRangeMetric": "Reps"},
                                   "exerciseTimings": {"holdDown": 1, "positives": 2, "hold": 3, "negatives": 4, "rest": 99}})",
                               "P8-12", "S-8-12Reps"},
                          Case{R"({"id": "P", "name": "P"})", "P-", "null-null"}}) {
        auto copy = std::make_shared<Routine>(*routine);
        const ExercisePreset preset = ExercisePreset::fromJson(Json::parse(c.preset));
        settled(swapExerciseOfRoutine(*copy, oldExercise, routinePageBase("new"), preset));
        const auto *swapped = (*copy->storedExercises)[0].as<BaseExerciseRoutine>();
        ASSERT_NE(swapped, nullptr);
        EXPECT_EQ(swapped->id, c.id);
        ASSERT_TRUE(swapped->exerciseStatusId);
        EXPECT_EQ(swapped->exerciseStatusId->rfind(c.statusId, 0), 0u) << *swapped->exerciseStatusId;
        EXPECT_EQ(swapped->sets, 4);
        EXPECT_EQ(swapped->minSets, 3);
        EXPECT_EQ(swapped->maxSets, 5);
        ASSERT_TRUE(swapped->behavior);
        EXPECT_EQ(swapped->behavior->repRange, "5-8") << "the old exercise's behaviour is kept";
        ASSERT_TRUE(swapped->exerciseTimings);
        EXPECT_EQ(swapped->exerciseTimings->rest, 90) << "the rest survives the swap";
        EXPECT_FALSE(swapped->exerciseTimings->lastRest);
        EXPECT_FALSE(swapped->exerciseTimings->bilateralRest);
    }
    auto copy = std::make_shared<Routine>(*routine);
    settled(swapExerciseOfRoutine(*copy, oldExercise, routinePageBase("new"),
                                  ExercisePreset::fromJson(Json::parse(R"({"id": "P", "name": "P", "exerciseTimings": {"holdDown": 1, "negatives": 4}})"))));
    const auto &timings = *(*copy->storedExercises)[0].as<BaseExerciseRoutine>()->exerciseTimings;
    EXPECT_EQ(timings.holdDown, 1) << "the tempo comes from the preset";
    EXPECT_EQ(timings.negatives, 4);
    EXPECT_FALSE(timings.positives);
}

TEST_F(SwapExerciseOfRoutine, ReplacesInPlaceWithItsOwnAlternatives)
{
    settled(swapExerciseOfRoutine(*routine, oldExercise, routinePageBase("new"), std::nullopt));
    auto *swapped = (*routine->storedExercises)[0].as<BaseExerciseRoutine>();
    EXPECT_EQ(swapped->id, "new");
    ASSERT_TRUE(swapped->alternativeExercises);
    ASSERT_EQ(swapped->alternativeExercises->size(), 1u);
    (*swapped->alternativeExercises)[0]->id = "changed";
    EXPECT_EQ((*oldExercise.alternativeExercises)[0]->id, "alt") << "the copies are independent";

    // A member of a superset is replaced inside it, at its place.
    settled(swapExerciseOfRoutine(*routine, routinePageBase("m2"), routinePageBase("m3"), std::nullopt));
    EXPECT_EQ(routinePageIds(routinePageMembers(*routine, 1)), (std::vector<std::string>{"m1", "m3"}));
    EXPECT_FALSE((*routine->storedExercises)[1]->getBaseExercise().alternativeExercises);

    // An exercise that is not there fails before anything changes.
    const Json before = routine->toJson();
    EXPECT_STREQ(movara::test_support::failureOf<std::runtime_error>(
                     swapExerciseOfRoutine(*routine, routinePageBase("nowhere"), routinePageBase("x"), std::nullopt))
                     .what(),
                 "Exercise not found in routine");
    EXPECT_EQ(routine->toJson(), before);
}

/// A program whose first phase holds R1 with an ability configuration for "push".
SchedulePtr routinePageProgram(const std::string &questionnaire = "null")
{
    SequentialSchedule schedule = startedSchedule({phaseOf("A.....")}, localMs(2024, 1, 10, 9));
    auto &phase = (*schedule.phases)[0];
    phase.schedule[0].routineId = "R1";
    phase.abilityConfig = AbilityConfigGroup::fromJson(Json::parse(R"({"categories": [{"abilities": [
        {"key": "pull"}, {"key": "push", "selectedOptions": ["pOld"], "options": [{"id": "pNew", "name": "n"}]}]}]})"));
    schedule.questionnaire = Json::parse(questionnaire);
    if (schedule.questionnaire->is_null())
        schedule.questionnaire.reset();
    schedule.programConfig = ProgramConfig::fromJson(Json::parse(R"({"categories": [{"abilities": [{"key": "push"}]}]})"));
    return std::make_shared<SequentialSchedule>(schedule);
}

TEST_F(RoutinePageStateTest, SwapScopes)
{
    struct Case {
        std::optional<std::string> scope;
        const char *creator;
        bool savedIt;
        bool alert;
    };
    for (const Case &c : {Case{std::nullopt, "me", true, false}, Case{"routine", "me", true, false},
                          Case{"routine", "coach", false, true}, Case{"workout", "me", false, false}}) {
        routines["R1"] = routinePageRoutineOf("R1", {routinePageExercise("old")});
        routines["R1"]->creatorUid = c.creator;
        saved.clear();
        ui.dialogs.clear();
        ui.routes = {"RoutineRoute", "SwapExerciseRoute"};
        auto state = openRoutine();
        settled(state->swapExercise(routinePageBase("old"), routinePageBase("new"), std::nullopt, c.scope));
        const std::string name = c.scope.value_or("none") + "/" + c.creator;
        EXPECT_EQ(routinePageIds(*state->routine()->storedExercises), std::vector<std::string>{"new"}) << name;
        EXPECT_EQ(saved.size(), c.savedIt ? 1u : 0u) << name;
        EXPECT_EQ(ui.titles(), c.alert ? std::vector<std::string>{"Applied for this session only"} : std::vector<std::string>{})
            << name;
        EXPECT_EQ(ui.routes, std::vector<std::string>{"RoutineRoute"}) << "the swap page closes: " << name;
    }
}

TEST_F(RoutinePageStateTest, MissingEquipmentIsAddedOrTheSwapIsCancelled)
{
    struct Case {
        const char *equipment;
        const char *press;
        bool dialog;
        bool swapped;
        std::vector<std::string> answers;
        const char *stored = R"({"equipment": {"equipment": ["Mat"]}})";
    };
    // The older answers hold the bare list; the reader turns it into the current form, which gets the additions.
    const char *bareList = R"({"equipment": ["Mat"]})";
    for (const Case &c : {Case{R"(["Mat"])", "", false, true, {"Mat"}},
                          Case{R"(["Mat", "Rings", "Bar"])", "Cancel", true, false, {"Mat"}},
                          Case{R"(["Mat", "Rings", "Bar"])", "Continue", true, true, {"Mat", "Rings", "Bar"}},
                          Case{R"(["Mat", "Rings", "Bar"])", "Continue", true, true, {"Mat", "Rings", "Bar"}, bareList}}) {
        routines["R1"] = routinePageRoutineOf("R1", {routinePageExercise("old")});
        ui.dialogs.clear();
        ui.presses = {c.press};
        ui.routes = {"RoutineRoute", "SwapExerciseRoute"};
        FakeProgramPageState programPage;
        programPage.shown = routinePageProgram(c.stored);
        auto state = openRoutine(std::nullopt, &programPage);
        settled(state->swapExercise(routinePageBase("old"), routinePageBase("new", std::string(R"(, "equipment": )") + c.equipment),
                                    std::nullopt, "workout"));
        ASSERT_EQ(ui.dialogs.size(), c.dialog ? 1u : 0u) << c.press;
        if (c.dialog) {
            EXPECT_EQ(ui.dialogs[0].title, "Missing Equipment");
            EXPECT_EQ(ui.dialogs[0].message, "You are missing the following equipment: Rings, Bar. By clicking continue, the "
                                             "missing equipment will be added to your available equipment. Otherwise, the "
                                             "exercise will not be switched.");
        }
        EXPECT_EQ(routinePageIds(*state->routine()->storedExercises), std::vector<std::string>{c.swapped ? "new" : "old"});
        EXPECT_EQ(ui.routes.size(), c.swapped ? 1u : 2u) << "a cancelled swap leaves the page open";
        EXPECT_EQ((*programPage.shown->questionnaire)["equipment"]["equipment"].get<std::vector<std::string>>(), c.answers);
    }
}

TEST_F(RoutinePageStateTest, ProgramScopeChangesThePreferenceAndRebuilds)
{
    routines["R1"] = routinePageRoutineOf("R1", {routinePageExercise("old")});
    routines["R1"]->exerciseStatusGroupId = "g";
    struct Case {
        const char *key;
        std::optional<std::string> selected;
    };
    for (const Case &c : {Case{"push", "pNew"}, Case{"legs", "keep"}}) {
        adjustments.clear();
        FakeProgramPageState programPage;
        programPage.shown = routinePageProgram();
        programPage.shown->exercisePreferenceStatus = ExercisePreferenceStatus::fromJson(
            Json::parse(std::string(R"({"statuses": {")") + c.key + R"(": {"key": "k", "title": "t", "selectedOption": "keep"}}})"));
        auto state = openRoutine(std::nullopt, &programPage);
        settled(state->swapExercise(routinePageBase("old", R"(, "abilityKey": "push")"), routinePageBase("new", R"(, "presetId": "pNew")"),
                                    std::nullopt, "program"));
        const auto &statuses = *programPage.shown->exercisePreferenceStatus->statuses;
        EXPECT_EQ(statuses[0].second.selectedOption, c.selected) << c.key;
        EXPECT_EQ(routinePageIds(*state->routine()->storedExercises), std::vector<std::string>{"old"}) << "the routine itself stays";
    }
}

TEST_F(RoutinePageStateTest, ProgramScopeSelectsTheAbilityOption)
{
    routines["R1"] = routinePageRoutineOf("R1", {routinePageExercise("old")});
    routines["R1"]->exerciseStatusGroupId = "g";
    schedules["s1"] = routinePageProgram();
    RoutinePageState::Options options;
    options.routineId = "R1";
    options.scheduleId = "s1";
    auto state = open(std::move(options));
    settled(state->swapExercise(routinePageBase("old", R"(, "mainAbility": "push", "presetId": "pOld")"),
                                routinePageBase("new", R"(, "presetId": "pNew")"), std::nullopt, "program"));
    const AbilityConfig config = *state->getAbilityConfigForExercise(routinePageBase("x", R"(, "mainAbility": "push")"));
    EXPECT_EQ(config.selectedOptions, std::vector<std::string>{"pNew"});
    EXPECT_EQ(config.isManuelSelection, true);
    EXPECT_EQ(calls.back(), "adjustSchedule");
    EXPECT_TRUE(ui.errors.empty());

    // An option the configuration does not offer fails the swap with the error dialog.
    ui.routes = {"RoutineRoute", "SwapExerciseRoute"};
    settled(state->swapExercise(routinePageBase("old", R"(, "mainAbility": "push")"),
                                routinePageBase("new", R"(, "presetId": "pOther")"), std::nullopt, "program"));
    EXPECT_EQ(ui.errors, std::vector<std::string>{"Option not found in abilityConfig"});
    EXPECT_EQ(reports.back(), (std::pair<std::string, bool>{"Error in swapExercise", true}));
    EXPECT_EQ(ui.routes, std::vector<std::string>{"RoutineRoute"});
}

TEST_F(RoutinePageStateTest, AbilityLookups)
{
    schedules["s1"] = routinePageProgram();
    RoutinePageState::Options options;
    options.routineId = "R1";
    options.scheduleId = "s1";
    auto state = open(std::move(options));
    EXPECT_EQ(state->getAbilityConfigForExercise(routinePageBase("x", R"(, "mainAbility": "push")"))->key, "push");
    EXPECT_EQ(state->getProgramAbilityForExercise(routinePageBase("x", R"(, "mainAbility": "push")"))->key, "push");
    {
        movara::test_support::LogCapture log;
        EXPECT_FALSE(state->getAbilityConfigForExercise(routinePageBase("x", R"(, "mainAbility": "core")")));
        EXPECT_TRUE(log.has("Ability not found in abilityConfig"));
    }
    // A routine in no phase of the program has no configuration, and nothing is logged.
    (*schedules["s1"]->phases)[0].schedule[0].routineId = "other";
    movara::test_support::LogCapture log;
    EXPECT_FALSE(state->getAbilityConfigForExercise(routinePageBase("x", R"(, "mainAbility": "push")")));
    EXPECT_FALSE(log.has("Ability not found"));
}

TEST_F(RoutinePageStateTest, SupersetSwap)
{
    const auto superset = [](const std::string &id, const std::string &alternatives = "") {
        Json j = routinePageGroup("SUPERSET_EXERCISE", id, {routinePageExercise(id + "-1")});
        if (!alternatives.empty())
            j["alternativeExercises"] = Json::array({routinePageGroup("SUPERSET_EXERCISE", alternatives, {routinePageExercise("z")})});
        return SupersetExerciseRoutine::fromJson(j);
    };
    routines["R1"] = routinePageRoutineOf("R1", {routinePageExercise("a"), superset("w1", "w2").toJson()});
    routines["R1"]->creatorUid = "me";
    auto state = openRoutine();
    int notifications = 0;
    QObject::connect(state.get(), &RoutinePageState::changed, [&notifications] { ++notifications; });
    const SupersetExerciseRoutine old = superset("w1", "w2");

    settled(state->swapSupersetExercise(old, superset("w1")));
    settled(state->swapSupersetExercise(superset("absent"), superset("w3")));
    EXPECT_TRUE(saved.empty());
    EXPECT_EQ(routinePageIds(*state->routine()->storedExercises), (std::vector<std::string>{"a", "w1"}));

    settled(state->swapSupersetExercise(old, superset("w2")));
    EXPECT_EQ(routinePageIds(*state->routine()->storedExercises), (std::vector<std::string>{"a", "w2"}));
    const auto *now = (*state->routine()->storedExercises)[1].as<SupersetExerciseRoutine>();
    ASSERT_TRUE(now->alternativeExercises);
    EXPECT_EQ((*now->alternativeExercises)[0]->id, "w2");
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_EQ(notifications, 1);
}

TEST_F(RoutinePageStateTest, AdjustScheduleShowsTheRebuiltDaysRoutine)
{
    routines["R1"]->exerciseStatusGroupId = "g";
    routines["B"] = routinePageRoutine("B");
    ScheduleEntry day = scheduleDay("A......", 0);
    SequentialSchedule rebuilt = *schedules["s1"];
    (*rebuilt.phases)[0].schedule[0].routineId = "B";
    (*rebuilt.phases)[0].schedule[0].previousRoutineId = "A";
    adjust = [&rebuilt](ScheduleAdjustment) { return QtFuture::makeReadyFuture(Json{{"schedule", rebuilt.toJson()}}); };
    auto state = openRoutine(day);
    const SchedulePtr before = state->program();
    ScheduleAdjustment adjustment;
    adjustment.modifyCurrentWorkoutOnly = true;
    adjustment.adjustedDayIndex = 2;
    settled(state->adjustSchedule(adjustment, "Adjusting..."));
    drainEvents();
    EXPECT_EQ(ui.spinners, std::vector<std::string>{"Adjusting..."});
    EXPECT_EQ(ui.openSpinners, 0);
    ASSERT_EQ(adjustments.size(), 1u);
    EXPECT_TRUE(adjustments[0].modifyCurrentWorkoutOnly);
    EXPECT_EQ(adjustments[0].adjustedDayIndex, 2);
    EXPECT_NE(state->program(), before);
    EXPECT_EQ(state->routine()->id, "B");
    EXPECT_EQ(state->selectedScheduleEntry()->routineId, "B");
}

TEST_F(RoutinePageStateTest, AdjustScheduleFailuresAndSkips)
{
    // Without a status group and a program page nothing is rebuilt.
    {
        movara::test_support::LogCapture log;
        auto state = openRoutine();
        settled(state->adjustSchedule());
        EXPECT_TRUE(adjustments.empty());
        EXPECT_TRUE(log.has("Routine has no exerciseStatusGroupId, cannot update generated routine"));
    }
    routines["R1"]->exerciseStatusGroupId = "g";
    // A failed rebuild shows the error and keeps the program.
    {
        adjust = [](ScheduleAdjustment) {
            return QtFuture::makeExceptionalFuture<Json>(std::make_exception_ptr(std::runtime_error("unavailable")));
        };
        auto state = openRoutine(scheduleDay("A......", 0));
        const SchedulePtr before = state->program();
        settled(state->adjustSchedule());
        EXPECT_EQ(state->program(), before);
        EXPECT_EQ(ui.errors, std::vector<std::string>{"unavailable"});
        EXPECT_EQ(reports, (std::vector<std::pair<std::string, bool>>{{"Error updating schedule", false}}));
        EXPECT_EQ(ui.openSpinners, 0);
        EXPECT_EQ(ui.spinners, std::vector<std::string>{"Updating Program"});
    }
    // A page closed during the rebuild keeps the new program but loads no routine.
    {
        SequentialSchedule rebuilt = *schedules["s1"];
        adjust = [&rebuilt](ScheduleAdjustment) { return QtFuture::makeReadyFuture(Json{{"schedule", rebuilt.toJson()}}); };
        auto state = openRoutine(scheduleDay("B......", 0));
        const SchedulePtr before = state->program();
        state->dispose();
        calls.clear();
        settled(state->adjustSchedule());
        ASSERT_NE(state->program(), nullptr);
        EXPECT_NE(state->program(), before);
        EXPECT_EQ(calls, std::vector<std::string>{"adjustSchedule"});
    }
}

TEST_F(RoutinePageStateTest, TransformationAppliedToTheProgramRebuildsIt)
{
    for (const bool applied : {false, true}) {
        calls.clear();
        events.clear();
        routines["R1"] = routinePageRoutineOf("R1", {routinePageExercise("a", R"(, "exerciseTransformations": ["{\"id\": \"t1\"}"])")});
        routines["R1"]->exerciseStatusGroupId = "g";
        scheduleDay("A......", 0);
        if (applied)
            schedules["s1"]->appliedExerciseTransformationIds = std::vector<std::string>{"t1"};
        RoutinePageState::Options options;
        options.routineId = "R1";
        options.scheduleId = "s1";
        auto state = open(std::move(options));
        drainEvents();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "adjustSchedule"), applied ? 1 : 0);
        EXPECT_EQ(events.size(), applied ? 1u : 0u);
    }
}

TEST_F(RoutinePageStateTest, NewerEvolutionRebuildsTheProgram)
{
    routines["R1"]->exerciseStatusGroupId = "g";
    auto state = openRoutine();
    EXPECT_FALSE(settled(state->executeEvolutionNew("ev", false)));
    EXPECT_EQ(ui.errors, std::vector<std::string>{"Sorry, something went wrong with adjusting the program to your progress"});
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, bool>>{{"Error in executeEvolution", true}}));

    scheduleDay("A......", 0);
    RoutinePageState::Options options;
    options.routineId = "R1";
    options.scheduleId = "s1";
    auto withProgram = open(std::move(options));
    EXPECT_TRUE(settled(withProgram->executeEvolutionNew("ev", true)));
    EXPECT_EQ(schedules["s1"]->removedExerciseEvolutionIds, std::vector<std::string>{"ev"});
    EXPECT_EQ(calls.back(), "adjustSchedule");
}

TEST_F(RoutinePageStateTest, OlderEvolutionRepairsTheEditedRoutines)
{
    routines["R1"]->exerciseStatusGroupId = "g";
    scheduleDay("A......", 0);
    schedules["s1"]->exercisePreferenceStatus =
        ExercisePreferenceStatus::fromJson(Json::parse(R"({"statuses": {"push": {"key": "push", "title": "t", "selectedOption": "p"}}})"));
    // E1 was edited by the user and still exists after the rebuild; E2 no longer exists.
    editedRoutines = {*routinePageRoutineOf("E1", {routinePageExercise("a"), routinePageExercise("mine")}),
                      *routinePageRoutineOf("E2", {routinePageExercise("a")})};
    routines["E1"] = routinePageRoutineOf("E1", {routinePageExercise("a"), routinePageExercise("n")});
    adjust = [this](ScheduleAdjustment) { return QtFuture::makeReadyFuture(Json{{"schedule", schedules["s1"]->toJson()}}); };
    RoutinePageState::Options options;
    options.routineId = "R1";
    options.scheduleId = "s1";
    auto state = open(std::move(options));
    const ExerciseEvolution evolution = ExerciseEvolution::fromJson(
        Json::parse(R"({"id": "ev", "actions": [{"type": "add", "exercise": {"id": "n", "name": "n", "type": "BASE_EXERCISE"}}]})"));

    EXPECT_TRUE(settled(state->executeEvolution(evolution, routinePageBase("a", R"(, "abilityKey": "push")"), false)));
    EXPECT_EQ(schedules["s1"]->appliedExerciseEvolutionIds, std::vector<std::string>{"ev"});
    EXPECT_FALSE(schedules["s1"]->exercisePreferenceStatus->statuses->at(0).second.selectedOption);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(routinePageIds(*saved[0]->storedExercises), (std::vector<std::string>{"a", "n", "mine"}));
    EXPECT_EQ(ui.openSpinners, 0);
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"Execute Evolution", "Apply Evolution Locally"}));

    // Reversing an evolution that is not applied changes no set.
    EXPECT_TRUE(settled(state->executeEvolution(ExerciseEvolution::fromJson(Json::parse(R"({"id": "other"})")),
                                                routinePageBase("a"), true)));
    EXPECT_EQ(schedules["s1"]->appliedExerciseEvolutionIds, std::vector<std::string>{"ev"});
}

} // namespace
