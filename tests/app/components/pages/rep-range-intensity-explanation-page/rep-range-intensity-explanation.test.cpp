#include "components/pages/rep-range-intensity-explanation-page/rep-range-intensity-explanation.page.h"

#include "support/english-record-texts.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

ExerciseBehavior behaviorOf(const char *json)
{
    return ExerciseBehavior::fromJson(Json::parse(json));
}

/// A routine exercise with the given extra keys after its id and name.
BaseExerciseRoutine exerciseOf(const std::string &keys)
{
    return BaseExerciseRoutine::fromJson(Json::parse(R"({"id": "e", "name": "Push-up")" + keys + "}"));
}

struct LabelCase {
    const char *behavior;
    const char *unit;
    std::optional<std::string> label;
};

class RepRangeLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(RepRangeLabel, PutsGoalOrRangeWithIntensityIntoOneLabel)
{
    EXPECT_EQ(getRepRangeAndIntensityString(behaviorOf(GetParam().behavior), GetParam().unit), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    , RepRangeLabel,
    testing::Values(LabelCase{R"({"goal": 10})", "Reps", "10 Reps"},
                    // A goal is shown without intensity, and whether a goal flag is set does not matter.
                    LabelCase{R"({"goal": 30, "intensity": "2", "useRepGoal": false})", "Sec.", "30 Sec."},
                    LabelCase{R"({"goal": 0})", "Reps", "0 Reps"},
                    LabelCase{R"({"repRange": "8-12"})", "Reps", "8-12 Reps"},
                    LabelCase{R"({"repRange": "8-12", "intensity": "2", "intensityMetric": "RPE"})", "Reps",
                              "8-12 Reps @ 2 RPE"},
                    LabelCase{R"({"repRange": "5", "intensity": "2"})", "TM", "5 TM @ 2 RIR"},
                    LabelCase{R"({"repRange": "8-12", "intensity": "3..1", "intensityMetric": "RIR"})", "Reps",
                              "8-12 Reps @ 3..1 RIR"},
                    LabelCase{R"({})", "Reps", std::nullopt},
                    // Nothing to show in an empty range or intensity.
                    LabelCase{R"({"repRange": ""})", "Reps", std::nullopt},
                    LabelCase{R"({"repRange": "6", "intensity": ""})", "Reps", "6 Reps"}));

struct SummaryCase {
    const char *exercise;
    const char *behavior;
    bool withRepRangeAndIntensity;
    const char *summary;
};

class RepRangeSummary : public testing::TestWithParam<SummaryCase> {
protected:
    test::EnglishRecordTexts texts;
};

TEST_P(RepRangeSummary, SaysWhatToChooseOrDo)
{
    BaseExerciseRoutine exercise = exerciseOf(GetParam().exercise);
    EXPECT_EQ(getRepRangeSummary(behaviorOf(GetParam().behavior), exercise, GetParam().withRepRangeAndIntensity),
              GetParam().summary);
}

constexpr const char *kPlain = "";
constexpr const char *kLevels = R"(, "progressions": [{"id": "p1", "name": "Knee"}, {"id": "p2", "name": "Full"}])";
constexpr const char *kStaticLevels =
    R"(, "isStatic": true, "progressions": [{"id": "p1", "name": "Tuck"}], "selectedProgressionId": "p1")";

INSTANTIATE_TEST_SUITE_P(
    , RepRangeSummary,
    testing::Values(
        SummaryCase{kPlain, R"({"repRange": "8-12", "repRangeMetric": "Reps"})", true,
                    "You should be able to do for 8-12 Reps. of this exercise"},
        SummaryCase{kPlain, R"({"repRange": "8-12", "repRangeMetric": "Reps", "intensity": "2", "intensityMetric": "RIR"})",
                    true, "You should be able to do for 8-12 Reps. of this exercise (8-12 Reps @ 2 RIR)"},
        SummaryCase{kPlain, R"({"repRange": "8-12", "repRangeMetric": "Reps", "intensity": "2", "intensityMetric": "RIR"})",
                    false, "You should be able to do for 8-12 Reps. of this exercise"},
        SummaryCase{kPlain, R"({"goal": 10, "useRepGoal": true, "repRange": "8-12", "intensity": "2"})", true,
                    "You should be able to do for 10 Reps. of this exercise (10 Reps)"},
        SummaryCase{kPlain, R"({"goal": 10, "repRange": "8-12"})", true,
                    "You should be able to do for 8-12 Reps. of this exercise"},
        SummaryCase{kPlain, R"({"goal": 10, "useRepGoal": true})", true, "Choose one of the following progressions"},
        SummaryCase{kPlain, R"({"goal": 10, "useRepGoal": true})", false, "Choose one of the following progressions"},
        SummaryCase{kPlain, R"({"repRange": "1", "repRangeMetric": "MAX"})", true,
                    "Use 80% of your 1RM, which is the maximum weight you do one repetition with."},
        // The fall-back unit of the target phrase, and the two untranslated goal words.
        SummaryCase{kPlain, R"({"repRange": "6"})", true, "You should be able to do for 6 Reps. of this exercise"},
        SummaryCase{kPlain, R"({"goal": 30, "useSecondsGoal": true, "repRange": "20-30"})", false,
                    "You should be able to do for 30 Seconds. of this exercise"},
        // An empty rep range reads as an absent one.
        SummaryCase{kPlain, R"({"repRange": ""})", true, "Choose one of the following progressions"},
        // Levels, weights and held exercises, each asked of the effective preset.
        SummaryCase{kLevels, R"({"repRange": "5-8"})", true, "Choose the hardest Progression you can do for 5-8 Reps."},
        SummaryCase{kStaticLevels, R"({"repRange": "10-20", "repRangeMetric": "Sec."})", true,
                    "Choose the hardest Progression you can hold for 10-20 Sec.."},
        SummaryCase{R"(, "isWeighted": true)", R"({"repRange": "5", "intensity": "1", "intensityMetric": "RIR"})", true,
                    "Choose a Weight with which you can do for 5 Reps. (5 Reps @ 1 RIR)"},
        SummaryCase{R"(, "isWeighted": true, "isStatic": true)", R"({"repRange": "20", "repRangeMetric": "Sec."})", true,
                    "Choose a Weight you can hold for 20 Sec.."},
        // A held exercise's label takes the short seconds unit, whatever the behaviour's metric says.
        SummaryCase{R"(, "isStatic": true)", R"({"repRange": "20-30", "intensity": "2"})", true,
                    "You should be able to hold this exercise for 20-30 Reps. (20-30 Sec. @ 2 RIR)"}));

class PrescriptionExplanationTest : public testing::Test {
protected:
    test::EnglishRecordTexts texts;
};

TEST_F(PrescriptionExplanationTest, ShowsRangeSummaryIntensityAndItsExplanation)
{
    BaseExerciseRoutine exercise =
        exerciseOf(R"(, "behavior": {"repRange": "8-12", "repRangeMetric": "Reps", "intensity": "2", "intensityMetric": "RIR"})");
    const PrescriptionExplanation content = prescriptionExplanation(exercise);
    EXPECT_EQ(content.title, "About Rep Range & Intensity");
    EXPECT_EQ(content.repRangeLabel, "Rep Range (RR)");
    EXPECT_EQ(content.repRange, "8-12 Reps");
    // Without the bracketed label, which the dialog shows on its own lines.
    EXPECT_EQ(content.summary, "You should be able to do for 8-12 Reps. of this exercise");
    EXPECT_TRUE(content.hasIntensity);
    EXPECT_EQ(content.intensityLabel, "Intensity (Int)");
    EXPECT_EQ(content.intensity, "2 RIR");
    EXPECT_EQ(content.explanation, "Stop 2 Reps before reaching failure.");
    EXPECT_EQ(content.understood, "Understood");
}

TEST_F(PrescriptionExplanationTest, FallsBackWhereTheSetHasNothingToShow)
{
    // The dialog's unit default is the upper-case one, unlike the summary's; no intensity, no intensity part.
    BaseExerciseRoutine ranged = exerciseOf(R"(, "behavior": {"repRange": "8-12"})");
    const PrescriptionExplanation noIntensity = prescriptionExplanation(ranged);
    EXPECT_EQ(noIntensity.repRange, "8-12 REPS");
    EXPECT_EQ(noIntensity.summary, "You should be able to do for 8-12 Reps. of this exercise");
    EXPECT_FALSE(noIntensity.hasIntensity);

    BaseExerciseRoutine unranged = exerciseOf(R"(, "behavior": {"intensity": "2", "intensityMetric": "RPM"})");
    const PrescriptionExplanation noRange = prescriptionExplanation(unranged);
    EXPECT_EQ(noRange.repRange, "-");
    EXPECT_EQ(noRange.summary, "Choose one of the following progressions");
    EXPECT_TRUE(noRange.hasIntensity);
    EXPECT_EQ(noRange.intensity, "2 RPM");
    EXPECT_EQ(noRange.explanation, "-");
}

TEST_F(PrescriptionExplanationTest, TakesTheSetsOwnBehaviourWhenItOverrides)
{
    BaseExerciseRoutine exercise = exerciseOf(
        R"(, "behavior": {"repRange": "8-12", "intensity": "2", "intensityMetric": "RIR",
              "setSpecifics": [{"repRange": "5", "intensity": "8", "intensityMetric": "RPE"}, {}]})");
    EXPECT_EQ(prescriptionExplanation(exercise, 0).intensity, "8 RPE");
    EXPECT_EQ(prescriptionExplanation(exercise, 1).intensity, "2 RIR");
    EXPECT_EQ(prescriptionExplanation(exercise).repRange, "8-12 REPS");
}

