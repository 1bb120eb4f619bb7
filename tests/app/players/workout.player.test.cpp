#include "player-fixture.h"

#include "api/firestore/_base.h"
#include "logging/logging.h"
#include "support/log-capture.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/rep-challenge-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/time-challenge-exercise-workout.model.h"

#include <QSignalSpy>

using namespace movara;
using namespace movara::test_support;

namespace {

using S = ExerciseState;

std::vector<BaseExerciseWorkout> fiveExercises()
{
    std::vector<BaseExerciseWorkout> exercises;
    for (const char *name : {"A", "B", "C", "D", "E"})
        exercises.push_back(exerciseWithSets(name, 2));
    return exercises;
}

std::vector<std::string> namesOf(const WorkoutPlayer &player)
{
    std::vector<std::string> names;
    for (const auto &exercise : player.workout.storedExercises.value())
        names.push_back(exercise->name);
    return names;
}

using WorkoutPlayerTest = PlayerTest;

TEST_F(WorkoutPlayerTest, AnEmptyWorkoutHasNoCurrentPlayer)
{
    WorkoutPlayer &p = makePlayer(workoutOf({}));
    EXPECT_EQ(p.currentExercisePlayer(), nullptr);
    EXPECT_FALSE(p.hasNextExercise());
    EXPECT_FALSE(p.hasNextSet());
    EXPECT_EQ(p.currentPage(), -1);

    const int before = workoutAnnouncements;
    p.playPause();
    EXPECT_TRUE(p.isPlaying());
    EXPECT_TRUE(p.wasStarted());
    p.pause();
    EXPECT_FALSE(p.isPlaying());
    p.stop();
    p.setResetPlayGetReady(false);
    p.start(true);
    EXPECT_TRUE(p.resetPlayGetReady());
    EXPECT_EQ(workoutAnnouncements, before + 2);
}

TEST_F(WorkoutPlayerTest, ACurrentExerciseOutOfRangeHasNoPlayer)
{
    for (const std::optional<int64_t> current : {std::optional<int64_t>(), std::optional<int64_t>(2),
                                                 std::optional<int64_t>(-1)}) {
        Workout workout = workoutOf({exerciseWithSets("A", 1), exerciseWithSets("B", 1)});
        workout.currentExercise = current;
        WorkoutPlayer &p = makePlayer(std::move(workout));
        EXPECT_EQ(p.currentExercisePlayer(), nullptr);
        EXPECT_EQ(p.currentPage(), -1);
        EXPECT_EQ(timer.remainingMillis(), std::nullopt);
    }
}

TEST_F(WorkoutPlayerTest, ConstructionStartsTheCurrentExercisePaused)
{
    Workout workout = workoutOf(fiveExercises());
    workout.currentExercise = 2;
    WorkoutPlayer &p = makePlayer(std::move(workout));
    EXPECT_EQ(p.exercisePlayers().size(), 5u);
    EXPECT_EQ(p.currentPage(), 2);
    EXPECT_EQ(state(2).exerciseState(), S::GetReady);
    EXPECT_FALSE(state(2).isPlaying());
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.remainingMillis(), 10000);
    EXPECT_FALSE(p.resetPlayGetReady());
    EXPECT_EQ(state(0).exerciseState(), std::nullopt);

    // Every exercise has its own state.
    EXPECT_NE(&state(0), &state(2));
    p.playPause();
    EXPECT_TRUE(state(2).isPlaying());
    EXPECT_FALSE(state(0).isPlaying());
    EXPECT_EQ(pages.pages.back(), 2);
    EXPECT_EQ(pages.lastDurationMs, 200);
}

class UnplayableKind : public WorkoutPlayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnplayableKind, FailsToBuildAtTheTopLevel)
{
    Workout workout = workoutOf({exerciseWithSets("A", 1)});
    switch (GetParam()) {
    case 0:
        workout.storedExercises->emplace_back(EmomExerciseWorkout());
        break;
    case 1:
        workout.storedExercises->emplace_back(RepChallengeExerciseWorkout());
        break;
    default:
        workout.storedExercises->emplace_back(TimeChallengeExerciseWorkout());
    }
    try {
        WorkoutPlayer player(std::move(workout), services);
        FAIL() << "built";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Player not implemented for this workout exercise");
    }
}

INSTANTIATE_TEST_SUITE_P(, UnplayableKind, ::testing::Values(0, 1, 2));

