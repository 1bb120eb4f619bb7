// The schedule questions of the mobility and handstand questionnaires: the slider's stops, what an answer
// writes, and the mobility set's advice when the week holds too little stretching.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/handstand-schedule-definition/handstand-schedule-definition.state.h"
#include "components/pages/tolvern-questionnaire/mobility-questions/mobility-schedule-definition/mobility-schedule-definition.state.h"
#include "support/english-record-texts.h"

#include <gtest/gtest.h>

using namespace movara;

namespace {

struct VolumeCase {
    const char *name;
    const char *answers;
    bool warning;
};

class LowVolumeWarning : public testing::TestWithParam<VolumeCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(LowVolumeWarning, ShowsBelowSeventyMinutesAWeek)
{
    QuestionnaireAnswerMap answers(Json::parse(GetParam().answers));
    mobility_schedule_definition::ScheduleDefinitionState state;
    state.setQuestionnaire(&answers);
    EXPECT_TRUE(state.showSlider());
    EXPECT_EQ(state.showLowVolumeWarning(), GetParam().warning);
}

INSTANTIATE_TEST_SUITE_P(
    , LowVolumeWarning,
    testing::Values(
        VolumeCase{"threeDaysOfThirtyMinutes",
                   R"({"schedule":{"specifyDuration":0,"duration":10,"selectedDays":[true,true,true,false,false,false,false]}})", false},
        VolumeCase{"twoDaysOfThirtyMinutes",
                   R"({"schedule":{"specifyDuration":0,"duration":10,"selectedDays":[true,true,false,false,false,false,false]}})", true},
        VolumeCase{"sevenDaysOfTenMinutesIsExactlyEnough",
                   R"({"schedule":{"specifyDuration":0,"duration":2,"selectedDays":[true,true,true,true,true,true,true]}})", false},
        VolumeCase{"aWeeklyCountCountsNoDays",
                   R"({"schedule":{"specifyDuration":0,"duration":22,"useFrequency":true,"selectedDays":[true,true,true,true,true,true,true]}})",
                   true},
        // Only Monday keeps a component besides mobility: one day of 60 minutes.
        VolumeCase{"aMobilityOnlyDayOfACustomSplitDoesNotCount",
                   R"({"schedule":{"specifyDuration":0,"duration":22,
                       "scheduleBuilderSelections":["upper#mobility","mobility","mobility#handstand",null,null,null,null]}})", true},
        VolumeCase{"bothWeeksOfAnABSplitCount",
                   R"({"schedule":{"specifyDuration":0,"duration":10,
                       "scheduleBuilderSelections":["upper",null,null,null,null,null,null,"lower",null,"core",null,null,null,null]}})", false},
        VolumeCase{"noLengthStoredShowsNothing",
                   R"({"schedule":{"specifyDuration":0,"selectedDays":[true,false,false,false,false,false,false]}})", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MobilitySchedule, TheWarningOnlyStandsUnderTheSlider)
{
    test::EnglishRecordTexts english;
    QuestionnaireAnswerMap answers(Json::parse(R"({"schedule":{"specifyDuration":1,"duration":0}})"));
    mobility_schedule_definition::ScheduleDefinitionState state;
    state.setQuestionnaire(&answers);
    EXPECT_FALSE(state.showSlider());
    EXPECT_FALSE(state.showLowVolumeWarning());
    state.chooseSpecifyDuration(0);
    EXPECT_TRUE(state.showLowVolumeWarning());
    state.chooseSpecifyDuration(1);
    EXPECT_EQ(answers.answers().at("schedule").at("duration"), 0) << "the optimal choice keeps the length";
}

TEST(SliderSchedule, StopsAndLabelsOfBothSets)
{
    test::EnglishRecordTexts english;
    const QStringList handstand = handstand_schedule_definition::ScheduleDefinitionState().durationLabels();
    ASSERT_EQ(handstand.size(), 10);
    EXPECT_EQ(handstand.front(), "~15 min.");
    EXPECT_EQ(handstand.back(), "~60 min.");
    const QStringList mobility = mobility_schedule_definition::ScheduleDefinitionState().durationLabels();
    ASSERT_EQ(mobility.size(), 23);
    EXPECT_EQ(mobility[3], "~12.5 min.");
    EXPECT_EQ(mobility.back(), "~60 min.");
    EXPECT_EQ(mobility_schedule_definition::sessionMinutes(3), 12.5);
}

TEST(SliderSchedule, AFreshSliderStoresNothingUntilMovedAndADayTapNeedsTheSchedule)
{
    test::EnglishRecordTexts english;
    QuestionnaireAnswerMap answers(Json::parse(R"({})"));
    handstand_schedule_definition::ScheduleDefinitionState state;
    state.setQuestionnaire(&answers);
    EXPECT_EQ(state.durationIndex(), -1) << "shown at the first stop, \"~15 min.\"";
    state.tapWeekday(0);
    state.chooseSpecifyDuration(0);
    EXPECT_EQ(answers.answers(), Json::parse(R"({"modifiedSchedule":true})"));
    state.moveSlider(4);
    EXPECT_EQ(answers.answers().at("schedule"), Json::parse(R"({"duration":4})"));

    answers.setAnswers(Json::parse(R"({"schedule":{"useFrequency":true}})"));
    EXPECT_FALSE(state.showWeekdays()) << "the handstand frequency view is empty";
}

} // namespace
