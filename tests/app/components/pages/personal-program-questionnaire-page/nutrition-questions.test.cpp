// The nutrition question with its comment on the goal weight, the nutrition option page and the body-mass
// index chart.
#include "../../../api/analytics-event-sink.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/nutrition-questions/bmi-chart.view-model.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/nutrition-questions/goal-weight-feedback.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/nutrition-questions/include-nutrition-program-option.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/nutrition-questions/nutrition-input.page.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace movara;

namespace {

class NutritionPageTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    QuestionnaireServices services{nullptr};
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};

    void SetUp() override { QuestionnaireServices::install(&services); }
    void TearDown() override
    {
        QuestionnaireServices::install(nullptr);
        test_support::drainEvents();
    }
};

struct FeedbackCase {
    const char *name;
    int goal;
    int weight;
    int goalWeight;
    std::optional<int> heightCm;
    bool pounds;
    const char *feedback;
};

class GoalWeightFeedback : public NutritionPageTest, public testing::WithParamInterface<FeedbackCase> {};

TEST_P(GoalWeightFeedback, CommentsOnTheGoalWeight)
{
    const FeedbackCase &c = GetParam();
    Json meta = {{"weight", c.weight}, {"useLBs", c.pounds}, {"useInch", false}};
    if (c.heightCm)
        meta["height"] = *c.heightCm;
    QuestionnaireAnswerMap answers{Json{{"meta", meta},
                                        {"nutrition", {{"goal", c.goal}, {"hasGoalWeight", 1}, {"goalWeight", c.goalWeight}}}}};
    NutritionInputPageState page;
    page.setQuestionnaire(&answers);
    EXPECT_EQ(page.feedback().toStdString(), c.feedback);
}

INSTANTIATE_TEST_SUITE_P(
    , GoalWeightFeedback,
    testing::Values(
        FeedbackCase{"LossGood", 0, 80, 72, 180, false,
                     "\U0001F4AA Losing 8 kg bodyweight (10% of your bodyweight) seems like a good goal!"},
        FeedbackCase{"LossChallenging", 0, 80, 64, 180, false,
                     "\U0001F4C8 Losing 16 kg bodyweight (20% of your bodyweight) seems like a good, but challenging goal!"},
        FeedbackCase{"LossUnderweight", 0, 60, 55, 180, false,
                     "\u26A0\uFE0F At this weight you would have an BMI of 16.975308641975307, which is considered underweight."},
        // 29 / 100 in floating point times 100 is 28.999999999999996; whole numbers give 29.
        FeedbackCase{"ShareInWholeNumbers", 0, 100, 71, std::nullopt, false,
                     "\U0001F4C8 Losing 29 kg bodyweight (29% of your bodyweight) seems like a good, but challenging goal!"},
        FeedbackCase{"LossNotBelow", 0, 80, 80, 180, false,
                     "\u2754 Please set a goal weight that is lower than your current weight (80 kg)"},
        FeedbackCase{"GainNotAbove", 2, 80, 80, 180, false,
                     "\u2754 Please set a goal weight that is higher than your current weight"},
        FeedbackCase{"GainOverweight", 2, 70, 100, 180, false,
                     "\u26A0\uFE0F At this weight you would have an BMI of 30.864197530864196, which is considered overweight."},
        FeedbackCase{"GainGood", 2, 70, 75, 180, false,
                     "\U0001F4AA Gaining 5 kg bodyweight (7% of your bodyweight) seems like a good goal!"},
        FeedbackCase{"PoundsNameTheirUnit", 0, 176, 160, 180, true,
                     "\U0001F4AA Losing 16 lb bodyweight (9% of your bodyweight) seems like a good goal!"},
        FeedbackCase{"NoCurrentWeightNoShare", 2, 0, 70, std::nullopt, false,
                     "\U0001F4AA Gaining 70 kg bodyweight seems like a good goal!"},
        FeedbackCase{"NoCurrentWeightLoss", 0, 0, 70, std::nullopt, false,
                     "\u2754 Please set a goal weight that is lower than your current weight (0 kg)"}),
    [](const testing::TestParamInfo<FeedbackCase> &info) { return std::string(info.param.name); });

