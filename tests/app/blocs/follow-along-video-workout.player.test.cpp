#include "blocs/follow-along-video-workout.player.h"

#include "blocs/ftms-connection.state.h"
#include "blocs/machine-connection.interface.h"
#include "blocs/wearable.state.h"
#include "blocs/workout.bloc.h"

#include "workout-bloc-fixture.h"
#include "support/event-loop.h"
#include "support/fake-preferences.h"
#include "support/simulated-machine-central.h"
#include "support/virtual-single-shots.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A connection whose machine the test connects and lets send samples.
class FakeMachineConnection final : public IMachineConnection {
public:
    std::optional<std::string> deviceType() const override { return type; }
    void send(int64_t power)
    {
        FtmsWorkoutDataPoint sample;
        sample.power = power;
        emit sampled(sample);
    }
    std::optional<std::string> type;
};

class FollowAlongSessionTest : public ::testing::Test {
protected:
    FakePreferences preferences;
    AppSettings settings{preferences};
    WorkoutBlocPlayerKit kit{settings};
    WearableState wearable;
    WorkoutBloc bloc{WorkoutBloc::Services{
        .preferences = &preferences, .settings = &settings, .playerServices = &kit.services, .wearable = &wearable}};
    FakeMachineConnection machine;

    static Workout video() { return Workout::fromJson({{"id", "fa"}, {"name", "Ride along"}, {"startedAt", 1000}}); }
};

} // namespace

TEST_F(FollowAlongSessionTest, KeepsOnlyChangedVideoPositions)
{
    FollowAlongVideoWorkoutPlayer session(bloc, video(), &machine);
    QSignalSpy changes(&session, &WorkoutSession::changed);
    for (qint64 seconds : {12, 12, 13})
        session.updatePlaybackTime(seconds);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(session.workout().playbackTime, 13);
}

TEST_F(FollowAlongSessionTest, RecordsTheMachinesSamplesUntilItIsDisposed)
{
    FollowAlongVideoWorkoutPlayer session(bloc, video(), &machine);
    QSignalSpy changes(&session, &WorkoutSession::changed);
    machine.send(120);
    machine.send(135);
    ASSERT_TRUE(session.workout().dataPoints);
    ASSERT_EQ(session.workout().dataPoints->size(), 2u);
    EXPECT_EQ((*session.workout().dataPoints)[1].power, 135);
    EXPECT_EQ(changes.count(), 2);

    session.dispose();
    machine.send(150);
    EXPECT_EQ(session.workout().dataPoints->size(), 2u) << "what was recorded stays; nothing more is";

    FollowAlongVideoWorkoutPlayer alone(bloc, video(), nullptr);
    EXPECT_FALSE(alone.workout().dataPoints) << "no machine, no samples";
}

TEST_F(FollowAlongSessionTest, FollowsTheSimulatedMachineConnectedLaterAndKeepsItsSamplesAfterItGoes)
{
    test::SimulatedMachineCentral central;
    VirtualSingleShots time;
    FtmsConnectionState holder(central, time.singleShot(), [] { return DateTime{}; });
    FollowAlongVideoWorkoutPlayer session(bloc, video(), &holder.machine());

    central.machine.sendSample();
    drainEventChains();
    EXPECT_FALSE(session.workout().dataPoints) << "no machine connected: nothing is recorded";

    auto connected = holder.connectDevice({test::SimulatedMachineCentral::kRemoteId, central.machine.name()});
    drainEventChains();
    ASSERT_TRUE(connected.isFinished());
    ASSERT_TRUE(holder.isConnected());
    central.machine.sendSample();
    central.machine.sendSample();
    drainEventChains();
    ASSERT_TRUE(session.workout().dataPoints);
    ASSERT_EQ(session.workout().dataPoints->size(), 2u) << "recorded from the first sample after the connection";
    EXPECT_EQ((*session.workout().dataPoints)[0].power, 60 + 5 * 12) << "the simulated bike at its start resistance";

    auto letGo = holder.disconnect();
    drainEventChains();
    ASSERT_TRUE(letGo.isFinished());
    EXPECT_FALSE(holder.isConnected());
    central.machine.sendSample();
    drainEventChains();
    EXPECT_EQ(session.workout().dataPoints->size(), 2u) << "what was recorded stays";
}
