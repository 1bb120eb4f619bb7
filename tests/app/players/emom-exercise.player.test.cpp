#include "player-fixture.h"

#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/emom-exercise.player.h"
#include "players/superset-exercise.player.h"

using namespace movara;
using namespace movara::test_support;

namespace {

using S = ExerciseState;

class EmomPlayerTest : public PlayerTest {
protected:
    void SetUp() override { prefer("PLAY_GET_READY", false); }

    /// A superset whose only member is an EMOM exercise of n rounds of 60 s, followed by a plain exercise.
    void playEmom(int n, bool isEmom = true)
    {
        EmomExerciseWorkout emom;
        emom.name = "E";
        emom.sets.resize(static_cast<size_t>(n));
        emom.behavior->isEmom = isEmom;
        emom.behavior->emomDuration = 60;
        SupersetExerciseWorkout superset;
        superset.exercises.emplace_back(std::move(emom));
        ExerciseWorkoutList list;
        list.emplace_back(std::move(superset));
        list.emplace_back(exerciseWithSets("After", 1));
        makePlayer(workoutOfKinds(std::move(list)));
        player->playPause();
    }
    EmomExercisePlayer &emom()
    {
        auto &superset = dynamic_cast<SupersetExercisePlayer &>(*player->exercisePlayers()[0]);
        return dynamic_cast<EmomExercisePlayer &>(*superset.players()[0]);
    }
};

TEST_F(EmomPlayerTest, ARoundEndedEarlyRestsForWhatIsLeftOfIt)
{
    playEmom(3);
    ASSERT_EQ(state(0).exerciseState(), S::Exercising);
    seconds(45);
    emom().liveCount = 7;
    player->stop();
    EXPECT_EQ(emom().baseExercise().sets[0].reps, std::nullopt);
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_EQ(timer.remainingMillis(), 15'000);
    EXPECT_EQ(audio.said, (std::vector<std::string>{"rest 15"}));
    seconds(14);
    EXPECT_EQ(emom().currentSetIndex(), 0);
    seconds(1);
    EXPECT_EQ(emom().currentSetIndex(), 1);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    EXPECT_EQ(timer.remainingMillis(), 60'000);
}

TEST_F(EmomPlayerTest, ARoundThatRunsOutStartsTheNextWithoutRest)
{
    playEmom(3);
    seconds(60);
    EXPECT_EQ(emom().currentSetIndex(), 1);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    EXPECT_TRUE(audio.said.empty());
    EXPECT_EQ(timer.remainingMillis(), 60'000);
}

TEST_F(EmomPlayerTest, PausingHoldsTheRoundAndPlayResumesIt)
{
    playEmom(2);
    seconds(20);
    player->playPause();
    EXPECT_FALSE(timer.isRunning());
    seconds(100);
    EXPECT_EQ(timer.remainingMillis(), 40'000);
    player->playPause();
    seconds(39);
    EXPECT_EQ(emom().currentSetIndex(), 0);
    seconds(1);
    EXPECT_EQ(emom().currentSetIndex(), 1);
}

TEST_F(EmomPlayerTest, PreviousSetStartsTheEarlierRoundAtOnce)
{
    playEmom(3);
    seconds(60);
    ASSERT_EQ(emom().currentSetIndex(), 1);
    seconds(10);
    player->prevSet();
    EXPECT_EQ(emom().currentSetIndex(), 0);
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    EXPECT_FALSE(state(0).isResting());
    EXPECT_EQ(timer.remainingMillis(), 60'000);
}

TEST_F(EmomPlayerTest, TheLastRoundMovesOnToTheNextExercise)
{
    playEmom(2);
    seconds(60);
    seconds(30);
    player->stop();
    // On the last set the base rest runs: the EMOM behaviour has no rest, so the next exercise follows.
    EXPECT_EQ(player->workout.currentExercise, 1);
    EXPECT_EQ(state(1).exerciseState(), S::Exercising);
}

TEST_F(EmomPlayerTest, WithoutTheEmomBehaviourAnEarlyEndRestsForTheTimeTheSetTook)
{
    playEmom(2, false);
    // A plain set: a stopwatch, which the EMOM rest reads as what is left.
    seconds(25);
    player->stop();
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    EXPECT_EQ(audio.said, (std::vector<std::string>{"rest 25"}));
    seconds(25);
    EXPECT_EQ(emom().currentSetIndex(), 1);
}

} // namespace