TEST_F(PrescriptionExplanationTest, ReadsTheUnitOfTheExerciseButHoldingOfItsSelectedLevel)
{
    // The exercise itself is done for repetitions; its selected level is held.
    const std::string levels = R"(, "progressions": [{"id": "p1", "name": "Tuck", "isStatic": true}], "selectedProgressionId": "p1")";
    BaseExerciseRoutine rir = exerciseOf(levels + R"(, "behavior": {"repRange": "5", "intensity": "2", "intensityMetric": "RIR"})");
    EXPECT_EQ(prescriptionExplanation(rir).explanation, "Stop 2 Reps before reaching failure.");
    BaseExerciseRoutine rpe = exerciseOf(levels + R"(, "behavior": {"repRange": "5", "intensity": "8", "intensityMetric": "RPE"})");
    EXPECT_EQ(prescriptionExplanation(rpe).explanation,
              "Hold till you reach an exertion of 8 out of 10. In other words, do 80% of your possible maximum.");
    BaseExerciseRoutine max = exerciseOf(levels + R"(, "behavior": {"repRange": "5", "intensity": "1", "intensityMetric": "MAX"})");
    EXPECT_EQ(prescriptionExplanation(max).explanation, "Hold as long as possible!");
}

TEST_F(PrescriptionExplanationTest, CorrectsTheSetIndexOfPerSideSetsInAWorkout)
{
    BaseExerciseWorkout exercise = BaseExerciseWorkout::fromJson(Json::parse(
        R"({"id": "e", "name": "Lunge", "behavior": {"repRange": "8", "intensity": "2",
              "setSpecifics": [{"repRange": "8", "intensity": "3", "intensityMetric": "RIR"},
                               {"repRange": "8", "intensity": "1", "intensityMetric": "RIR"}]},
            "sets": [{"isLeft": true}, {"isRight": true}, {"isLeft": true}, {"isRight": true}]})"));
    // Positions 2 and 3 are both sides of the second set.
    EXPECT_EQ(prescriptionExplanation(exercise, 1).intensity, "3 RIR");
    EXPECT_EQ(prescriptionExplanation(exercise, 2).intensity, "1 RIR");
    EXPECT_EQ(prescriptionExplanation(exercise, 3).intensity, "1 RIR");
}

