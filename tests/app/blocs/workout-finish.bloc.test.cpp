#include "blocs/workout-finish.bloc.h"

#include "blocs/evolution-progress-delta.state.h"
#include "blocs/exercise-swap.flow.h"
#include "blocs/wearable.state.h"
#include "blocs/workout-thread.state.h"
#include "blocs/workout.bloc.h"
#include "components/pages/workout-page/exercise-actions/exercise-note-input.view-model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/base-exercise.player.a.h"
#include "players/workout.player.h"
#include "utils/async-timer.h"
#include "utils/preset-status-utils.h"

#include "exercise-swap-fakes.h"
#include "signed-in-fixture.h"
#include "workout-bloc-fixture.h"
#include "support/event-loop.h"
#include "support/player-fakes.h"
#include "support/virtual-tick-source.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace movara;
using namespace movara::test_support;

namespace {

class FinishDialog : public IFinishProgressDialog {
public:
    void show() override
    {
        ++shown;
        open = true;
    }
    void close() override { open = false; }
    int shown = 0;
    bool open = false;
};

/// The neighbours of the finish, noting what they are asked in order.
class NotingFinishServices : public IWorkoutFinishServices {
public:
    QFuture<std::string> getMessageThreadForUser(const std::string &coachUid) override
    {
        calls.push_back("thread " + coachUid);
        if (failThread)
            return QtFuture::makeExceptionalFuture<std::string>(std::make_exception_ptr(std::runtime_error("offline")));
        return QtFuture::makeReadyFuture(std::string("mt-1"));
    }
    QFuture<void> sendFinishedWorkoutMessages(const WorkoutThread &) override { return note("messages"); }
    QFuture<void> submitRecording(const RecordingSubmission &submission) override
    {
        submissions.push_back(submission);
        return note("upload " + submission.setId);
    }
    QFuture<std::optional<SequentialSchedule>> getScheduleStatus(const std::string &programId) override
    {
        calls.push_back("schedule " + programId);
        return QtFuture::makeReadyFuture(std::optional<SequentialSchedule>(*SequentialSchedule::fromJson(
            {{"id", programId},
             {"fulfilledExerciseEvolutionsLiteralIds", Json::array({"C0"})},
             {"exerciseEvolutionProgresses", {{"push", {{"progressPercentage", 0.5}}}}}})));
    }
    QFuture<void> updateEvolutions(const SequentialSchedule &, const Workout &workout) override
    {
        const auto *deltas = EvolutionProgressDeltaState::Instance::find();
        return note(std::string("evolutions") + (deltas && deltas->hasSnapshot(workout.id) ? " after snapshot" : ""));
    }
    void completeWorkout(const SequentialSchedule &, const Workout &) override { calls.push_back("complete"); }
    QFuture<void> checkIsPartOfSchedule(const Workout &) override { return note("check"); }
    QFuture<void> adjustPersonalProgram() override { return note("program"); }
    void updateScheduleStream() override { calls.push_back("announce"); }
    QFuture<void> refreshStatistics() override { return note("statistics"); }

    std::vector<std::string> calls;
    std::vector<RecordingSubmission> submissions;
    bool failThread = false;

private:
    QFuture<void> note(const std::string &call)
    {
        calls.push_back(call);
        return QtFuture::makeReadyFuture();
    }
};

class WorkoutFinishTest : public SignedInTest {
protected:
    WorkoutBlocPlayerKit kit{settings};
    WearableState wearable;
    FinishDialog dialog;
    NotingFinishServices neighbours;
    WorkoutThreadState::Instance::Scope threads{std::make_unique<WorkoutThreadState>()};
    EvolutionProgressDeltaState deltaState;
    EvolutionProgressDeltaState::Instance::Scope deltas{deltaState};
    std::unique_ptr<WorkoutBloc> bloc;
    std::unique_ptr<WorkoutFinishExtensionNew> finish;
    std::string uid;

