#include "models/content/goal-journey-models/goal-journey.model.h"

#include "models/content/routine-workout/workout.model.h"

#include "support/fake-model-services.h"
#include "support/json-round-trip.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test_support::BadJson;
using movara::test_support::expectReadFails;
using movara::test_support::expectRoundTrip;
using movara::test_support::roundTrip;

namespace {

/// A journey whose one step, the exercise "pull", has the levels "easy" and "hard".
GoalJourney pullJourney(const char *stepFields = R"("minReps": 8)")
{
    return GoalJourney::fromJson(Json::parse(std::string(R"({"exercises": {"pull": {"id": "pull", )") + stepFields
                                             + R"(, "progressions": [{"id": "easy", "minReps": 8, "numberOfConsecutiveSetsForProgress": 2},
                                                  {"id": "hard", "minReps": 5}]}}})"));
}

/// A finished workout of one exercise with the given sets.
Workout journeyWorkoutOf(const char *exerciseId, const char *sets)
{
    return Workout::fromJson(Json::parse(std::string(R"({"id": "w", "name": "W", "exercises": [{"id": ")") + exerciseId
                                         + R"(", "name": "E", "sets": )" + sets + "}]}"));
}

std::optional<double> currentOf(const GoalJourney &journey, int level)
{
    const auto &step = json::entry(*journey.exercises, "pull");
    return level < 0 ? step->current : step->progressions->at(static_cast<size_t>(level)).current;
}

} // namespace

TEST(GoalJourney, RoundTripsItsKeysAndConvertsNumbers)
{
    expectRoundTrip<GoalJourney>(R"({"id":"j","name":"Muscle-up","presetIds":["a"],"exercises":{"b":{"id":"b",
        "type":"exercise","presetId":"b","name":"Pull-up","parentPresetId":"a","progressions":[{"id":"c","current":0.5}],
        "to":["d","e"],"previewUrl":"p","thumbnailUrl":"t","previewType":"video","behavior":{"id":"x"},"minReps":8,
        "numberOfConsecutiveSetsForProgress":2,"current":0.25}},"isGoal":true,"currentExerciseIds":["b"]})");
    EXPECT_EQ(roundTrip<GoalJourney>(R"({"unknown":1,"exercises":{"b":{"current":1,"minReps":8.7,"to":["d","d"]}}})"),
              R"({"exercises":{"b":{"to":["d"],"minReps":8,"current":1.0}}})");
    const BadJson cases[] = {
        {R"({"presetIds": [1]})", "presetIds"},
        {R"({"exercises": {"b": {"to": [true]}}})", "to"},
        {R"({"exercises": {"b": "x"}})", "exercises"},
        {R"({"currentExerciseIds": "b"})", "currentExerciseIds"},
    };
    for (const BadJson &bad : cases)
        expectReadFails<GoalJourney>(bad);
}

TEST(GoalJourney, AWorkoutWithoutTheJourneysExercisesChangesNothing)
{
    test::FakeModelServices services;
    auto journey = pullJourney();
    journey.currentExerciseIds = {"before"};
    auto workout = journeyWorkoutOf("squat", R"([{"reps": 8}])");
    journey.updateJourney(workout);
    EXPECT_EQ(journey.currentExerciseIds, std::vector<std::string>{"before"});
    EXPECT_EQ(currentOf(journey, -1), std::nullopt);
}

struct JourneyCase {
    const char *name;
    const char *sets;
    double step;
    double easy;
    double hard;
};

class GoalJourneyProgress : public ::testing::TestWithParam<JourneyCase> {};

TEST_P(GoalJourneyProgress, RisesToTheBestWindowOfTheSameLevelAndBand)
{
    test::FakeModelServices services;
    auto journey = pullJourney();
    json::entry(*journey.exercises, "pull")->progressions->at(1).current = 0.5;
    auto workout = journeyWorkoutOf("pull", GetParam().sets);
    journey.updateJourney(workout);
    EXPECT_EQ(journey.currentExerciseIds, std::vector<std::string>{"pull"});
    EXPECT_DOUBLE_EQ(currentOf(journey, -1).value_or(0.0), GetParam().step);
    EXPECT_DOUBLE_EQ(currentOf(journey, 0).value_or(0.0), GetParam().easy);
    EXPECT_DOUBLE_EQ(currentOf(journey, 1).value_or(0.0), GetParam().hard);
}

