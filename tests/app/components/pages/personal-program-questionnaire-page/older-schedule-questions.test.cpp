// The older training days, split and duration questions and their four pages over the answer map: what a
// tap writes, when each page is answered, when an answer moves on and which answered events it raises.
#include "../../../api/analytics-event-sink.h"
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/experience-questions/schedule-questions/older-schedule-questions.state.h"
#include "components/pages/personal-program-questionnaire-page/questions-components/experience-questions/schedule-questions/older-schedule.pages.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/pages/questionnaire-page/questionnaire-services.singleton.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;

namespace {

class OlderScheduleTest : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    test_support::AnalyticsEventSink sink;
    QuestionnaireServices services{nullptr};
    int nexts = 0;
    QuestionnairePageActions actions{[this] { ++nexts; }, [] {}};
    QuestionnaireAnswerMap answers;
    questions_components::OlderScheduleQuestionsState questions;

    void SetUp() override { QuestionnaireServices::install(&services); }
    void TearDown() override
    {
        QuestionnaireServices::install(nullptr);
        movara::test_support::drainEvents();
    }
    void start(const char *map)
    {
        answers.setAnswers(Json::parse(map));
        questions.setQuestionnaire(&answers);
    }
    /// A page as its view joins it to the questions: a completing answer is the page's answer.
    void open(questions_components::OlderSchedulePage &page, const char *id)
    {
        page.setActions(&actions);
        page.setQuestionnaire(&answers);
        page.setPageId(id);
        QObject::connect(&questions, &questions_components::OlderScheduleQuestionsState::answered, &page, &questions_components::OlderSchedulePage::handleAnswer);
    }
};

TEST_F(OlderScheduleTest, TheFirstTapWithoutStoredDaysStoresSevenAndMarksTheScheduleChanged)
{
    start(R"({"schedule": {}})");
    questions.tapWeekday(2);
    EXPECT_EQ(answers.answers(), Json::parse(R"({"schedule": {"selectedDays": [false, false, true, false, false, false, false]},
                                                "modifiedSchedule": true})"));
}

TEST_F(OlderScheduleTest, EitherHalfOfTheModeSwitchMarksTheScheduleChangedEvenWhenAlreadyActive)
{
    start(R"({"schedule": {"useFrequency": false}})");
    ASSERT_FALSE(questions.frequencyMode());
    questions.chooseMode(false);
    EXPECT_EQ(answers.answers(), Json::parse(R"({"schedule": {"useFrequency": false}, "modifiedSchedule": true})"));

    start(R"({})");
    questions.chooseMode(true);
    EXPECT_EQ(answers.answers(), Json::parse(R"({"modifiedSchedule": true})")) << "the mode needs a schedule";
}

TEST_F(OlderScheduleTest, WorkoutsPerWeekWithoutACountKeepsTheChosenDaysAnswering)
{
    start(R"({"schedule": {"selectedDays": [true, false, false, false, false, false, false]}})");
    questions_components::ProgramScheduleFrequencyPageState page;
    open(page, "schedule-frequency");
    ASSERT_TRUE(page.canContinue());
    questions.chooseMode(true);
    EXPECT_TRUE(questions.frequencyMode());
    EXPECT_TRUE(page.canContinue());
}

struct OlderPagesCase {
    const char *name;
    const char *answers;
    bool frequency;
    bool split;
    bool duration;
    bool schedule;
};

class OlderSchedulePagesAnswered : public testing::TestWithParam<OlderPagesCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(OlderSchedulePagesAnswered, AsEachPageTestsTheMap)
{
    QuestionnaireAnswerMap answers(Json::parse(GetParam().answers));
    questions_components::ProgramScheduleFrequencyPageState frequency;
    questions_components::ProgramScheduleSplitPageState split;
    questions_components::ProgramScheduleDurationPageState duration;
    questions_components::ProgramSchedulePageState schedule;
    for (QuestionnaireInputPage *page : std::initializer_list<QuestionnaireInputPage *>{&frequency, &split, &duration, &schedule})
        page->setQuestionnaire(&answers);
    EXPECT_EQ(frequency.answered(), GetParam().frequency);
    EXPECT_EQ(split.answered(), GetParam().split);
    EXPECT_EQ(duration.answered(), GetParam().duration);
    EXPECT_EQ(schedule.answered(), GetParam().schedule);
}

