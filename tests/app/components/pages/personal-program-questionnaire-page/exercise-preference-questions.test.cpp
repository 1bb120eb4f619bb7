// The exercise preference, readiness and lower-body questions over the answer map: which questions the
// equipment calls for and what it settles on opening, what an answer stores, when a page is answered and
// when it moves on by itself, and which of the pages follow the equipment questions.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preference.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences.answers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-preferences-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/exercise-readiness.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/exercise-preferences-questions-v4/weighted-exercise-preferences.page.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "utils/questionnaire/questionnaire-constants.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::exercise_preferences_v4;

namespace {

Json withEquipment(const char *equipment, const char *preferences = "{}")
{
    Json answers = Json::object();
    answers["equipment"]["equipment"] = Json::parse(equipment);
    answers["exercisePreferences"] = Json::parse(preferences);
    return answers;
}

/// The flow's moves, counted, and the shared answer map.
class PreferencePagesTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};
    QuestionnaireAnswerMap answers;

    template <typename Page> void open(Page &page, Json start)
    {
        answers.setAnswers(std::move(start));
        page.setActions(&actions);
        page.setQuestionnaire(&answers);
    }
    Json stored(const char *key) const
    {
        const Json *value = answers.get({"exercisePreferences", key});
        return value ? *value : Json();
    }
    void TearDown() override { movara::test_support::drainEvents(); }
};

std::vector<std::string> optionValues(const QVariantList &rows)
{
    std::vector<std::string> values;
    for (const QVariant &row : rows)
        values.push_back(row.toMap().value("value").toString().toStdString());
    return values;
}

struct PreferenceOpeningCase {
    const char *name;
    const char *equipment;
    const char *stored;
    bool compoundShown;
    std::vector<std::string> pushShown;
    std::vector<std::string> pullShown;
    const char *settled; // the section once the page has opened
    bool canContinue;
};

class PreferenceOpening : public PreferencePagesTest, public testing::WithParamInterface<PreferenceOpeningCase> {};

TEST_P(PreferenceOpening, AsksWhatTheEquipmentLeavesOpenAndStoresWhatItSettles)
{
    ExercisePreferencePageState page;
    open(page, withEquipment(GetParam().equipment, GetParam().stored));
    EXPECT_EQ(page.showsCompoundQuestion(), GetParam().compoundShown);
    EXPECT_EQ(optionValues(page.pushOptions()), GetParam().pushShown);
    EXPECT_EQ(optionValues(page.pullOptions()), GetParam().pullShown);
    EXPECT_EQ(*answers.get({"exercisePreferences"}), Json::parse(GetParam().settled));
    EXPECT_EQ(page.canContinue(), GetParam().canContinue);
    EXPECT_EQ(nexts, 0) << "opening never moves on";
}

