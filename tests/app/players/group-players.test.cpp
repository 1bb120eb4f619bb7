#include "player-fixture.h"

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/emom-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "players/alternatives-exercise.player.h"
#include "players/emom-exercise.player.h"
#include "players/superset-exercise.player.h"

using namespace movara;
using namespace movara::test_support;

namespace {

using S = ExerciseState;

class GroupPlayersTest : public PlayerTest {
protected:
    void SetUp() override { prefer("PLAY_GET_READY", false); }

    /// The name and set index of the base player that runs the current set.
    std::string where()
    {
        BaseExercisePlayer *current = player->currentBasePlayer();
        return current ? current->exercise().name + std::to_string(current->currentSetIndex() + 1) : "none";
    }
    SupersetExercisePlayer &superset(int index)
    {
        return dynamic_cast<SupersetExercisePlayer &>(*player->exercisePlayers()[static_cast<size_t>(index)]);
    }
};

TEST_F(GroupPlayersTest, ASupersetPlaysItsMembersInTurnOneSetEach)
{
    makePlayer(workoutOfKinds(listOf(
        supersetOf(listOf(exerciseWithSets("A", 3), exerciseWithSets("B", 3), exerciseWithSets("C", 3))),
        exerciseWithSets("D", 1))));
    player->playPause();
    std::vector<std::string> order = {where()};
    for (int i = 0; i < 9; ++i) {
        player->nextSet();
        order.push_back(where());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A1", "B1", "C1", "A2", "B2", "C2", "A3", "B3", "C3", "D1"}));
    EXPECT_TRUE(state(1).isPlaying());
    EXPECT_EQ(state(1).exerciseState(), S::Exercising);
}

TEST_F(GroupPlayersTest, SetAvailabilityAndTheNextSetPlayerOfASuperset)
{
    makePlayer(workoutOfKinds(
        listOf(supersetOf(listOf(exerciseWithSets("A", 2), exerciseWithSets("B", 2), exerciseWithSets("C", 2))),
               exerciseWithSets("D", 1))));
    SupersetExercisePlayer &s = superset(0);
    EXPECT_FALSE(s.hasPrevSet());
    EXPECT_TRUE(s.hasNextSet());
    s.selectMember(1);
    EXPECT_TRUE(s.hasPrevSet());

    // At the last member: a next set while that member is below its last set, and C hands to A.
    s.selectMember(2);
    EXPECT_TRUE(s.hasNextSet());
    EXPECT_EQ(s.getNextSetPlayer(), s.players()[0].get());
    s.players()[2]->getCurrentBaseExercise()->baseExercise().setCurrentSet(1);
    EXPECT_FALSE(s.hasNextSet());
    // Then the next top-level exercise follows.
    EXPECT_EQ(s.getNextSetPlayer(), player->exercisePlayers()[1].get());
}

TEST_F(GroupPlayersTest, AOneMemberSupersetStaysOnItsMember)
{
    makePlayer(workoutOfKinds(listOf(supersetOf(listOf(exerciseWithSets("A", 3))))));
    player->playPause();
    player->nextSet();
    EXPECT_EQ(superset(0).supersetExercise().currentPlayerIndex, 0);
    EXPECT_EQ(where(), "A2");
    EXPECT_EQ(superset(0).getNextSetPlayer(), superset(0).players()[0].get());
}

TEST_F(GroupPlayersTest, StepsBackWrapToTheLastMemberAndRestOrStart)
{
    makePlayer(workoutOfKinds(
        listOf(supersetOf(listOf(exerciseWithSets("A", 3), exerciseWithSets("B", 3), exerciseWithSets("C", 3))))));
    player->playPause();
    for (int i = 0; i < 3; ++i)
        player->nextSet();
    ASSERT_EQ(where(), "A2");
    superset(0).players()[2]->getCurrentBaseExercise()->baseExercise().behavior->rest = 45;

    // From the first member back to the last one, whose set steps back; a rest follows that set.
    player->prevSet();
    EXPECT_EQ(superset(0).supersetExercise().currentPlayerIndex, 2);
    EXPECT_EQ(where(), "C1");
    EXPECT_EQ(state(0).exerciseState(), S::Rest);
    seconds(45);
    EXPECT_EQ(where(), "A2");
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
}

TEST_F(GroupPlayersTest, SteppingBackOntoAnEmomMemberStartsItWithoutItsRest)
{
    EmomExerciseWorkout emom = emomWithSets("E", 2);
    // Without the EMOM behaviour a rest would follow its set; the EMOM kind starts at once all the same.
    emom.behavior->isEmom = false;
    emom.behavior->rest = 30;
    makePlayer(workoutOfKinds(listOf(supersetOf(listOf(emom, exerciseWithSets("B", 2))))));
    superset(0).selectMember(1);
    superset(0).players()[0]->getCurrentBaseExercise()->baseExercise().setCurrentSet(1);
    player->playPause();
    player->prevSet();
    EXPECT_EQ(where(), "E1");
    EXPECT_EQ(state(0).exerciseState(), S::Exercising);
    EXPECT_FALSE(state(0).isResting());
}

TEST_F(GroupPlayersTest, InACircuitTheSupersetHandsOnAfterItsLastMember)
{
    Workout circuit = workoutOfKinds(listOf(exerciseWithSets("X", 2),
                                            supersetOf(listOf(exerciseWithSets("A", 2), exerciseWithSets("B", 2))),
                                            exerciseWithSets("Y", 2)));
    circuit.workoutType = WorkoutType::CIRCUIT;
    circuit.currentExercise = 1;
    makePlayer(std::move(circuit));
    player->playPause();
    ASSERT_EQ(where(), "A1");
    superset(1).nextCircuitSet(true);
    EXPECT_EQ(where(), "B1");
    superset(1).nextCircuitSet(true);
    EXPECT_EQ(player->workout.currentExercise, 2);
    EXPECT_EQ(where(), "Y1");

    player->workout.currentExercise = 1;
    superset(1).selectMember(1);
    superset(1).prevCircuitSet();
    EXPECT_EQ(where(), "A1");
    superset(1).prevCircuitSet();
    EXPECT_EQ(player->workout.currentExercise, 0);
    EXPECT_EQ(where(), "X1");
    // No set index moved inside the round.
    EXPECT_EQ(superset(1).players()[0]->getCurrentBaseExercise()->currentSetIndex(), 0);
    EXPECT_EQ(superset(1).players()[1]->getCurrentBaseExercise()->currentSetIndex(), 0);
}

TEST_F(GroupPlayersTest, RoundStepsReachEveryMemberAndOnlyTheSelectedAlternative)
{
    Workout circuit = workoutOfKinds(
        listOf(exerciseWithSets("X", 3), supersetOf(listOf(exerciseWithSets("A", 3), exerciseWithSets("B", 3))),
               alternativesOf(listOf(exerciseWithSets("P", 3), exerciseWithSets("Q", 3)), 1)));
    circuit.workoutType = WorkoutType::CIRCUIT;
    circuit.rounds = 3;
    circuit.currentExercise = 2;
    makePlayer(std::move(circuit));
    superset(1).selectMember(1);
    auto &group = dynamic_cast<AlternativesExercisePlayer &>(*player->exercisePlayers()[2]);
    const auto setOf = [](ExercisePlayer &p) { return p.getCurrentBaseExercise()->baseExercise().currentSet(); };

    player->nextExercise(false);
    EXPECT_EQ(player->workout.currentRound, 1);
    EXPECT_EQ(player->workout.currentExercise, 0);
    EXPECT_EQ(exercise(0).currentSet(), 1);
    EXPECT_EQ(superset(1).supersetExercise().currentPlayerIndex, 0);
    EXPECT_EQ(setOf(*superset(1).players()[0]), 1);
    EXPECT_EQ(setOf(*superset(1).players()[1]), 1);
    EXPECT_EQ(setOf(*group.players()[1]), 1);
    EXPECT_EQ(setOf(*group.players()[0]), 0);

    // Back from the first exercise of round 1: every index steps back, supersets to their last member.
    player->prevExercise();
    EXPECT_EQ(player->workout.currentRound, 0);
    EXPECT_EQ(player->workout.currentExercise, 2);
    EXPECT_EQ(exercise(0).currentSet(), 0);
    EXPECT_EQ(superset(1).supersetExercise().currentPlayerIndex, 1);
    EXPECT_EQ(setOf(*group.players()[1]), 0);
}

TEST_F(GroupPlayersTest, PagesFollowTheGroups)
{
    makePlayer(workoutOfKinds(
        listOf(supersetOf(listOf(exerciseWithSets("W1", 1), exerciseWithSets("W2", 1)), true),
               supersetOf(listOf(exerciseWithSets("A", 2), exerciseWithSets("B", 2))),
               alternativesOf(listOf(exerciseWithSets("P", 2),
                                     supersetOf(listOf(exerciseWithSets("Q1", 2), exerciseWithSets("Q2", 2)))),
                              1))));
    const auto pageList = player->playersPageExpanded();
    ASSERT_EQ(pageList.size(), 5u);
    EXPECT_EQ(pageList[0], player->exercisePlayers()[0].get());
    EXPECT_EQ(pageList[4]->exercise().name, "Q2");

    // A warm-up superset is one page, whatever member plays.
    superset(0).selectMember(1);
    EXPECT_EQ(player->currentPage(), 0);
    EXPECT_EQ(superset(0).pageIndex(), 0);
    player->workout.currentExercise = 1;
    superset(1).selectMember(1);
    EXPECT_EQ(player->currentPage(), 2);
    EXPECT_EQ(superset(1).pageIndex(), 2);
    player->workout.currentExercise = 2;
    EXPECT_EQ(where(), "Q11");
    EXPECT_EQ(player->currentPage(), 3);
    EXPECT_EQ(player->exercisePlayers()[2]->pageIndex(), 3);
}

TEST_F(GroupPlayersTest, GoToSetFindsMembersAndSelectsThem)
{
    makePlayer(workoutOfKinds(
        listOf(exerciseWithSets("X", 2), supersetOf(listOf(exerciseWithSets("A", 3), exerciseWithSets("B", 3))),
               alternativesOf(listOf(supersetOf(listOf(exerciseWithSets("P1", 2), exerciseWithSets("P2", 2))))))));
    player->goToSet(*superset(1).players()[1], 2);
    EXPECT_EQ(player->workout.currentExercise, 1);
    EXPECT_EQ(superset(1).supersetExercise().currentPlayerIndex, 1);
    EXPECT_EQ(where(), "B3");
    EXPECT_FALSE(player->isPlaying());

    auto &group = dynamic_cast<AlternativesExercisePlayer &>(*player->exercisePlayers()[2]);
    auto &inner = dynamic_cast<SupersetExercisePlayer &>(*group.getCurrentPlayer());
    player->goToSet(*inner.players()[1]);
    EXPECT_EQ(player->workout.currentExercise, 2);
    EXPECT_EQ(inner.supersetExercise().currentPlayerIndex, 1);
    EXPECT_EQ(where(), "P21");
}

TEST_F(GroupPlayersTest, EmomKindsGetTheEmomPlayerOnlyInsideASuperset)
{
    makePlayer(workoutOfKinds(listOf(alternativesOf(listOf(emomWithSets("E", 2))),
                                     supersetOf(listOf(emomWithSets("F", 2), exerciseWithSets("B", 2))))));
    auto &group = dynamic_cast<AlternativesExercisePlayer &>(*player->exercisePlayers()[0]);
    EXPECT_EQ(dynamic_cast<EmomExercisePlayer *>(group.getCurrentPlayer()), nullptr);
    EXPECT_NE(dynamic_cast<BaseExercisePlayer *>(group.getCurrentPlayer()), nullptr);
    EXPECT_NE(dynamic_cast<EmomExercisePlayer *>(superset(1).players()[0].get()), nullptr);
    // All players under one top-level exercise share its state.
    EXPECT_EQ(&superset(1).players()[1]->playerState(), &superset(1).playerState());
}

TEST_F(GroupPlayersTest, NestedGroupsThatCannotBePlayedFailToBuild)
{
    const auto fails = [this](ExerciseWorkoutList exercises) {
        try {
            WorkoutPlayer built(workoutOfKinds(std::move(exercises)), services);
        } catch (const std::invalid_argument &e) {
            return std::string(e.what());
        }
        return std::string("built");
    };
    EXPECT_EQ(fails(listOf(supersetOf(listOf(supersetOf(listOf(exerciseWithSets("A", 1))))))),
              "Unknown exercise type");
    EXPECT_EQ(fails(listOf(alternativesOf(listOf(alternativesOf(listOf(exerciseWithSets("A", 1))))))),
              "Unknown exercise type");
    EXPECT_EQ(fails(listOf(alternativesOf(listOf(supersetOf(listOf(exerciseWithSets("A", 1))))))), "built");
}

TEST_F(GroupPlayersTest, AnAlternativesGroupInASupersetIsNeverCurrentByItsOwnTest)
{
    makePlayer(workoutOfKinds(listOf(
        alternativesOf(listOf(exerciseWithSets("P", 2))),
        supersetOf(listOf(alternativesOf(listOf(exerciseWithSets("Q", 2))), exerciseWithSets("B", 2))))));
    EXPECT_TRUE(player->exercisePlayers()[0]->isCurrentPlayer());
    player->workout.currentExercise = 1;
    EXPECT_FALSE(superset(1).players()[0]->isCurrentPlayer());
    EXPECT_FALSE(superset(1).isCurrentPlayer());
    superset(1).selectMember(1);
    EXPECT_TRUE(superset(1).isCurrentPlayer());
}

TEST_F(GroupPlayersTest, SwappingASupersetReplacesItInPlaceKeepingItsAlternatives)
{
    makePlayer(workoutOfKinds(listOf(exerciseWithSets("X", 1),
                                     supersetOf(listOf(exerciseWithSets("A", 2), exerciseWithSets("B", 2))))));
    SupersetExercisePlayer &s = superset(1);
    BaseExerciseRoutine alternative;
    alternative.name = "Alt";
    s.supersetExercise().alternativeExercises.emplace();
    s.supersetExercise().alternativeExercises->emplace_back(std::move(alternative));

    SupersetExerciseRoutine same;
    same.id = s.exercise().id;
    const int before = workoutAnnouncements;
    s.swapExercise(same);
    EXPECT_EQ(player->workout.exercises()[1]->name, "Superset");
    EXPECT_EQ(workoutAnnouncements, before);

    SupersetExerciseRoutine routine;
    routine.name = "New superset";
    BaseExerciseRoutine c;
    c.name = "C";
    routine.exercises.emplace_back(std::move(c));
    s.swapExercise(routine);
    ASSERT_EQ(player->workout.exercises().size(), 2u);
    EXPECT_EQ(player->workout.exercises()[1]->name, "New superset");
    EXPECT_EQ(&s.exercise(), player->workout.exercises()[1].get());
    ASSERT_EQ(s.players().size(), 1u);
    EXPECT_EQ(s.players()[0]->exercise().name, "C");
    ASSERT_TRUE(s.supersetExercise().alternativeExercises);
    EXPECT_EQ((*s.supersetExercise().alternativeExercises)[0]->name, "Alt");
    EXPECT_GT(workoutAnnouncements, before);
}

} // namespace