    void SetUp() override
    {
        SignedInTest::SetUp();
        waitFor(settings.loadPreferences());
        bloc = std::make_unique<WorkoutBloc>(WorkoutBloc::Services{
            .preferences = &preferences, .settings = &settings, .playerServices = &kit.services, .wearable = &wearable,
            .applyStatusWeights = [](Workout &, const QObject *, const std::optional<std::string> &) {
                return QtFuture::makeReadyFuture(true);
            }});
        finish = std::make_unique<WorkoutFinishExtensionNew>(
            *bloc, WorkoutFinishExtensionNew::Services{
                       .dialog = &dialog, .finish = &neighbours,
                       .updatePresetStatuses = [this](const Workout &, const std::optional<std::string> &) {
                           neighbours.calls.push_back("preset statuses");
                           return QtFuture::makeReadyFuture(true);
                       }});
    }
    void TearDown() override
    {
        finish.reset();
        bloc.reset();
        SignedInTest::TearDown();
    }

    void signIn(const Json &user = Json::object())
    {
        uid = signInMember("kai@example.com", user);
        ASSERT_TRUE(authState().hasUser());
    }

    /// A running workout of two exercises of two sets, the first set recorded, the other sets logged.
    void runWorkout(const Json &extra = Json::object())
    {
        Json exercises = Json::array();
        for (const char *id : {"push", "pull"}) {
            exercises.push_back({{"type", "BASE_EXERCISE"}, {"id", id}, {"name", id}, {"presetId", std::string("p-") + id},
                                 {"sets", Json::array({{{"id", std::string(id) + "-1"}, {"reps", 8}, {"reviewRequestedAt", 5}},
                                                       {{"id", std::string(id) + "-2"}, {"reps", 9}}})}});
        }
        Json workout = {{"id", "w1"}, {"name", "Push Day"}, {"exercises", exercises}, {"startedAt", QDateTime::currentMSecsSinceEpoch()}};
        workout.update(extra);
        Json thread = {{"id", "w1"}, {"creatorUid", uid}, {"unreadMessages", Json::object()}, {"lastEdit", 1},
                       {"createdAt", 1}, {"workout", workout}};
        if (authState().user()->coachUid)
            thread["coachUid"] = *authState().user()->coachUid;
        ASSERT_TRUE(settled(bloc->continueWorkout(WorkoutThread::fromJson(thread))));
        FileAttachment clip;
        clip.id = "clip-1";
        clip.fileType = "video";
        clip.setLocalFile(dir.filePath("clip-1.mp4").toStdString());
        bloc->workoutPlayer()->workout.exercises()[0]->getBaseExercise().sets[0].attachment = clip;
        settled(bloc->persistUnfinishedWorkout());
    }
};

} // namespace

TEST_F(WorkoutFinishTest, AFinishStoresEntriesThenTheThreadThenTheRestInOrderAndStops)
{
    signIn();
    runWorkout();
    ASSERT_TRUE(settled(finish->finishWorkout()));
    drainEvents();

    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"upload push-1", "check", "preset statuses", "announce", "statistics"}));
    WorkoutThread done = *bloc->lastFinishedThread();
    ASSERT_TRUE(done.workout);
    std::vector<std::string> entryIds;
    for (BaseExerciseWorkout *exercise : done.workout->getCurrentBaseExercises()) {
        ASSERT_TRUE(exercise->entryId);
        const Json entry = stored("Users/" + uid + "/ExerciseEntries/" + *exercise->entryId);
        ASSERT_TRUE(entry.is_object()) << *exercise->entryId;
        EXPECT_EQ(entry["createdBy"], uid);
        EXPECT_EQ(entry["workoutName"], "Push Day");
        EXPECT_EQ(entry["workoutFinishedAt"], *done.workout->finishedAt);
        entryIds.push_back(*exercise->entryId);
    }
    EXPECT_EQ(entryIds.size(), 2u);
    EXPECT_EQ(stored("Users/" + uid + "/ExerciseEntries/" + entryIds[0])["hasRecordings"], true);
    EXPECT_EQ(stored("WorkoutThreads/w1")["creatorUid"], uid);
    EXPECT_EQ(stored("WorkoutThreads/w1/Exercises/Exercises")["exercises"].size(), 2u);

    ASSERT_EQ(neighbours.submissions.size(), 1u);
    EXPECT_EQ(neighbours.submissions[0].entryId, entryIds[0]);
    EXPECT_FALSE(neighbours.submissions[0].coach) << "an athlete without a coach sends nobody the set";
    EXPECT_EQ(stored("Users/" + uid)["usedReviewSubmissions"], 2);
    EXPECT_EQ(authState().user()->usedReviewSubmissions, 2);
    EXPECT_EQ(authState().user()->weekStreak, 1);

    EXPECT_FALSE(preferences.values.contains(WorkoutBloc::kUnfinishedWorkoutKey)) << "the stop ends the finish";
    EXPECT_FALSE(bloc->workoutPlayer());
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_FALSE(dialog.open);
    EXPECT_FALSE(bloc->finishingMessage());
}