TEST_F(WorkoutPlayerTest, AFailedRebuildKeepsThePlayers)
{
    WorkoutPlayer &p = makePlayer(workoutOf({exerciseWithSets("A", 1)}));
    ExercisePlayer *before = p.exercisePlayers()[0].get();
    p.workout.storedExercises->emplace_back(EmomExerciseWorkout());
    EXPECT_THROW(p.initPlayers(), std::invalid_argument);
    ASSERT_EQ(p.exercisePlayers().size(), 1u);
    EXPECT_EQ(p.exercisePlayers()[0].get(), before);
}

TEST_F(WorkoutPlayerTest, AnOptionalExerciseNotIncludedHasNoPage)
{
    std::vector<BaseExerciseWorkout> exercises = fiveExercises();
    exercises[1].isOptional = true;
    exercises[3].isOptional = true;
    exercises[3].isIncluded = true;
    Workout workout = workoutOf(std::move(exercises));
    workout.currentExercise = 1;
    WorkoutPlayer &p = makePlayer(std::move(workout));

    const auto pageList = p.playersPageExpanded();
    ASSERT_EQ(pageList.size(), 4u);
    EXPECT_EQ(pageList[1], p.exercisePlayers()[2].get());
    EXPECT_EQ(pageList[2], p.exercisePlayers()[3].get());
    EXPECT_EQ(p.currentPage(), -1);
    EXPECT_EQ(base(3).pageIndex(), 2);

    LogCapture log;
    p.jumpToCurrentExercise();
    EXPECT_TRUE(log.has("Error jumping to current exercise\nERROR: Can't find current player in playersPageExpanded"));
    EXPECT_TRUE(pages.pages.empty());
}

TEST_F(WorkoutPlayerTest, WhileRestingThePagesMoveToTheNextSetsPlayerWhereNothingIsEntered)
{
    prefer("PLAY_GET_READY", false);
    struct Case {
        bool disableRepInput;
        bool landscape;
        int page;
    };
    for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 1}}) {
        std::vector<BaseExerciseWorkout> exercises = {exerciseWithSets("A", 1), exerciseWithSets("B", 1)};
        exercises[0].behavior->rest = 60;
        exercises[0].disableRepInput = c.disableRepInput;
        WorkoutPlayer &p = makePlayer(workoutOf(std::move(exercises)));
        p.isLandscapeMode = c.landscape;
        p.playPause();
        p.stop();
        ASSERT_TRUE(state(0).isResting());
        EXPECT_EQ(pages.pages.back(), c.page);
    }
}

TEST_F(WorkoutPlayerTest, WithoutAPageControllerTheJumpOnlyLogs)
{
    LogCapture log;
    WorkoutPlayer player(workoutOf({exerciseWithSets("A", 1)}), services);
    player.setScrollController(nullptr);
    player.jumpToCurrentExercise();
    EXPECT_TRUE(log.has("setScrollController true"));
    EXPECT_TRUE(log.has("No pageController found"));
}

struct RemoveCase {
    int64_t current;
    int remove;
    int64_t expected;
};

class RemoveExercise : public WorkoutPlayerTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveExercise, KeepsTheCurrentExerciseWhereItCan)
{
    const RemoveCase &c = GetParam();
    std::vector<BaseExerciseWorkout> exercises = fiveExercises();
    exercises.push_back(exerciseWithSets("F", 2));
    Workout workout = workoutOf(std::move(exercises));
    workout.currentExercise = c.current;
    WorkoutPlayer &p = makePlayer(std::move(workout));
    std::vector<std::string> names = namesOf(p);
    names.erase(names.begin() + c.remove);

    p.removeExercise(c.remove);
    EXPECT_EQ(namesOf(p), names);
    ASSERT_EQ(p.exercisePlayers().size(), 5u);
    EXPECT_EQ(p.workout.currentExercise, c.expected);
    EXPECT_EQ(p.currentExercisePlayer()->exercise().name, names[static_cast<size_t>(c.expected)]);
    // The current exercise is started again.
    EXPECT_EQ(state(static_cast<int>(c.expected)).exerciseState(), S::GetReady);
}

INSTANTIATE_TEST_SUITE_P(, RemoveExercise,
                         ::testing::Values(RemoveCase{3, 1, 2}, RemoveCase{3, 5, 3}, RemoveCase{3, 3, 2},
                                           RemoveCase{0, 0, 0}));

