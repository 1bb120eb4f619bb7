#include "blocs/ble.state.h"

#include "tavik-detection.h"

#include "components/pages/workout-page/overview/workout-overview.page.h"
#include "support/english-record-texts.h"
#include "support/simulated-sensor-central.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;
using movara::test::SimulatedSensorCentral;

namespace {

using S = ExerciseState;

/// The shipped five-repetition trace, then the stack resting at its pin for a minute: one set and the rest
/// after it, as the simulated sensor plays them.
host::DistanceTrace setThenRest()
{
    host::DistanceTrace trace = SimulatedSensorCentral::shippedTrace("five-reps-60kg.json");
    trace.distances.insert(trace.distances.end(), 600, trace.distances.back());
    return trace;
}

/// A stack that only rests at its pin: a sensor that reports no lifting.
host::DistanceTrace restOnly()
{
    host::DistanceTrace trace;
    trace.distances.assign(600, 250);
    return trace;
}

/// The detector over the simulated sensor, connected as the App connects it, and the players of the workout.
class TavikResumeTest : public TavikDetectionTest {
protected:
    // The counts are committed as the App commits them.
    TavikResumeTest() { counters.sensorCounted = [this] { return tavik.repsFromSensor(); }; }

    void connect(SimulatedSensorCentral &central)
    {
        ble = std::make_unique<BleState>(BleState::Services{.central = &central, .singleShot = time.singleShot(), .tavik = &tavik});
        ASSERT_TRUE(waitFor(ble->autoConnectToMovaraTavik()));
        drainEventChains();
        ASSERT_TRUE(ble->isConnected());
    }

    /// The sensor's next `count` samples, one every 100 ms of the players' time.
    void play(SimulatedSensorCentral &central, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            tick();
            central.sensor.sendSample();
            drainEventChains();
            everExercised = everExercised || tavik.isExercising();
        }
    }

    /// The first set counted by the sensor: the trace's five repetitions, then a second of rest that ends it.
    void countFirstSet(SimulatedSensorCentral &central)
    {
        const size_t lifted = SimulatedSensorCentral::shippedTrace("five-reps-60kg.json").distances.size();
        play(central, lifted);
        ASSERT_EQ(exercise(0).sets[0].reps, 5.0);
        ASSERT_TRUE(state(0).isResting());
        ASSERT_FALSE(tavik.isExercising());
        everExercised = false;
    }

    test::EnglishRecordTexts texts;
    VirtualSingleShots time;
    std::unique_ptr<BleState> ble;
    bool everExercised = false;
};

