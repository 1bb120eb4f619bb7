#include "utils/progressive-overload-assistant.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "i18n/locale-settings.h"
#include "i18n/tree-record-texts.h"

#include "support/fake-model-services.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace movara;

namespace {

/// Record services with the App's own English texts.
class OverloadTest : public ::testing::Test {
protected:
    OverloadTest() : m_texts(LocaleSettings::instance()), m_scope(withRealTexts()) {}

    /// A weighted exercise of n open sets with the given behaviour and extra keys.
    static BaseExerciseWorkout weighted(int n, const std::string &behavior, const std::string &extra = "")
    {
        std::string sets = "[";
        for (int i = 0; i < n; ++i)
            sets += i ? ",{}" : "{}";
        return BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "e", "name": "Bench", "isWeighted": true, "behavior": )"
                                                         + behavior + R"(, "sets": )" + sets + "]" + extra + "}"));
    }

    /// A status whose last workout logged these sets.
    static ExerciseStatus previous(const char *sets)
    {
        std::vector<ExerciseSet> logged;
        for (const Json &set : Json::parse(sets))
            logged.push_back(ExerciseSet::fromJson(set));
        return ExerciseStatus("e", std::nullopt, logged);
    }

    static std::vector<double> recommendedReps(const BaseExerciseWorkout &exercise)
    {
        std::vector<double> out;
        for (const auto &set : exercise.sets)
            out.push_back(set.recommendedReps.value_or(-1));
        return out;
    }

    static std::vector<double> recommendedWeights(const BaseExerciseWorkout &exercise)
    {
        std::vector<double> out;
        for (const auto &set : exercise.sets)
            out.push_back(set.recommendedWeight.value_or(-1));
        return out;
    }

    /// Logs reps at a weight on set i, as the set inputs do.
    static void log(BaseExerciseWorkout &exercise, size_t i, double reps, double weight, const char *unit = nullptr)
    {
        exercise.sets[i].reps = reps;
        exercise.sets[i].weight = weight;
        exercise.sets[i].isAutoFilled = false;
        exercise.sets[i].isRecommendedWeight = false;
        if (unit)
            exercise.sets[i].weightUnit = unit;
    }

    test::FakeModelServices services;

private:
    ModelServices withRealTexts()
    {
        ModelServices installed = modelServices();
        installed.texts = &m_texts;
        return installed;
    }

    TreeRecordTexts m_texts;
    ModelServicesScope m_scope;
};

constexpr const char *kRange = R"({"repRange": "8-12"})";

} // namespace

TEST_F(OverloadTest, FirstLiftFromBodyweight)
{
    const std::string ratios = R"(, "bodyweightStrengthRatios": {"beginnerMale": 1.0, "beginnerFemale": 0.5})";
    auto reserve = weighted(3, R"({"repRange": "8-12", "intensity": "2-3", "intensityMetric": "RIR"})", ratios);
    ProgressiveOverloadAssistant withReserve(reserve, std::nullopt, false, "beginner", 80);
    EXPECT_EQ(recommendedReps(reserve), (std::vector<double>{10, 10, 10}));
    EXPECT_EQ(recommendedWeights(reserve), (std::vector<double>{57.5, 57.5, 57.5}));
    EXPECT_EQ(reserve.sets[0].isFirstLift, true);
    EXPECT_EQ(withReserve.getRecommendation(reserve.sets[0]),
              "First lift! Find a weight with which you can do around 10 Reps. We recommend starting with 57.50 kg as a "
              "rough estimate based on your bodyweight. You should leave around 2-3 reps in reserve.");

    auto plain = weighted(2, kRange, ratios);
    ProgressiveOverloadAssistant withoutReserve(plain, std::nullopt, false, "beginner", 80);
    EXPECT_EQ(recommendedWeights(plain), (std::vector<double>{60, 60}));
    EXPECT_EQ(withoutReserve.getRecommendation(plain.sets[1]),
              "First lift! Find a weight with which you can do around 10 Reps. We recommend starting with 60 kg as a "
              "rough estimate based on your bodyweight.");

    // Without ratios for the athlete nothing is recommended; another intensity metric cannot be planned.
    auto unknown = weighted(1, kRange);
    ProgressiveOverloadAssistant none(unknown, std::nullopt, true, "elite", 80);
    EXPECT_EQ(recommendedReps(unknown), std::vector<double>{-1});
    auto effort = weighted(1, R"({"repRange": "8-12", "intensity": "8", "intensityMetric": "RPE"})", ratios);
    EXPECT_THROW(ProgressiveOverloadAssistant(effort, std::nullopt, false, "beginner", 80), std::runtime_error);
}

