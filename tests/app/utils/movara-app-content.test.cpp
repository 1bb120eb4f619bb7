// The texts with which each edition advertises the personal program and the workout generator, and the
// progression help built from an exercise's rep range.
#include "utils/movara-app-content.h"
#include "utils/text-values.h"

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "support/english-record-texts.h"
#include "support/fake-model-services.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

using Texts = std::vector<std::string>;

/// The fake services answer a key they do not hold as "<key>", so each row shows which keys were read.
Texts keys(const std::string &group, std::initializer_list<const char *> leaves)
{
    Texts out;
    for (const char *leaf : leaves)
        out.push_back("<" + group + "." + leaf + ">");
    return out;
}

Texts sellingPoints(const std::string &group)
{
    return keys(group, {"basedOnYourLevel", "selectYourAvailableEquipment", "adaptingToYourPreferredSchedule", "achieveYourGoals"});
}

Texts numberedBullets(const std::string &group)
{
    return keys(group, {"landingBullet1", "landingBullet2", "landingBullet3", "landingBullet4"});
}

Texts generalLanding()
{
    return keys("app.landing", {"tailoredToYourGoalsAndCurrentLevel", "usingYourAvailableEquipment",
                                "flexibleProgrammingToFitYourScheduleAndPreferences"});
}

struct ProgramCase {
    MovaraAppId edition;
    std::string group;
    Texts bullets;
    Texts landingBullets;
};

class ProgramValues : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramValues, ReadTheEditionsGroup)
{
    test::FakeModelServices services;
    const ProgramCase &c = GetParam();
    const MovaraProgramValues values = getMovaraProgramValues(c.edition);
    EXPECT_EQ(values.title, "<" + c.group + ".title>");
    EXPECT_EQ(values.callToAction, "<" + c.group + ".cta>");
    EXPECT_EQ(values.bullets, c.bullets);
    EXPECT_EQ(values.landingBullets, c.landingBullets);
}

INSTANTIATE_TEST_SUITE_P(
    , ProgramValues,
    testing::Values(
        ProgramCase{MovaraAppId::MOVARA, "app.programCtaFitness", sellingPoints("app.programCtaFitness"), generalLanding()},
        ProgramCase{MovaraAppId::QUILLON, "app.programCtaFitness", sellingPoints("app.programCtaFitness"), generalLanding()},
        ProgramCase{MovaraAppId::JORY5, "app.programCtaFitness", sellingPoints("app.programCtaFitness"), generalLanding()},
        ProgramCase{MovaraAppId::RAVELIN, "app.programCtaCalisthenics", sellingPoints("app.programCtaCalisthenics"),
                    generalLanding()},
        ProgramCase{MovaraAppId::BRISADE, "app.programCtaHandstand", numberedBullets("app.programCtaHandstand"),
                    numberedBullets("app.programCtaHandstand")},
        ProgramCase{MovaraAppId::TOLVERN, "app.programCtaMobility", sellingPoints("app.programCtaMobility"),
                    numberedBullets("app.programCtaMobility")}),
    [](const testing::TestParamInfo<ProgramCase> &info) { return editionName(info.param.edition); });

TEST(ProgramValuesInEnglish, BrisadeHandsOutTwoSeparateEqualLists)
{
    test::EnglishRecordTexts english;
    MovaraProgramValues values = getMovaraProgramValues(MovaraAppId::BRISADE);
    ASSERT_EQ(values.bullets.size(), 4u);
    EXPECT_EQ(values.bullets.front(), "Achieve the Handstand with an individually tailored program");
    EXPECT_EQ(values.bullets, values.landingBullets);
    values.bullets.front() = "changed";
    EXPECT_EQ(values.landingBullets.front(), "Achieve the Handstand with an individually tailored program");
    EXPECT_EQ(getMovaraProgramValues(MovaraAppId::BRISADE).bullets.front(),
              "Achieve the Handstand with an individually tailored program")
        << "every call makes a new record";
}

class TormundProgramValues : public testing::TestWithParam<const char *> {};

TEST_P(TormundProgramValues, StayEnglishInEveryLanguage)
{
    test::FakeModelServices services;
    services.language = GetParam();
    const MovaraProgramValues values = getMovaraProgramValues(MovaraAppId::TORMUND);
    EXPECT_EQ(values.title, "Get your individual Workout Program");
    EXPECT_EQ(values.callToAction, "Start your personalized training journey");
    EXPECT_EQ(values.bullets, (Texts{"Built around your Tormund Equipment",
                                     "Based on your goals, current level and personal preferences",
                                     "Covering Strength, Cardio and Mobility"}));
    EXPECT_EQ(values.landingBullets, (Texts{"Workouts based on your Tormund Equipment", "Strength, Cardio and Mobility",
                                            "Individual programs or motivating guided workouts"}));
}

