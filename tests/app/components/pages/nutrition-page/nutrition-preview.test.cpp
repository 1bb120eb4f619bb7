// The nutrition card of a personal program and its calorie and macronutrient results.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/nutrition-page/nutrition-program-preview.view-model.h"
#include "components/pages/nutrition-page/nutrition-results.view-model.h"
#include "i18n/locale-settings.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;

namespace {

class NutritionResultsTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    NutritionResults results;

    void show(Json nutrition, std::optional<double> maintenance, std::optional<double> goal)
    {
        UserNutritionData data;
        data.questionnaire = {{"nutrition", std::move(nutrition)}};
        data.maintenanceCalories = maintenance;
        data.calorieGoal = goal;
        data.dailyProteinIntake = 144.4;
        data.dailyFatIntake = 71.5;
        data.dailyCarbsIntake = 250.49;
        results.setData(std::move(data));
    }
};

TEST_F(NutritionResultsTest, MaintenanceShowsTheMainFigureOnly)
{
    show({{"goal", 1}}, 2349.6, 2349.6);
    EXPECT_EQ(results.calorieGoalText(), "\U0001F525 2350 kcal");
    EXPECT_EQ(results.dailyGoalText(), "Daily calorie goal for maintenance");
    EXPECT_FALSE(results.showsDifference());

    show(Json::object(), 2000, 2000);
    EXPECT_FALSE(results.showsDifference()) << "no goal counts as maintenance";
}

TEST_F(NutritionResultsTest, AMildLossShowsTheDeficitTheWeeklyLossAndMaintenance)
{
    show({{"goal", 0}, {"dietIntensity", 0}}, 2500, 2250);
    EXPECT_EQ(results.calorieGoalText(), "\U0001F525 2250 kcal");
    EXPECT_EQ(results.dailyGoalText(), "Daily calorie goal for mild weight loss");
    EXPECT_TRUE(results.showsDifference());
    EXPECT_EQ(results.differenceText(), "250 kcal");
    EXPECT_EQ(results.differenceLabel(), "Calorie\ndeficit");
    EXPECT_TRUE(results.showsWeeklyLoss());
    EXPECT_EQ(results.weeklyLossText(), "~0.23 kg");
    EXPECT_EQ(results.maintenanceText(), "2500 kcal");
}

TEST_F(NutritionResultsTest, AGainShowsTheSurplusAndNoWeeklyFigure)
{
    show({{"goal", 2}, {"dietIntensity", 1}}, 2500, 2900);
    EXPECT_EQ(results.differenceText(), "400 kcal");
    EXPECT_EQ(results.differenceLabel(), "Calorie\nsurplus");
    EXPECT_FALSE(results.showsWeeklyLoss());
    EXPECT_EQ(results.dailyGoalText(), "Daily calorie goal for intense weight gain");
}

// Inside the sentence the goal is written in lower case, except in German, whose goal names keep their nouns'
// capitals ("Erhaltung", "leichte Abnahme").
TEST_F(NutritionResultsTest, TheDailyGoalNamesTheGoalAsTheLanguageWritesIt)
{
    struct Case {
        AppLocale locale;
        Json nutrition;
        const char *text;
    };
    const Case cases[] = {
        {AppLocale::de, {{"goal", 1}}, "Tägliches Kalorienziel für Erhaltung"},
        {AppLocale::de, {{"goal", 0}, {"dietIntensity", 0}}, "Tägliches Kalorienziel für leichte Abnahme"},
        {AppLocale::fr, {{"goal", 1}}, "Objectif calorique quotidien pour maintien"},
        {AppLocale::en, {{"goal", 2}, {"dietIntensity", 0}}, "Daily calorie goal for mild weight gain"},
    };
    LocaleSettings &settings = LocaleSettings::instance();
    for (const Case &c : cases) {
        ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(c.locale)));
        show(c.nutrition, 2500, 2500);
        EXPECT_EQ(results.dailyGoalText(), QString::fromUtf8(c.text));
    }
    ASSERT_TRUE(movara::test_support::waitFor(settings.switchLocale(AppLocale::en)));
}

TEST_F(NutritionResultsTest, MacrosAreRoundedAndCarbohydratesNeverBelowZero)
{
    show({{"goal", 0}}, 2500, 2250);
    const QVariantList macros = results.macros();
    ASSERT_EQ(macros.size(), 3);
    EXPECT_EQ(macros[0].toMap()["amount"].toString(), "144g");
    EXPECT_EQ(macros[1].toMap()["amount"].toString(), "~250g");
    EXPECT_EQ(macros[2].toMap()["amount"].toString(), "~72g") << "71.5 rounds away from zero";
    EXPECT_EQ(macros[0].toMap()["name"].toString(), "Protein");
    EXPECT_TRUE(results.macroExplanation().startsWith("Make it a priority to consume at least 144g of protein per day."));

    UserNutritionData heavy = results.data();
    heavy.dailyCarbsIntake = -37.2;
    results.setData(heavy);
    EXPECT_EQ(results.carbsText(), "~0g");
}

TEST(NutritionProgramPreview, InvitesWithoutBodyDataAndSummarisesOnceTheyAreGiven)
{
    test::EnglishRecordTexts english;
    QuestionnaireAnswerMap answers{Json{{"meta", {{"gender", 0}, {"age", nullptr}, {"height", 180}, {"weight", 80}}},
                                        {"nutrition", {{"goal", 0}, {"dietIntensity", 0}, {"activity", 1}}}}};
    NutritionProgramPreviewModel preview;
    preview.setQuestionnaire(&answers);
    EXPECT_TRUE(preview.showsPrompt());
    QSignalSpy edits(&preview, &NutritionProgramPreviewModel::editRequested);
    preview.openEditor();
    EXPECT_EQ(edits.count(), 1);

    answers.set({"meta", "age"}, 30);
    EXPECT_FALSE(preview.showsPrompt()) << "the card follows the answers";
    EXPECT_TRUE(preview.results()->showsWeeklyLoss());
    EXPECT_TRUE(preview.results()->calorieGoalText().endsWith(" kcal"));
}

} // namespace