TEST_F(WorkoutFinishTest, ANoteTypedDuringTheWorkoutReachesItsEntryAndTheExerciseStatus)
{
    signIn();
    runWorkout();
    auto *first = dynamic_cast<BaseExercisePlayer *>(bloc->workoutPlayer()->exercisePlayers()[0].get());
    ASSERT_TRUE(first);
    ExerciseNoteInputViewModel note(*first, {});
    note.setText("Seat at 4");
    ASSERT_TRUE(settled(finish->finishWorkout()));
    drainEvents();

    WorkoutThread done = *bloc->lastFinishedThread();
    ASSERT_TRUE(done.workout);
    BaseExerciseWorkout *noted = done.workout->getCurrentBaseExercises()[0];
    ASSERT_TRUE(noted->entryId);
    EXPECT_EQ(stored("Users/" + uid + "/ExerciseEntries/" + *noted->entryId)["exerciseNote"], "Seat at 4");
    // The status the finish writes points the next workout at this entry's note.
    EXPECT_EQ(updateExerciseStatus(*noted, std::nullopt).lastEntryIdWithNote, noted->entryId);
}

TEST_F(WorkoutFinishTest, AProgramDayStoresItsSnapshotBeforeTheEvolutionsChange)
{
    signIn();
    runWorkout({{"programId", "prog"}, {"startedForProgramPhaseIndex", 0}, {"startedForSchedulePhaseDayIndex", 2}});
    ASSERT_TRUE(settled(finish->finishWorkout()));
    EXPECT_EQ(std::vector<std::string>(neighbours.calls.begin() + 1, neighbours.calls.begin() + 4),
              (std::vector<std::string>{"schedule prog", "evolutions after snapshot", "complete"}));
    EXPECT_DOUBLE_EQ(deltaState.progressAt("w1", "push", std::nullopt), 0.5);
}

TEST_F(WorkoutFinishTest, AFailureLeavesTheRunningWorkoutForARetryAndClosesTheDialog)
{
    EXPECT_FALSE(settled(finish->finishWorkout())) << "nobody signed in";
    EXPECT_FALSE(dialog.open);

    signIn({{"coachUid", "coach-9"}});
    runWorkout();
    neighbours.failThread = true;
    QFuture<bool> failed = finish->finishWorkout();
    EXPECT_THROW(settled(failed), std::runtime_error);
    EXPECT_FALSE(dialog.open);
    EXPECT_TRUE(preferences.values.contains(WorkoutBloc::kUnfinishedWorkoutKey));
    ASSERT_TRUE(bloc->workoutPlayer());
    EXPECT_TRUE(bloc->workoutThread());
    EXPECT_FALSE(WorkoutThreadState::instance().cached("w1")) << "nothing was saved";

    neighbours.failThread = false;
    ASSERT_TRUE(settled(finish->finishWorkout()));
    EXPECT_TRUE(stored("WorkoutThreads/w1").is_object());
    EXPECT_FALSE(preferences.values.contains(WorkoutBloc::kUnfinishedWorkoutKey));
}

