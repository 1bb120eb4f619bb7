#include "utils/handle-progression.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

/// An exercise with the levels easy, mid and hard, easiest first.
BaseExerciseWorkout leveled()
{
    return BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "e", "name": "Push-up", "sets": [],
        "progressions": [{"id": "easy", "name": "Knee"}, {"id": "mid", "name": "Full"}, {"id": "hard", "name": "Archer"}]})"));
}

std::vector<ExerciseSet> setsOf(const char *json)
{
    std::vector<ExerciseSet> out;
    for (const Json &set : Json::parse(json))
        out.push_back(ExerciseSet::fromJson(set));
    return out;
}

struct RuleCase {
    const char *name;
    const char *sets;
    const char *level; // the judged progression, or none
    std::optional<int64_t> progressReps;
    std::optional<int64_t> regressReps;
    std::optional<int64_t> setsToProgress;
    std::optional<int64_t> setsToRegress;
    int64_t expected;
};

class ProgressionRule : public ::testing::TestWithParam<RuleCase> {};

} // namespace

TEST_P(ProgressionRule, JudgesTheLoggedSets)
{
    test::FakeModelServices services;
    const RuleCase &c = GetParam();
    auto exercise = leveled();
    const Progression *level = c.level ? exercise.getProgressionById(c.level) : nullptr;
    Progression unlisted;
    unlisted.id = "unlisted";
    if (c.level && std::string(c.level) == "unlisted")
        level = &unlisted;
    EXPECT_EQ(calculateProgressionRecommendation(exercise, setsOf(c.sets), level, c.progressReps, c.regressReps,
                                                 c.setsToProgress, c.setsToRegress),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    , ProgressionRule,
    ::testing::Values(
        RuleCase{"nothingLogged", R"([{}, {"weight": 10}])", "mid", 1, 100, 1, 1, 0},
        RuleCase{"runAtTheEnd", R"([{"reps": 8, "progressionId": "mid"}, {"reps": 12, "progressionId": "mid"},
            {"reps": 12, "progressionId": "mid"}])", "mid", 12, std::nullopt, 2, std::nullopt, 1},
        RuleCase{"brokenRun", R"([{"reps": 12, "progressionId": "mid"}, {"reps": 8, "progressionId": "mid"},
            {"reps": 12, "progressionId": "mid"}])", "mid", 12, std::nullopt, 2, std::nullopt, 0},
        RuleCase{"runBeforeTheLastLogged", R"([{"reps": 12, "progressionId": "mid"}, {"reps": 12, "progressionId": "mid"},
            {"reps": 3, "progressionId": "mid"}, {}])", "mid", 12, std::nullopt, 2, std::nullopt, 1},
        RuleCase{"harderCountsForProgress", R"([{"reps": 12, "progressionId": "hard"}])", "mid", 12, std::nullopt, 1, std::nullopt, 1},
        RuleCase{"easierDoesNot", R"([{"reps": 12, "progressionId": "easy"}])", "mid", 12, std::nullopt, 1, std::nullopt, 0},
        RuleCase{"harderNeverRegresses", R"([{"reps": 2, "progressionId": "hard"}])", "mid", std::nullopt, 5, std::nullopt, 1, 0},
        RuleCase{"regress", R"([{"reps": 2, "progressionId": "mid"}])", "mid", 12, 5, 1, 1, -1},
        RuleCase{"otherBandNeitherWay", R"([{"reps": 12, "progressionId": "mid", "resistanceBand": "light"},
            {"reps": 2, "progressionId": "mid", "resistanceBand": "light"}, {"reps": 12, "progressionId": "mid"}])",
                 "mid", 12, 5, 2, 2, 0},
        RuleCase{"regressNeedsTheWholeWindow", R"([{"reps": 2, "progressionId": "mid"}])", "mid", std::nullopt, 5,
                 std::nullopt, 2, 0},
        RuleCase{"regressOverTwo", R"([{"reps": 9}, {"reps": 3}, {"reps": 4}])", nullptr, std::nullopt, 5, std::nullopt, 2, -1},
        RuleCase{"oneOfTwoNotBelow", R"([{"reps": 3}, {"reps": 5}])", nullptr, std::nullopt, 5, std::nullopt, 2, 0},
        RuleCase{"unlistedLevelProgresses", R"([{"reps": 12, "progressionId": "easy"}])", "unlisted", 12, std::nullopt, 1,
                 std::nullopt, 1},
        RuleCase{"unlistedLevelNeverRegresses", R"([{"reps": 1, "progressionId": "easy"}])", "unlisted", std::nullopt, 5,
                 std::nullopt, 1, 0},
        // Sides are judged apart; the smaller answer wins.
        RuleCase{"rightSideRegresses", R"([{"reps": 12, "isLeft": true}, {"reps": 2, "isRight": true}])", nullptr, 12, 5,
                 1, 1, -1},
        RuleCase{"rightSideAloneProgresses", R"([{"reps": 8, "isLeft": true}, {"reps": 12, "isRight": true}])", nullptr, 12, 5,
                 1, 1, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProgressionRuleWithoutLevels, QualifiesNoSetForAGivenLevel)
{
    test::FakeModelServices services;
    const auto plain = BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "e", "name": "Dip", "sets": []})"));
    Progression level;
    level.id = "mid";
    EXPECT_EQ(calculateProgressionRecommendation(plain, setsOf(R"([{"reps": 20}])"), &level, 12, 50, 1, 1), 0);
    EXPECT_EQ(calculateProgressionRecommendation(plain, setsOf(R"([{"reps": 20}])"), nullptr, 12, 50, 1, 1), 1);
}
