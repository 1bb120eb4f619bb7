#include "blocs/evolution-progress-delta.state.h"

#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"

#include <gtest/gtest.h>

using namespace movara;

TEST(EvolutionProgressDelta, KeepsTheLastTwelveWorkoutsAndMovesARestoredOneToTheEnd)
{
    EvolutionProgressDeltaState deltas;
    for (int i = 1; i <= 13; ++i)
        deltas.storeSnapshot("w" + std::to_string(i), std::nullopt, std::nullopt);
    EXPECT_FALSE(deltas.hasSnapshot("w1"));
    EXPECT_TRUE(deltas.hasSnapshot("w2"));
    deltas.storeSnapshot("w2", std::nullopt, std::nullopt);
    EXPECT_EQ(deltas.snapshotOrder().size(), 12u);
    EXPECT_EQ(deltas.snapshotOrder().front(), "w3");
    EXPECT_EQ(deltas.snapshotOrder().back(), "w2");
}

TEST(EvolutionProgressDelta, AnswersTheProgressAndTheFulfilledConditionsFromBeforeTheWorkout)
{
    EvolutionProgressDeltaState deltas;
    EvolutionProgressDeltaState::ProgressMap progress;
    progress.emplace_back("push", ExerciseEvolutionProgress::fromJson(
                                      {{"progressPercentage", 0.4}, {"progressionStatuses", {{"hard", {{"progressPercentage", 0.7}}}}}}));
    deltas.storeSnapshot("w", progress, std::vector<std::string>{"C1", "C2"});
    // A later change of the schedule's record leaves the snapshot as it was.
    progress.front().second.progressPercentage = 0.9;

    EXPECT_DOUBLE_EQ(deltas.progressAt("w", "push", std::nullopt), 0.4);
    EXPECT_DOUBLE_EQ(deltas.progressAt("w", "push", "hard"), 0.7);
    EXPECT_DOUBLE_EQ(deltas.progressAt("w", "push", "easy"), 0);
    EXPECT_DOUBLE_EQ(deltas.progressAt("w", std::nullopt, std::nullopt), 0);
    EXPECT_DOUBLE_EQ(deltas.progressAt("other", "push", std::nullopt), 0);

    const auto evolution = [](const Json &when) { return ExerciseEvolutionNew::fromJson({{"id", "E"}, {"when", when}}); };
    EXPECT_TRUE(deltas.wasFulfilledBefore("w", evolution(Json::array({{{"id", "C1"}}, {{"id", "C2"}}}))));
    EXPECT_FALSE(deltas.wasFulfilledBefore("w", evolution(Json::array({{{"id", "C1"}}, {{"id", "C3"}}}))));
    EXPECT_FALSE(deltas.wasFulfilledBefore("w", evolution(Json::array({{{"exerciseId", "push"}}}))));
    EXPECT_FALSE(deltas.wasFulfilledBefore("w", evolution(Json::array()))) << "no conditions: nothing to have met";
}
