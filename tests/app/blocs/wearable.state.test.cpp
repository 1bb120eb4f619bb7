#include "blocs/wearable.state.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/exercise.player.a.h"
#include "players/player-state.h"
#include "players/workout.player.h"

#include "../players/player-fixture.h"
#include "support/future-results.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::test_support;

namespace {

/// A watch that counts what the bridge tells it.
class CountingWatch : public IWatchConnection {
public:
    struct Counts {
        int syncs = 0;
        int states = 0;
        int stops = 0;
        int clears = 0;
        std::vector<std::string> started;
    };
    explicit CountingWatch(Counts &counts) : m_counts(counts) {}
    QFuture<void> syncWithWatch() override { return count(m_counts.syncs); }
    QFuture<void> startWorkout(const std::string &name) override
    {
        m_counts.started.push_back(name);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> sendPlayerStateInformation() override { return count(m_counts.states); }
    QFuture<void> stopWorkout(bool) override { return count(m_counts.stops); }
    QFuture<void> clearWorkout() override { return count(m_counts.clears); }

private:
    static QFuture<void> count(int &counter)
    {
        ++counter;
        return QtFuture::makeReadyFuture();
    }
    Counts &m_counts;
};

class WearableStateTest : public PlayerTest {
protected:
    CountingWatch::Counts counts;
    WearableState bridge{[this] { return std::make_unique<CountingWatch>(counts); }};
};

} // namespace

TEST_F(WearableStateTest, FollowsThePlayerAndTheStateOfItsCurrentExercise)
{
    WorkoutPlayer &p = makePlayer(workoutOf({exerciseWithSets("Dip", 2), exerciseWithSets("Row", 2)}));
    p.workout.exercises()[0]->id = "dip";
    p.workout.exercises()[1]->id = "row";
    bridge.setWorkoutPlayer(&p);
    EXPECT_EQ(counts.syncs, 1);
    EXPECT_TRUE(bridge.syncTimer().isActive());
    EXPECT_EQ(bridge.syncTimer().interval(), 5000);

    p.updateWorkoutPlayerSubject();
    EXPECT_EQ(counts.states, 1);
    EXPECT_EQ(bridge.lastExerciseId(), "dip");
    EXPECT_EQ(bridge.followedState(), &p.exercisePlayers()[0]->playerState());

    // The same exercise keeps its subscription, and the state's changes reach the watch once each.
    p.updateWorkoutPlayerSubject();
    p.exercisePlayers()[0]->playerState().publish(true);
    EXPECT_EQ(counts.states, 3);

    // Another exercise moves the subscription to its state.
    p.workout.currentExercise = 1;
    p.updateWorkoutPlayerSubject();
    EXPECT_EQ(bridge.lastExerciseId(), "row");
    EXPECT_EQ(bridge.followedState(), &p.exercisePlayers()[1]->playerState());
    const int before = counts.states;
    p.exercisePlayers()[0]->playerState().publish(true);
    EXPECT_EQ(counts.states, before) << "the earlier exercise's state is no longer followed";

    // Without a current exercise player, an announcement only sends the state.
    p.workout.currentExercise = 9;
    p.updateWorkoutPlayerSubject();
    EXPECT_EQ(counts.states, before + 1);
    EXPECT_EQ(bridge.lastExerciseId(), "row");
}

TEST_F(WearableStateTest, TheHandleIsSetOnceAndIsAbsentOnTheDesktop)
{
    EXPECT_TRUE(bridge.hasWatch());
    EXPECT_THROW(settled(bridge.init()), std::logic_error);

    WearableState desktop;
    EXPECT_FALSE(desktop.hasWatch());
    EXPECT_FALSE(desktop.heartRate());
    EXPECT_FALSE(desktop.calories());
    EXPECT_FALSE(desktop.watchHandlesHealthData());
    // Every step settles at once without a watch.
    EXPECT_TRUE(desktop.stopWorkout(true).isFinished());
    EXPECT_TRUE(desktop.clearWorkout().isFinished());
    EXPECT_TRUE(desktop.startWorkout("Ride").isFinished());
}