TEST_F(NutritionPageTest, NoCommentWithoutBothWeights)
{
    QuestionnaireAnswerMap answers{Json{{"meta", {{"weight", nullptr}}}, {"nutrition", {{"goal", 0}, {"goalWeight", 70}}}}};
    NutritionInputPageState page;
    page.setQuestionnaire(&answers);
    EXPECT_TRUE(page.feedback().isEmpty());
    page.typeCurrentWeight("80");
    page.typeGoalWeight("");
    EXPECT_TRUE(page.feedback().isEmpty());
    EXPECT_TRUE(answers.answers()["nutrition"]["goalWeight"].is_null());
}

TEST_F(NutritionPageTest, WhatIsAskedAndWhenThePageIsAnswered)
{
    QuestionnaireAnswerMap answers{Json{{"meta", {{"weight", nullptr}}}}};
    NutritionInputPageState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    EXPECT_FALSE(page.showGoalWeightQuestion());
    EXPECT_FALSE(page.showGoalWeight());
    EXPECT_FALSE(page.showSpeed());
    EXPECT_TRUE(page.showCurrentWeight());
    EXPECT_FALSE(page.canContinue());

    page.chooseGoal(1);
    page.chooseActivity(2);
    EXPECT_TRUE(page.canContinue()) << "maintaining needs no speed";
    EXPECT_FALSE(page.showSpeed());

    page.chooseGoal(0);
    EXPECT_FALSE(page.canContinue()) << "a loss needs a speed or a goal weight";
    page.chooseHasGoalWeight(1);
    EXPECT_TRUE(page.showGoalWeight());
    page.typeGoalWeight("70");
    EXPECT_TRUE(page.canContinue()) << "a goal weight answers the speed";

    page.chooseGoal(2);
    page.chooseHasGoalWeight(0);
    EXPECT_FALSE(page.showGoalWeight());
    EXPECT_FALSE(page.canContinue()) << "a gain without a goal weight needs a speed";
    EXPECT_EQ(page.speedTitle(), "How fast do you want to gain weight?");
    page.chooseDietIntensity(0);
    EXPECT_TRUE(page.canContinue());

    page.chooseGoal(1);
    const Json &nutrition = answers.answers()["nutrition"];
    EXPECT_EQ(nutrition["hasGoalWeight"], 0);
    EXPECT_EQ(nutrition["goalWeight"], 70);
    EXPECT_EQ(nutrition["dietIntensity"], 0) << "another goal clears none of the other answers";
}

TEST_F(NutritionPageTest, TheCurrentWeightFieldStaysWhileTheUserTypesInIt)
{
    QuestionnaireAnswerMap answers{Json{{"meta", {{"weight", nullptr}, {"useLBs", false}}}}};
    NutritionInputPageState page;
    page.setQuestionnaire(&answers);
    page.typeCurrentWeight("7");
    page.typeCurrentWeight("75");
    EXPECT_EQ(answers.answers()["meta"]["weight"], 75);
    EXPECT_TRUE(page.showCurrentWeight());
    page.chooseWeightUnit("lb");
    EXPECT_EQ(page.weightUnit(), "lb");
    EXPECT_EQ(answers.answers()["meta"]["weight"], 75);
    EXPECT_TRUE(services.useLbs());

    // A weight given before this page, on the body data page, is not asked again.
    NutritionInputPageState later;
    later.setQuestionnaire(&answers);
    EXPECT_FALSE(later.showCurrentWeight());
    EXPECT_EQ(later.currentWeightHint(), "165");
}

struct SpeedCase {
    int goal;
    std::optional<int> intensity;
    const char *opening;
};

class SpeedNote : public NutritionPageTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedNote, NamesTheChosenSpeedAndTheFastOneWhileNoneIsChosen)
{
    const std::string note = nutrition_questions::speedNote(GetParam().goal, GetParam().intensity);
    EXPECT_EQ(note.rfind(std::string("\U0001F4A1 ") + GetParam().opening, 0), 0u) << note;
}

