// The Holmgard edition's questionnaire: the goal keys it stores, when its goal pages continue, the page list
// the answers call for, where it takes its starting answers from, which pages raise answered events, and
// that the edition's dispatch opens it.
#include "../../../api/analytics-event-sink.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-program-questionnaire-reword.flow.h"
#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-questionnaire.page-states.h"
#include "components/pages/personal-program-questionnaire-page/holmgard-questionnaire/holmgard-questionnaire.pages.h"
#include "components/pages/personal-program-questionnaire-page/questionnaire-flows.h"
#include "components/pages/personal-program-questionnaire-page/ravelin-questionnaire-v4/ravelin-questionnaire-v4.pages.h"
#include "components/pages/personal-program-questionnaire-page/quillon-questionnaire-v4/quillon-program-questionnaire-v4.flow.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "utils/questionnaire/questionnaire-constants.h"
#include "support/questionnaire-page-ids.h"

#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

using namespace movara;

namespace {

class HolmgardGoalPagesTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    test_support::AnalyticsEventSink sink;
    QuestionnaireServices services{nullptr};
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};
    QuestionnaireAnswerMap answers{questionnaire::startingQuestionnaire()};
    holmgard_questionnaire::HolmgardGoalSelectionState fitness;
    holmgard_questionnaire::HolmgardGoalSelectionState physique;

    void SetUp() override
    {
        QuestionnaireServices::install(&services);
        physique.setPhysique(true);
        for (holmgard_questionnaire::HolmgardGoalSelectionState *page : {&fitness, &physique}) {
            page->setActions(&actions);
            page->setQuestionnaire(&answers);
        }
        fitness.setPageId("goals-info");
        physique.setPageId("goals");
    }
    void TearDown() override
    {
        QuestionnaireServices::install(nullptr);
        movara::test_support::drainEvents();
    }
    /// The key stored for the option shown with this label.
    static QString keyOf(const holmgard_questionnaire::HolmgardGoalSelectionState &page, const char *label)
    {
        for (const QVariant &option : page.options())
            if (option.toMap().value("label").toString() == QLatin1String(label))
                return option.toMap().value("key").toString();
        return {};
    }
};

TEST_F(HolmgardGoalPagesTest, SomeLabelsStoreAnotherKey)
{
    const std::vector<std::tuple<const holmgard_questionnaire::HolmgardGoalSelectionState *, const char *, const char *>> rows{
        {&fitness, "Lose Weight", "Loose Weight"},
        {&fitness, "Improve Stability and Balance", "Stability"},
        {&physique, "Focus on Back Muscles", "Increase Back Muscles"},
        {&physique, "Overall Muscle Mass", "Overall"},
        {&physique, "Six Pack", "Six Pack"},
    };
    for (const auto &[page, label, key] : rows)
        EXPECT_EQ(keyOf(*page, label), QLatin1String(key)) << label;
    fitness.toggleGoal(keyOf(fitness, "Lose Weight"));
    EXPECT_EQ(*answers.get({"priorities", "goals"}), Json::array({"Loose Weight"}));
}

TEST_F(HolmgardGoalPagesTest, ContinueWaitsForAGoalOfEitherPage)
{
    EXPECT_FALSE(fitness.canContinue()) << "the defaults hold no goal";
    EXPECT_TRUE(fitness.selectedKeys().isEmpty());
    fitness.toggleGoal("Build Muscle");
    fitness.toggleGoal("Athleticism");
    EXPECT_TRUE(fitness.canContinue());
    EXPECT_TRUE(physique.canContinue()) << "one list for both pages";
    fitness.toggleGoal("Build Muscle");
    fitness.toggleGoal("Athleticism");
    EXPECT_FALSE(fitness.canContinue());
    EXPECT_FALSE(physique.canContinue());
    physique.toggleGoal("Six Pack");
    EXPECT_TRUE(fitness.canContinue());
    EXPECT_EQ(fitness.selectedKeys(), QStringList{"Six Pack"});
    physique.handleAnswer();
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(sink.names(), std::vector<std::string>{"goals answered"});
}

TEST(HolmgardGoals, AMissingListIsMadeWithTheFirstGoal)
{
    QuestionnaireAnswerMap answers{Json::object()};
    holmgard_questionnaire::HolmgardGoalSelectionState page;
    page.setQuestionnaire(&answers);
    page.toggleGoal("Overall");
    EXPECT_EQ(answers.answers(), Json::parse(R"({"priorities": {"goals": ["Overall"]}})"));
}

// ---- the page list ----

struct HolmgardPagesCase {
    const char *name;
    const char *answers;
    bool nutrition;
};

