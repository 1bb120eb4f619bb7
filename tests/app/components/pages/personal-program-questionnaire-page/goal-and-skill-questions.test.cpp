// The goal, main lift and calisthenics skill questions over the answer map: toggles in the order chosen,
// the paths a first tap creates, the answered tests and the skill advice.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/calisthenics-skills-selection-v4/calisthenics-skills.selection.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/goals-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/skill-demand.bars.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

class ChoiceQuestionsTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};

    void TearDown() override { movara::test_support::drainEvents(); }
};

TEST_F(ChoiceQuestionsTest, GoalTapsKeepTheirOrderAndTheLastRemovalLeavesAnEmptyUnansweredList)
{
    QuestionnaireAnswerMap answers; // no "priorities" at all
    goals_questions_v4::ProgramGoalSelectionPageState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    EXPECT_FALSE(page.canContinue());
    EXPECT_TRUE(page.selectedKeys().isEmpty());

    page.selectValue("Improve Mobility");
    EXPECT_EQ(answers.answers().at("priorities"), Json::parse(R"({"goals":["Improve Mobility"]})"))
        << "the first tap creates the whole path";
    EXPECT_TRUE(page.canContinue());
    page.selectValue("Build Muscle");
    EXPECT_EQ(page.selectedKeys(), (QStringList{"Improve Mobility", "Build Muscle"}));

    page.selectValue("Improve Mobility");
    page.selectValue("Build Muscle");
    EXPECT_EQ(answers.answers().at("priorities").at("goals"), Json::array()) << "the key stays, empty";
    EXPECT_FALSE(page.answered());
    EXPECT_FALSE(page.canContinue());
}

TEST_F(ChoiceQuestionsTest, AStoredGoalWithoutACardStaysAndAloneAnswersThePage)
{
    QuestionnaireAnswerMap answers(Json::parse(R"({"priorities":{"goals":["Bodyweight/Calisthenics Skills"]}})"));
    goals_questions_v4::ProgramGoalSelectionPageState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    EXPECT_TRUE(page.canContinue());
    page.selectValue("Loose Weight");
    page.selectValue("Loose Weight");
    EXPECT_EQ(answers.answers().at("priorities").at("goals"), Json::parse(R"(["Bodyweight/Calisthenics Skills"])"));

    // The cards: five, stored values as written, titles from the texts.
    const QVariantList options = page.options();
    ASSERT_EQ(options.size(), 5);
    EXPECT_EQ(options[2].toMap()["key"], "Loose Weight");
    EXPECT_EQ(options[2].toMap()["title"], "Lose Weight");
    EXPECT_EQ(options[3].toMap()["title"], "Powerlifting");
    EXPECT_EQ(options[3].toMap()["subtitle"], "Increase your Bench Press, Squats, Deadlift, ...");
    EXPECT_EQ(options[0].toMap()["subtitle"], "");
    EXPECT_EQ(page.title(), "What are your general goals?");
    page.setQuestionTitle("What are the goals for this workout?");
    EXPECT_EQ(page.title(), "What are the goals for this workout?");
}

TEST_F(ChoiceQuestionsTest, TheLiftPageIsAnsweredBeforeAnyTapAndCreatesTheWholePathOnTheFirst)
{
    for (const char *start : {R"({})", R"({"priorities":{"goals":["Improve Main Lifts"]}})"}) {
        SCOPED_TRACE(start);
        QuestionnaireAnswerMap answers(Json::parse(start));
        goals_questions_v4::ProgramMainLiftSelectionPageV4State page;
        page.setActions(&actions);
        page.setQuestionnaire(&answers);
        EXPECT_TRUE(page.canContinue()) << "no lift at all is an answer";

        page.selectValue("Deadlift");
        page.selectValue("Bench Press");
        page.selectValue("Deadlift");
        EXPECT_EQ(answers.answers().at("priorities").at("strengthPriorities").at("mainLifts"), Json::parse(R"(["Bench Press"])"));
        page.selectValue("Bench Press");
        EXPECT_EQ(answers.answers().at("priorities").at("strengthPriorities").at("mainLifts"), Json::array());
        EXPECT_TRUE(page.canContinue());
    }
    goals_questions_v4::ProgramMainLiftSelectionPageV4State page;
    const QVariantList options = page.options();
    ASSERT_EQ(options.size(), 6);
    EXPECT_EQ(options[4].toMap()["title"], "Weighted Pull Ups");
    EXPECT_EQ(options[0].toMap()["imageUrl"], "/c7431228-a625-4893-9c36-6abd39964363/preview.webp");
}