namespace {

struct SwapFinishCase {
    const char *name;
    /// The personal program configures the exercise's ability in the workout's phase (the ability swap);
    /// otherwise its program configuration holds it (the program swap).
    bool phaseAbilities;
    std::string ability;
    std::string opened;
    std::string swappedTo;
    bool adjusts;
};

void PrintTo(const SwapFinishCase &c, std::ostream *out)
{
    *out << c.name;
}

class ProgramAdjustedAfterSwap : public WorkoutFinishTest, public ::testing::WithParamInterface<SwapFinishCase> {
protected:
    FakeSwapSources swapSources;
    SwapFlowFakes swapFakes;
    FakeSwapPages swapPages;

    void SetUp() override
    {
        // The bloc copies the player services when it is made.
        kit.services.swapSources = &swapSources;
        WorkoutFinishTest::SetUp();
    }

    /// Answers the page the flow opened as the user would, choosing a third exercise.
    void answerSwapPage()
    {
        if (swapPages.abilityApply) {
            for (auto &config : swapPages.abilityConfigs)
                config.selectedOptions = std::vector<std::string>{"p1", "p2", "p3"};
            swapPages.abilityApply(swapPages.abilityConfigs, {"Rings"});
        } else if (swapPages.programApply) {
            ProgramAbility edited = *swapPages.programAbility;
            edited.selectedOptions = PhaseMap<std::vector<std::string>>{{"phase-1", {"p3", "p1"}}, {"default", {"p9"}}};
            swapPages.programApply(edited, {"Rings"});
        } else if (swapPages.routineApply) {
            BaseExerciseRoutine chosen;
            chosen.id = "ring-row";
            chosen.name = "Ring Row";
            swapPages.routineApply(chosen, swapPreset("ring-row"), "workout");
        }
        drainEvents();
    }
};

} // namespace

TEST_P(ProgramAdjustedAfterSwap, TheFinishAdjustsTheProgramOnlyAfterASwapInsideIt)
{
    const SwapFinishCase &c = GetParam();
    swapFakes.schedule = swapFixtureSchedule(c.phaseAbilities);
    signIn();
    runWorkout({{"phaseId", "phase-1"}});
    const auto swappedPlayer = [this]() -> ExercisePlayer & { return *bloc->workoutPlayer()->exercisePlayers()[1]; };
    auto *pull = dynamic_cast<BaseExercisePlayer *>(&swappedPlayer());
    ASSERT_TRUE(pull);
    pull->baseExercise().mainAbility = c.ability;

    ExerciseSwapFlow flow(swapFakes.swapServices, swapPages);
    waitFor(flow.start(*pull, ExerciseSwapFlow::EmptyManualSelection::removeAbility));
    drainEvents();
    ASSERT_EQ(swapPages.opened, std::vector<std::string>{c.opened});
    answerSwapPage();
    ASSERT_TRUE(swapPages.errors.empty()) << swapPages.errors[0];
    ASSERT_EQ(swapPages.closed, 1);
    EXPECT_EQ(swappedPlayer().exercise().name, c.swappedTo);

    ASSERT_TRUE(settled(finish->finishWorkout()));
    drainEvents();
    EXPECT_EQ(std::count(neighbours.calls.begin(), neighbours.calls.end(), "program"), c.adjusts ? 1 : 0)
        << testing::PrintToString(neighbours.calls);
    EXPECT_FALSE(bloc->workoutPlayer()) << "the finish went through to the stop";
}

INSTANTIATE_TEST_SUITE_P(
    , ProgramAdjustedAfterSwap,
    ::testing::Values(SwapFinishCase{"ability_swap", true, "pull", "ability", "Preset p3", true},
                      // An exercise the program does not choose is swapped in the workout only.
                      SwapFinishCase{"routine_swap", true, "squat", "routine:pull", "Preset ring-row", false},
                      SwapFinishCase{"program_swap", false, "pull", "program:phase-1", "P3", true}),
    [](const auto &info) { return std::string(info.param.name); });
