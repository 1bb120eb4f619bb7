#include "utils/preset-status-utils.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/workout-thread.model.h"
#include "utils/personal-records-utils.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

BaseExerciseWorkout performedExerciseOf(const std::string &json)
{
    return BaseExerciseWorkout::fromJson(Json::parse(json));
}

ExerciseStatus statusWithSets(const std::string &id, const std::string &sets)
{
    ExerciseStatus status(id);
    status.previousSets.emplace();
    for (const Json &set : Json::parse(sets))
        status.previousSets->push_back(ExerciseSet::fromJson(set));
    return status;
}

struct PresetGoalCase {
    const char *behavior;
    const char *label;
    std::optional<std::string> expected;
};

class GoalDescription : public ::testing::TestWithParam<PresetGoalCase> {};

} // namespace

TEST_P(GoalDescription, SaysWhatProgressAsksFor)
{
    const auto behavior = ExerciseBehavior::fromJson(Json::parse(GetParam().behavior));
    EXPECT_EQ(getGoalDescription(behavior, std::string(GetParam().label)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , GoalDescription,
    ::testing::Values(
        PresetGoalCase{R"({"goal": 30, "numberOfSetsForProgress": 3})", "Reps", "3x30 Sec."},
        PresetGoalCase{R"({"goal": 30, "numberOfSetsForProgress": 1})", "Reps", "30 Sec."},
        PresetGoalCase{R"({"goal": 30, "numberOfSetsForProgress": 2})", "Reps", "2x30 Sec."},
        PresetGoalCase{R"({"goal": 10, "setSpecifics": [{"repRange": "8-10"}]})", "Reps", "10 Reps"},
        PresetGoalCase{R"({"repRange": "8-12", "maxRepRange": 12, "numberOfSetsForProgress": 1})", "x", "12 Reps"},
        PresetGoalCase{R"({"repRange": "8-12", "maxRepRange": 12, "repRangeMetric": "Sec."})", "x", "12 Sec."},
        // A range whose bound is not stored names the bound of its text.
        PresetGoalCase{R"({"repRange": "6-9", "numberOfSetsForProgress": 2})", "x", "2x9 Reps"},
        PresetGoalCase{R"({"numberOfSetsForProgress": 3})", "x", std::nullopt}));

struct MasteryGoalCase {
    const char *name;
    const char *exercise;
    std::optional<std::string> expected;
};

class MasteryGoal : public ::testing::TestWithParam<MasteryGoalCase> {};

// Mastery means the last progression's goal, whichever progression is selected now.
TEST_P(MasteryGoal, IsTheLastProgressionsGoal)
{
    auto exercise = BaseExerciseRoutine::fromJson(Json::parse(GetParam().exercise));
    EXPECT_EQ(masteryGoalDescription(exercise), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    , MasteryGoal,
    ::testing::Values(
        MasteryGoalCase{"lastProgressionsOwnBehaviour",
                        R"({"id": "e", "name": "Lever", "selectedProgressionId": "p1",
                            "behavior": {"goal": 20},
                            "progressions": [{"id": "p1", "name": "Tuck", "behavior": {"goal": 10, "numberOfSetsForProgress": 3}},
                                             {"id": "p2", "name": "Full", "behavior": {"repRange": "3-5", "maxRepRange": 5}}]})",
                        "5 Reps"},
        MasteryGoalCase{"lastWithoutBehaviourTakesTheExercises",
                        R"({"id": "e", "name": "Lever", "behavior": {"goal": 20, "numberOfSetsForProgress": 2},
                            "progressions": [{"id": "p1", "name": "Tuck", "behavior": {"goal": 10}}, {"id": "p2", "name": "Full"}]})",
                        "2x20 Sec."},
        MasteryGoalCase{"noProgressions", R"({"id": "e", "name": "Lever", "behavior": {"goal": 20}})", std::nullopt},
        MasteryGoalCase{"noGoal",
                        R"({"id": "e", "name": "Lever", "progressions": [{"id": "p1", "name": "Tuck", "behavior": {"numberOfSetsForProgress": 3}}]})",
                        std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PresetStatusUtils, NewAndUpdatedStatus)
{
    test::FakeModelServices services;
    auto exercise = performedExerciseOf(R"({"id": "e", "name": "Row", "presetId": "row", "exerciseStatusId": "slot",
        "entryId": "en1", "exerciseNote": "felt good", "selectedProgressionId": "p1",
        "behavior": {"goal": 20, "numberOfSetsForProgress": 2},
        "progressions": [{"id": "p1", "name": "One", "behavior": {"repRange": "5-8", "maxRepRange": 8}},
                         {"id": "p2", "name": "Two"}],
        "sets": [{"id": "s1", "reps": 6}]})");
    ExerciseStatus created = updateExerciseStatus(exercise, std::nullopt);
    EXPECT_EQ(created.id, "slot");
    EXPECT_EQ(created.selectedProgressionId, "p1");
    ASSERT_EQ(created.previousSets->size(), 1u);
    EXPECT_EQ(created.lastEntryIdWithNote, "en1");
    EXPECT_EQ(created.goalDescription, "2x20 Sec.");
    ASSERT_EQ(created.progressionStatuses->size(), 2u);
    EXPECT_EQ(json::entry(*created.progressionStatuses, "p1")->goalDescription, "8 Reps");
    EXPECT_FALSE(json::entry(*created.progressionStatuses, "p2")->goalDescription);

    ExerciseStatus stored("slot", std::string("p2"), std::nullopt, std::string("old-entry"));
    stored.progressPercentage = 0.4;
    stored.progressionStatuses = std::nullopt;
    exercise.exerciseNote = "";
    exercise.selectedProgressionId.reset();
    ExerciseStatus updated = updateExerciseStatus(exercise, stored);
    EXPECT_FALSE(updated.selectedProgressionId);
    EXPECT_EQ(updated.lastEntryIdWithNote, "old-entry");
    EXPECT_EQ(updated.progressPercentage, 0.4);
    EXPECT_EQ(updated.progressionStatuses->size(), 2u);

    // Without its own status id a slot's status carries its preset id.
    exercise.exerciseStatusId.reset();
    EXPECT_EQ(updateExerciseStatus(exercise, std::nullopt).id, "row");
}