INSTANTIATE_TEST_SUITE_P(
    , OlderSchedulePagesAnswered,
    testing::Values(
        OlderPagesCase{"nothing", R"({"schedule": {}})", false, false, false, false},
        OlderPagesCase{"aDay", R"({"schedule": {"selectedDays": [false, true, false, false, false, false, false]}})", true, false,
                       false, false},
        OlderPagesCase{"aWeeklyCount", R"({"schedule": {"useFrequency": true, "frequency": 2}})", true, false, false, false},
        OlderPagesCase{"countModeWithoutACountIsNoAnswer", R"({"schedule": {"useFrequency": true}})", false, false, false, false},
        OlderPagesCase{"userChoosesWithoutASplit", R"({"schedule": {"chooseSplit": 0}})", false, false, false, false},
        OlderPagesCase{"aSplitWithoutThePreference", R"({"schedule": {"split": 3}})", false, true, false, false},
        OlderPagesCase{"programChoosesTheDuration", R"({"schedule": {"specifyDuration": 1}})", false, false, true, false},
        OlderPagesCase{"aDurationWithoutThePreference", R"({"schedule": {"duration": 3}})", false, false, true, false},
        OlderPagesCase{"userChoosesWithoutADuration", R"({"schedule": {"specifyDuration": 0}, "philosophy": {"timeEfficiency": 1}})",
                       false, false, false, false},
        OlderPagesCase{"allThree",
                       R"({"schedule": {"selectedDays": [true, false, false, false, false, false, false], "chooseSplit": 1,
                                        "duration": 0}})",
                       true, true, true, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OlderScheduleTest, TheProgramsSplitStoresTheOptimalSplitLogsOnceAndMovesOn)
{
    start(R"({})");
    questions_components::ProgramScheduleSplitPageState page;
    open(page, "schedule-split");
    questions.chooseSplitPreference(1);
    EXPECT_EQ(answers.answers().at("schedule"), Json::parse(R"({"chooseSplit": 1, "split": 0})"));
    EXPECT_EQ(sink.names(), std::vector<std::string>{"schedule-split answered"});
    EXPECT_EQ(nexts, 1);
}

TEST_F(OlderScheduleTest, ChoosingOneselfOnlyRevealsTheFiveSplits)
{
    start(R"({"schedule": {}})");
    questions_components::ProgramScheduleSplitPageState page;
    open(page, "schedule-split");
    EXPECT_FALSE(questions.showSplitSelection());
    questions.chooseSplitPreference(0);
    EXPECT_TRUE(questions.showSplitSelection());
    EXPECT_EQ(questions.property("splitOptions").toStringList().size(), 5);
    EXPECT_EQ(nexts, 0);
    EXPECT_TRUE(sink.names().empty());
    EXPECT_FALSE(page.canContinue());
    questions.chooseSplit(4);
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(sink.names(), std::vector<std::string>{"schedule-split answered"});
}

TEST_F(OlderScheduleTest, ATimeEfficiencyMovesOnThoughTheFirstQuestionIsUnanswered)
{
    start(R"({"schedule": {}})");
    questions_components::ProgramScheduleDurationPageState page;
    open(page, "schedule-duration");
    EXPECT_FALSE(questions.showDurationOptions()) << "the time-efficiency question stands while nothing is said";
    questions.chooseTimeEfficiency(2);
    EXPECT_EQ(answers.answers().at("philosophy"), Json::parse(R"({"timeEfficiency": 2})"));
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(sink.names(), std::vector<std::string>{"schedule-duration answered"});
    EXPECT_FALSE(page.answered()) << "a time efficiency is not the page's own answer";
}

TEST_F(OlderScheduleTest, TheLengthsTakeTapsOnlyWhileTheUserChoosesTheLength)
{
    start(R"({"schedule": {"specifyDuration": 1}})");
    QSignalSpy chosen(&questions, &questions_components::OlderScheduleQuestionsState::durationChosen);
    EXPECT_FALSE(questions.durationOptionsTakeTaps());
    questions.chooseDuration(3);
    EXPECT_EQ(answers.answers(), Json::parse(R"({"schedule": {"specifyDuration": 1}})"));

    start(R"({"schedule": {}})");
    questions.chooseDuration(3);
    EXPECT_EQ(answers.answers(), Json::parse(R"({"schedule": {}})")) << "nothing said is no choice of one's own";
    EXPECT_EQ(chosen.count(), 0);

    questions.chooseSpecifyDuration(0);
    questions.chooseDuration(3);
    EXPECT_EQ(questions.durationIndex(), 3);
    EXPECT_EQ(chosen.count(), 1);
}

TEST_F(OlderScheduleTest, TheSchedulePageOnACopyChangesOnlyTheCopyAndStays)
{
    const Json program = Json::parse(R"({"schedule": {"selectedDays": [true, false, false, false, false, false, false]}})");
    QuestionnaireAnswerMap copy(program);
    questions.setQuestionnaire(&copy);
    questions_components::ProgramSchedulePageState page;
    page.setQuestionnaire(&copy);
    page.setShowBottomNavigation(false);
    QObject::connect(&questions, &questions_components::OlderScheduleQuestionsState::answered, &page, &questions_components::OlderSchedulePage::goNext);
    questions.chooseSplitPreference(0);
    questions.chooseSplit(2);
    questions.chooseSpecifyDuration(0);
    questions.chooseDuration(1);
    EXPECT_EQ(copy.answers().at("schedule").at("split"), 2);
    EXPECT_EQ(program, Json::parse(R"({"schedule": {"selectedDays": [true, false, false, false, false, false, false]}})"));
    EXPECT_TRUE(page.answered());
    EXPECT_FALSE(page.canContinue()) << "without a next move there is nowhere to go";
    EXPECT_TRUE(sink.names().empty());
}

} // namespace
