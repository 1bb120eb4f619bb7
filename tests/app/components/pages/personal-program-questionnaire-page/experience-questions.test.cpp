// The training experience pages and the injury locations over the answer map: when Continue is offered,
// when an answer moves on, what the injury answer does to the chosen locations, the order of the ticked
// locations, and when the flow shows the injury page.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/experience-questions-v4/experience-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/experience-questions-v4/program-user-experience.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/injury-location-selection/injury-location-selection.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/experience-questions/program-user-experience.page.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

class ExperiencePagesTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};
    QuestionnaireAnswerMap answers;

    template <typename Page> void open(Page &page, const char *start)
    {
        answers.setAnswers(Json::parse(start));
        page.setActions(&actions);
        page.setQuestionnaire(&answers);
    }
    Json at(const QuestionnaireAnswerMap::Path &path) const
    {
        const Json *value = answers.get(path);
        return value ? *value : Json();
    }
    void TearDown() override { movara::test_support::drainEvents(); }
};

TEST_F(ExperiencePagesTest, TheFirstVisitEnablesContinueWithoutMovingOnUntilTheInjuryAnswer)
{
    experience_questions_v4::ProgramUserExperiencePageState page;
    // The starting questionnaire's section, with its two keys no page uses.
    open(page, R"({"experience": {"trainedBefore": null, "experience": null}})");
    EXPECT_FALSE(page.canContinue());
    EXPECT_EQ(page.experienceAssessment(), -1);
    page.answerExperience(2);
    page.answerRecentTraining(0);
    EXPECT_TRUE(page.canContinue());
    EXPECT_EQ(nexts, 0);
    page.answerInjuries(0);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(at({"experience"}), Json::parse(R"({"trainedBefore": null, "experience": null,
                                                  "experienceAssessment": 2, "recentTraining": 0})"));
    EXPECT_EQ(at({"hasInjuries"}), 0);
}

TEST_F(ExperiencePagesTest, NoInjuriesEmptiesTheLocationsAndYesKeepsThem)
{
    experience_questions_v4::ProgramUserExperiencePageState page;
    open(page, R"({"injuries": ["wrist", "neck"], "hasInjuries": 0})");
    page.answerInjuries(0);
    EXPECT_EQ(at({"injuries"}), Json::parse(R"(["wrist", "neck"])"));
    page.answerInjuries(1);
    EXPECT_EQ(at({"injuries"}), Json::array());
    EXPECT_EQ(at({"hasInjuries"}), 1);
    EXPECT_EQ(nexts, 0) << "level and recent training are still open";
}

TEST_F(ExperiencePagesTest, WithEveryAnswerStoredAnyChangeMovesOn)
{
    experience_questions_v4::ProgramUserExperiencePageState page;
    open(page, R"({"experience": {"experienceAssessment": 1, "recentTraining": 1}, "hasInjuries": 1})");
    EXPECT_TRUE(page.canContinue());
    EXPECT_EQ(page.hasInjuries(), 1);
    page.answerExperience(3);
    page.answerRecentTraining(0);
    page.answerInjuries(0);
    EXPECT_EQ(nexts, 3);
    EXPECT_EQ(at({"experience", "experienceAssessment"}), 3);
}

TEST_F(ExperiencePagesTest, AMapWithoutExperienceGetsItOnTheFirstWrite)
{
    experience_questions_v4::ProgramUserExperiencePageState page;
    open(page, "{}");
    EXPECT_FALSE(page.canContinue());
    page.answerRecentTraining(1);
    EXPECT_EQ(at({"experience"}), Json::parse(R"({"recentTraining": 1})"));
    EXPECT_FALSE(page.canContinue());
}

TEST_F(ExperiencePagesTest, StartingFromScratchIsTheOneWithTheAccustomationPhase)
{
    experience_questions_v4::ProgramUserExperiencePageState page;
    ASSERT_EQ(page.recentTrainingSubtitles().size(), 2);
    EXPECT_EQ(page.recentTrainingSubtitles()[0],
              "Your program will start with an accustomation phase to ease into your new program");
    EXPECT_EQ(page.recentTrainingSubtitles()[1], "Your program will start without an accustomation phase");
}