TEST(PresetStatusUtils, WhatCountsAsSomethingToRemember)
{
    EXPECT_FALSE(hasStatusToUpdate(performedExerciseOf(R"({"id": "e", "name": "x", "sets": [{"id": "a"}, {"id": "b"}]})")));
    EXPECT_TRUE(hasStatusToUpdate(performedExerciseOf(R"({"id": "e", "name": "x", "sets": [{"id": "a", "weight": 0}]})")));
    EXPECT_TRUE(hasStatusToUpdate(performedExerciseOf(R"({"id": "e", "name": "x", "selectedProgressionId": "p", "sets": []})")));
}

TEST(PresetStatusUtils, StatusOfASlotInItsGroup)
{
    PresetStatusGroup group("row");
    auto exercise = performedExerciseOf(R"({"id": "e", "name": "Row", "presetId": "row", "exerciseStatusId": "slot", "sets": []})");
    EXPECT_FALSE(getExerciseStatusForExercise(nullptr, exercise));
    EXPECT_FALSE(getExerciseStatusForExercise(&group, exercise));
    json::setEntry(group.exerciseStatuses, "other", ExerciseStatus("other"));
    EXPECT_EQ(getExerciseStatusForExercise(&group, exercise)->id, "other");
    json::setEntry(group.exerciseStatuses, "row", ExerciseStatus("row"));
    EXPECT_EQ(getExerciseStatusForExercise(&group, exercise)->id, "row");
    json::setEntry(group.exerciseStatuses, "slot", ExerciseStatus("slot"));
    EXPECT_EQ(getExerciseStatusForExercise(&group, exercise)->id, "slot");
    EXPECT_EQ(presetKeyOf(performedExerciseOf(R"({"id": "own", "name": "x", "sets": []})")), "own");
}

