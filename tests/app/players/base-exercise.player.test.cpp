#include "player-fixture.h"

#include "logging/logging.h"

using namespace movara;
using namespace movara::test_support;

namespace {

using S = ExerciseState;

class BaseExercisePlayerTest : public PlayerTest {
protected:
    /// Makes the player of one workout and presses play.
    void play(std::vector<BaseExerciseWorkout> exercises)
    {
        makePlayer(workoutOf(std::move(exercises)));
        player->playPause();
    }
};

TEST_F(BaseExercisePlayerTest, TempoPhasesOfAPullingExerciseCountToTheGoal)
{
    prefer("USE_EXERCISE_TIMINGS", true);
    prefer("PLAY_GET_READY", false);
    BaseExerciseWorkout pullUp = withRest("Pull-up", 2, 30);
    // Only the absolute value of a timing counts.
    pullUp.exerciseTimings = tempo(-1, 2, 1, 3);
    pullUp.behavior->useRepGoal = true;
    pullUp.behavior->goal = 8;
    play({pullUp});

    seconds(60);
    ASSERT_GE(shown.size(), 6u);
    const std::vector<Shown> firstRep = {
        {S::HoldDown, 0}, {S::Positive, 1000}, {S::Hold, 3000}, {S::Negative, 4000}, {S::HoldDown, 7000}};
    EXPECT_EQ(std::vector<Shown>(shown.begin(), shown.begin() + 5), firstRep);
    // The first arrival at the bottom is the starting position; the ninth ends the set with 8.
    EXPECT_EQ(shown.back(), (Shown{S::Rest, 56000}));
    EXPECT_EQ(audio.counted.front(), 0);
    EXPECT_EQ(audio.counted.back(), 8);
    EXPECT_EQ(exercise(0).sets[0].reps, 8.0);
    EXPECT_EQ(audio.said, (std::vector<std::string>{"rest 30"}));
}

TEST_F(BaseExercisePlayerTest, TempoPhasesOfAPushingExerciseStartAtTheTop)
{
    prefer("USE_EXERCISE_TIMINGS", true);
    prefer("PLAY_GET_READY", false);
    BaseExerciseWorkout pushUp = withRest("Push-up", 2, 30);
    pushUp.isPushing = true;
    pushUp.exerciseTimings = tempo(1, 2, 1, 3);
    play({pushUp});

    clock->advance(14500);
    const std::vector<Shown> expected = {{S::Hold, 0},      {S::Negative, 1000}, {S::HoldDown, 4000},
                                         {S::Positive, 5000}, {S::Hold, 7000},   {S::Negative, 8000},
                                         {S::HoldDown, 11000}, {S::Positive, 12000}, {S::Hold, 14000}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(audio.counted, (std::vector<int64_t>{0, 1, 2}));
    EXPECT_EQ(base(0).liveCount, 2);
}

TEST_F(BaseExercisePlayerTest, AStopEndsTheChainOfTempoPhasesForGood)
{
    prefer("USE_EXERCISE_TIMINGS", true);
    prefer("PLAY_GET_READY", false);
    BaseExerciseWorkout pullUp = withRest("Pull-up", 2, -1);
    pullUp.exerciseTimings = tempo(1, 2, 1, 3);
    play({pullUp});

    clock->advance(2500);
    player->stop();
    seconds(30);
    EXPECT_EQ(shown.back(), (Shown{S::Rest, 2500}));
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_TRUE(timer.isStopwatch());
    EXPECT_EQ(timer.remainingMillis(), 30000);
}

TEST_F(BaseExercisePlayerTest, WithoutTimingsASetIsAStopwatchUntilStopped)
{
    prefer("PLAY_GET_READY", false);
    BaseExerciseWorkout pullUp = withRest("Pull-up", 2, 30);
    pullUp.exerciseTimings = tempo(1, 2, 1, 3);
    play({pullUp});

    seconds(40);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    EXPECT_TRUE(timer.isStopwatch());
    EXPECT_EQ(timer.remainingMillis(), 40000);
    EXPECT_TRUE(state(0).isSetRunning());
    player->stop();
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_FALSE(state(0).isSetRunning());
    EXPECT_TRUE(state(0).isResting());
    EXPECT_TRUE(exercise(0).sets[0].timestamp.has_value());
    EXPECT_EQ(recorder.starts, 1);
    EXPECT_EQ(recorder.stoppedSets, std::vector<std::string>{exercise(0).sets[0].id.value_or("")});
}

struct HoldCase {
    const char *name;
    bool useGoals;
    int64_t afterSeconds;
    std::optional<ExerciseState> state;
    int64_t liveCount;
    std::optional<double> reps;
};

class StaticHold : public BaseExercisePlayerTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(StaticHold, RunsTheSecondsGoalOrCountsUp)
{
    const HoldCase &c = GetParam();
    prefer("PLAY_GET_READY", false);
    prefer("USE_EXERCISE_GOALS", c.useGoals);
    BaseExerciseWorkout plank = withRest("Plank", 2, 60);
    plank.isStatic = true;
    plank.behavior->useSecondsGoal = true;
    plank.behavior->goal = 30;
    play({plank});

    EXPECT_EQ(state(0).exerciseState(), S::Static);
    EXPECT_EQ(timer.isStopwatch(), !c.useGoals);
    seconds(c.afterSeconds);
    EXPECT_EQ(state(0).exerciseState(), c.state);
    EXPECT_EQ(base(0).liveCount, c.liveCount);
    EXPECT_EQ(exercise(0).sets[0].reps, c.reps);
}

INSTANTIATE_TEST_SUITE_P(, StaticHold,
                         ::testing::Values(HoldCase{"GoalEndsTheSet", true, 30, S::Rest, -1, 30.0},
                                           HoldCase{"GoalsOffCountUp", false, 45, S::Static, 45, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BaseExercisePlayerTest, SecondsGoalOfADynamicExerciseCountsDownWithItsCues)
{
    prefer("PLAY_GET_READY", false);
    BaseExerciseWorkout run = withRest("Jog", 2, 60);
    run.behavior->useSecondsGoal = true;
    run.behavior->goal = 5;
    play({run});

    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    EXPECT_TRUE(base(0).isSecondsGoalRunning);
    seconds(5);
    EXPECT_EQ(audio.goalTicks, (std::vector<int64_t>{4000, 3000, 2000, 1000}));
    EXPECT_FALSE(base(0).isSecondsGoalRunning);
    EXPECT_EQ(exercise(0).sets[0].reps, 5.0);
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
}

TEST_F(BaseExercisePlayerTest, StopAtPreviousEndsASetAtTheLastSetsCount)
{
    prefer("PLAY_GET_READY", false);
    prefer("USE_EXERCISE_TIMINGS", true);
    prefer("STOP_AT_PREVIOUS", true);
    for (const int64_t set : {0, 2}) {
        SCOPED_TRACE(set);
        BaseExerciseWorkout pullUp = withRest("Pull-up", 3, 60);
        pullUp.exerciseTimings = tempo(1, 1, 1, 1);
        pullUp.sets[0].reps = 2;
        pullUp.sets[1].reps = 3;
        pullUp.setCurrentSet(set);
        play({pullUp});
        // A repetition every 4 s: the fourth arrival at the bottom counts the third.
        clock->advance(12000 - 1);
        EXPECT_EQ(state(0).exerciseState(), S::Negative);
        seconds(20);
        // Nothing before the first set stops it.
        EXPECT_EQ(state(0).exerciseState() == S::Rest, set == 2);
        EXPECT_EQ(exercise(0).sets[2].reps, set == 2 ? std::optional<double>(3) : std::nullopt);
    }
}

struct PlayerRestCase {
    const char *name;
    int64_t rest;
    /// The phase right after the set is stopped, and the seconds until the next set runs (none: never).
    ExerciseState afterStop;
    std::optional<int64_t> nextSetAfter;
    std::vector<std::string> said;
};

class RestKinds : public BaseExercisePlayerTest, public ::testing::WithParamInterface<PlayerRestCase> {};

TEST_P(RestKinds, LeadToTheNextSet)
{
    const PlayerRestCase &c = GetParam();
    play({withRest("Dip", 2, c.rest)});
    seconds(10);
    ASSERT_EQ(state(0).exerciseState(), S::Exercising);
    player->stop();
    EXPECT_EQ(state(0).exerciseState(), c.afterStop);
    EXPECT_TRUE(state(0).isResting());

    seconds(c.nextSetAfter.value_or(300) - 1);
    EXPECT_EQ(exercise(0).currentSet(), 0);
    seconds(1);
    EXPECT_EQ(exercise(0).currentSet(), c.nextSetAfter ? 1 : 0);
    // After a timed rest the next set starts at once; after no rest the get-ready ran in its place.
    EXPECT_EQ(state(0).exerciseState(), c.nextSetAfter ? S::Exercising : S::Rest);
    EXPECT_EQ(audio.said, c.said);
}

INSTANTIATE_TEST_SUITE_P(, RestKinds,
                         ::testing::Values(PlayerRestCase{"OpenRest", -1, S::Rest, std::nullopt, {"rest_as_needed"}},
                                           PlayerRestCase{"NoRest", 0, S::GetReady, 10, {"next exercise?"}},
                                           PlayerRestCase{"TimedRest", 90, S::Rest, 90, {"rest 90"}}),
                         [](const auto &info) { return std::string(info.param.name); });

struct NextRestCase {
    int64_t rest;
    std::optional<int64_t> lastRest;
    int64_t set;
    int64_t expected;
};

class NextRest : public BaseExercisePlayerTest, public ::testing::WithParamInterface<NextRestCase> {};

TEST_P(NextRest, UsesTheLastRestOnTheLastSetWhenSet)
{
    const NextRestCase &c = GetParam();
    prefer("PLAY_GET_READY", false);
    BaseExerciseWorkout dip = withRest("Dip", 3, c.rest);
    dip.exerciseTimings->lastRest = c.lastRest;
    dip.setCurrentSet(c.set);
    makePlayer(workoutOf({dip}));
    EXPECT_EQ(base(0).nextRest(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(, NextRest,
                         ::testing::Values(NextRestCase{60, 120, 1, 60}, NextRestCase{60, 120, 2, 120},
                                           NextRestCase{60, 0, 2, 60}, NextRestCase{60, std::nullopt, 2, 60}));

TEST_F(BaseExercisePlayerTest, BilateralSidesFollowEachOtherWithOrWithoutARestBetween)
{
    for (const std::optional<int64_t> sideRest : {std::optional<int64_t>(), std::optional<int64_t>(10)}) {
        SCOPED_TRACE(sideRest.value_or(0));
        audio.said.clear();
        BaseExerciseWorkout lunge = withRest("Lunge", 0, 60);
        lunge.isBilateral = true;
        lunge.exerciseTimings->bilateralRest = sideRest;
        lunge.sets.resize(4);
        play({lunge});
        seconds(10);
        player->stop();
        EXPECT_EQ(exercise(0).currentSet(), 1);
        const int64_t between = sideRest.value_or(0);
        EXPECT_EQ(state(0).exerciseState(), between ? S::Rest : S::GetReady);
        seconds(between);
        EXPECT_EQ(state(0).exerciseState(), S::GetReady);
        seconds(10);
        EXPECT_EQ(state(0).exerciseState(), S::Exercising);
        EXPECT_EQ(exercise(0).currentSet(), 1);
        // The second side ends into the ordinary rest, not into another side.
        player->stop();
        EXPECT_EQ(exercise(0).currentSet(), 1);
        EXPECT_EQ(state(0).exerciseState(), S::Rest);
        std::vector<std::string> expected;
        if (sideRest)
            expected.push_back("rest 10");
        expected.insert(expected.end(), {"get_ready_right_side", "rest 60"});
        EXPECT_EQ(audio.said, expected);
    }
}

TEST_F(BaseExercisePlayerTest, TheLastRestOfTheWorkoutFinishesIt)
{
    prefer("PLAY_GET_READY", false);
    play({withRest("Squat", 1, 90), withRest("Row", 1, 90)});
    player->stop();
    seconds(90);
    ASSERT_EQ(player->workout.currentExercise, 1);
    EXPECT_FALSE(player->isWorkoutFinished());
    seconds(5);
    player->stop();

    EXPECT_TRUE(player->isWorkoutFinished());
    EXPECT_EQ(audio.said.back(), "workout_done");
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(state(1).isPlaying());
    EXPECT_TRUE(state(1).isResting());
    EXPECT_EQ(timer.remainingMillis(), 0);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(landscape, std::vector<bool>{false});

    base(1).startRestForSet(0);
    EXPECT_TRUE(player->isWorkoutFinished());
    EXPECT_FALSE(timer.isRunning());
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(BaseExercisePlayerTest, NextSetSkipsTheGetReadyThenStopsTheSetThenEndsTheRest)
{
    play({withRest("Dip", 2, 90)});
    seconds(3);
    ASSERT_EQ(state(0).exerciseState(), S::GetReady);

    player->nextSet();
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    EXPECT_EQ(exercise(0).currentSet(), 0);

    seconds(20);
    player->nextSet();
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_EQ(exercise(0).currentSet(), 0);
    EXPECT_TRUE(exercise(0).sets[0].timestamp.has_value());

    seconds(20);
    player->nextSet();
    EXPECT_EQ(exercise(0).currentSet(), 1);
    // The button asks for a get-ready before the next set.
    EXPECT_EQ(state(0).exerciseState(), S::GetReady);
    EXPECT_TRUE(timer.isRunning());
}

TEST_F(BaseExercisePlayerTest, PreviousSetRestartsTheSetJustDoneOrReturnsToTheFirstSide)
{
    prefer("PLAY_GET_READY", false);
    BaseExerciseWorkout dip = withRest("Dip", 2, 90);
    play({dip});
    player->stop();
    ASSERT_TRUE(state(0).isResting());
    player->prevSet();
    EXPECT_EQ(exercise(0).currentSet(), 0);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    EXPECT_FALSE(state(0).isResting());

    BaseExerciseWorkout lunge = withRest("Lunge", 4, 60);
    lunge.isBilateral = true;
    lunge.setCurrentSet(1);
    play({lunge});
    player->prevSet();
    EXPECT_EQ(exercise(0).currentSet(), 0);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
}

TEST_F(BaseExercisePlayerTest, AStepBackFromASetLandsInTheRestAfterTheSetBefore)
{
    prefer("PLAY_GET_READY", false);
    BaseExerciseWorkout dip = withRest("Dip", 3, 45);
    dip.setCurrentSet(2);
    play({dip});
    player->prevSet();
    EXPECT_EQ(exercise(0).currentSet(), 1);
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    seconds(45);
    EXPECT_EQ(exercise(0).currentSet(), 2);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
}

TEST_F(BaseExercisePlayerTest, WithoutAutoAdvanceTheNextSetWaitsPaused)
{
    prefer("AUTO_ADVANCE_AFTER_REST", false);
    play({withRest("Dip", 2, 30)});
    seconds(10);
    player->stop();
    seconds(30);
    EXPECT_EQ(exercise(0).currentSet(), 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(state(0).isPlaying());
    EXPECT_FALSE(timer.isRunning());
    // The end of the rest asks for a get-ready before the set that waits.
    EXPECT_EQ(state(0).exerciseState(), S::GetReady);

    player->playPause();
    seconds(10);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
}

TEST_F(BaseExercisePlayerTest, WithoutAutoStartTheRestWaitsForPlay)
{
    prefer("AUTO_START_REST_TIMER", false);
    play({withRest("Dip", 2, 30)});
    seconds(10);
    player->stop();
    seconds(60);
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_EQ(timer.remainingMillis(), 30000);
    EXPECT_FALSE(player->isPlaying());

    player->playPause();
    seconds(30);
    // The rest began while playing, so the next set follows without a get-ready.
    EXPECT_EQ(exercise(0).currentSet(), 1);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
}

TEST_F(BaseExercisePlayerTest, AnEmomRoundThatRunsOutKeepsTheSensorsCount)
{
    for (const bool sensorCounted : {false, true}) {
        SCOPED_TRACE(sensorCounted);
        prefer("PLAY_GET_READY", false);
        BaseExerciseWorkout burpee = withRest("Burpee", 3, 30);
        burpee.behavior->isEmom = true;
        burpee.behavior->emomDuration = 40;
        play({burpee});
        EXPECT_EQ(state(0).exerciseState(), S::Exercising);
        counters.fromSensor = sensorCounted;
        if (sensorCounted)
            base(0).liveCount = 7;
        seconds(40);
        // The round moves on without a rest.
        EXPECT_EQ(exercise(0).currentSet(), 1);
        EXPECT_EQ(state(0).exerciseState(), S::Exercising);
        EXPECT_EQ(exercise(0).sets[0].reps, sensorCounted ? std::optional<double>(7) : std::nullopt);
        EXPECT_EQ(base(0).liveCount, -1);
    }
}

TEST_F(BaseExercisePlayerTest, TheLastSetMovesToTheNextExerciseWithAGetReady)
{
    play({withRest("Squat", 1, 0), withRest("Row", 2, 0)});
    seconds(10);
    player->stop();
    EXPECT_EQ(player->workout.currentExercise, 1);
    EXPECT_FALSE(state(0).isPlaying());
    EXPECT_TRUE(state(1).isPlaying());
    EXPECT_EQ(state(1).exerciseState(), S::GetReady);
    seconds(10);
    EXPECT_EQ(state(1).exerciseState(), S::Exercising);
    EXPECT_EQ(recorder.starts, 2);
}

TEST_F(BaseExercisePlayerTest, ACameraThatFailsToStopDoesNotHoldUpTheRest)
{
    prefer("PLAY_GET_READY", false);
    std::vector<std::string> logged;
    auto subscription = Logger::listen([&logged](const LogRecord &record) { logged.push_back(record.message); });
    recorder.failStop = true;
    play({withRest("Dip", 2, 30)});
    player->stop();
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_TRUE(exercise(0).sets[0].timestamp.has_value());
    EXPECT_NE(std::find_if(logged.begin(), logged.end(),
                           [](const std::string &m) { return m.rfind("error stopping video recording", 0) == 0; }),
              logged.end());
}

struct CommitCase {
    const char *name;
    bool useTimings;
    std::optional<double> typed;
    bool autoFilled;
    std::optional<double> recommended;
    std::optional<double> expected;
};

class EnterRepCount : public BaseExercisePlayerTest, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(EnterRepCount, TakesACountOnlyOverLessOrAutoFilledRepetitions)
{
    const CommitCase &c = GetParam();
    prefer("PLAY_GET_READY", false);
    prefer("USE_EXERCISE_TIMINGS", c.useTimings);
    BaseExerciseWorkout pullUp = withRest("Pull-up", 2, 30);
    pullUp.exerciseTimings = tempo(1, 1, 1, 1);
    pullUp.sets[0].reps = c.typed;
    pullUp.sets[0].isAutoFilled = c.autoFilled;
    pullUp.sets[0].recommendedReps = c.recommended;
    pullUp.sets[0].recommendedWeight = 20;
    play({pullUp});
    base(0).liveCount = 8;
    base(0).enterRepCount();
    EXPECT_EQ(exercise(0).sets[0].reps, c.expected);
    EXPECT_EQ(base(0).liveCount, -1);
}

INSTANTIATE_TEST_SUITE_P(
    , EnterRepCount,
    ::testing::Values(CommitCase{"CountedOverFewerTyped", true, 5, false, std::nullopt, 8},
                      CommitCase{"TypedMoreIsKept", true, 10, false, std::nullopt, 10},
                      CommitCase{"AutoFilledIsReplaced", true, 10, true, std::nullopt, 8},
                      CommitCase{"UncountedTakesTheRecommendation", false, std::nullopt, false, 6, 6},
                      CommitCase{"UncountedWithoutRecommendation", false, std::nullopt, false, std::nullopt,
                                 std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BaseExercisePlayerTest, CommittingTheRecommendationTakesWeightAndIntensity)
{
    prefer("PLAY_GET_READY", false);
    BaseExerciseWorkout row = withRest("Row", 2, 30);
    // Without the recommendation engine, which would work the recommendations out afresh.
    row.behavior->enableProgressiveOverload = false;
    row.behavior->intensity = "1-2";
    row.sets[0].recommendedReps = 8;
    row.sets[0].recommendedWeight = 20;
    play({row});
    player->stop();
    const ExerciseSet &set = exercise(0).sets[0];
    EXPECT_EQ(set.reps, 8.0);
    EXPECT_EQ(set.weight, 20.0);
    EXPECT_EQ(set.isRecommendedWeight, true);
    EXPECT_EQ(set.intensityValue, "1-2");
    EXPECT_EQ(set.intensityMetric, "RIR");
}

TEST_F(BaseExercisePlayerTest, InACircuitTheLastExerciseOfARoundHandsToTheFirst)
{
    prefer("PLAY_GET_READY", false);
    Workout circuit = workoutOf({withRest("Squat", 2, 30), withRest("Row", 2, 30)});
    circuit.workoutType = WorkoutType::CIRCUIT;
    circuit.rounds = 2;
    circuit.currentExercise = 1;
    makePlayer(std::move(circuit));
    EXPECT_EQ(base(1).nextSetPlayer(), &base(0));
    EXPECT_EQ(base(1).getNextSetPlayer(), player->exercisePlayers()[0].get());

    player->workout.currentRound = 1;
    EXPECT_EQ(base(1).nextSetPlayer(), nullptr);
    EXPECT_EQ(base(1).getNextSetPlayer(), nullptr);
}

} // namespace