TEST_F(WorkoutPlayerTest, RemovingAnExerciseNoLongerInTheWorkoutChangesNothing)
{
    WorkoutPlayer &p = makePlayer(workoutOf(fiveExercises()));
    // The exercise left the workout under the players, as an assistant change does before the rebuild.
    ValuePtr<ExerciseWorkout> kept = std::move(p.workout.storedExercises->front());
    p.workout.storedExercises->erase(p.workout.storedExercises->begin());
    try {
        p.removeExercise(0);
        FAIL() << "removed";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "ERROR: Can't find exercise in workout");
    }
    EXPECT_EQ(p.exercisePlayers().size(), 5u);
    EXPECT_EQ(p.workout.storedExercises->size(), 4u);
}

TEST_F(WorkoutPlayerTest, ReorderingFollowsTheCurrentExercise)
{
    struct Case {
        int64_t current;
        int from;
        int to;
        std::vector<std::string> order;
        int64_t expected;
    };
    for (const Case &c : {Case{0, 0, 3, {"B", "C", "A", "D", "E"}, 2}, Case{2, 4, 0, {"E", "A", "B", "C", "D"}, 3},
                          Case{2, 0, 1, {"A", "B", "C", "D", "E"}, 2}, Case{1, 3, 5, {"A", "B", "C", "E", "D"}, 1}}) {
        Workout workout = workoutOf(fiveExercises());
        workout.currentExercise = c.current;
        WorkoutPlayer &p = makePlayer(std::move(workout));
        const int before = workoutAnnouncements;
        p.reorderExercise(c.from, c.to);
        EXPECT_EQ(namesOf(p), c.order);
        EXPECT_EQ(p.workout.currentExercise, c.expected);
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(&p.exercisePlayers()[i]->exercise(), p.workout.storedExercises.value()[i].get());
        EXPECT_EQ(workoutAnnouncements, before + 1);
    }
}

TEST_F(WorkoutPlayerTest, TimerTextShowsMinutesAndSeconds)
{
    WorkoutPlayer &p = makePlayer(workoutOf({}));
    struct Case {
        std::optional<int64_t> millis;
        const char *text;
    };
    for (const Case c : {Case{std::nullopt, "00:00"}, Case{65500, "01:05"}, Case{3599000, "59:59"},
                         Case{6000000, "100:00"}}) {
        timer.setRemainingMillis(c.millis);
        EXPECT_EQ(p.timerMMSS(), c.text);
    }
}

TEST_F(WorkoutPlayerTest, PlayPauseRunsAndHaltsTheCurrentSet)
{
    WorkoutPlayer &p = makePlayer(workoutOf({exerciseWithSets("A", 2)}));
    QSignalSpy announced(&p, &WorkoutPlayer::workoutPlayerChanged);
    p.playPause();
    seconds(4);
    EXPECT_EQ(timer.remainingMillis(), 6000);
    p.playPause();
    seconds(4);
    EXPECT_EQ(timer.remainingMillis(), 6000);
    EXPECT_FALSE(state(0).isPlaying());
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(announced.count(), 2);
    p.pause();
    EXPECT_EQ(announced.count(), 3);
}

TEST_F(WorkoutPlayerTest, SettingsChangesAreFollowed)
{
    WorkoutPlayer &p = makePlayer(workoutOf({exerciseWithSets("A", 2)}));
    QSignalSpy workoutChanged(&p, &WorkoutPlayer::workoutPlayerChanged);
    QSignalSpy stateChanged(&state(0), &PlayerState::stateChanged);
    settings.setShowAllSets(true);
    settings.setShowNextExercisePreview(false);
    EXPECT_EQ(stateChanged.count(), 1);
    EXPECT_EQ(workoutChanged.count(), 1);
}

TEST_F(WorkoutPlayerTest, DisposalEndsEveryAnnouncement)
{
    WorkoutPlayer &p = makePlayer(workoutOf({exerciseWithSets("A", 2), exerciseWithSets("B", 2)}));
    QSignalSpy workoutChanged(&p, &WorkoutPlayer::workoutPlayerChanged);
    QSignalSpy stateChanged(&state(1), &PlayerState::stateChanged);
    waitFor(p.dispose());
    EXPECT_EQ(recorder.disposals, 1);
    p.updateWorkoutPlayerSubject();
    base(1).updatePlayerState();
    EXPECT_EQ(workoutChanged.count(), 0);
    EXPECT_EQ(stateChanged.count(), 0);
    EXPECT_TRUE(state(0).isClosed());
}