TEST_F(ExperiencePagesTest, AStoredIndexNoOptionShowsMarksNothingAndStays)
{
    experience_questions_v4::ProgramUserExperiencePageState page;
    open(page, R"({"experience": {"experienceAssessment": 7, "recentTraining": 1.0}, "hasInjuries": "no"})");
    EXPECT_EQ(page.experienceAssessment(), -1);
    EXPECT_EQ(page.recentTraining(), 1) << "a whole real from a JSON round trip";
    EXPECT_EQ(page.hasInjuries(), -1);
    EXPECT_EQ(at({"experience", "experienceAssessment"}), 7);
}

TEST_F(ExperiencePagesTest, TheOlderPageMovesOnAtTheFirstTap)
{
    questions_components::ProgramUserExperiencePageState page;
    open(page, R"({"experience": {"trainedBefore": null}})");
    EXPECT_FALSE(page.canContinue());
    EXPECT_EQ(page.options().size(), 4);
    page.choose(0);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(at({"experience", "experienceAssessment"}), 0);
    EXPECT_TRUE(page.canContinue());
    page.goNext();
    EXPECT_EQ(nexts, 2);
}

TEST_F(ExperiencePagesTest, InjuriesKeepTheTapOrderAndKeysNoOptionShows)
{
    injury_location_selection::InjuryLocationSelectionPageState page;
    open(page, "{}");
    EXPECT_TRUE(page.selectedKeys().isEmpty());
    EXPECT_TRUE(page.canContinue()) << "nothing ticked is an answer";
    for (const char *key : {"neck", "wrist", "ankle"})
        page.selectValue(key);
    EXPECT_EQ(at({"injuries"}), Json::parse(R"(["neck", "wrist", "ankle"])"));
    page.selectValue("wrist");
    EXPECT_EQ(at({"injuries"}), Json::parse(R"(["neck", "ankle"])"));
    page.selectValue("neck");
    page.selectValue("ankle");
    EXPECT_EQ(at({"injuries"}), Json::array()) << "unticked: an empty list, not an absent key";
    EXPECT_EQ(nexts, 0);

    answers.setAnswers(Json::parse(R"({"injuries": ["shoulderBlade", "dipping"]})"));
    page.selectValue("squatting");
    EXPECT_EQ(at({"injuries"}), Json::parse(R"(["shoulderBlade", "dipping", "squatting"])"));
}

TEST_F(ExperiencePagesTest, TheInjuryOptionsAreTheSixteenMovementsWithTheirTexts)
{
    injury_location_selection::InjuryLocationSelectionPageState page;
    const QVariantList options = page.options();
    ASSERT_EQ(options.size(), 16);
    EXPECT_EQ(options[3].toMap().value("key").toString(), "lateralRaises");
    EXPECT_EQ(options[3].toMap().value("title").toString(), "Lateral Raises & Shoulder Abduction");
    EXPECT_EQ(options[15].toMap().value("subtitle").toString(), "e.g. Neck pain or stiffness");
}

struct ExperiencePagesCase {
    const char *name;
    const char *answers;
    size_t pages;
};

class ExperiencePageList : public testing::TestWithParam<ExperiencePagesCase> {};

TEST_P(ExperiencePageList, TheInjuryPageFollowsOnlyAYes)
{
    const auto pages = experience_questions_v4::experienceQuestionsV4(Json::parse(GetParam().answers));
    ASSERT_EQ(pages.size(), GetParam().pages);
    EXPECT_EQ(pages[0].id, "experience");
    if (pages.size() == 2) {
        EXPECT_EQ(pages[1].id, "injury-locations");
        EXPECT_EQ(pages[1].source.fileName(), "InjuryLocationSelectionPage.qml");
    }
}

INSTANTIATE_TEST_SUITE_P(, ExperiencePageList,
                         testing::Values(ExperiencePagesCase{"yes", R"({"hasInjuries": 0})", 2},
                                         ExperiencePagesCase{"no", R"({"hasInjuries": 1, "injuries": []})", 1},
                                         ExperiencePagesCase{"unanswered", "{}", 1},
                                         ExperiencePagesCase{"notANumber", R"({"hasInjuries": "0"})", 1}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