TEST(PresetStatusUtils, PreviousSetsCarryWeightAndBand)
{
    test::FakeModelServices services;
    auto exercise = performedExerciseOf(R"({"id": "e", "name": "Row", "sets": [
        {"id": "1", "resistanceBand": "light"}, {"id": "2"}, {"id": "3"}, {"id": "4", "weight": 7}, {"id": "5"}]})");
    const auto status = statusWithSets("s", R"([{"weight": 100, "weightUnit": "lbs"},
        {"weight": 50, "resistanceBand": "heavy"}, {"weight": 20, "weightUnit": "kg", "resistanceBand": "medium"}])");
    applyPreviousSets(exercise, status);
    EXPECT_NEAR(*exercise.sets[0].weight, 45.359, 1e-3);
    EXPECT_EQ(exercise.sets[0].weightUnit, "kg");
    EXPECT_FALSE(exercise.sets[0].resistanceBand);
    EXPECT_EQ(*exercise.sets[1].weight, 50);
    EXPECT_EQ(exercise.sets[1].resistanceBand, ResistanceBandValue::heavy);
    for (size_t i = 2; i < 5; ++i) {
        EXPECT_EQ(*exercise.sets[i].weight, 20) << i;
        EXPECT_EQ(exercise.sets[i].resistanceBand, ResistanceBandValue::medium) << i;
    }

    // A previous set without a weight leaves the weight and still sets the band.
    auto again = performedExerciseOf(R"({"id": "e", "name": "Row", "sets": [{"id": "1", "weight": 9, "resistanceBand": "light"}]})");
    applyPreviousSets(again, statusWithSets("s", R"([{"reps": 3}])"));
    EXPECT_EQ(again.sets[0].weight, 9);
    EXPECT_FALSE(again.sets[0].resistanceBand);
}

TEST(PresetStatusUtils, ProgressIsTheBestWindowMeanEver)
{
    test::FakeModelServices services;
    auto exercise = performedExerciseOf(R"({"id": "e", "name": "Dip", "presetId": "dip",
        "behavior": {"goal": 10, "numberOfSetsForProgress": 2},
        "sets": [{"reps": 10, "progressionId": "p"}, {"reps": 12, "progressionId": "p"}, {"reps": 8, "progressionId": "p"}]})");
    SequentialSchedule schedule;
    updateProgressPercentage(exercise, schedule);
    const auto &progress = *json::entry(*schedule.exerciseEvolutionProgresses, "dip");
    EXPECT_EQ(progress.id, "dip");
    EXPECT_FALSE(progress.progressPercentage);
    const auto *level = json::entry(*progress.progressionStatuses, "p");
    ASSERT_NE(level, nullptr);
    EXPECT_DOUBLE_EQ(*level->progressPercentage, 1.0);

    for (auto &set : exercise.sets)
        set.reps = 3;
    updateProgressPercentage(exercise, schedule);
    EXPECT_DOUBLE_EQ(*json::entry(*json::entry(*schedule.exerciseEvolutionProgresses, "dip")->progressionStatuses, "p")
                          ->progressPercentage,
                     1.0);
}

TEST(PresetStatusUtils, WindowSetsOfAnotherLevelOrBandCountNothing)
{
    test::FakeModelServices services;
    auto exercise = performedExerciseOf(R"({"id": "e", "name": "Dip", "presetId": "dip", "exerciseStatusId": "slot",
        "behavior": {"goal": 10, "numberOfSetsForProgress": 2},
        "sets": [{"reps": 9.7}, {"reps": 10, "resistanceBand": "light"}, {"reps": 4}]})");
    SequentialSchedule schedule;
    updateProgressPercentage(exercise, schedule);
    // Windows: (9 + 0) / 2, (1 + 0) / 2 with its own band, (4) / 2 past the end.
    EXPECT_DOUBLE_EQ(*json::entry(*schedule.exerciseEvolutionProgresses, "slot")->progressPercentage, 0.5);
}

