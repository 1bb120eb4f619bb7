// The mobility scheduling page over the answer map: when it may continue, what its writers make on the way,
// the custom split warning and the note under the length question.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/mobility-questions-v4/mobility-scheduling.page.h"
#include "support/english-record-texts.h"

#include <gtest/gtest.h>

using namespace movara;
namespace mq = movara::mobility_questions_v4;

namespace {

struct MobilityAnsweredCase {
    const char *name;
    const char *answers;
    bool answered;
};

class MobilitySchedulingAnswered : public testing::TestWithParam<MobilityAnsweredCase> {};

TEST_P(MobilitySchedulingAnswered, NeedsTheDaysAndALengthOrTheOptimalChoice)
{
    EXPECT_EQ(mq::hasAllAnswers(Json::parse(GetParam().answers)), GetParam().answered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MobilitySchedulingAnswered,
    testing::Values(
        MobilityAnsweredCase{"nothing", R"({})", false},
        MobilityAnsweredCase{"noDaysButOptimal", R"({"priorities":{"mobility":{"specifyDuration":1}}})", false},
        MobilityAnsweredCase{"dailyAndOptimal", R"({"priorities":{"mobility":{"mobilityOffDays":1,"specifyDuration":1}}})", true},
        MobilityAnsweredCase{"chooseWithoutLength", R"({"priorities":{"mobility":{"mobilityOffDays":0,"specifyDuration":0}}})", false},
        MobilityAnsweredCase{"chooseWithLength",
                     R"({"priorities":{"mobility":{"mobilityOffDays":2,"specifyDuration":0,"mobilitySessionLength":2}}})", true},
        MobilityAnsweredCase{"lengthWithoutTheChoice", R"({"priorities":{"mobility":{"mobilityOffDays":0,"mobilitySessionLength":2}}})", false},
        MobilityAnsweredCase{"notANumber", R"({"priorities":{"mobility":{"mobilityOffDays":"daily","specifyDuration":1}}})", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MobilityScheduling, ChoicesWriteTheMobilitySectionAndEnableContinue)
{
    test::EnglishRecordTexts english;
    QuestionnaireAnswerMap answers(Json::parse(R"({"schedule":{"scheduleBuilderSelections":["upper",null,null,null,null,null,null]}})"));
    mq::ProgramMobilitySchedulingPageV4State page;
    page.setQuestionnaire(&answers);
    EXPECT_TRUE(page.showCustomSplitWarning()) << "the custom split decides the mobility days";
    EXPECT_EQ(page.sessionLengthNote(), "");

    page.chooseSpecifyDuration(0);
    EXPECT_FALSE(answers.answers().contains("priorities")) << "the length choice needs the section";
    page.chooseOffDays(1);
    page.chooseSpecifyDuration(0);
    EXPECT_TRUE(page.showSessionLength());
    EXPECT_EQ(page.sessionLengthIndex(), -1) << "none of the four lengths selected";
    EXPECT_FALSE(page.answered());
    page.chooseSessionLength(2);
    EXPECT_EQ(answers.answers().at("priorities").at("mobility"),
              Json::parse(R"({"mobilityOffDays":1,"specifyDuration":0,"mobilitySessionLength":2})"));
    EXPECT_TRUE(page.answered());

    answers.edit([](Json &map) { map["schedule"]["durationExcludingMobilityAndHandstand"] = true; });
    EXPECT_EQ(page.sessionLengthNote(), "In addition to workout session duration");
}

} // namespace