INSTANTIATE_TEST_SUITE_P(
    , PreferenceOpening,
    testing::Values(
        PreferenceOpeningCase{"noBarbellNullsTheCompoundAnswer", R"(["Dumbbells","Flat Bench","Pull Up Bar"])",
                              R"({"compoundMovementExperience":0})", false, {"dumbellBenchPress", "pushUps"}, {},
                              R"({"compoundMovementExperience":null,"verticalPullPreference":"pullUps"})",
                              false},
        PreferenceOpeningCase{"noFlatBenchLeavesPushUps", R"(["Barbells","Weight Plates"])", "{}", true, {}, {},
                              R"({"horizontalPushAbility":"pushUps"})", false},
        PreferenceOpeningCase{"benchPressAfterTheBenchWentBecomesPushUps", R"(["Barbells","Dumbbells"])",
                              R"({"horizontalPushAbility":"benchPress","compoundMovementExperience":1})", true, {}, {},
                              R"({"horizontalPushAbility":"pushUps","compoundMovementExperience":1})",
                              true},
        PreferenceOpeningCase{"noPullOptionRemovesTheValueAndNeedsNone", R"(["Dumbbells","Flat Bench"])",
                              R"({"verticalPullPreference":"pullUps","horizontalPushAbility":"pushUps"})", false,
                              {"dumbellBenchPress", "pushUps"}, {},
                              R"({"verticalPullPreference":null,"horizontalPushAbility":"pushUps","compoundMovementExperience":null})",
                              true},
        PreferenceOpeningCase{"onePullOptionIsStoredNotAsked", R"(["Lat Pulldown","Kettlebells"])", "{}", false, {}, {},
                              R"({"compoundMovementExperience":null,"horizontalPushAbility":"pushUps","verticalPullPreference":"cablePulldowns"})",
                              true},
        PreferenceOpeningCase{"aStillAllowedChoiceStays", R"(["Barbells","Flat Bench","Pull Up Bar","Top Cable"])",
                              R"({"horizontalPushAbility":"benchPress","verticalPullPreference":"pullUps"})", true,
                              {"benchPress", "pushUps"}, {"cablePulldowns", "pullUps"},
                              R"({"horizontalPushAbility":"benchPress","verticalPullPreference":"pullUps"})", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PreferencePagesTest, APreferenceMapIsMadeWhenMissingAndAnEmptyOneAsksNothing)
{
    ExercisePreferencePageState page;
    Json start = Json::object();
    start["equipment"]["equipment"] = Json::array();
    open(page, start);
    EXPECT_FALSE(page.showsCompoundQuestion());
    EXPECT_TRUE(page.pushOptions().isEmpty());
    EXPECT_TRUE(page.pullOptions().isEmpty());
    EXPECT_TRUE(page.canContinue()) << "nothing to ask: Continue at once";
    EXPECT_EQ(stored("horizontalPushAbility"), "pushUps");
}

TEST_F(PreferencePagesTest, TheThirdAnswerMovesOnAndSoDoesEveryLaterOne)
{
    ExercisePreferencePageState page;
    open(page, withEquipment(R"(["Barbells","Flat Bench","Pull Up Bar","Lat Pulldown"])"));
    ASSERT_TRUE(page.showsCompoundQuestion());
    page.chooseCompound(2);
    page.choosePush("benchPress");
    EXPECT_EQ(nexts, 0);
    EXPECT_FALSE(page.canContinue());
    page.choosePull("cablePulldowns");
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(stored("compoundMovementExperience"), 2);
    EXPECT_EQ(stored("horizontalPushAbility"), "benchPress");
    EXPECT_EQ(stored("verticalPullPreference"), "cablePulldowns");
    EXPECT_EQ(page.pullSelected(), "cablePulldowns");

    page.choosePush("pushUps");
    EXPECT_EQ(nexts, 2) << "a new answer while complete moves on at once";
    EXPECT_EQ(stored("horizontalPushAbility"), "pushUps");
}

TEST_F(PreferencePagesTest, TheImageCardsCarryTheirTextsAndPictures)
{
    ExercisePreferencePageState page;
    open(page, withEquipment(R"(["Barbells","Flat Bench","Pull Up Bar","Lat Pulldown"])"));
    const QVariantMap pushUps = page.pushOptions().back().toMap();
    EXPECT_EQ(pushUps.value("title").toString(), "Push Ups");
    EXPECT_EQ(pushUps.value("subtitle").toString(), "Easier Progressions for Beginners available");
    EXPECT_EQ(pushUps.value("imageUrl").toString(), "/34c9b925-c423-4cd6-9882-4897953f85c5/preview.webp");
    const QVariantMap bench = page.pushOptions().front().toMap();
    EXPECT_EQ(bench.value("subtitle").toString(), "");
    EXPECT_EQ(bench.value("imageUrl").toString(), "/c7431228-a625-4893-9c36-6abd39964363/preview.webp");
    EXPECT_EQ(page.pullOptions().front().toMap().value("subtitle").toString(), "Beginner Friendly");
}

// Readiness: pull-ups, dips, push-ups (rows 0, 1, 2).

QVariantMap readinessRow(const ProgramExerciseReadinessQuestionsPageState &page, int exercise)
{
    return page.exercises().at(exercise).toMap();
}

TEST_F(PreferencePagesTest, TheStartingAnswersShowNoGateNoCountAndNoContinue)
{
    ProgramExerciseReadinessQuestionsPageState page;
    open(page, withEquipment("[]", R"({"pullUps":0,"dips":0,"pushups":0,"canStepUp":null})"));
    for (int exercise = 0; exercise < 3; ++exercise) {
        EXPECT_EQ(readinessRow(page, exercise).value("gate").toInt(), -1) << exercise;
        EXPECT_FALSE(readinessRow(page, exercise).value("showsCount").toBool()) << exercise;
        EXPECT_FALSE(readinessRow(page, exercise).value("showsNote").toBool()) << exercise;
    }
    EXPECT_TRUE(page.asksStepUp());
    EXPECT_FALSE(page.canContinue());
}

TEST_F(PreferencePagesTest, AStoredCountWithoutItsGateReadsAsYes)
{
    ProgramExerciseReadinessQuestionsPageState page;
    open(page, withEquipment("[]", R"({"pullUps":3})"));
    const QVariantMap row = readinessRow(page, 0);
    EXPECT_EQ(row.value("gate").toInt(), 0);
    EXPECT_TRUE(row.value("showsCount").toBool());
    EXPECT_EQ(page.countOptions().at(row.value("count").toInt()), "7-15");
    EXPECT_TRUE(readinessAnswered(answers.answers(), readinessExercises()[0]));
    EXPECT_FALSE(answers.get({"exercisePreferences", "canDoPullUps"})) << "reading writes no gate";
}

TEST_F(PreferencePagesTest, GateAnswersKeepTheCountInStepAndNeverMoveOn)
{
    ProgramExerciseReadinessQuestionsPageState page;
    open(page, withEquipment("[]", R"({"pullUps":0,"dips":0,"pushups":0})"));
    // Yes with a bucket, then No: no repetitions, the note, still answered.
    page.answerGate(0, 0);
    page.answerCount(0, 1);
    EXPECT_EQ(stored("pullUps"), 2);
    page.answerGate(0, 1);
    EXPECT_EQ(stored("pullUps"), 0);
    EXPECT_TRUE(readinessRow(page, 0).value("showsNote").toBool());
    EXPECT_FALSE(readinessRow(page, 0).value("showsCount").toBool());
    EXPECT_TRUE(readinessAnswered(answers.answers(), readinessExercises()[0]));

    // No, then Yes: the 0 is cleared, the count row shows with nothing chosen, unanswered.
    page.answerGate(1, 1);
    page.answerGate(1, 0);
    EXPECT_TRUE(stored("dips").is_null());
    EXPECT_TRUE(answers.get({"exercisePreferences"})->contains("dips"));
    EXPECT_TRUE(readinessRow(page, 1).value("showsCount").toBool());
    EXPECT_EQ(readinessRow(page, 1).value("count").toInt(), -1);
    EXPECT_FALSE(readinessAnswered(answers.answers(), readinessExercises()[1]));

    // Unsure answers like No and stores no repetitions.
    page.answerGate(2, 2);
    EXPECT_EQ(stored("canDoPushups"), 2);
    EXPECT_EQ(stored("pushups"), 0);
    EXPECT_TRUE(readinessAnswered(answers.answers(), readinessExercises()[2]));

    page.answerCount(1, 3);
    EXPECT_EQ(stored("dips"), 4);
    EXPECT_FALSE(page.canContinue()) << "no weights: the step-up answer is needed";
    page.answerStepUp(1);
    EXPECT_TRUE(page.canContinue());
    EXPECT_EQ(nexts, 0) << "the readiness page never moves on by itself";
}

TEST_F(PreferencePagesTest, WithWeightsTheStepUpIsNeitherAskedNorNeeded)
{
    ProgramExerciseReadinessQuestionsPageState page;
    open(page, withEquipment(R"(["Kettlebells"])", R"({"canDoPullUps":1,"canDoDips":2,"canDoPushups":1})"));
    EXPECT_FALSE(page.asksStepUp());
    EXPECT_TRUE(page.canContinue());
}

TEST_F(PreferencePagesTest, StoredValuesOutsideTheRangesShowNothingAnswerNothingAndStay)
{
    ProgramExerciseReadinessQuestionsPageState page;
    open(page, withEquipment(R"(["Dumbbells"])",
                             R"({"canDoPullUps":7,"canDoDips":0,"dips":9,"canDoPushups":"yes","canStepUp":5})"));
    EXPECT_EQ(readinessRow(page, 0).value("gate").toInt(), -1);
    EXPECT_FALSE(readinessRow(page, 0).value("showsCount").toBool());
    EXPECT_EQ(readinessRow(page, 1).value("gate").toInt(), 0);
    EXPECT_EQ(readinessRow(page, 1).value("count").toInt(), -1);
    EXPECT_EQ(readinessRow(page, 2).value("gate").toInt(), -1);
    EXPECT_EQ(page.stepUpSelected(), -1);
    for (const auto &exercise : readinessExercises())
        EXPECT_FALSE(readinessAnswered(answers.answers(), exercise)) << exercise.gateKey;
    EXPECT_FALSE(page.canContinue());
    EXPECT_EQ(stored("canDoPullUps"), 7);
    EXPECT_EQ(stored("dips"), 9);
    EXPECT_EQ(stored("canDoPushups"), "yes");
}

struct BodyweightRuleCase {
    const char *name;
    const char *equipment;
    const char *lower;
    const char *accessory;
};

class BodyweightRule : public PreferencePagesTest, public testing::WithParamInterface<BodyweightRuleCase> {};

TEST_P(BodyweightRule, WeightsReadBodyweightOnceDrawnWithoutWeights)
{
    for (const bool readiness : {true, false}) {
        SCOPED_TRACE(readiness ? "readiness page" : "lower-body page");
        ProgramExerciseReadinessQuestionsPageState readinessPage;
        ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState lowerPage;
        const Json start = withEquipment(GetParam().equipment,
                                         R"({"lowerEquipmentPreference":"weights","accessoryEquipmentPreference":"weights"})");
        if (readiness)
            open(readinessPage, start);
        else
            open(lowerPage, start);
        EXPECT_EQ(stored("lowerEquipmentPreference"), GetParam().lower);
        EXPECT_EQ(stored("accessoryEquipmentPreference"), GetParam().accessory);
        // Weights gone while the page is shown: the next drawing rewrites as well.
        answers.set({"equipment", "equipment"}, Json::array());
        answers.set({"exercisePreferences", "lowerEquipmentPreference"}, "weights");
        EXPECT_EQ(stored("lowerEquipmentPreference"), "bodyweight");
    }
}

INSTANTIATE_TEST_SUITE_P(, BodyweightRule,
                         testing::Values(BodyweightRuleCase{"noWeights", R"(["Pull Up Bar"])", "bodyweight", "bodyweight"},
                                         BodyweightRuleCase{"platesWithoutABarAreNoWeights", R"(["Weight Plates"])",
                                                            "bodyweight", "bodyweight"},
                                         BodyweightRuleCase{"dumbbellsKeepIt", R"(["Dumbbells"])", "weights", "weights"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The lower-body question of the calisthenics questionnaire.

TEST_F(PreferencePagesTest, AStepUpAnswerFirstWaitsForTheLowerBodyChoiceWhichDoesNotMoveOn)
{
    ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState page;
    open(page, withEquipment(R"(["Dumbbells"])"));
    EXPECT_TRUE(page.asksLowerEquipmentPreference());
    EXPECT_FALSE(page.showsCompoundQuestion()) << "the step-ups while nothing is chosen";
    page.answerStepUp(0);
    EXPECT_EQ(nexts, 0);
    EXPECT_FALSE(page.canContinue());
    page.chooseLower("bodyweight");
    EXPECT_TRUE(page.canContinue());
    EXPECT_EQ(nexts, 0);
}

TEST_F(PreferencePagesTest, WeightedExercisesAskTheCompoundLiftsWhoseAnswerMovesOn)
{
    ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState page;
    open(page, withEquipment(R"(["Dumbbells"])", R"({"canStepUp":1})"));
    page.chooseLower("weights");
    EXPECT_TRUE(page.showsCompoundQuestion());
    EXPECT_FALSE(page.canContinue()) << "the step-up answer does not count for weights";
    page.chooseCompound(0);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(stored("compoundMovementExperience"), 0);
}

TEST_F(PreferencePagesTest, AnEarlierCompoundAnswerEnablesAtOnceAndStaysWhenSwitchingBack)
{
    ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState page;
    open(page, withEquipment(R"(["Kettlebells"])", R"({"compoundMovementExperience":2})"));
    page.chooseLower("weights");
    EXPECT_TRUE(page.canContinue());
    EXPECT_EQ(nexts, 0);
    page.chooseLower("bodyweight");
    EXPECT_FALSE(page.canContinue()) << "bodyweight is answered by the step-ups alone";
    EXPECT_EQ(stored("compoundMovementExperience"), 2);
    page.answerStepUp(2);
    EXPECT_EQ(nexts, 1);
}

TEST_F(PreferencePagesTest, TheWeightedOptionCarriesItsBadge)
{
    ProgramCalisthenicsWeightedExercisePreferencesQuestionsPageState page;
    open(page, withEquipment(R"(["Dumbbells"])"));
    ASSERT_EQ(page.lowerOptions().size(), 2);
    EXPECT_EQ(page.lowerOptions()[0].toMap().value("badge").toString(), "Recommended");
    EXPECT_EQ(page.lowerOptions()[1].toMap().value("badge").toString(), "");
}

// Which pages follow the equipment questions.

std::vector<std::string> pageIds(const std::vector<QuestionnairePageEntry> &pages)
{
    std::vector<std::string> ids;
    for (const QuestionnairePageEntry &page : pages)
        ids.push_back(page.id.value_or("") + "@" + page.source.fileName().toStdString());
    return ids;
}

TEST(PreferencePageLists, FollowTheWeightsAndTheStrengthStations)
{
    const std::string station = questionnaire::strengthStations().front();
    EXPECT_EQ(pageIds(exercisePreferenceQuestionsV4(withEquipment(R"(["Dumbbells"])"))),
              (std::vector<std::string>{"exercise-selection-info@ExerciseSelectionInfoPage.qml",
                                        "exercise-preference@ExercisePreferencePage.qml"}));
    EXPECT_EQ(pageIds(exercisePreferenceQuestionsV4(withEquipment(R"(["Pull Up Bar"])"))),
              (std::vector<std::string>{"exercise-status-info@ExerciseStatusInfoPage.qml",
                                        "exercise-readiness@ProgramExerciseReadinessQuestionsPage.qml"}));
    EXPECT_TRUE(exercisePreferenceQuestionsV4(withEquipment(Json::array({"Dumbbells", station}).dump().c_str())).empty());
    EXPECT_EQ(pageIds(exercisePreferenceQuestionsV4(Json::object())).size(), 2u) << "no equipment: the readiness pages";

    EXPECT_EQ(pageIds(calisthenicsExercisePreferenceQuestions(withEquipment(R"(["Dumbbells"])"))),
              (std::vector<std::string>{
                  "exercise-status-info@ExerciseStatusInfoPage.qml",
                  "exercise-readiness@ProgramExerciseReadinessQuestionsPage.qml",
                  "calisthenics-weighted-exercise-preferences@ProgramCalisthenicsWeightedExercisePreferencesQuestionsPage.qml"}));
    EXPECT_EQ(calisthenicsExercisePreferenceQuestions(withEquipment("[]")).size(), 2u);
}

TEST(PreferencePageLists, AnOlderBareEquipmentListIsReadWithoutBeingRewritten)
{
    Json answers = Json::object();
    answers["equipment"] = Json::array({"Dumbbells"});
    const Json before = answers;
    EXPECT_EQ(exercisePreferenceQuestionsV4(answers).size(), 2u);
    EXPECT_EQ(applicableHorizontalPushValues(answers), (std::vector<std::string>{"pushUps"}));
    EXPECT_EQ(answers, before);
}

} // namespace