INSTANTIATE_TEST_SUITE_P(, SpeedNote,
                         testing::Values(SpeedCase{0, 0, "A moderate calorie deficit"},
                                         SpeedCase{0, std::nullopt, "Fast weight loss"},
                                         SpeedCase{2, 0, "A moderate calorie surplus"},
                                         SpeedCase{2, 1, "Fast weight gain"}));

TEST(ShortestDecimal, ReadsBackAsTheSameDouble)
{
    for (const double value : {16.975308641975307, 22.2, 0.1 + 0.2, 30.0}) {
        const std::string text = nutrition_questions::shortestDecimal(value);
        EXPECT_EQ(std::stod(text), value) << text;
    }
    EXPECT_EQ(nutrition_questions::shortestDecimal(30.0), "30");
}

TEST_F(NutritionPageTest, TheOptionPageStoresItsAnswerAndMovesOnWithoutTheAnsweredEvent)
{
    test_support::AnalyticsEventSink sink;
    QuestionnaireAnswerMap answers;
    IncludeNutritionProgramOptionPageState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    page.setPageId("nutrition-info");
    EXPECT_EQ(page.selectedIndex(), -1);
    EXPECT_FALSE(page.canContinue());

    page.choose(1);
    EXPECT_EQ(answers.answers()["nutrition"]["include"], 1);
    EXPECT_EQ(page.selectedIndex(), 1);
    EXPECT_TRUE(page.canContinue());
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(sink.names().empty());
    EXPECT_FALSE(page.hasBmi());

    answers.set({"meta", "height"}, 180);
    answers.set({"meta", "weight"}, 72);
    EXPECT_TRUE(page.hasBmi());
    EXPECT_NEAR(page.bmi(), 22.2222, 1e-4);
}

struct BandCase {
    double bmi;
    bmi_chart::Band band;
};

class BmiBand : public testing::TestWithParam<BandCase> {};

TEST_P(BmiBand, IsTheFirstBandTheValueIsBelow)
{
    EXPECT_EQ(bmi_chart::bandOf(GetParam().bmi), GetParam().band);
}

using bmi_chart::Band;
INSTANTIATE_TEST_SUITE_P(, BmiBand,
                         testing::Values(BandCase{17, Band::Underweight}, BandCase{18.5, Band::Normal},
                                         BandCase{22.2222, Band::Normal}, BandCase{24.9, Band::Overweight},
                                         BandCase{29.9, Band::Obese}, BandCase{std::nan(""), Band::Obese}));

struct MarkerCase {
    double bmi;
    double width;
    double left;
};

class BmiMarker : public testing::TestWithParam<MarkerCase> {};

TEST_P(BmiMarker, StandsAtTheValueOnTheChartAndStaysOnIt)
{
    EXPECT_DOUBLE_EQ(bmi_chart::markerLeft(GetParam().bmi, GetParam().width), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(, BmiMarker,
                         testing::Values(MarkerCase{27.5, 300, 142}, MarkerCase{27.5, 900, 442},
                                         MarkerCase{12, 300, 0}, MarkerCase{12, 900, 0}, MarkerCase{15, 300, 0},
                                         MarkerCase{45, 300, 284}, MarkerCase{45, 900, 884},
                                         MarkerCase{std::nan(""), 300, 284}));

TEST_F(NutritionPageTest, TheBmiChartShowsTwoDecimalsAndTheBandColour)
{
    BMIChartModel chart;
    chart.setBmi(22.2222);
    chart.setChartWidth(300);
    EXPECT_EQ(chart.valueText(), "22.22");
    EXPECT_EQ(chart.markerColor(), bmi_chart::bandColor(Band::Normal));
    EXPECT_DOUBLE_EQ(chart.markerX(), (22.2222 - 15) / 25 * 300 - 8);
    EXPECT_NE(bmi_chart::bandColor(Band::Underweight), bmi_chart::bandColor(Band::Obese));
    EXPECT_EQ(chart.bandLabels(), (QStringList{"Underweight", "Normal", "Overweight", "Obese"}));
}

} // namespace
