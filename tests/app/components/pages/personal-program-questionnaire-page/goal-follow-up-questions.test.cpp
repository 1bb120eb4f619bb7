// The pages the chosen goals and skills call for, and the skill level pages' answers: which pages, in
// which order, which questions a page shows, what an answer stores and whether it moves on.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/goal-follow-up.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/goals-questions-v4/skill-status.pages.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::goals_questions_v4;

namespace {

Json withGoals(const char *goals, const char *skills = "[]", const char *rest = "{}")
{
    Json answers = Json::parse(rest);
    answers["priorities"]["goals"] = Json::parse(goals);
    answers["priorities"]["skills"] = Json::parse(skills);
    return answers;
}

/// "id@File.qml" per page, for comparing lists at a glance.
std::vector<std::string> described(const std::vector<QuestionnairePageEntry> &pages)
{
    std::vector<std::string> out;
    for (const QuestionnairePageEntry &page : pages)
        out.push_back(page.id.value_or("") + "@" + page.source.fileName().toStdString());
    return out;
}

struct GoalFollowUpCase {
    const char *name;
    const char *goals;
    bool singleWorkout;
    std::vector<std::string> pages;
};

class GoalFollowUps : public testing::TestWithParam<GoalFollowUpCase> {};

TEST_P(GoalFollowUps, FollowTheGoalsInAFixedOrder)
{
    EXPECT_EQ(described(buildProgramGoalQuestions(GetParam().singleWorkout, withGoals(GetParam().goals))), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    , GoalFollowUps,
    testing::Values(
        GoalFollowUpCase{"MobilityChosenFirstStillComesAfterThePhysique", R"(["Improve Mobility","Build Muscle"])", false,
                 {"physique-goals@ProgramPhysiqueGoalsPageV4.qml",
                  "mobility-muscle-group-selection@MobilityProgramMuscleGroupSelectionPage.qml"}},
        GoalFollowUpCase{"TwoPhysiqueGoalsGiveOnePage", R"(["Loose Weight","Build Muscle"])", false,
                 {"physique-goals@ProgramPhysiqueGoalsPageV4.qml"}},
        GoalFollowUpCase{"MainLifts", R"(["Improve Main Lifts"])", false,
                 {"weighted-calisthenics@ProgramMainLiftSelectionPageV4.qml"}},
        GoalFollowUpCase{"MobilitySkills", R"(["Achieve Mobility Skills"])", false, {"skills@MobilityProgramSkillSelectionPage.qml"}},
        GoalFollowUpCase{"CalisthenicsSkills", R"(["Bodyweight/Calisthenics Skills"])", false,
                 {"calisthenics-skills@ProgramCalisthenicsSkillSelectionPage.qml"}},
        GoalFollowUpCase{"ASingleWorkoutAsksItsOwnChoices", R"(["Improve Mobility","Increase Overall Strength","Improve Main Lifts"])",
                 true,
                 {"physique-goals@WorkoutMuscleGroupSelection.qml", "weighted-calisthenics@ProgramMainLiftSelectionPageV4.qml",
                  "mobility-muscle-group-selection@WorkoutMobilityMuscleGroupSelection.qml"}},
        GoalFollowUpCase{"NoGoals", "[]", false, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GoalFollowUpPages, NoGoalsSectionGivesNoPages)
{
    EXPECT_TRUE(buildProgramGoalQuestions(false, Json::object()).empty());
}

struct SkillPagesCase {
    const char *name;
    const char *goals;
    const char *skills;
    std::vector<std::string> pages;
};

class SkillStatusPages : public testing::TestWithParam<SkillPagesCase> {};

TEST_P(SkillStatusPages, FollowTheChosenSkills)
{
    EXPECT_EQ(described(calisthenicsSkillStatusQuestionsV4(withGoals(GetParam().goals, GetParam().skills))), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    , SkillStatusPages,
    testing::Values(
        SkillPagesCase{"WithoutTheSkillsGoalNone", R"(["Build Muscle"])", R"(["hspu","planch","fl"])", {}},
        SkillPagesCase{"HandstandPushUpsAskTheHandstandToo", R"(["Bodyweight/Calisthenics Skills"])", R"(["hspu"])",
                       {"handstand-status@ProgramHandstandStatusPage.qml", "hspu@SkillStatusQuestionsPage.qml"}},
        SkillPagesCase{"EverySkillInTheFixedOrder", R"(["Bodyweight/Calisthenics Skills"])",
                       R"(["bl","fl","planch","muscleup","ring-muscleup","handstand"])",
                       {"handstand-status@ProgramHandstandStatusPage.qml", "ring-muscleup@SkillStatusQuestionsPage.qml",
                        "muscleup@SkillStatusQuestionsPage.qml", "planch@SkillStatusQuestionsPage.qml",
                        "frontLeverStatus@LeverStatusQuestionPage.qml", "backLeverStatus@LeverStatusQuestionPage.qml"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SkillStatusPageEvents, BareLevelPagesRaiseNoPageEventsAndTheLeverPagesDo)
{
    const auto pages =
        calisthenicsSkillStatusQuestionsV4(withGoals(R"(["Bodyweight/Calisthenics Skills"])", R"(["hspu","fl"])"));
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].pageIdentifier(), "handstand-status");
    EXPECT_EQ(pages[1].pageIdentifier(), std::nullopt) << "the handstand push-up page";
    EXPECT_EQ(pages[1].properties.value("skill").toString(), "hspu");
    EXPECT_EQ(pages[2].pageIdentifier(), "frontLeverStatus");
}

/// The keys of the questions a page shows, in order.
std::vector<std::string> shownKeys(const std::string &skill, const Json &answers)
{
    std::vector<std::string> keys;
    for (const QVariant &row : skillStatusQuestions(skill, answers))
        keys.push_back(row.toMap().value("key").toString().toStdString());
    return keys;
}

class SkillStatusAnswers : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};
    QuestionnaireAnswerMap answers{withGoals(R"(["Bodyweight/Calisthenics Skills"])", R"(["hspu"])")};
    SkillStatusQuestionsState page;

    void open(const char *skill)
    {
        page.setSkill(skill);
        page.setActions(&actions);
        page.setQuestionnaire(&answers);
    }
    const Json &stored(const char *group, const char *key) { return answers.answers().at("skillStatus").at(group).at(key); }
    void TearDown() override { movara::test_support::drainEvents(); }
};

TEST_F(SkillStatusAnswers, NoOrUnsureMovesOnAndYesStaysWithTheHarderQuestion)
{
    open("hspu");
    EXPECT_EQ(shownKeys("hspu", answers.answers()), (std::vector<std::string>{"pikePushUps"}));
    EXPECT_TRUE(page.canContinue()) << "a bare page may always continue";

    for (int index : {0, 2}) {
        const int before = nexts;
        page.answer("pikePushUps", index);
        EXPECT_EQ(nexts, before + 1) << "index " << index;
        EXPECT_EQ(stored("hspuStatus", "pikePushUps"), index);
    }

    const int before = nexts;
    page.answer("pikePushUps", 1);
    EXPECT_EQ(nexts, before) << "a Yes stays";
    EXPECT_EQ(shownKeys("hspu", answers.answers()), (std::vector<std::string>{"pikePushUps", "wallHspu"}));
    page.answer("wallHspu", 1);
    EXPECT_EQ(shownKeys("hspu", answers.answers()), (std::vector<std::string>{"pikePushUps", "wallHspu", "hspu"}));
    page.answer("hspu", 1);
    EXPECT_EQ(nexts, before + 1) << "the last question moves on whatever the answer";

    // Back to No: it moves on, hides both follow-ups and keeps their answers.
    page.answer("pikePushUps", 0);
    EXPECT_EQ(nexts, before + 2);
    EXPECT_EQ(shownKeys("hspu", answers.answers()), (std::vector<std::string>{"pikePushUps"}));
    EXPECT_EQ(stored("hspuStatus", "wallHspu"), 1);
    EXPECT_EQ(stored("hspuStatus", "hspu"), 1);
}

TEST_F(SkillStatusAnswers, AStoredLevelShowsMarkedAndOpensItsFollowUpAtOnce)
{
    answers.set({"skillStatus", "plancheStatus", "tuckedPlanche6Sec"}, 1);
    const QVariantList rows = skillStatusQuestions("planch", answers.answers());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toMap().value("selectedIndex").toInt(), 1);
    EXPECT_EQ(rows[1].toMap().value("key").toString(), "tuckedPlanchePushUp3Rep");
    EXPECT_EQ(rows[1].toMap().value("selectedIndex").toInt(), -1);
}

TEST_F(SkillStatusAnswers, TheRingsQuestionAddsTheRingsAndStaysWithoutAskingAgain)
{
    answers.set({"equipment", "equipment"}, Json::parse(R"(["Pull Up Bar"])"));
    open("ring-muscleup");
    EXPECT_EQ(shownKeys("ring-muscleup", answers.answers()), (std::vector<std::string>{"rings", "falseGrip"}));
    EXPECT_EQ(skillStatusQuestions("ring-muscleup", answers.answers())[0].toMap().value("selectedIndex").toInt(), 1);

    page.answer("rings", 1);
    EXPECT_EQ(answers.answers().at("equipment").at("equipment"), Json::parse(R"(["Pull Up Bar"])"));
    page.answer("rings", 0);
    EXPECT_EQ(nexts, 0) << "the rings question never moves on";
    EXPECT_EQ(answers.answers().at("equipment").at("equipment"), Json::parse(R"(["Pull Up Bar","Gymnastic Rings"])"));
    EXPECT_EQ(shownKeys("ring-muscleup", answers.answers()), (std::vector<std::string>{"falseGrip"}));
}

TEST_F(SkillStatusAnswers, TheRingsQuestionMakesTheEquipmentListWhenThereIsNone)
{
    Json map = Json::object();
    EXPECT_FALSE(answerSkillStatus(map, "ring-muscleup", "rings", 0));
    EXPECT_EQ(map, Json::parse(R"({"equipment":{"equipment":["Gymnastic Rings"]}})"));
}

TEST_F(SkillStatusAnswers, TheBarMuscleUpPageStartsWithAYesNoChoice)
{
    const QVariantList rows = skillStatusQuestions("muscleup", answers.answers());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toMap().value("kind").toString(), "yesNo");
    EXPECT_EQ(rows[0].toMap().value("options").toStringList(), (QStringList{"No", "Yes"}));
    Json map = answers.answers();
    EXPECT_FALSE(answerSkillStatus(map, "muscleup", "trained", 1));
    EXPECT_TRUE(answerSkillStatus(map, "muscleup", "canMuscleUp", 0));
    EXPECT_EQ(shownKeys("muscleup", map), (std::vector<std::string>{"trained", "canMuscleUp"}));
}

TEST_F(SkillStatusAnswers, LeverPagesWaitForTheirAnswerWhichMovesOn)
{
    open("bl");
    EXPECT_FALSE(page.canContinue()) << "Select to continue";
    page.answer("tucked6Sec", 1);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(stored("backLeverStatus", "tucked6Sec"), 1);
    EXPECT_TRUE(page.canContinue());
}

TEST_F(SkillStatusAnswers, AnAnswerRedrawsItsOwnRowAndAddsTheFollowUpWithoutRemakingTheRest)
{
    open("hspu");
    LevelQuestionsListModel *model = page.questionModel();
    ASSERT_EQ(model->rowCount(), 1);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changedRows(model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);

    page.answer("pikePushUps", 1);
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changedRows.count(), 1) << "the answered row";
    EXPECT_EQ(model->data(model->index(0), LevelQuestionsListModel::SelectedIndexRole).toInt(), 1);
    page.answer("pikePushUps", 0);
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
}

} // namespace