struct UniformCase {
    const char *name;
    const char *previous;
    int sets;
    std::vector<double> reps;
    double weight;
};

class OverloadUniform : public OverloadTest, public ::testing::WithParamInterface<UniformCase> {};

TEST_P(OverloadUniform, PlansFromLastTime)
{
    const UniformCase &c = GetParam();
    auto exercise = weighted(c.sets, kRange);
    ProgressiveOverloadAssistant assistant(exercise, previous(c.previous), false, "beginner", 80);
    EXPECT_EQ(recommendedReps(exercise), c.reps);
    EXPECT_EQ(recommendedWeights(exercise), std::vector<double>(static_cast<size_t>(c.sets), c.weight));
}

INSTANTIATE_TEST_SUITE_P(
    , OverloadUniform,
    ::testing::Values(
        UniformCase{"tooEasy", R"([{"reps": 12, "weight": 50}, {"reps": 12, "weight": 50}, {"reps": 12, "weight": 50}])", 3,
                    {10, 10, 10}, 52.5},
        UniformCase{"inRange", R"([{"reps": 10, "weight": 50}, {"reps": 9, "weight": 50}, {"reps": 9, "weight": 50}])", 3,
                    {10, 10, 9}, 50},
        UniformCase{"inRangeWithAnExtraSet", R"([{"reps": 10, "weight": 50}, {"reps": 9, "weight": 50}, {"reps": 9, "weight": 50}])",
                    4, {10, 10, 9, 9}, 50},
        UniformCase{"tooHard", R"([{"reps": 6, "weight": 60}, {"reps": 5, "weight": 60}, {"reps": 5, "weight": 60}])", 3,
                    {10, 10, 10}, 52.5},
        // Pounds in the history are kilograms here before any mean is taken: the same sets as "tooEasy".
        UniformCase{"mixedUnits", R"([{"reps": 12, "weight": 50, "weightUnit": "kg"},
            {"reps": 12, "weight": 110.231, "weightUnit": "lbs"}, {"reps": 12, "weight": 50, "weightUnit": "kg"}])", 3,
                    {10, 10, 10}, 52.5},
        // Sets without a weight are not usable.
        UniformCase{"unusableSetsIgnored", R"([{"reps": 12, "weight": 50}, {"reps": 30}, {"weight": 80}])", 2, {10, 10}, 52.5}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OverloadTest, PoundsMoveInStepsOfFiveAndNeverBelowFive)
{
    services.lbs = true;
    auto heavy = weighted(2, kRange);
    ProgressiveOverloadAssistant up(heavy, previous(R"([{"reps": 12, "weight": 100, "weightUnit": "lbs"}])"), false, "beginner", 80);
    EXPECT_EQ(recommendedWeights(heavy), (std::vector<double>{105, 105}));

    auto light = weighted(1, kRange);
    ProgressiveOverloadAssistant down(light, previous(R"([{"reps": 2, "weight": 5, "weightUnit": "lbs"}])"), false, "beginner", 80);
    EXPECT_EQ(recommendedWeights(light), std::vector<double>{5});
    EXPECT_EQ(down.minWeightIncrement(), 5);
}

TEST_F(OverloadTest, PerSetRangesPlanEachSetAndGiveTheWeakestInRangeSetOneMore)
{
    auto exercise = weighted(3, R"({"repRange": "8-12", "setSpecifics": [{"repRange": "8-12"}, {"repRange": "8-12"},
        {"repRange": "6-8"}]})");
    ProgressiveOverloadAssistant assistant(
        exercise, previous(R"([{"reps": 10, "weight": 50}, {"reps": 9, "weight": 50}, {"reps": 8, "weight": 60}])"), false,
        "beginner", 80);
    // Set 3 was too easy: 76 estimated gives 62.5 for 6 repetitions.
    EXPECT_EQ(recommendedReps(exercise), (std::vector<double>{10, 10, 6}));
    EXPECT_EQ(recommendedWeights(exercise), (std::vector<double>{50, 50, 62.5}));
}