TEST(PresetStatusUtils, LegacyKeysAndMerging)
{
    EXPECT_EQ(presetIdOfLegacyStatusKey("abcExerciseStatus1"), "abc");
    EXPECT_EQ(presetIdOfLegacyStatusKey("plain"), "plain");

    PresetStatusGroups groups;
    mergeLegacyStatus(groups, "abcExerciseStatus1", statusWithSets("first", R"([{"timestamp": 10}, {}])"));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.at("abc").exerciseStatuses.front().first, "abcExerciseStatus1");
    const auto idAt = [&groups] { return json::entry(groups.at("abc").exerciseStatuses, "abcExerciseStatus1")->id; };

    struct Step {
        const char *id;
        const char *sets;
        const char *holder;
    };
    for (const Step &step : {Step{"equal", R"([{"timestamp": 10}])", "first"},
                             Step{"untimed", R"([{"reps": 3}])", "first"},
                             Step{"earlier", R"([{"timestamp": 9}])", "first"},
                             Step{"later", R"([{"timestamp": 5}, {"timestamp": 11}])", "later"}}) {
        mergeLegacyStatus(groups, "abcExerciseStatus1", statusWithSets(step.id, step.sets));
        EXPECT_EQ(idAt(), step.holder) << step.id;
    }
    // A stored status without a timestamped set is never replaced.
    mergeLegacyStatus(groups, "k", statusWithSets("untimed", R"([{}])"));
    mergeLegacyStatus(groups, "k", statusWithSets("timed", R"([{"timestamp": 99}])"));
    EXPECT_EQ(json::entry(groups.at("k").exerciseStatuses, "k")->id, "untimed");
}

TEST(PresetStatusUtils, ReplayKeepsTheEarlierWorkoutOnATie)
{
    test::FakeModelServices services;
    const auto thread = [](const std::string &id, const std::string &exercises) {
        return WorkoutThread::fromJson(Json::parse(R"({"id": ")" + id + R"(", "unreadMessages": {}, "lastEdit": 1,
            "createdAt": 1, "workout": {"id": ")" + id + R"(", "name": "W", "finishedAt": 5, "exercises": )" + exercises + "}}"));
    };
    const std::string squat = R"({"type": "BASE_EXERCISE", "id": "e", "name": "Squat", "presetId": "squat",
        "isWeighted": true, "workoutThreadId": "%", "sets": [{"id": "s", "reps": 5, "weight": 100, "weightUnit": "kg", "timestamp": 1}]})";
    const auto with = [&squat](const std::string &workout) {
        std::string json = squat;
        json.replace(json.find('%'), 1, workout);
        return json;
    };
    std::vector<WorkoutThread> threads{
        thread("old", "[" + with("old") + "]"),
        thread("new", "[" + with("new") + R"(, {"type": "BASE_EXERCISE", "id": "w", "name": "Warm", "presetId": "warm",
            "isWarmup": true, "isWeighted": true, "sets": [{"reps": 5, "weight": 5, "timestamp": 1}]},
            {"type": "BASE_EXERCISE", "id": "n", "name": "None", "isWeighted": true, "sets": []}])")};
    PresetStatusGroups groups;
    groups.try_emplace("untouched", "untouched");
    replayWorkoutsIntoGroups(threads, groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.at("squat").personalRecords->maxWeight->workoutId, "old");
    EXPECT_FALSE(groups.at("untouched").personalRecords);
    EXPECT_TRUE(groups.at("squat").exerciseStatuses.empty());
}
