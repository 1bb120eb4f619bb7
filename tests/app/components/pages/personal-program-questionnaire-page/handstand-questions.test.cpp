// The handstand status and scheduling questions: which level questions show, when the page is answered,
// what an answer keeps, and how the days and the session length are stored and read.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/handstand-status-questions/handstand-schedule.questions.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/handstand-status-questions/handstand-status.page.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::handstand_status_questions;

namespace {

Json handstandAnswers(const char *status, const char *skills = R"(["handstand"])")
{
    Json answers = Json::parse(R"({"priorities":{"goals":["Bodyweight/Calisthenics Skills"]}})");
    answers["priorities"]["skills"] = Json::parse(skills);
    answers["skillStatus"]["handstandStatus"] = Json::parse(status);
    return answers;
}

std::vector<std::string> shownKeys(const Json &answers)
{
    std::vector<std::string> keys;
    for (const QVariant &row : handstandStatusQuestions(answers))
        keys.push_back(row.toMap().value("key").toString().toStdString());
    return keys;
}

const std::vector<std::string> kBase{"canKickUp", "wallHandstand30Sec", "canBail"};

std::vector<std::string> baseAnd(std::initializer_list<const char *> more)
{
    std::vector<std::string> keys = kBase;
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

struct StatusCase {
    const char *name;
    const char *status;
    const char *skills;
    bool answered;
    std::vector<std::string> shown;
};

class HandstandStatus : public testing::TestWithParam<StatusCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(HandstandStatus, ShowsTheFollowUpsThatYesAnswersOpen)
{
    const Json answers = handstandAnswers(GetParam().status, GetParam().skills);
    EXPECT_EQ(handstandStatusAnswered(answers), GetParam().answered);
    EXPECT_EQ(shownKeys(answers), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    , HandstandStatus,
    testing::Values(
        // The flows' starting answers: the holds null, kick-up and bail missing.
        StatusCase{"DefaultMap", R"({"wallHandstand30Sec":null,"freestanding10Sec":null,"freestanding30Sec":null})",
                   R"(["handstand"])", false, kBase},
        StatusCase{"ThreeAnswersOfAnyKind", R"({"canKickUp":2,"wallHandstand30Sec":0,"canBail":1})", R"(["handstand"])", true,
                   kBase},
        StatusCase{"OnlyThreeYesOpenTheFirst", R"({"canKickUp":1,"wallHandstand30Sec":1,"canBail":2})", R"(["handstand"])",
                   true, kBase},
        StatusCase{"ThreeYes", R"({"canKickUp":1,"wallHandstand30Sec":1,"canBail":1})", R"(["hspu"])", true,
                   baseAnd({"freestanding10Sec"})},
        StatusCase{"BothFollowUps", R"({"canKickUp":1,"wallHandstand30Sec":1,"canBail":1,"freestanding10Sec":1})",
                   R"(["handstand"])", true, baseAnd({"freestanding10Sec", "freestanding30Sec"})},
        // The second follow-up asks only for the wall and the 10-second holds.
        StatusCase{"KickUpAwayFromYesKeepsTheSecond",
                   R"({"canKickUp":0,"wallHandstand30Sec":1,"canBail":1,"freestanding10Sec":1})", R"(["handstand"])", true,
                   baseAnd({"freestanding30Sec"})},
        StatusCase{"WallHoldAwayFromYesHidesBoth",
                   R"({"canKickUp":1,"wallHandstand30Sec":2,"canBail":1,"freestanding10Sec":1,"freestanding30Sec":1})",
                   R"(["handstand"])", true, kBase},
        StatusCase{"NoHandstandSkillNoFollowUps", R"({"canKickUp":1,"wallHandstand30Sec":1,"canBail":1})", R"(["planch"])",
                   true, kBase}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HandstandStatusPage, AnswersMakeTheSectionsKeepHiddenAnswersAndNeverMoveOn)
{
    test::EnglishRecordTexts english;
    int nexts = 0;
    QuestionnairePageActions actions{[&nexts] { ++nexts; }, [] {}};
    QuestionnaireAnswerMap answers(Json::parse(R"({"priorities":{"goals":["Bodyweight/Calisthenics Skills"],"skills":["hspu"]}})"));
    ProgramHandstandStatusPageState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    EXPECT_FALSE(page.canContinue());
    EXPECT_FALSE(page.hasCustomSplit());

    for (const char *key : {"canKickUp", "wallHandstand30Sec", "canBail", "freestanding10Sec", "freestanding30Sec"})
        page.answer(key, 1);
    EXPECT_TRUE(page.canContinue());
    EXPECT_EQ(nexts, 0);
    page.answer("wallHandstand30Sec", 0);
    EXPECT_EQ(page.questions().size(), 3);
    EXPECT_EQ(answers.answers().at("skillStatus").at("handstandStatus").at("freestanding30Sec"), 1);
    page.goNext();
    EXPECT_EQ(nexts, 1);
    movara::test_support::drainEvents();
}

struct OffDaysCase {
    const char *name;
    const char *status;
    int shown;
};

class HandstandDays : public testing::TestWithParam<OffDaysCase> {};

TEST_P(HandstandDays, TakeTheEarlierFormWhileNoneIsStored)
{
    QuestionnaireAnswerMap answers(Json::parse(std::string(R"({"skillStatus":{"handstandStatus":)") + GetParam().status + "}}"));
    HandstandScheduleQuestionsState questions;
    questions.setQuestionnaire(&answers);
    EXPECT_EQ(questions.offDaysIndex(), GetParam().shown);
    const Json &status = answers.answers().at("skillStatus").at("handstandStatus");
    if (GetParam().shown >= 0)
        EXPECT_EQ(status.at("handstandOffDays"), GetParam().shown);
    EXPECT_EQ(status.contains("offDays"), std::string(GetParam().status).find("offDays\"") != std::string::npos)
        << "the earlier form stays";
}

INSTANTIATE_TEST_SUITE_P(, HandstandDays,
                         testing::Values(OffDaysCase{"BothKindsOfDayIsDaily", R"({"offDays":0})", 1},
                                         OffDaysCase{"WorkoutDaysOnly", R"({"offDays":1})", 0},
                                         OffDaysCase{"DaysOffOnly", R"({"offDays":2})", 2},
                                         OffDaysCase{"NoMeaningSetsNothing", R"({"offDays":7})", -1},
                                         OffDaysCase{"AStoredAnswerIsNeverOverwritten", R"({"offDays":0,"handstandOffDays":2})", 2},
                                         OffDaysCase{"ANullAnswerIsTakenFromTheEarlier", R"({"offDays":1,"handstandOffDays":null})", 0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HandstandSchedule, OpeningMakesTheSectionAndTheLengthReadsOnlyWhileTheUserChoosesIt)
{
    test::EnglishRecordTexts english;
    QuestionnaireAnswerMap answers(Json::parse(R"({"priorities":{"goals":["Bodyweight/Calisthenics Skills"],"skills":["handstand"]}})"));
    HandstandScheduleQuestionsState questions;
    questions.setQuestionnaire(&answers);
    EXPECT_EQ(answers.answers().at("skillStatus").at("handstandStatus"), Json::object());
    EXPECT_EQ(questions.offDaysIndex(), -1);
    EXPECT_FALSE(questions.showSessionLength());
    EXPECT_EQ(questions.sessionLengthHint(), "");

    questions.chooseSpecifyDuration(0);
    EXPECT_TRUE(questions.showSessionLength());
    questions.chooseSessionLength(5);
    EXPECT_EQ(questions.sessionLengthLabels().at(5), "30 min.");
    EXPECT_EQ(answers.answers().at("priorities").at("handstand").at("handstandSessionLength"), 5);
    EXPECT_EQ(questionnaire::getHandstandDurationInt(answers.answers()), 30);

    questions.chooseSpecifyDuration(1);
    EXPECT_FALSE(questions.showSessionLength());
    EXPECT_EQ(answers.answers().at("priorities").at("handstand").at("handstandSessionLength"), 5) << "the length stays";
    EXPECT_EQ(questionnaire::getHandstandDurationInt(answers.answers()), std::nullopt);

    questions.chooseOffDays(2);
    EXPECT_FALSE(questionnaire::hasHandstandOnWorkoutDays(answers.answers()));
    EXPECT_TRUE(questionnaire::hasHandstandOnOffDays(answers.answers()));

    answers.set({"schedule", "durationExcludingMobilityAndHandstand"}, true);
    EXPECT_EQ(questions.sessionLengthHint(), "In addition to workout session duration");
}

TEST(HandstandSchedule, ChoicesOnAMapWithoutSectionsMakeThem)
{
    Json answers = Json::object();
    setHandstandOffDays(answers, 1);
    setHandstandSessionLength(answers, 0);
    EXPECT_EQ(answers, Json::parse(R"({"skillStatus":{"handstandStatus":{"handstandOffDays":1}},
                                       "priorities":{"handstand":{"handstandSessionLength":0}}})"));
}

} // namespace