TEST_F(OverloadTest, ProgressionsPlanRepetitionsAndJudgeTheLevel)
{
    auto exerciseOf = [] {
        return BaseExerciseWorkout::fromJson(Json::parse(R"({"id": "e", "name": "Push-up", "behavior": {"repRange": "5-8"},
            "selectedProgressionId": "mid", "sets": [{}, {}, {}], "progressions": [{"id": "easy", "name": "Knee"},
            {"id": "mid", "name": "Full"}, {"id": "hard", "name": "Archer"}]})"));
    };
    auto exercise = exerciseOf();
    ProgressiveOverloadAssistant assistant(exercise, previous(R"([{"reps": 8, "progressionId": "mid"},
        {"reps": 7, "progressionId": "mid"}, {"reps": 6, "progressionId": "mid"}, {"reps": 1, "progressionId": "easy"}])"),
                                           false, "beginner", 80);
    EXPECT_EQ(assistant.progressionRecommendation, 0);
    EXPECT_EQ(recommendedReps(exercise), (std::vector<double>{8, 7, 7}));
    EXPECT_EQ(assistant.getRecommendation(exercise.sets[1]), "Aim for 7 Reps or more.");
    EXPECT_EQ(assistant.getRecommendation(exercise.sets[0]), "Aim for 8 Reps or more.");

    auto strong = exerciseOf();
    ProgressiveOverloadAssistant up(strong, previous(R"([{"reps": 8, "progressionId": "mid"}])"), false, "beginner", 80);
    EXPECT_EQ(up.progressionRecommendation, 1);
    EXPECT_EQ(up.getRecommendation(strong.sets[0]),
              "You've mastered this progression! Consider advancing to a harder variation.");
    // At the hardest level there is nothing to advance to: the plain aim is shown.
    strong.selectedProgressionId = "hard";
    EXPECT_EQ(up.getRecommendation(strong.sets[0]), "Aim for 8 Reps or more.");

    auto weak = exerciseOf();
    ProgressiveOverloadAssistant down(weak, previous(R"([{"reps": 3, "progressionId": "mid"}])"), false, "beginner", 80);
    EXPECT_EQ(down.progressionRecommendation, -1);
    EXPECT_EQ(down.getRecommendation(weak.sets[0]),
              "This progression might be too difficult. Consider stepping back to an easier variation.");

    // Logged now: at or above the top the level is mastered and the plan stays; in range the count carries on.
    weak.sets[0].reps = 9;
    down.recalculate();
    EXPECT_EQ(down.progressionRecommendation, 1);
    weak.sets[0].reps = 6;
    down.recalculate();
    EXPECT_EQ(down.progressionRecommendation, 0);
    EXPECT_EQ(weak.sets[1].recommendedReps, 6);
    EXPECT_EQ(weak.sets[2].recommendedReps, 6);
}

struct RecalculationCase {
    const char *name;
    int logged;
    double reps;
    double weight;
    double nextReps;
    double nextWeight;
};

class OverloadRecalculation : public OverloadTest, public ::testing::WithParamInterface<RecalculationCase> {};