struct ExplanationCase {
    const char *behavior;
    const char *metricFull;
    bool isStatic;
    std::optional<std::string> explanation;
};

class IntensityExplanation : public testing::TestWithParam<ExplanationCase> {};

TEST_P(IntensityExplanation, ExplainsEachScale)
{
    EXPECT_EQ(intensityExplanation(behaviorOf(GetParam().behavior), GetParam().metricFull, GetParam().isStatic),
              GetParam().explanation);
}

INSTANTIATE_TEST_SUITE_P(
    , IntensityExplanation,
    testing::Values(
        ExplanationCase{R"({"intensity": "3..2", "intensityMetric": "RIR"})", "Reps", false,
                        "3..2 means you should stop around 3 Reps before failure for your fist few sets and around 2 "
                        "Rep(s) before failure for your last few sets."},
        ExplanationCase{R"({"intensity": "3..2..1", "intensityMetric": "RIR"})", "Reps", false,
                        "3..2..1 means you should stop around 3 Reps before failure for your fist few sets, around 2 "
                        "Rep(s) before failure for your middle sets and around 1 Rep(s) before failure for your last "
                        "few sets."},
        ExplanationCase{R"({"intensity": "4..3..2..1", "intensityMetric": "RIR"})", "Reps", false, std::nullopt},
        ExplanationCase{R"({"intensity": "5", "intensityMetric": "RIR"})", "Seconds", true,
                        "Stop 5 Seconds before reaching failure."},
        ExplanationCase{R"({"intensity": "8", "intensityMetric": "RPE"})", "Reps", false,
                        "Do as many Reps till you reach an exertion of 8 out of 10. In other words, do 80% of your "
                        "possible maximum."},
        ExplanationCase{R"({"intensity": "7-8", "intensityMetric": "RPE"})", "Reps", false,
                        "Do as many Reps till you reach an exertion of 7-8 out of 10. In other words, do 7-80% of your "
                        "possible maximum."},
        ExplanationCase{R"({"intensity": "1", "intensityMetric": "MAX"})", "Reps", false, "Do as many Reps as possible!"},
        ExplanationCase{R"({"intensity": "1", "intensityMetric": "MAX"})", "Seconds", true, "Hold as long as possible!"},
        ExplanationCase{R"({"intensity": "2"})", "Reps", false, std::nullopt},
        ExplanationCase{R"({"intensity": "2", "intensityMetric": "%1RM"})", "Reps", false, std::nullopt}));

} // namespace