class HolmgardPageList : public testing::TestWithParam<HolmgardPagesCase> {};

TEST_P(HolmgardPageList, NutritionQuestionsFollowThePreviewOnlyWhenAMuscleOrWeightGoalAsksForThem)
{
    const std::vector<QuestionnairePageEntry> pages = holmgard_questionnaire::holmgardQuestionnairePages(Json::parse(GetParam().answers));
    std::vector<std::string> expected{"(info)",         "meta",      "experience", "(info)",
                                      "goals-info",     "goals",     "mobility",   "nutrition-preview"};
    if (GetParam().nutrition)
        expected.push_back("nutrition");
    for (const char *id : {"(info)", "schedule-frequency", "schedule-split", "schedule-duration"})
        expected.push_back(id);
    EXPECT_EQ(test_support::pageIdsOf(pages, "(info)"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    , HolmgardPageList,
    testing::Values(
        HolmgardPagesCase{"muscleAndYes", R"({"priorities": {"goals": ["Build Muscle"]}, "nutrition": {"include": 0}})", true},
        HolmgardPagesCase{"weightAndYesAsAReal", R"({"priorities": {"goals": ["Six Pack", "Loose Weight"]}, "nutrition": {"include": 0.0}})",
                          true},
        HolmgardPagesCase{"muscleAndNo", R"({"priorities": {"goals": ["Build Muscle"]}, "nutrition": {"include": 1}})", false},
        HolmgardPagesCase{"muscleUnanswered", R"({"priorities": {"goals": ["Build Muscle"]}})", false},
        HolmgardPagesCase{"otherGoalsAndYes", R"({"priorities": {"goals": ["Stability", "Overall"]}, "nutrition": {"include": 0}})",
                          false},
        HolmgardPagesCase{"theLabelIsNoKey", R"({"priorities": {"goals": ["Lose Weight"]}, "nutrition": {"include": 0}})", false},
        HolmgardPagesCase{"nothing", R"({})", false}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- the flow ----

class HolmgardFlowTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    test_support::AnalyticsEventSink sink;
    QuestionnaireServices services{nullptr};

    void SetUp() override { QuestionnaireServices::install(&services); }
    void TearDown() override
    {
        QuestionnaireServices::install(nullptr);
        movara::test_support::drainEvents();
    }
    static std::string currentId(const HolmgardProgramQuestionnaireReword &flow)
    {
        return flow.pager()->pages().at(size_t(flow.pager()->currentIndex())).id.value_or("(info)");
    }
    static void goTo(HolmgardProgramQuestionnaireReword &flow, const std::string &id)
    {
        for (int guard = 0; currentId(flow) != id && guard < 20; ++guard)
            flow.pager()->nextPage();
        ASSERT_EQ(currentId(flow), id);
    }
    /// The nutrition preview's choice as its page makes it, with the flow's moves.
    static void answerNutritionPreview(HolmgardProgramQuestionnaireReword &flow, int choice)
    {
        holmgard_questionnaire::HolmgardIncludeChoiceState preview;
        preview.setAnswerPath("nutrition.include");
        preview.setPageId("nutrition-preview");
        preview.setActions(&flow.pager()->actions());
        preview.setQuestionnaire(flow.questionnaire());
        preview.choose(choice);
    }
};

TEST_F(HolmgardFlowTest, WithNothingStoredItStartsFromAFreshCopyOfTheDefaults)
{
    const Json defaultsBefore = questionnaire::startingQuestionnaire();
    HolmgardProgramQuestionnaireReword flow({.signedInUid = "me"}, ProgramQuestionnaireServices{});
    EXPECT_EQ(*flow.questionnaire()->get({"priorities", "goals"}), Json::array());
    flow.questionnaire()->toggle({"priorities", "goals"}, "Build Muscle");
    EXPECT_EQ(questionnaire::startingQuestionnaire(), defaultsBefore) << "the defaults stay as they were";
    HolmgardProgramQuestionnaireReword next({.signedInUid = "me"}, ProgramQuestionnaireServices{});
    EXPECT_EQ(*next.questionnaire()->get({"priorities", "goals"}), Json::array());
}

TEST_F(HolmgardFlowTest, AnotherUsersQuestionnaireNeverStartsFromTheSignedInUsersAnswers)
{
    const Json mine = Json::parse(R"({"priorities": {"goals": ["Build Muscle"]}})");
    HolmgardProgramQuestionnaireReword flow({.uid = "client", .signedInUid = "coach", .personalProgramQuestionnaire = &mine,
                                             .localQuestionnaire = &mine},
                                            ProgramQuestionnaireServices{});
    EXPECT_EQ(*flow.questionnaire()->get({"priorities", "goals"}), Json::array());
    HolmgardProgramQuestionnaireReword own({.signedInUid = "coach", .localQuestionnaire = &mine}, ProgramQuestionnaireServices{});
    EXPECT_EQ(*own.questionnaire()->get({"priorities", "goals"}), Json::array({"Build Muscle"}));
}

TEST_F(HolmgardFlowTest, ThePreviewsAnswerDecidesThePageThatFollowsItAndChangingItBackRemovesTheQuestions)
{
    HolmgardProgramQuestionnaireReword flow({.questionnaireOverride = Json::parse(R"({"priorities": {"goals": ["Build Muscle"]}})")},
                                            ProgramQuestionnaireServices{});
    EXPECT_EQ(flow.pager()->pageCount(), 12);
    goTo(flow, "nutrition-preview");
    answerNutritionPreview(flow, 0);
    EXPECT_EQ(flow.pager()->pageCount(), 13);
    EXPECT_EQ(currentId(flow), "nutrition");

    flow.pager()->previousQuestion();
    ASSERT_EQ(currentId(flow), "nutrition-preview");
    answerNutritionPreview(flow, 1);
    EXPECT_EQ(flow.pager()->pageCount(), 12);
    EXPECT_EQ(currentId(flow), "(info)") << "the schedule's explanation, past the nutrition questions";
    EXPECT_TRUE(flow.pager()->pages().at(size_t(flow.pager()->currentIndex())).source.toString().endsWith("HolmgardInfoPage.qml"));
}

TEST_F(HolmgardFlowTest, WithoutAMuscleOrWeightGoalAYesAsksNothingMoreAndStaysStored)
{
    HolmgardProgramQuestionnaireReword flow({.questionnaireOverride = Json::parse(R"({"priorities": {"goals": ["Stability"]}})")},
                                            ProgramQuestionnaireServices{});
    goTo(flow, "nutrition-preview");
    answerNutritionPreview(flow, 0);
    EXPECT_EQ(flow.pager()->pageCount(), 12);
    EXPECT_EQ(*flow.questionnaire()->get({"nutrition", "include"}), 0);
    EXPECT_EQ(currentId(flow), "(info)");
}

TEST_F(HolmgardFlowTest, TheMobilityAndPreviewChoicesAndTheExplanationsRaiseNoAnsweredEvent)
{
    HolmgardProgramQuestionnaireReword flow({.questionnaireOverride = Json::object()}, ProgramQuestionnaireServices{});
    flow.pager()->nextPage(); // past the introduction, as its tap does
    goTo(flow, "mobility");
    holmgard_questionnaire::HolmgardIncludeChoiceState mobility;
    mobility.setAnswerPath("priorities.mobility.include");
    mobility.setPageId("mobility");
    mobility.setActions(&flow.pager()->actions());
    mobility.setQuestionnaire(flow.questionnaire());
    mobility.choose(1);
    EXPECT_EQ(*flow.questionnaire()->get({"priorities", "mobility", "include"}), 1);
    EXPECT_EQ(currentId(flow), "nutrition-preview");
    answerNutritionPreview(flow, 1);
    for (const std::string &event : sink.names())
        EXPECT_EQ(event.find(" answered"), std::string::npos) << event;
    EXPECT_EQ(mobility.selectedIndex(), 1);
}

TEST_F(HolmgardFlowTest, TheEditionsDispatchOpensItAndOnlyIt)
{
    const quillon_questionnaire_v4::StartingAnswerSources sources{.questionnaireOverride = Json::object()};
    std::unique_ptr<QObject> holmgard(makeQuestionnaireFlow(questionnaireFlowForEdition(4), sources, {}));
    EXPECT_NE(qobject_cast<HolmgardProgramQuestionnaireReword *>(holmgard.get()), nullptr);
    ASSERT_NE(holmgard->property("pager").value<QObject *>(), nullptr) << "the questionnaire page shows its pager";
    std::unique_ptr<QObject> movaraFlow(makeQuestionnaireFlow(questionnaireFlowForEdition(0), sources, {}));
    EXPECT_NE(qobject_cast<QuillonProgramQuestionnaireV4 *>(movaraFlow.get()), nullptr);
    std::unique_ptr<QObject> ravelin(makeQuestionnaireFlow(questionnaireFlowForEdition(1), sources, {}));
    EXPECT_NE(qobject_cast<RavelinProgramQuestionnaireV4 *>(ravelin.get()), nullptr);
    EXPECT_EQ(makeQuestionnaireFlow(questionnaireFlowForEdition(6), sources, {}), nullptr)
        << "the mobility edition's flow lives in its own module";
}

} // namespace