INSTANTIATE_TEST_SUITE_P(
    , GoalJourneyProgress,
    ::testing::Values(
        JourneyCase{"capped", R"([{"reps": 12}])", 1.0, 0.0, 0.5},
        JourneyCase{"fractionCut", R"([{"reps": 6.9}])", 0.75, 0.0, 0.5},
        // Window of two: (1 + 0.75) / 2 from the first set, 0.75 / 2 from the second.
        JourneyCase{"window", R"([{"reps": 8, "progressionId": "easy"}, {"reps": 6, "progressionId": "easy"}])", 0.0, 0.875, 0.5},
        JourneyCase{"otherBand", R"([{"reps": 8, "progressionId": "easy"}, {"reps": 8, "progressionId": "easy",
            "resistanceBand": "light"}])", 0.0, 0.5, 0.5},
        JourneyCase{"otherLevel", R"([{"reps": 8, "progressionId": "easy"}, {"reps": 8, "progressionId": "hard"}])", 0.0, 0.5, 1.0},
        // A lower result never lowers the best one.
        JourneyCase{"neverLower", R"([{"reps": 1, "progressionId": "hard"}])", 0.0, 0.0, 0.5},
        // A level the step does not list counts on the step, where the set itself does not count.
        JourneyCase{"unknownLevel", R"([{"reps": 8, "progressionId": "other"}])", 0.0, 0.0, 0.5}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GoalJourney, AStepWithoutRepetitionGoalIsLeftAlone)
{
    test::FakeModelServices services;
    auto journey = pullJourney(R"("name": "no goal")");
    auto workout = journeyWorkoutOf("pull", R"([{"reps": 8}, {"reps": 8, "progressionId": "hard"}])");
    journey.updateJourney(workout);
    EXPECT_EQ(journey.currentExerciseIds, std::vector<std::string>{"pull"});
    // The first set has no goal, so the rest of the exercise's sets are not looked at.
    EXPECT_EQ(currentOf(journey, 1), std::nullopt);
}

TEST(GoalJourney, CurrentItemsAreTheLevelsBeingTrained)
{
    auto journey = GoalJourney::fromJson(Json::parse(R"({"exercises": {
        "a": {"id": "a", "progressions": [{"id": "a1", "current": 0}, {"id": "a2", "current": 0.4}, {"id": "a3", "current": 0}]},
        "b": {"id": "b", "progressions": [{"id": "b1"}, {"id": "b2", "current": 0}]},
        "c": {"id": "c"}}})"));
    auto ids = [](const std::optional<std::vector<GoalJourneyItem>> &items) {
        std::vector<std::string> out;
        for (const auto &item : items.value())
            out.push_back(item.id.value_or("?"));
        return out;
    };
    EXPECT_EQ(ids(journey.currentExercises()), std::vector<std::string>{"a"});
    EXPECT_EQ(ids(journey.currentItems()), std::vector<std::string>{"a2"});

    journey.currentExerciseIds = {"c", "b"};
    EXPECT_EQ(ids(journey.currentExercises()), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(ids(journey.currentItems()), (std::vector<std::string>{"b1", "c"}));

    journey.currentExerciseIds = {"gone"};
    EXPECT_EQ(ids(journey.currentItems()), std::vector<std::string>{"a1"});

    EXPECT_EQ(GoalJourney().currentItems(), std::nullopt);
    journey.exercises.emplace();
    EXPECT_TRUE(journey.currentItems()->empty());
}

TEST(GoalJourneyItem, ThumbnailAnimationIsThePreviewBesideTheThumbnail)
{
    GoalJourneyItem item;
    EXPECT_EQ(item.thumbnailAnimation(), std::nullopt);
    item.thumbnailUrl = "https://cdn.example/v/thumbnail_42.jpg";
    EXPECT_EQ(item.thumbnailAnimation(), "https://cdn.example/v/preview.webp");
    item.thumbnailUrl = "https://cdn.example/v/cover.png";
    EXPECT_EQ(item.thumbnailAnimation(), "https://cdn.example/v/cover.png");
}
