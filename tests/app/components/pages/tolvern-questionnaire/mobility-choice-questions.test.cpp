// The mobility questionnaire's choice questions over the answer map: what a first answer creates, which
// questions may be left empty, and stored values that no option shows.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/tolvern-questionnaire/mobility-questions/mobility-questions.pages.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

#include <memory>

using namespace movara;
using namespace movara::mobility_questions;

namespace {

class MobilityChoiceQuestionsTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};

    void TearDown() override { movara::test_support::drainEvents(); }
};

TEST_F(MobilityChoiceQuestionsTest, AGenderChoiceCreatesOnlyTheGenderAndMovesOnUnlessEmbedded)
{
    QuestionnaireAnswerMap answers(Json::parse(R"({"priorities":{"goals":[]}})"));
    GenderSelectionState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    EXPECT_EQ(page.selectedIndex(), -1);
    page.choose(1);
    EXPECT_EQ(answers.answers().at("meta"), Json::parse(R"({"gender":1})"));
    EXPECT_EQ(page.selectedIndex(), 1);
    EXPECT_EQ(nexts, 1) << "a choice moves straight on";

    GenderSelectionState embedded; // no moves
    embedded.setQuestionnaire(&answers);
    embedded.setShowBottomNavigation(false);
    embedded.choose(2);
    EXPECT_EQ(answers.answers().at("meta").at("gender"), 2);
    EXPECT_EQ(nexts, 1) << "embedded, it only stores";
}

TEST_F(MobilityChoiceQuestionsTest, GoalsMustBeChosenAndKeepAStoredGoalThatNoOptionShows)
{
    QuestionnaireAnswerMap answers;
    MobilityProgramGoalSelectionState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    EXPECT_FALSE(page.canContinue());
    page.selectValue("Relaxation");
    EXPECT_TRUE(page.canContinue());
    page.selectValue("Relaxation");
    EXPECT_EQ(answers.answers().at("priorities").at("goals"), Json::array());
    EXPECT_FALSE(page.canContinue()) << "the same goal twice is gone again";

    answers.set({"priorities", "goals"}, Json::parse(R"(["Achieve Mobility Skills"])"));
    EXPECT_TRUE(page.canContinue()) << "a stored goal without an option answers the page";
    page.selectValue("Improve Posture");
    page.selectValue("Active Recovery");
    page.selectValue("Improve Posture");
    EXPECT_EQ(answers.answers().at("priorities").at("goals"),
              Json::parse(R"(["Achieve Mobility Skills","Active Recovery"])"));

    const QVariantList options = page.options();
    ASSERT_EQ(options.size(), 8);
    EXPECT_EQ(options[4].toMap()["title"], "Longevity & Injury Prevention");
    EXPECT_EQ(options[7].toMap()["subtitle"], "") << "relaxation has no subtitle";
    EXPECT_EQ(options[3].toMap()["icon"], "assets/icons/yoga.svg");
}

TEST_F(MobilityChoiceQuestionsTest, ConditionsSportsAndSkillsMayBeLeftEmptyAndAFirstTapCreatesTheirList)
{
    QuestionnaireAnswerMap answers;
    MobilityProgramConditionsSelectionState conditions;
    MobilityProgramSportsSelectionState sports;
    MobilityProgramSkillSelectionState skills;
    for (QuestionnaireListAnswerPage *page : std::initializer_list<QuestionnaireListAnswerPage *>{&conditions, &sports, &skills}) {
        page->setActions(&actions);
        page->setQuestionnaire(&answers);
        EXPECT_TRUE(page->canContinue()) << page->metaObject()->className();
    }

    sports.selectValue("Golf");
    EXPECT_EQ(answers.answers(), Json::parse(R"({"priorities":{"sports":["Golf"]}})"))
        << "the first sport creates priorities holding only sports";
    skills.selectValue("Pancake");
    conditions.selectValue("Knee Ability");
    EXPECT_EQ(answers.answers().at("priorities").at("mobilitySkills"), Json::parse(R"(["Pancake"])"));
    EXPECT_EQ(answers.answers().at("priorities").at("jointAbilities"), Json::parse(R"(["Knee Ability"])"));

    EXPECT_EQ(sports.options().size(), 17) << "the equestrian sport is not offered";
    EXPECT_EQ(conditions.options()[3].toMap()["title"], "Upper Back (e.g. Hunch Back)");
    const QVariantList cards = skills.options();
    ASSERT_EQ(cards.size(), 6);
    EXPECT_EQ(cards[0].toMap()["key"], "Side Split");
    EXPECT_EQ(cards[0].toMap()["imageUrl"], "/bea187c8-13e1-4e0f-99f6-25449c12a17c/preview.webp");
    EXPECT_EQ(cards[4].toMap()["title"], "Deep Squat");
}

} // namespace