TEST_F(WorkoutPlayerTest, UnderTheTestHarnessNothingIsBuilt)
{
    qputenv(firestore::kTestHarnessMarker, "1");
    WorkoutPlayer player(workoutOf({exerciseWithSets("A", 2)}), services);
    qunsetenv(firestore::kTestHarnessMarker);
    EXPECT_TRUE(player.exercisePlayers().empty());
    EXPECT_EQ(timer.remainingMillis(), std::nullopt);
}

TEST_F(WorkoutPlayerTest, NextAndPreviousExerciseStepThroughASetsAndRepsWorkout)
{
    prefer("PLAY_GET_READY", false);
    std::vector<BaseExerciseWorkout> exercises = {exerciseWithSets("A", 2), exerciseWithSets("B", 2)};
    exercises[0].behavior->rest = 30;
    WorkoutPlayer &p = makePlayer(workoutOf(std::move(exercises)));
    p.playPause();
    p.nextExercise(true);
    EXPECT_EQ(p.workout.currentExercise, 1);
    EXPECT_FALSE(state(0).isPlaying());
    EXPECT_TRUE(state(1).isPlaying());
    EXPECT_EQ(state(1).exerciseState(), S::Exercising);
    // At the last exercise nothing changes.
    p.nextExercise(true);
    EXPECT_EQ(p.workout.currentExercise, 1);

    // Back onto an exercise whose set has a rest after it: the player rests.
    p.prevExercise();
    EXPECT_EQ(p.workout.currentExercise, 0);
    EXPECT_FALSE(p.resetPlayGetReady());
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    p.prevExercise();
    EXPECT_EQ(p.workout.currentExercise, 0);
}

/// A warm-up of two timed members (40 s and 30 s, no rests) before a bench press of `benchSets` sets, then a row.
Workout warmUpThenBench(int benchSets)
{
    BaseExerciseWorkout jacks = withRest("Jacks", 1, 0);
    jacks.behavior->useSecondsGoal = true;
    jacks.behavior->goal = 40;
    BaseExerciseWorkout circles = withRest("Circles", 1, 0);
    circles.behavior->useSecondsGoal = true;
    circles.behavior->goal = 30;
    return workoutOfKinds(listOf(supersetOf(listOf(jacks, circles), true), withRest("Bench", benchSets, 90),
                                 withRest("Row", 2, 60)));
}

TEST_F(WorkoutPlayerTest, ASetEnteredWhileTheWarmUpRunsIsNotRunAgainWhenTheWarmUpEnds)
{
    WorkoutPlayer &p = makePlayer(warmUpThenBench(3));
    p.playPause();
    seconds(15);
    BaseExercisePlayer &bench = base(1);
    ExerciseSet &typed = bench.baseExercise().sets[0];
    bench.setReps(typed, 8.0);
    const auto typedAt = typed.timestamp;
    // The warm-up's get-readies, 40 s and 30 s: then the bench press is current.
    ASSERT_TRUE(secondsUntil([&] { return p.workout.currentExercise == 1; }, 120));
    EXPECT_EQ(bench.baseExercise().currentSet(), 1) << "the set entered meanwhile is done";
    seconds(15);
    EXPECT_TRUE(state(1).isSetRunning());
    bench.stop();
    EXPECT_EQ(typed.reps, 8.0);
    EXPECT_EQ(typed.timestamp, typedAt);
    EXPECT_EQ(bench.baseExercise().sets[1].timestamp.has_value(), true);
}

TEST_F(WorkoutPlayerTest, AnExerciseDoneWhileTheWarmUpRanRestsAfterItsLastSetAndMovesOn)
{
    prefer("PLAY_GET_READY", false);
    WorkoutPlayer &p = makePlayer(warmUpThenBench(2));
    p.playPause();
    BaseExercisePlayer &bench = base(1);
    for (ExerciseSet &set : bench.baseExercise().sets)
        bench.setReps(set, 8.0);
    ASSERT_TRUE(secondsUntil([&] { return p.workout.currentExercise == 1; }, 120));
    EXPECT_EQ(state(1).exerciseState(), S::Rest);
    seconds(90);
    EXPECT_EQ(p.workout.currentExercise, 2) << "after the bench press's last rest the row follows";
    EXPECT_EQ(exercise(2).currentSet(), 0);
}

