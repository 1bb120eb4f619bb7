#include "blocs/ble.state.h"

#include "tavik-detection.h"

#include "components/pages/workout-page/exercise-actions/exercise-player-actions.view-model.h"
#include "players/emom-exercise.player.h"
#include "players/superset-exercise.player.h"
#include "support/english-record-texts.h"
#include "support/fake-ble-central.h"
#include "support/simulated-sensor-central.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;
using movara::test::FakeBleCentral;
using movara::test::SimulatedSensorCentral;

namespace {

using S = ExerciseState;

/// The detector driving the players of a running workout, the counts committed as the App commits them.
class TavikPlayersTest : public TavikDetectionTest {
protected:
    TavikPlayersTest()
    {
        counters.sensorCounted = [this] { return tavik.repsFromSensor(); };
    }

    /// Records every count the player shows, in order, from now on.
    void followCounts(BaseExercisePlayer &counted)
    {
        QObject::connect(&counted.playerState(), &PlayerState::stateChanged, [this, &counted](bool) {
            if (counted.liveCount > 0 && (liveCounts.empty() || liveCounts.back() != counted.liveCount))
                liveCounts.push_back(int(counted.liveCount));
        });
    }

    std::vector<int> liveCounts;
};

TEST_F(TavikPlayersTest, AReplayedTraceOfFiveRepetitionsFillsTheSet)
{
    SimulatedSensorCentral central{SimulatedSensorCentral::shippedTrace("five-reps-60kg.json")};
    VirtualSingleShots time;
    BleState ble{BleState::Services{.central = &central, .singleShot = time.singleShot(), .tavik = &tavik}};
    run(workoutOf({pulldown(3, 60)}));
    followCounts(base(0));
    ASSERT_EQ(state(0).exerciseState(), S::GetReady);
    waitFor(ble.autoConnectToMovaraTavik());
    drainEventChains();
    ASSERT_TRUE(ble.isConnected());

    bool started = false;
    // One pass of the trace, a sample every 100 ms.
    const size_t samples = SimulatedSensorCentral::shippedTrace("five-reps-60kg.json").distances.size();
    for (size_t i = 0; i < samples; ++i) {
        tick();
        central.sensor.sendSample();
        drainEventChains();
        started = started || tavik.isExercising();
    }
    EXPECT_TRUE(started);
    EXPECT_EQ(liveCounts, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(tavik.isExercising());
    const ExerciseSet &set = exercise(0).sets[0];
    EXPECT_EQ(set.reps, 5.0);
    EXPECT_EQ(set.weight, 60.0);
    ASSERT_TRUE(set.repStatistics);
    EXPECT_EQ(set.repStatistics->size(), 5u);
    ASSERT_TRUE(set.distanceReadings);
    // The trace begins with the pre-roll before the movement and ends at rest at the bottom.
    EXPECT_GE(set.distanceReadings->size(), 10u + 5u * 25u);
    EXPECT_TRUE(state(0).isResting());
}

TEST_F(TavikPlayersTest, ABarbellSquatTakesNothingFromAConnectedSensor)
{
    BaseExerciseWorkout squat = withRest("Barbell Squat", 3, 60);
    squat.equipment = std::vector<std::string>{"Barbell"};
    ASSERT_FALSE(squat.isTavikCompatible());
    run(workoutOf({squat}));
    feed(hold(150, 10));
    feed(repetition(200, 150));
    feed(hold(150, 10));
    EXPECT_FALSE(tavik.isExercising());
    EXPECT_FALSE(state(0).isResting());
    EXPECT_FALSE(exercise(0).sets[0].reps) << "the sensor's lifts belong to no free-weight set";
    EXPECT_FALSE(exercise(0).sets[0].weight);
}

TEST_F(TavikPlayersTest, WhileRestingTheWeightGoesToTheNextSet)
{
    run(workoutOf({pulldown(3, 60)}));
    feed(hold(150, 10));
    feed(repetition(200, 150));
    feed(hold(150, 10));
    ASSERT_TRUE(state(0).isResting());
    ASSERT_EQ(exercise(0).sets[0].weight, 60.0);
    // Another pin while resting: the coming set takes it, the finished one keeps its own.
    feed(hold(100, 12));
    EXPECT_EQ(exercise(0).sets[0].weight, 60.0);
    EXPECT_EQ(exercise(0).sets[1].weight, 80.0);
}

TEST_F(TavikPlayersTest, TheNextLiftAfterARestStartsTheNextSetAndKeepsTheFinishedTrace)
{
    run(workoutOf({pulldown(3, 60)}));
    feed(hold(0, 10));
    feed(repetition(200));
    feed(hold(0, 10));
    ASSERT_TRUE(state(0).isResting());
    const auto firstTrace = exercise(0).sets[0].distanceReadings;
    ASSERT_TRUE(firstTrace && !firstTrace->empty());
    feed(repetition(200));
    feed(repetition(200));
    EXPECT_EQ(base(0).currentSetIndex(), 1);
    EXPECT_EQ(exercise(0).sets[0].distanceReadings, firstTrace);
    EXPECT_EQ(exercise(0).sets[1].repStatistics->size(), 2u);
}

TEST_F(TavikPlayersTest, ASetTheSensorDidNotCountTakesNoZeroFromItWhenItIsEnded)
{
    prefer("PLAY_GET_READY", false);
    BaseExerciseWorkout press = withRest("Incline Press", 2, 60);
    press.equipment = std::vector<std::string>{"Dumbbells", "Incline Bench"};
    run(workoutOf({pulldown(2, 60), press}));
    feed(hold(0, 10));
    feed(repetition(200));
    feed(repetition(200));
    feed(hold(0, 10));
    ASSERT_EQ(exercise(0).sets[0].reps, 2.0) << "the sensor's set";
    // The pulldown's second set, and then the press, done by hand without typing a count.
    player->nextSet();
    base(0).stop();
    EXPECT_EQ(exercise(0).sets[1].reps, std::nullopt);
    player->nextExercise(true);
    ASSERT_EQ(player->workout.currentExercise, 1);
    base(1).stop();
    EXPECT_EQ(exercise(1).sets[0].reps, std::nullopt) << "the press was not counted by the sensor";
}

TEST_F(TavikPlayersTest, AnEmomMemberRestsOnTheSetEndWithItsTimerPaused)
{
    prefer("PLAY_GET_READY", false);
    EmomExerciseWorkout emom = emomWithSets("Machine Row", 3);
    emom.equipment = std::vector<std::string>{"Lat Pulldown"};
    run(workoutOfKinds(listOf(supersetOf(listOf(std::move(emom))))));
    auto &member = dynamic_cast<EmomExercisePlayer &>(base(0));
    feed(hold(0, 10));
    feed(repetition(200));
    // The lift moved the EMOM on by its own next-set step; the counts belong to the round it runs now.
    const auto round = size_t(member.currentSetIndex());
    feed(repetition(200));
    ASSERT_EQ(tavik.repCount(), 2);
    feed(hold(0, 10));
    EXPECT_FALSE(tavik.isExercising());
    EXPECT_EQ(member.playerState().exerciseState(), S::Rest);
    EXPECT_FALSE(member.playerState().isSetRunning());
    EXPECT_EQ(member.baseExercise().sets[round].reps, 2.0);
}

TEST_F(TavikPlayersTest, ASupersetsCurrentMemberReceivesTheCounts)
{
    BaseExerciseWorkout first = pulldown(2, 0);
    first.name = "Pulldown";
    BaseExerciseWorkout second = pulldown(2, 0);
    second.name = "Row";
    run(workoutOfKinds(listOf(supersetOf(listOf(std::move(first), std::move(second))))));
    auto &superset = dynamic_cast<SupersetExercisePlayer &>(*player->exercisePlayers()[0]);
    // The lift moves the superset on; whichever member is current then gets the counts.
    for (const auto &member : superset.players())
        followCounts(dynamic_cast<BaseExercisePlayer &>(*member));
    feed(hold(0, 10));
    feed(repetition(200));
    feed(repetition(200));
    EXPECT_EQ(liveCounts, (std::vector<int>{1, 2}));
    EXPECT_EQ(current()->liveCount, 2);
}

TEST_F(TavikPlayersTest, ALiftIntoASetThatAlreadyRunsCountsIntoThatSet)
{
    run(workoutOf({pulldown(3, 60)}));
    // The set runs before the lift, as its play button (or a superset, for its next member) starts it.
    base(0).startSet(0);
    for (int i = 0; i < 300 && state(0).exerciseState() == S::GetReady; ++i) {
        tick();
        drainEventChains();
    }
    ASSERT_NE(state(0).exerciseState(), S::GetReady);
    ASSERT_NE(state(0).exerciseState(), S::Rest);
    feed(hold(0, 10));
    feed(repetition(200));
    feed(repetition(200));
    feed(hold(0, 15));
    EXPECT_EQ(exercise(0).sets[0].reps, 2.0) << "the running set takes the lift's count";
    EXPECT_TRUE(state(0).isResting());
}

TEST_F(TavikPlayersTest, ASetWhoseLinkDroppedEndsWithEveryRepetitionCounted)
{
    run(workoutOf({pulldown()}));
    feed(hold(0, 10));
    feed(repetition(200));
    ASSERT_TRUE(tavik.isExercising());
    // The link drops and comes back: the set goes on counting and its end commits the whole count.
    tavik.clear();
    EXPECT_EQ(exercise(0).sets[0].reps, 1.0) << "while the link is down the set holds what was counted";
    EXPECT_TRUE(tavik.isExercising());
    feed(repetition(200));
    feed(repetition(200));
    feed(hold(0, 15));
    EXPECT_FALSE(tavik.isExercising());
    EXPECT_EQ(exercise(0).sets[0].reps, 3.0);
}

/// The sensor button of an exercise's action row, as the athlete sees it.
QString sensorLabel(const ExercisePlayerActionsViewModel &row)
{
    for (const QVariant &action : row.actions())
        if (action.toMap().value("key") == "sensor")
            return action.toMap().value("label").toString();
    return {};
}

TEST_F(TavikPlayersTest, TheActionRowsSensorButtonConnectsAndTheSetsFillWhileTheTracePlays)
{
    test::EnglishRecordTexts texts;
    SimulatedSensorCentral central{SimulatedSensorCentral::shippedTrace("five-reps-60kg.json")};
    VirtualSingleShots time;
    BleState ble{BleState::Services{.central = &central, .singleShot = time.singleShot(), .tavik = &tavik}};
    run(workoutOf({pulldown(3, 60)}));
    ExercisePlayerActionsViewModel row(*player->exercisePlayers()[0],
                                       {.sensor = &ble, .sensorAllowed = [] { return true; }});
    EXPECT_EQ(sensorLabel(row), "Connect Tavik");
    row.trigger("sensor");
    drainEventChains();
    EXPECT_EQ(sensorLabel(row), "Disconnect Tavik");
    const size_t samples = SimulatedSensorCentral::shippedTrace("five-reps-60kg.json").distances.size();
    for (size_t i = 0; i < samples; ++i) {
        tick();
        central.sensor.sendSample();
        drainEventChains();
    }
    EXPECT_EQ(exercise(0).sets[0].reps, 5.0);
    EXPECT_EQ(exercise(0).sets[0].weight, 60.0);
    row.trigger("sensor");
    drainEventChains();
    EXPECT_EQ(sensorLabel(row), "Connect Tavik");
}

TEST_F(TavikPlayersTest, AFailedConnectionFromTheActionRowSaysWhy)
{
    test::EnglishRecordTexts texts;
    FakeBleCentral central;
    central.state = BluetoothAdapterState::off;
    VirtualSingleShots time;
    BleState ble{BleState::Services{.central = &central, .singleShot = time.singleShot(), .tavik = &tavik}};
    run(workoutOf({pulldown(3, 60)}));
    std::vector<QString> shown;
    ExercisePlayerActionsViewModel row(*player->exercisePlayers()[0],
                                       {.sensor = &ble,
                                        .sensorAllowed = [] { return true; },
                                        .showSensorError = [&shown](const QString &text) { shown.push_back(text); }});
    row.trigger("sensor");
    drainEventChains();
    EXPECT_EQ(shown, std::vector<QString>{"Please turn on Bluetooth"});
    EXPECT_EQ(sensorLabel(row), "Connect Tavik");
}

} // namespace