TEST_F(ChoiceQuestionsTest, EmbeddedPagesOfferNoContinueButStillWrite)
{
    QuestionnaireAnswerMap answers;
    goals_questions_v4::ProgramGoalSelectionPageState page; // no moves, as a settings screen opens it
    page.setQuestionnaire(&answers);
    page.setShowBottomNavigation(false);
    page.selectValue("Build Muscle");
    EXPECT_TRUE(page.answered());
    EXPECT_FALSE(page.canContinue());
    EXPECT_EQ(answers.answers().at("priorities").at("goals"), Json::parse(R"(["Build Muscle"])"));
}

struct SkillWarningCase {
    const char *name;
    std::vector<std::string> chosen;
    bool barAndRing;
    bool many;
};

class SkillWarningRules : public testing::TestWithParam<SkillWarningCase> {};

TEST_P(SkillWarningRules, FollowTheChosenSkills)
{
    const auto warnings = calisthenics_skills_selection_v4::skillWarnings(GetParam().chosen);
    EXPECT_EQ(warnings.barAndRingMuscleUp, GetParam().barAndRing);
    EXPECT_EQ(warnings.manySkills, GetParam().many);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, SkillWarningRules,
    testing::Values(
        SkillWarningCase{"barAndRing", {"muscleup", "ring-muscleup"}, true, false},
        SkillWarningCase{"oneMuscleUp", {"ring-muscleup"}, false, false},
        SkillWarningCase{"threeCounted", {"pullups", "dips", "lsit", "dragonflag", "handstand", "planch", "fl"}, false, false},
        SkillWarningCase{"fourCounted", {"pullups", "dips", "lsit", "dragonflag", "handstand", "planch", "fl", "hspu"}, false, true},
        SkillWarningCase{"both", {"muscleup", "ring-muscleup", "fl", "bl"}, true, true},
        // A key without a card counts; a second core entry counts too, as only one of each is left out.
        SkillWarningCase{"uncardedCounts", {"humanflag", "fl", "bl", "planch"}, false, true},
        SkillWarningCase{"repeatedCoreCounts", {"pullups", "pullups", "fl", "bl", "planch"}, false, true},
        SkillWarningCase{"none", {}, false, false}),
    [](const testing::TestParamInfo<SkillWarningCase> &info) { return std::string(info.param.name); });

TEST_F(ChoiceQuestionsTest, TheSkillPageTogglesItsListAndTheCardsCarryTheDemandBars)
{
    QuestionnaireAnswerMap answers;
    calisthenics_skills_selection_v4::ProgramCalisthenicsSkillSelectionState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    EXPECT_TRUE(page.canContinue());
    page.selectValue("muscleup");
    EXPECT_EQ(answers.answers().at("priorities"), Json::parse(R"({"skills":["muscleup"]})"));
    page.selectValue("ring-muscleup");
    EXPECT_TRUE(page.barAndRingMuscleUpWarning());
    page.selectValue("muscleup");
    EXPECT_EQ(answers.answers().at("priorities").at("skills"), Json::parse(R"(["ring-muscleup"])"));
    EXPECT_FALSE(page.hasWarning());

    const QVariantList cards = page.options();
    ASSERT_EQ(cards.size(), 13);
    const QVariantMap handstand = cards[4].toMap();
    EXPECT_EQ(handstand["key"], "handstand");
    EXPECT_EQ(handstand["title"], "Handstand");
    EXPECT_EQ(handstand["subtitle"], "Balance & Overhead Strength");
    QStringList bars;
    for (const QVariant &bar : handstand["bars"].toList())
        bars << bar.toMap()["label"].toString() + " " + bar.toMap()["percent"].toString();
    EXPECT_EQ(bars, (QStringList{"Balance 75%", "Mobility 30%", "Strength 30%"}));
    EXPECT_EQ(cards[10].toMap()["key"], "planch");
    EXPECT_EQ(goals_questions_v4::skillDemandPercent(0.35), "35%");
    EXPECT_EQ(goals_questions_v4::skillDemandPercent(0.05), "5%");
}

} // namespace