TEST_P(OverloadRecalculation, FollowsTheLastLoggedSet)
{
    const RecalculationCase &c = GetParam();
    auto exercise = weighted(4, kRange);
    ProgressiveOverloadAssistant assistant(exercise, std::nullopt, false, "beginner", 80);
    for (int i = 0; i < c.logged; ++i)
        log(exercise, static_cast<size_t>(i), c.reps, c.weight);
    assistant.recalculate();
    for (size_t i = static_cast<size_t>(c.logged); i < 4; ++i) {
        EXPECT_EQ(exercise.sets[i].recommendedReps, c.nextReps);
        EXPECT_EQ(exercise.sets[i].recommendedWeight, c.nextWeight);
        EXPECT_EQ(exercise.sets[i].weight, c.nextWeight); // entered into the open sets
    }
    EXPECT_EQ(exercise.sets[0].recommendedReps, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(, OverloadRecalculation,
                         ::testing::Values(RecalculationCase{"tooEasy", 2, 13, 50, 9, 55},
                                           RecalculationCase{"inRange", 1, 10, 50, 10, 50},
                                           RecalculationCase{"tooHard", 2, 6, 50, 10, 45}),
                         [](const auto &info) { return std::string(info.param.name); });

struct SkippedSetCase {
    const char *name;
    const char *unit;
    double reps;
    double weight;
    double nextReps;
    double nextWeight;
};

class OverloadRecalculationAfterASkippedSet : public OverloadTest, public ::testing::WithParamInterface<SkippedSetCase> {};

TEST_P(OverloadRecalculationAfterASkippedSet, EstimatesFromTheLoggedSetsOnly)
{
    const SkippedSetCase &c = GetParam();
    services.lbs = std::string(c.unit) == "lbs";
    auto exercise = weighted(4, kRange);
    ProgressiveOverloadAssistant assistant(exercise, std::nullopt, false, "beginner", 80);
    // The first set was skipped: nothing logged on it.
    log(exercise, 1, c.reps, c.weight, c.unit);
    assistant.recalculate();
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(exercise.sets[i].recommendedReps, c.nextReps);
        EXPECT_EQ(exercise.sets[i].recommendedWeight, c.nextWeight);
    }
}

INSTANTIATE_TEST_SUITE_P(, OverloadRecalculationAfterASkippedSet,
                         ::testing::Values(SkippedSetCase{"tooHardInKilograms", "kg", 6, 50, 10, 45},
                                           SkippedSetCase{"tooEasyInKilograms", "kg", 13, 50, 9, 55},
                                           SkippedSetCase{"tooHardInPounds", "lbs", 6, 100, 10, 90}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OverloadTest, RecalculationWithAPoundSetInTheLogMatchesTheSameLogInKilograms)
{
    auto kilograms = weighted(3, kRange);
    ProgressiveOverloadAssistant inKilograms(kilograms, std::nullopt, false, "beginner", 80);
    log(kilograms, 0, 13, 50);
    log(kilograms, 1, 13, 50);
    inKilograms.recalculate();

    auto mixed = weighted(3, kRange);
    ProgressiveOverloadAssistant inBoth(mixed, std::nullopt, false, "beginner", 80);
    log(mixed, 0, 13, 110.231, "lbs");
    log(mixed, 1, 13, 50, "kg");
    inBoth.recalculate();
    EXPECT_EQ(mixed.sets[2].recommendedReps, kilograms.sets[2].recommendedReps);
    EXPECT_EQ(mixed.sets[2].recommendedWeight, kilograms.sets[2].recommendedWeight);
    EXPECT_EQ(mixed.sets[2].recommendedWeight, 55);
}

TEST_F(OverloadTest, PerSetRecalculationAimsAtEachSetsOwnRange)
{
    auto exercise = weighted(2, R"({"repRange": "8-12", "setSpecifics": [{"repRange": "8-12"}, {"repRange": "6-8"}]})");
    ProgressiveOverloadAssistant assistant(exercise, std::nullopt, false, "beginner", 80);
    log(exercise, 0, 10, 50);
    assistant.recalculate();
    EXPECT_EQ(exercise.sets[1].recommendedReps, 7);
    EXPECT_EQ(exercise.sets[1].recommendedWeight, 55);
}

TEST_F(OverloadTest, AutoFillKeepsTypedWeightsAndCompletedSets)
{
    auto exercise = weighted(3, kRange);
    const auto last = previous(R"([{"reps": 12, "weight": 50}, {"reps": 12, "weight": 50}, {"reps": 12, "weight": 50}])");
    ProgressiveOverloadAssistant assistant(exercise, last, false, "beginner", 80);
    EXPECT_EQ(exercise.sets[2].weight, 52.5);
    EXPECT_EQ(exercise.sets[2].isAutoFilled, true);
    EXPECT_EQ(exercise.sets[2].isRecommendedWeight, true);

    exercise.sets[1].weight = 40;
    exercise.sets[1].isRecommendedWeight = false;
    log(exercise, 0, 12, 52.5);
    assistant.recalculate();
    EXPECT_EQ(exercise.sets[1].weight, 40); // typed by the user
    EXPECT_EQ(exercise.sets[2].recommendedReps, 12);
    EXPECT_EQ(exercise.sets[2].weight, 52.5);
    EXPECT_EQ(exercise.sets[0].weight, 52.5); // completed, never filled

    assistant.initialCalculate();
    EXPECT_EQ(exercise.sets[1].weight, 52.5); // a new plan replaces what was typed

    assistant.clearAutoFilledValues();
    EXPECT_EQ(exercise.sets[1].weight, std::nullopt);
    EXPECT_EQ(exercise.sets[1].isAutoFilled, false);
    EXPECT_EQ(exercise.sets[0].weight, 52.5);

    services.autoFill = false;
    assistant.initialCalculate();
    EXPECT_EQ(exercise.sets[1].weight, std::nullopt);
    EXPECT_EQ(exercise.sets[1].recommendedWeight, 52.5);
}

TEST_F(OverloadTest, WeightTextsCompareWithLastTime)
{
    auto exercise = weighted(1, kRange);
    ProgressiveOverloadAssistant assistant(exercise, previous(R"([{"reps": 12, "weight": 50}])"), false, "beginner", 80);
    exercise.sets[0].recommendedReps = 10;
    exercise.sets[0].recommendedWeight = 52.5;
    EXPECT_EQ(assistant.getRecommendation(exercise.sets[0]),
              "Try to go for 10 Reps (-2 prev.) or more at 52.50 kg (+2.50 prev.).");

    exercise.sets[0].recommendedReps = 12;
    exercise.sets[0].recommendedWeight = 50;
    EXPECT_EQ(assistant.getRecommendation(exercise.sets[0]), "Try to go for 12 Reps or more at 50 kg.");

    auto effort = weighted(1, R"({"repRange": "8-12", "intensity": "0-1", "intensityMetric": "RIR"})");
    ProgressiveOverloadAssistant maximal(effort, std::nullopt, false, "beginner", 80);
    effort.sets[0].recommendedReps = 8;
    effort.sets[0].recommendedWeight = 40;
    EXPECT_EQ(maximal.getRecommendation(effort.sets[0]),
              "Try to go for 8 Reps or more at 40 kg. This should be close to maximum effort.");
}

struct FallbackCase {
    const char *behavior;
    bool weighted;
    std::optional<std::string> text;
};

class OverloadFallbackText : public OverloadTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(OverloadFallbackText, SaysThePrescription)
{
    auto exercise = BaseExerciseWorkout::fromJson(Json::parse(std::string(R"({"id": "e", "name": "Row", "isWeighted": )")
                                                              + (GetParam().weighted ? "true" : "false")
                                                              + R"(, "behavior": )" + GetParam().behavior + R"(, "sets": [{}]})"));
    ProgressiveOverloadAssistant assistant(exercise, std::nullopt, false, "beginner", 80);
    EXPECT_EQ(assistant.getRecommendation(exercise.sets[0]), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    , OverloadFallbackText,
    ::testing::Values(
        FallbackCase{R"({"repRange": "8-12", "intensity": "2-3", "intensityMetric": "RIR"})", false,
                     "Aim for 8-12 Reps. Leave 2-3 reps in reserve."},
        FallbackCase{R"({"repRange": "8-12", "intensity": "2-3"})", true,
                     "Select a weight with which you can do 8-12 Reps. Leave 2-3 reps in reserve."},
        FallbackCase{R"({"repRange": "30-45", "repRangeMetric": "Sec.", "intensity": "8", "intensityMetric": "RPE"})", false,
                     "Aim for 30-45 Sec.. Aim for a 8/10 effort."},
        FallbackCase{R"({"repRange": "5", "intensity": "x", "intensityMetric": "MAX"})", false, "Aim for 5 Reps. Go all out!"},
        FallbackCase{R"({"repRange": "5", "intensity": "x", "intensityMetric": "RPM"})", false, "Aim for 5 Reps."},
        FallbackCase{R"({"minRepRange": 8, "maxRepRange": 12})", false, std::nullopt}));

TEST(ProgressiveOverloadAssistant, DistributesEvenly)
{
    EXPECT_EQ(ProgressiveOverloadAssistant::distributeEvenly(25, 3), (std::vector<int64_t>{9, 8, 8}));
    EXPECT_EQ(ProgressiveOverloadAssistant::distributeEvenly(29, 3), (std::vector<int64_t>{10, 10, 9}));
    EXPECT_EQ(ProgressiveOverloadAssistant::distributeEvenly(2, 4), (std::vector<int64_t>{1, 1, 0, 0}));
    EXPECT_THROW(ProgressiveOverloadAssistant::distributeEvenly(5, 0), std::invalid_argument);
}
