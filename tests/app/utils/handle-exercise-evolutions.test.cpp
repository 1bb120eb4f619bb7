#include "utils/handle-exercise-evolutions.h"

#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution-literal.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

/// A workout of one exercise "push" with the progressions "easy" and "hard", its sets' repetitions all on
/// the progression given, and its goal literals.
Workout evolutionWorkout(const std::vector<int> &reps, const std::string &progression, const Json &literals,
                         const Json &behavior = Json::object())
{
    Json sets = Json::array();
    for (int r : reps)
        sets.push_back({{"reps", r}, {"progressionId", progression}});
    Json exercise = {{"type", "BASE_EXERCISE"}, {"id", "push"}, {"name", "Push"}, {"sets", sets},
                     {"progressions", Json::array({{{"id", "easy"}, {"name", "Easy"}}, {{"id", "hard"}, {"name", "Hard"}}})},
                     {"exerciseEvolutionLiterals", literals}};
    if (!behavior.empty())
        exercise["behavior"] = behavior;
    return Workout::fromJson({{"id", "w"}, {"name", "W"}, {"exercises", Json::array({exercise})}});
}

SequentialSchedule scheduleWithEvolutions(const Json &extra = Json::object())
{
    Json j = {{"id", "s"}, {"appliedExerciseEvolutionIds", Json::array()}};
    j.update(extra);
    return *SequentialSchedule::fromJson(j);
}

std::vector<std::string> fulfilledOf(const Schedule &schedule)
{
    return schedule.fulfilledExerciseEvolutionsLiteralIds.value_or(std::vector<std::string>{});
}

struct LiteralCase {
    const char *tag;
    std::vector<int> reps;
    const char *setProgression;
    Json literal;
    bool recorded;
};

class EvolutionLiterals : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(EvolutionLiterals, AreRecordedWhenTheRunIsReached)
{
    const LiteralCase &c = GetParam();
    Workout workout = evolutionWorkout(c.reps, c.setProgression, Json::array({c.literal}));
    SequentialSchedule schedule = scheduleWithEvolutions();
    checkExerciseLiteralsForWorkout(workout, schedule);
    EXPECT_EQ(fulfilledOf(schedule), c.recorded ? std::vector<std::string>{"L"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    , EvolutionLiterals,
    ::testing::Values(
        LiteralCase{"two_in_a_row", {10, 11}, "hard", {{"id", "L"}, {"minReps", 10}, {"numberOfConsecutiveSetsForProgress", 2}}, true},
        LiteralCase{"run_broken", {10, 9, 10}, "hard", {{"id", "L"}, {"minReps", 10}, {"numberOfConsecutiveSetsForProgress", 2}}, false},
        LiteralCase{"optional_never", {20, 20}, "hard", {{"id", "L"}, {"minReps", 10}, {"optionalCondition", true}}, false},
        // Without a progression id the goal is about the last (hardest) progression.
        LiteralCase{"easier_progression", {12, 12}, "easy", {{"id", "L"}, {"minReps", 10}}, false},
        // An id that names no progression leaves the sets' progressions unchecked.
        LiteralCase{"unknown_progression", {12}, "easy", {{"id", "L"}, {"minReps", 10}, {"minProgressionId", "nope"}}, true},
        LiteralCase{"no_threshold", {50}, "hard", {{"id", "L"}}, false}),
    [](const auto &info) { return std::string(info.param.tag); });

TEST(EvolutionGoals, AnAndEvolutionWaitsForAllItsLiteralsAcrossWorkouts)
{
    ExerciseEvolution evolution = ExerciseEvolution::fromJson(
        {{"id", "E"}, {"whenLogicOperator", "and"}, {"whenLiteralIds", Json::array({"A", "B"})}});
    SequentialSchedule schedule = scheduleWithEvolutions();
    Workout first = evolutionWorkout({10}, "hard", Json::array({{{"id", "A"}, {"minReps", 10}}, {{"id", "B"}, {"minReps", 15}}}));
    checkExerciseLiteralsForWorkout(first, schedule);
    EXPECT_FALSE(hasFulfilledExerciseEvolution(evolution, schedule));
    Workout second = evolutionWorkout({15}, "hard", Json::array({{{"id", "B"}, {"minReps", 15}}}));
    checkExerciseLiteralsForWorkout(second, schedule);
    EXPECT_TRUE(hasFulfilledExerciseEvolution(evolution, schedule));

    evolution.whenLogicOperator = "or";
    EXPECT_TRUE(hasFulfilledExerciseEvolution(evolution, scheduleWithEvolutions({{"fulfilledExerciseEvolutionsLiteralIds", Json::array({"B"})}})));
    schedule.appliedExerciseEvolutionIds = std::vector<std::string>{"E"};
    EXPECT_FALSE(hasFulfilledExerciseEvolution(evolution, schedule)) << "an applied evolution is never fulfilled again";
    schedule.appliedExerciseEvolutionIds.reset();
    EXPECT_FALSE(hasFulfilledExerciseEvolution(evolution, schedule));
    evolution.whenLogicOperator = "xor";
    EXPECT_THROW(hasFulfilledExerciseEvolution(evolution, scheduleWithEvolutions()), std::runtime_error);
}

TEST(EvolutionGoals, ConditionsOfTheNewerSchemeFollowTheWatchedExercise)
{
    const Json evolutions = Json::array({
        {{"id", "N1"}, {"when", Json::array({{{"id", "C1"}, {"exerciseId", "push"}}})}},
        {{"id", "N2"}, {"when", Json::array({{{"id", "C2"}, {"exerciseId", "pull"}}})}},
        {{"id", "N3"}, {"when", Json::array()}},
        {{"id", "N4"}, {"when", Json::array({{{"id", "C1"}, {"exerciseId", "push"}}})}},
    });
    Workout workout = evolutionWorkout({8, 8}, "hard", Json::array(), {{"goal", 8}, {"numberOfSetsForProgress", 2}});

    SequentialSchedule withoutCurrent = scheduleWithEvolutions({{"evolutions", evolutions}});
    checkEvolutionConditionsForWorkout(withoutCurrent, workout);
    EXPECT_TRUE(fulfilledOf(withoutCurrent).empty()) << "no current exercises: nothing is checked";

    SequentialSchedule schedule = scheduleWithEvolutions({{"evolutions", evolutions}, {"currentExercises", Json::object()},
                                           {"appliedExerciseEvolutionIds", Json::array({"N4"})}});
    checkEvolutionConditionsForWorkout(schedule, workout);
    EXPECT_EQ(fulfilledOf(schedule), std::vector<std::string>{"C1"});
    std::vector<std::string> ids;
    for (const auto &evolution : getFulfilledExerciseEvolutionNew(schedule))
        ids.push_back(*evolution.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"N1", "N3"})) << "an empty condition list is fulfilled at once";

    SequentialSchedule anonymous = scheduleWithEvolutions({{"evolutions", Json::array({{{"id", "N"}, {"when", Json::array({{{"exerciseId", "push"}}})}}})},
                                            {"currentExercises", Json::object()}});
    EXPECT_THROW(checkEvolutionConditionsForWorkout(anonymous, workout), std::runtime_error);
    updateScheduleEvolutions(anonymous, workout); // logged, not thrown
}

} // namespace