TEST_F(WorkoutPlayerTest, WithinAnExerciseTheNextSetNotDoneFollows)
{
    prefer("PLAY_GET_READY", false);
    WorkoutPlayer &p = makePlayer(workoutOf({withRest("Bench", 3, 30), withRest("Row", 2, 30)}));
    p.playPause();
    base(0).setReps(exercise(0).sets[1], 10.0);
    base(0).stop();
    seconds(30);
    EXPECT_EQ(exercise(0).currentSet(), 2);
    EXPECT_EQ(exercise(0).sets[1].reps, 10.0);
    base(0).setReps(exercise(0).sets[2], 9.0);
    p.nextSet();
    seconds(30);
    EXPECT_EQ(p.workout.currentExercise, 1) << "with the rest done too, the exercise is over";
}

TEST_F(WorkoutPlayerTest, CircuitRoundsStepEverySetIndex)
{
    prefer("PLAY_GET_READY", false);
    Workout circuit = workoutOf({exerciseWithSets("A", 3), exerciseWithSets("B", 3)});
    circuit.workoutType = WorkoutType::CIRCUIT;
    circuit.rounds = 3;
    circuit.currentExercise = 1;
    WorkoutPlayer &p = makePlayer(std::move(circuit));
    p.playPause();
    p.nextExercise(false);
    EXPECT_EQ(p.workout.currentRound, 1);
    EXPECT_EQ(p.workout.currentExercise, 0);
    EXPECT_EQ(exercise(0).currentSet(), 1);
    EXPECT_EQ(exercise(1).currentSet(), 1);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);

    p.prevExercise();
    EXPECT_EQ(p.workout.currentRound, 0);
    EXPECT_EQ(p.workout.currentExercise, 1);
    EXPECT_EQ(exercise(0).currentSet(), 0);
    EXPECT_EQ(exercise(1).currentSet(), 0);
    p.workout.currentExercise = 0;
    p.prevExercise();
    EXPECT_EQ(p.workout.currentRound, 0);

    // A circuit run to its end: every round plays each exercise once, then the workout finishes.
    p.workout.currentExercise = 0;
    p.start(true);
    // Without a rest, each set is followed by the get-ready of the next.
    for (int i = 0; i < 6; ++i) {
        p.stop();
        seconds(10);
    }
    EXPECT_TRUE(p.isWorkoutFinished());
    EXPECT_EQ(p.workout.currentRound, 2);
    EXPECT_EQ(p.workout.currentExercise, 1);
}

TEST_F(WorkoutPlayerTest, GoToSetMakesTheTargetCurrentAndPlaysWhenAsked)
{
    prefer("PLAY_GET_READY", false);
    WorkoutPlayer &p = makePlayer(workoutOf(fiveExercises()));
    ExercisePlayer &target = *p.exercisePlayers()[3];
    p.goToSet(target, 1, true);
    EXPECT_EQ(p.workout.currentExercise, 3);
    EXPECT_EQ(exercise(3).currentSet(), 1);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_TRUE(p.wasStarted());
    EXPECT_TRUE(state(3).isPlaying());
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(pages.pages.back(), 3);

    // A player that is not in the workout leaves no current exercise.
    WorkoutPlayer other(workoutOf({exerciseWithSets("X", 1)}), services);
    p.goToSet(*other.exercisePlayers()[0]);
    EXPECT_EQ(p.workout.currentExercise, -1);
    EXPECT_EQ(p.currentExercisePlayer(), nullptr);
}

TEST_F(WorkoutPlayerTest, StartSetOfAnotherExerciseMovesThereAndPlays)
{
    prefer("PLAY_GET_READY", false);
    WorkoutPlayer &p = makePlayer(workoutOf(fiveExercises()));
    base(2).startSet(1);
    EXPECT_EQ(p.workout.currentExercise, 2);
    EXPECT_EQ(exercise(2).currentSet(), 1);
    EXPECT_TRUE(p.isPlaying());
    EXPECT_EQ(state(2).exerciseState(), S::Exercising);
    seconds(3);
    EXPECT_EQ(timer.remainingMillis(), 3000);
}

} // namespace
