// The training days, split and workout duration questions over the answer map: what each view shows for a
// map, what each answer writes, the reset check before a custom split would be lost, and the answered tests
// of the schedule pages.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-answers.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-questions.pages.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/schedule-questions-v4/schedule-questions.state.h"
#include "components/pages/questionnaire-page/questionnaire-page-actions.h"
#include "components/shared/dialogs/common-dialogs.h"
#include "i18n/translations.generated.h"
#include "models/questionnaire-weekdays.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <gtest/gtest.h>

using namespace movara;
namespace sq = movara::schedule_questions_v4;

namespace {

Json answersOf(const char *text)
{
    return Json::parse(text);
}

// ---- what the frequency view shows ----

struct FrequencyViewCase {
    const char *name;
    const char *answers;
    bool frequencyMode;
    int chosenDays;
    bool everyDayHint;
    int frequencyIndex;
};

class FrequencyView : public testing::TestWithParam<FrequencyViewCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(FrequencyView, FollowsTheMap)
{
    QuestionnaireAnswerMap answers(answersOf(GetParam().answers));
    sq::ScheduleQuestionsState state;
    state.setQuestionnaire(&answers);
    EXPECT_EQ(state.frequencyMode(), GetParam().frequencyMode);
    EXPECT_EQ(sq::chosenDayCount(answers.answers()), GetParam().chosenDays);
    EXPECT_EQ(state.weekdayTiles().size(), 7);
    EXPECT_EQ(state.showEveryDayHint(), GetParam().everyDayHint);
    EXPECT_EQ(state.frequencyIndex(), GetParam().frequencyIndex);
}

INSTANTIATE_TEST_SUITE_P(
    , FrequencyView,
    testing::Values(
        FrequencyViewCase{"noModeShowsTiles", R"({"schedule":{}})", false, 0, false, -1},
        FrequencyViewCase{"frequencyModeWithoutAnswerSelectsNone", R"({"schedule":{"useFrequency":true}})", true, 0, false, -1},
        FrequencyViewCase{"storedFrequency", R"({"schedule":{"useFrequency":true,"frequency":2.0}})", true, 0, false, 2},
        FrequencyViewCase{"sevenDaysShowTheHint", R"({"schedule":{"selectedDays":[true,true,true,true,true,true,true]}})", false, 7, true, -1},
        FrequencyViewCase{"sixDaysDoNot", R"({"schedule":{"selectedDays":[true,true,true,true,true,true,false]}})", false, 6, false, -1},
        FrequencyViewCase{"noHintInFrequencyMode",
                          R"({"schedule":{"useFrequency":true,"selectedDays":[true,true,true,true,true,true,true]}})", true, 7, false, -1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FrequencyViewLabels, WeekdaysAndCountsAreFixedAtConstruction)
{
    test::EnglishRecordTexts english;
    sq::ScheduleQuestionsState state;
    EXPECT_EQ(state.weekdayLabels(), (QStringList{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
    EXPECT_EQ(state.frequencyOptions(), (QStringList{"1x", "2x", "3x", "4x", "5x", "6x"}));
}

// ---- the weekday toggle ----

struct ToggleCase {
    const char *name;
    const char *before;
    int day;
    const char *after;
};

class WeekdayToggle : public testing::TestWithParam<ToggleCase> {};

TEST_P(WeekdayToggle, WritesTheDayAndMarksTheScheduleChanged)
{
    Json answers = answersOf(GetParam().before);
    sq::toggleWeekday(answers, GetParam().day);
    EXPECT_EQ(answers, answersOf(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(
    , WeekdayToggle,
    testing::Values(
        ToggleCase{"withoutScheduleOnlyTheMark", R"({})", 2, R"({"modifiedSchedule":true})"},
        ToggleCase{"missingListStartsFree", R"({"schedule":{}})", 0,
                   R"({"schedule":{"selectedDays":[true,false,false,false,false,false,false]},"modifiedSchedule":true})"},
        ToggleCase{"chosenDayIsFreed", R"({"schedule":{"selectedDays":[true,false,false,false,false,false,true]}})", 6,
                   R"({"schedule":{"selectedDays":[true,false,false,false,false,false,false]},"modifiedSchedule":true})"},
        ToggleCase{"nullDayIsChosen", R"({"schedule":{"selectedDays":[false,null,false,false,false,false,false]}})", 1,
                   R"({"schedule":{"selectedDays":[false,true,false,false,false,false,false]},"modifiedSchedule":true})"},
        ToggleCase{"aListOfAnotherLengthIsLost", R"({"schedule":{"selectedDays":[true,true,true]}})", 4,
                   R"({"schedule":{"selectedDays":[false,false,false,false,true,false,false]},"modifiedSchedule":true})"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- the split question and the answered tests ----

TEST(SplitQuestion, TheProgramsChoiceStoresTheOptimalSplitAndCompletesTheQuestion)
{
    test::EnglishRecordTexts english;
    QuestionnaireAnswerMap answers; // no "schedule" yet: the split question makes it
    sq::ScheduleQuestionsState state;
    state.setQuestionnaire(&answers);
    int completed = 0;
    QObject::connect(&state, &sq::ScheduleQuestionsState::answered, [&] { ++completed; });

    state.chooseSplitPreference(1);
    EXPECT_EQ(answers.answers().at("schedule"), answersOf(R"({"chooseSplit":1,"split":0})"));
    EXPECT_FALSE(state.showSplitSelection());
    EXPECT_EQ(completed, 1);

    state.chooseSplitPreference(0);
    EXPECT_TRUE(state.showSplitSelection());
    EXPECT_EQ(state.splitIndex(), 0) << "\"Choose Optimal for me\" shows selected";
    EXPECT_EQ(completed, 1) << "choosing oneself does not complete the question";
    state.chooseSplit(4);
    EXPECT_EQ(state.splitIndex(), 4);
    EXPECT_EQ(completed, 2);
}

TEST(ModeAndFrequency, NeedTheScheduleAndLeaveTheOtherModesAnswer)
{
    Json answers = answersOf(R"({})");
    sq::setUseFrequency(answers, true);
    sq::setFrequency(answers, 3);
    EXPECT_EQ(answers, answersOf(R"({})"));
    answers = answersOf(R"({"schedule":{"selectedDays":[true,false,false,false,false,false,false]}})");
    sq::setUseFrequency(answers, true);
    sq::setFrequency(answers, 3);
    sq::setUseFrequency(answers, false);
    EXPECT_EQ(answers.at("schedule"),
              answersOf(R"({"selectedDays":[true,false,false,false,false,false,false],"useFrequency":false,"frequency":3})"));
}

struct AnsweredCase {
    const char *name;
    const char *answers;
    bool frequencyPage;
    bool durationPage;
    bool schedulePage;
};

class PageAnswered : public testing::TestWithParam<AnsweredCase> {};

TEST_P(PageAnswered, AsThePagesTestIt)
{
    const Json answers = answersOf(GetParam().answers);
    EXPECT_EQ(sq::frequencyPageAnswered(answers), GetParam().frequencyPage);
    EXPECT_EQ(sq::durationPageAnswered(answers), GetParam().durationPage);
    EXPECT_EQ(sq::schedulePageAnswered(answers), GetParam().schedulePage);
}

INSTANTIATE_TEST_SUITE_P(
    , PageAnswered,
    testing::Values(
        AnsweredCase{"nothing", R"({"schedule":{}})", false, false, false},
        AnsweredCase{"oneDayAndTheOptimalSplit",
                     R"({"schedule":{"selectedDays":[false,true,false,false,false,false,false],"chooseSplit":1}})", true, false, false},
        AnsweredCase{"ownSplitWithoutChoice",
                     R"({"schedule":{"selectedDays":[false,true,false,false,false,false,false],"chooseSplit":0}})", false, false, false},
        AnsweredCase{"ownSplitChosen",
                     R"({"schedule":{"selectedDays":[false,true,false,false,false,false,false],"chooseSplit":0,"split":2,"specifyDuration":1}})",
                     true, false, true},
        // The flows' starting map: no days yet, "split" 0, "duration" 3 with the choice to set it.
        AnsweredCase{"startingMapNeedsOnlyADay", R"({"schedule":{"split":0,"chooseSplit":0,"specifyDuration":0,"duration":3}})",
                     false, true, false},
        AnsweredCase{"frequencyModeWithAnEarlierWeekday",
                     R"({"schedule":{"useFrequency":true,"selectedDays":[true,false,false,false,false,false,false],"chooseSplit":1}})",
                     true, false, false},
        AnsweredCase{"frequencyModeWithACount", R"({"schedule":{"useFrequency":true,"frequency":0,"chooseSplit":1,"duration":3}})",
                     true, false, true},
        AnsweredCase{"optimalDurationNeedsTheTimeEfficiency", R"({"schedule":{"specifyDuration":1}})", false, false, false},
        AnsweredCase{"timeEfficiencyChosen", R"({"schedule":{"specifyDuration":1},"philosophy":{"timeEfficiency":2}})", false, true, false},
        // A custom split alone answers nothing: the days and the split must still be given.
        AnsweredCase{"customSplitAlone", R"({"schedule":{"scheduleBuilderSelections":["upper",null,null,null,null,null,null]}})",
                     false, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SchedulePages, ContinueFollowsTheMapAndAnswersThroughTheNextMove)
{
    int nexts = 0;
    QuestionnairePageActions actions{[&] { ++nexts; }, [] {}};
    QuestionnaireAnswerMap answers(answersOf(R"({"schedule":{"split":0,"chooseSplit":0,"duration":3}})"));
    sq::ProgramScheduleFrequencyPageState page;
    page.setActions(&actions);
    page.setQuestionnaire(&answers);
    EXPECT_FALSE(page.canContinue());
    sq::ScheduleQuestionsState questions;
    questions.setQuestionnaire(&answers);
    questions.tapWeekday(2);
    EXPECT_TRUE(page.canContinue()) << "the starting map's split 0 already answers the split";
    EXPECT_EQ(answers.answers().at("modifiedSchedule"), true);
    page.handleAnswer();
    EXPECT_EQ(nexts, 1);
}

// ---- the reset check ----

class ResetCheck : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    DialogStack stack;
    CommonDialogs dialogs{stack, Texts::instance(), DialogRoutes{}};
    QuestionnaireAnswerMap answers{answersOf(
        R"({"schedule":{"selectedDays":[true,false,false,false,false,false,false],"chooseSplit":0,"split":1,
            "scheduleBuilderSelections":["upper#chest",null,null,null,null,null,null]}})")};
    sq::ScheduleQuestionsState state;

    void SetUp() override
    {
        state.setQuestionnaire(&answers);
        state.setDialogs(&dialogs);
        state.setChecksCustomSplitReset(true);
    }
    void TearDown() override { movara::test_support::drainEvents(); }

    int topId() const { return stack.data(stack.index(stack.count() - 1), DialogStack::DialogIdRole).toInt(); }
    QString topTitle() const { return stack.data(stack.index(stack.count() - 1), DialogStack::TitleRole).toString(); }
    Json schedule() const { return answers.answers().at("schedule"); }
};

TEST_F(ResetCheck, WithoutACustomSplitEveryChangeGoesAheadUnasked)
{
    answers.setAnswers(answersOf(R"({"schedule":{}})"));
    state.tapWeekday(3);
    state.chooseSplitPreference(1);
    movara::test_support::drainEvents();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(schedule().at("selectedDays")[3], true);
    EXPECT_EQ(schedule().at("chooseSplit"), 1);
}

TEST_F(ResetCheck, OverrideClearsTheSplitAndLetsTheChangeThrough)
{
    state.tapWeekday(1);
    movara::test_support::drainEvents();
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(topTitle(), "Delete Custom Workout Split?");
    stack.close(topId(), true);
    movara::test_support::drainEvents();
    EXPECT_TRUE(schedule().at("scheduleBuilderSelections").is_null());
    EXPECT_EQ(schedule().at("selectedDays")[1], true);
    EXPECT_FALSE(state.hasCustomSplit());
}

TEST_F(ResetCheck, CancelKeepsEverything)
{
    const Json before = answers.answers();
    state.chooseMode(true);
    movara::test_support::drainEvents();
    stack.close(topId(), false);
    movara::test_support::drainEvents();
    EXPECT_EQ(answers.answers(), before);
}

TEST_F(ResetCheck, ADismissedDialogLetsADayOrModeChangeThroughButNotTheSplitPreference)
{
    state.chooseSplitPreference(1);
    movara::test_support::drainEvents();
    stack.dismiss(topId());
    movara::test_support::drainEvents();
    EXPECT_EQ(schedule().at("chooseSplit"), 0);

    state.tapWeekday(5);
    movara::test_support::drainEvents();
    stack.dismiss(topId());
    movara::test_support::drainEvents();
    EXPECT_EQ(schedule().at("selectedDays")[5], true);
    EXPECT_TRUE(state.hasCustomSplit()) << "dismissing keeps the custom split";
}

TEST_F(ResetCheck, TheFrequencyAndSplitSelectionAreNotChecked)
{
    state.chooseFrequency(4);
    state.chooseSplit(3);
    movara::test_support::drainEvents();
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(schedule().at("frequency"), 4);
    EXPECT_EQ(schedule().at("split"), 3);
}

TEST_F(ResetCheck, TheResetButtonAsksAndClears)
{
    state.askClearCustomSplit();
    movara::test_support::drainEvents();
    EXPECT_EQ(topTitle(), "Clear Custom Workout Split?");
    stack.close(topId(), false);
    movara::test_support::drainEvents();
    EXPECT_TRUE(state.hasCustomSplit());
    state.askClearCustomSplit();
    movara::test_support::drainEvents();
    stack.close(topId(), true);
    movara::test_support::drainEvents();
    EXPECT_FALSE(state.hasCustomSplit());
}

TEST_F(ResetCheck, WhileTheBuilderIsOpenTheFlowsBackGoesThroughItsLeave)
{
    int backs = 0;
    QuestionnairePageActions actions{[] {}, [&] { ++backs; }};
    state.setActions(&actions);
    state.openSplitBuilder();
    movara::test_support::drainEvents();
    ASSERT_NE(state.builder(), nullptr);
    state.builder()->setLeaf(2, "core", true);
    EXPECT_TRUE(actions.interceptBack());
    movara::test_support::drainEvents();
    ASSERT_EQ(stack.count(), 1) << "the unsaved week is asked about, not dropped";
    EXPECT_EQ(topTitle(), "Save changes?");
    stack.dismiss(topId());
    movara::test_support::drainEvents();
    EXPECT_NE(state.builder(), nullptr) << "dismissing keeps the builder open";

    EXPECT_TRUE(actions.interceptBack());
    movara::test_support::drainEvents();
    stack.close(topId(), true);
    movara::test_support::drainEvents();
    EXPECT_EQ(state.builder(), nullptr);
    EXPECT_EQ(schedule().at("scheduleBuilderSelections")[2], "core") << "Save stores the week";
    EXPECT_EQ(backs, 0) << "the back only closed the builder";

    EXPECT_FALSE(actions.interceptBack()) << "with the builder closed the back is the flow's again";
    state.openSplitBuilder();
    movara::test_support::drainEvents();
    EXPECT_TRUE(actions.interceptBack());
    movara::test_support::drainEvents();
    EXPECT_EQ(stack.count(), 0) << "an untouched week leaves unasked";
    EXPECT_EQ(state.builder(), nullptr);
}

TEST_F(ResetCheck, AnOpenBuilderGivesTheBackUpWhenItsStateGoesAway)
{
    QuestionnairePageActions actions{[] {}, [] {}};
    {
        sq::ScheduleQuestionsState other;
        other.setQuestionnaire(&answers);
        other.setDialogs(&dialogs);
        other.setActions(&actions);
        other.openSplitBuilder();
        movara::test_support::drainEvents();
        ASSERT_NE(other.builder(), nullptr);
    }
    EXPECT_FALSE(actions.interceptBack()) << "nothing of the gone state is run";
}

// ---- storing the builder's week ----

TEST(CustomSplitStore, EmptyDaysBecomeNullsAndTheScheduleIsMarkedChanged)
{
    Json answers = answersOf(R"({"schedule":{}})");
    sq::storeCustomSplit(answers, {{"upper", "chest"}, {}, {}, {"lower"}, {}, {}, {}});
    EXPECT_EQ(answers.at("schedule").at("scheduleBuilderSelections"),
              answersOf(R"(["upper#chest",null,null,"lower",null,null,null])"));
    EXPECT_EQ(answers.at("modifiedSchedule"), true);

    sq::storeCustomSplit(answers, sq::Split(7));
    EXPECT_EQ(answers.at("schedule").at("scheduleBuilderSelections"), answersOf(R"([null,null,null,null,null,null,null])"));
    EXPECT_FALSE(movara::hasCustomSplit(answers)) << "the build prompt shows again";
}

// ---- the workout duration ----

TEST(WorkoutDurationQuestion, OptionsAreFifteenMinuteStepsFromThirty)
{
    const auto labels = sq::workoutDurationLabels();
    ASSERT_EQ(labels.size(), 7u);
    EXPECT_EQ(labels.front(), "~30 min.");
    EXPECT_EQ(labels[3], "~75 min.");
    EXPECT_EQ(labels.back(), "~120 min.");
    EXPECT_EQ(sq::workoutDurationMinutes(6), 120);
}

TEST(WorkoutDurationQuestion, ATimeEfficiencyChoiceCompletesTheQuestionAndADurationChoiceNever)
{
    test::EnglishRecordTexts english;
    QuestionnaireAnswerMap answers(answersOf(R"({"schedule":{"duration":3}})"));
    sq::ScheduleQuestionsState state;
    state.setQuestionnaire(&answers);
    int completed = 0;
    QObject::connect(&state, &sq::ScheduleQuestionsState::answered, [&] { ++completed; });
    EXPECT_EQ(state.specifyDurationIndex(), -1);
    EXPECT_FALSE(state.showDurationOptions()) << "unanswered shows the time-efficiency question";

    state.chooseTimeEfficiency(1);
    EXPECT_EQ(answers.answers().at("philosophy"), answersOf(R"({"timeEfficiency":1})"));
    EXPECT_EQ(completed, 1);

    state.chooseSpecifyDuration(0);
    EXPECT_TRUE(state.showDurationOptions());
    EXPECT_EQ(state.durationIndex(), 3) << "\"~75 min.\" of the starting map";
    state.chooseDuration(6);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(answers.answers().at("philosophy").at("timeEfficiency"), 1) << "switching clears neither answer";
}

TEST(WorkoutDurationQuestion, WritersNeedOrMakeTheirSections)
{
    Json answers = Json::object();
    sq::setSpecifyDuration(answers, 0);
    sq::setDurationExcludingMobilityAndHandstand(answers, true);
    EXPECT_EQ(answers, Json::object()) << "these two only write into an existing schedule";
    sq::setWorkoutDuration(answers, 2);
    sq::setSupersetsWithReducedRest(answers, true);
    EXPECT_EQ(answers, answersOf(R"({"schedule":{"duration":2},"philosophy":{"supersetsWithReducedRest":true}})"));
}

struct NoteCase {
    const char *name;
    const char *answers;
    bool isSingleWorkout;
    const char *note;
    bool separateOption;
};

class DurationNote : public testing::TestWithParam<NoteCase> {
protected:
    test::EnglishRecordTexts english;
};

TEST_P(DurationNote, SaysWhatTheLengthIncludes)
{
    QuestionnaireAnswerMap answers(answersOf(GetParam().answers));
    sq::ScheduleQuestionsState state;
    state.setQuestionnaire(&answers);
    state.setIsSingleWorkout(GetParam().isSingleWorkout);
    state.setOffersSeparateDuration(true);
    EXPECT_EQ(state.durationNote().toStdString(), GetParam().note);
    EXPECT_EQ(state.showSeparateDurationOption(), GetParam().separateOption);
    EXPECT_EQ(state.showDurationSummary(), GetParam().separateOption);
}

INSTANTIATE_TEST_SUITE_P(
    , DurationNote,
    testing::Values(
        NoteCase{"neitherGoal", R"({"priorities":{"goals":["Build Muscle"]}})", false, "", false},
        NoteCase{"mobilityWithMinutesAndHandstand",
                 R"({"priorities":{"goals":["Improve Mobility","Bodyweight/Calisthenics Skills"],"skills":["handstand"],
                     "mobility":{"specifyDuration":0,"mobilitySessionLength":1}},"schedule":{}})",
                 false, "Including mobility training (10 min.), handstand practice, warmup, etc.", true},
        NoteCase{"mobilityLeftToTheProgram", R"({"priorities":{"goals":["Improve Mobility"],"mobility":{"specifyDuration":1}}})",
                 false, "Including mobility training, warmup, etc.", true},
        NoteCase{"onTop", R"({"priorities":{"goals":["Improve Mobility"]},"schedule":{"durationExcludingMobilityAndHandstand":true}})",
                 false, "Not including the duration for mobility and/or handstand training", true},
        NoteCase{"singleWorkout", R"({"priorities":{"goals":["Improve Mobility"]}})", true,
                 "Not including the duration for mobility and/or handstand training", true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