TEST_F(TavikResumeTest, APausedRestResumesAsARestWhileTheStackStaysDown)
{
    SimulatedSensorCentral central{setThenRest()};
    run(workoutOf({pulldown(3, 90)}));
    connect(central);
    countFirstSet(central);
    const int64_t restLeft = timer.remainingMillis().value_or(0);
    ASSERT_GT(restLeft, 80'000);

    player->pause();
    play(central, 200);
    EXPECT_EQ(timer.remainingMillis().value_or(0), restLeft) << "a paused rest does not run down";
    player->playPause();
    play(central, 200);

    EXPECT_FALSE(everExercised) << "no lift, no set";
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_EQ(base(0).currentSetIndex(), 0);
    EXPECT_NEAR(double(timer.remainingMillis().value_or(0)), double(restLeft - 20'000), 1'000.0)
        << "the resumed rest runs on from where it was paused";
    EXPECT_EQ(exercise(0).sets[0].reps, 5.0);
    EXPECT_FALSE(exercise(0).sets[1].reps);
}

TEST_F(TavikResumeTest, ASetPausedWhileTheSensorCountsItGoesOnAfterTheResume)
{
    SimulatedSensorCentral central{setThenRest()};
    run(workoutOf({pulldown(3, 90)}));
    connect(central);
    // Into the second repetition of the trace's set.
    play(central, 90);
    ASSERT_TRUE(tavik.isExercising());
    ASSERT_GE(tavik.repCount(), 1);
    player->pause();
    player->playPause();
    // The rest of the set: the count goes into the set that was running, which the rest at the bottom ends.
    play(central, SimulatedSensorCentral::shippedTrace("five-reps-60kg.json").distances.size() - 90);
    EXPECT_EQ(exercise(0).sets[0].reps, 5.0);
    EXPECT_TRUE(state(0).isResting());
    EXPECT_FALSE(exercise(0).sets[1].reps);
}

/// A restart in the rest after the sensor's first set: how many sets the first exercise has, and where the
/// restored workout goes on (exercise, set).
struct RestartCase {
    const char *name;
    int firstSets;
    int exercise;
    int64_t set;
};

class TavikRestartTest : public TavikResumeTest, public testing::WithParamInterface<RestartCase> {};

TEST_P(TavikRestartTest, AWorkoutRestoredAfterARestartStartsNoSetUntilTheStackIsLifted)
{
    const RestartCase &c = GetParam();
    {
        SimulatedSensorCentral central{setThenRest()};
        run(workoutOf({pulldown(c.firstSets, 90), pulldown(3, 90)}));
        connect(central);
        countFirstSet(central);
        ble.reset();
    }
    // The App ends in the rest and starts again: the workout as it was stored, a fresh detector and a
    // sensor that reconnects, its stack at rest.
    const Json stored = player->workout.toJson();
    player.reset();
    TavikState fresh{TavikState::Services{
        .currentExercisePlayer = [this] { return current(); },
        .isConnected = [] { return true; },
        .frequency = [] { return 10; },
        .nowMs = [this] { return nowMs; },
    }};
    counters.sensorCounted = [&fresh] { return fresh.repsFromSensor(); };
    run(Workout::fromJson(stored));
    ASSERT_EQ(player->workout.currentExercise, c.exercise) << "the restored workout goes on at the set not done";
    ASSERT_EQ(base(c.exercise).currentSetIndex(), c.set);
    const std::optional<S> restored = state(c.exercise).exerciseState();
    SimulatedSensorCentral central{restOnly()};
    ble = std::make_unique<BleState>(BleState::Services{.central = &central, .singleShot = time.singleShot(), .tavik = &fresh});
    ASSERT_TRUE(waitFor(ble->autoConnectToMovaraTavik()));
    drainEventChains();
    bool exercised = false;
    for (int i = 0; i < 300; ++i) {
        tick();
        central.sensor.sendSample();
        drainEventChains();
        exercised = exercised || fresh.isExercising();
    }
    EXPECT_FALSE(exercised) << "a resting stack starts no set";
    EXPECT_EQ(state(c.exercise).exerciseState(), restored);
    EXPECT_EQ(base(c.exercise).currentSetIndex(), c.set);
    EXPECT_EQ(exercise(0).sets[0].reps, 5.0) << "the set counted before the restart keeps its count";
    EXPECT_FALSE(exercise(c.exercise).sets[size_t(c.set)].reps);

    // The athlete lifts: the count goes into the set not done, never into the one done before the restart.
    for (int d : trace(hold(150, 10), repetition(300, 150), repetition(300, 150), hold(150, 15))) {
        tick();
        fresh.updateDistance(double(d + 100));
        drainEventChains();
    }
    EXPECT_EQ(exercise(0).sets[0].reps, 5.0);
    EXPECT_EQ(exercise(c.exercise).sets[size_t(c.set)].reps, 2.0);
}

INSTANTIATE_TEST_SUITE_P(, TavikRestartTest,
                         testing::Values(RestartCase{"InTheRestBetweenSets", 3, 0, 1},
                                         RestartCase{"InTheRestAfterTheExercisesLastSet", 1, 1, 0}),
                         [](const testing::TestParamInfo<RestartCase> &info) { return std::string(info.param.name); });

TEST_F(TavikResumeTest, OpeningAnotherExerciseDuringARestKeepsTheRestAndStartsNoSet)
{
    SimulatedSensorCentral central{setThenRest()};
    run(workoutOf({pulldown(3, 90), pulldown(3, 90)}));
    connect(central);
    countFirstSet(central);
    const int64_t restLeft = timer.remainingMillis().value_or(0);

    // The athlete chooses the second exercise in the overview to look at it: the sensor's set started the
    // workout, so the overview only shows its page.
    std::vector<int> opened;
    WorkoutOverviewServices overviewServices;
    overviewServices.workoutPlayer = [this] { return player.get(); };
    overviewServices.nowMs = [this] { return nowMs; };
    overviewServices.openPage = [&opened](int page) { opened.push_back(page); };
    WorkoutOverviewViewModel overview(std::move(overviewServices));
    ASSERT_TRUE(waitFor(overview.selectExercise(1, &base(1))));
    EXPECT_EQ(opened, std::vector<int>{1});
    play(central, 200);

    EXPECT_FALSE(everExercised);
    EXPECT_EQ(player->workout.currentExercise, 0);
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_NEAR(double(timer.remainingMillis().value_or(0)), double(restLeft - 20'000), 1'000.0);
    EXPECT_FALSE(exercise(1).sets[0].reps);
    EXPECT_FALSE(state(1).isSetRunning());
}

} // namespace