INSTANTIATE_TEST_SUITE_P(, TormundProgramValues, testing::Values("de", "fr"));

TEST(ProgramValuesInEnglish, EnglishTextsOfTheFitnessGroup)
{
    test::EnglishRecordTexts english;
    const MovaraProgramValues values = getMovaraProgramValues(MovaraAppId::MOVARA);
    EXPECT_EQ(values.title, "Personalized Fitness Program");
    EXPECT_EQ(values.callToAction, "Get started with your individual Fitness Program Journey!");
    EXPECT_EQ(values.bullets.back(), "Achieve your Goals: Increase Muscle Mass, Improve Strength, Lose Weight, Mobility...");
    EXPECT_EQ(values.landingBullets, (Texts{"Tailored to your Goals and current Level", "Using your available Equipment",
                                            "Flexible programming to fit your Schedule and Preferences"}));
}

struct GeneratorCase {
    MovaraAppId edition;
    const char *subGroup;
};

class WorkoutGeneratorTexts : public testing::TestWithParam<GeneratorCase> {};

TEST_P(WorkoutGeneratorTexts, ReadTheEditionsSubGroup)
{
    test::FakeModelServices services;
    const std::string group = std::string("app.contentPage.workoutGeneratorTextValues.") + GetParam().subGroup;
    const WorkoutGeneratorTextValues values = getWorkoutGeneratorTextValues(GetParam().edition);
    EXPECT_EQ(values.title, "<" + group + ".title>");
    EXPECT_EQ(values.subtitle, "<" + group + ".subtitle>");
    EXPECT_EQ(values.cta, "<" + group + ".cta>");
}

INSTANTIATE_TEST_SUITE_P(, WorkoutGeneratorTexts,
                         testing::Values(GeneratorCase{MovaraAppId::RAVELIN, "ravelin"},
                                         GeneratorCase{MovaraAppId::TOLVERN, "tolvern"},
                                         GeneratorCase{MovaraAppId::QUILLON, "other"},
                                         GeneratorCase{MovaraAppId::TORMUND, "other"},
                                         GeneratorCase{MovaraAppId::MOVARA, "other"}),
                         [](const testing::TestParamInfo<GeneratorCase> &info) { return editionName(info.param.edition); });

TEST(WorkoutGeneratorTextsInEnglish, QuillonReadsInEnglishAsRavelinDoes)
{
    test::EnglishRecordTexts english;
    const WorkoutGeneratorTextValues quillon = getWorkoutGeneratorTextValues(MovaraAppId::QUILLON);
    const WorkoutGeneratorTextValues ravelin = getWorkoutGeneratorTextValues(MovaraAppId::RAVELIN);
    EXPECT_EQ(quillon.title, "Create Individual Workout");
    EXPECT_EQ(quillon.cta, "Generate Individual Workout");
    EXPECT_EQ(quillon.title, ravelin.title);
    EXPECT_EQ(quillon.subtitle, ravelin.subtitle);
    EXPECT_EQ(quillon.cta, ravelin.cta);
    EXPECT_EQ(getWorkoutGeneratorTextValues(MovaraAppId::TOLVERN).cta, "Generate Mobility Session");
}

BaseExerciseRoutine exerciseWith(std::optional<std::string> repRange, std::optional<std::string> metric)
{
    BaseExerciseRoutine exercise;
    ExerciseBehavior behavior;
    behavior.repRange = std::move(repRange);
    behavior.repRangeMetric = std::move(metric);
    exercise.behavior = behavior;
    return exercise;
}

TEST(ProgressionSelectionExplanation, NamesTheRepRangeTwice)
{
    BaseExerciseRoutine exercise = exerciseWith("5-8", "RM");
    EXPECT_EQ(getProgressionSelectionExplanation(exercise),
              "The Rep Range (here: 5-8 RM) tells you how hard the exercise should be for you, i.e. what progression "
              "you should select. 'RM' stands for 'Reps Maximum', you should select a progression of which you can "
              "do at most 5-8  RM");
}

TEST(ProgressionSelectionExplanation, IsEmptyWithoutARangeOrMetric)
{
    for (auto [range, metric] : {std::pair<std::optional<std::string>, std::optional<std::string>>{std::nullopt, "RM"},
                                 {"5-8", std::nullopt},
                                 {"", "RM"}}) {
        BaseExerciseRoutine exercise = exerciseWith(range, metric);
        EXPECT_EQ(getProgressionSelectionExplanation(exercise), "") << range.value_or("none") << " " << metric.value_or("none");
    }
    BaseExerciseRoutine bare;
    EXPECT_EQ(getProgressionSelectionExplanation(bare), "") << "no behaviour at all";
}

} // namespace
