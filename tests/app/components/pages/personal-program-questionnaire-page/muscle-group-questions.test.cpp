// The muscle-group priority sliders and pages and the single workout's muscle-group choices: the value a
// pointer position stores, the defaults a page writes, how stored values read, and the on-off toggle.
#include "blocs/questionnaire-answer-map.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/muslce-group-selection-v4/muscle-group-priority.page.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/muslce-group-selection-v4/muscle-group-priority.slider.h"
#include "components/pages/personal-program-questionnaire-page/questions-components-v4/workout-muscle-group-selection/workout-muscle-group-selection.pages.h"
#include "components/pages/tolvern-questionnaire/mobility-questions/mobility-musle-group-selection/mobility-muscle-group-selection.page.h"
#include "support/english-record-texts.h"
#include "support/event-loop.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace movara;
using namespace movara::muscle_group_selection_v4;

namespace {

struct PositionCase {
    const char *name;
    double x;
    double width;
    double value;
};

class PriorityAtPosition : public testing::TestWithParam<PositionCase> {};

TEST_P(PriorityAtPosition, TruncatesToOneDecimalWithinTheRange)
{
    EXPECT_DOUBLE_EQ(priorityValueAt(GetParam().x, GetParam().width), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(, PriorityAtPosition,
                         testing::Values(PositionCase{"LeftEnd", 0, 500, 0.0}, PositionCase{"RightEnd", 500, 500, 1.5},
                                         PositionCase{"SeventyPerCentIsOneNotOnePointOne", 350, 500, 1.0},
                                         PositionCase{"RawPointNineNineIsPointNine", 0.66 * 500, 500, 0.9},
                                         PositionCase{"JustShortOfTheRightEnd", 499, 500, 1.4},
                                         PositionCase{"PastTheLeftEnd", -80, 500, 0.0},
                                         PositionCase{"PastTheRightEnd", 900, 500, 1.5},
                                         PositionCase{"NoWidthYet", 10, 0, 0.0}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PrioritySlider, KeepsItsOwnValueAndTellsTapsOnTheFigureFromDrags)
{
    MuscleGroupPrioritySliderState slider;
    QSignalSpy edits(&slider, &MuscleGroupPrioritySliderState::valueEdited);
    QSignalSpy figureTaps(&slider, &MuscleGroupPrioritySliderState::figureTapped);
    slider.setInitialValue(1);
    EXPECT_EQ(slider.percentText(), "100%");
    slider.setInitialValue(0.2);
    EXPECT_DOUBLE_EQ(slider.value(), 1.0) << "a later initial value does not replace the slider's own";

    slider.press(10, true);
    slider.release(10, 500);
    EXPECT_EQ(figureTaps.count(), 1);
    EXPECT_EQ(edits.count(), 0) << "a tap on the figure stores nothing";

    slider.press(10, true);
    slider.move(200, 500);
    slider.move(600, 500);
    slider.release(600, 500);
    EXPECT_EQ(figureTaps.count(), 1) << "a drag from the figure moves the value";
    EXPECT_DOUBLE_EQ(edits.last().at(0).toDouble(), 1.5);
    EXPECT_EQ(slider.percentText(), "150%");

    slider.press(100, false);
    slider.release(100, 500);
    EXPECT_DOUBLE_EQ(slider.value(), 0.3);
    EXPECT_FALSE(slider.labelOnFill()) << "at 0.3 the label reads on the track";
    slider.press(140, false);
    slider.release(140, 500);
    EXPECT_DOUBLE_EQ(slider.value(), 0.4);
    EXPECT_TRUE(slider.labelOnFill());
}

class PriorityPages : public testing::Test {
protected:
    test::EnglishRecordTexts english;
    void TearDown() override { movara::test_support::drainEvents(); }
};

double shownValue(const MuscleGroupPriorityPage &page, const QString &key)
{
    for (const QVariant &row : page.groups())
        if (row.toMap().value("key") == key)
            return row.toMap().value("value").toDouble();
    ADD_FAILURE() << "no row " << key.toStdString();
    return -1;
}

TEST_F(PriorityPages, APhysiquePageOnNoMapStoresTenGroupsAtOne)
{
    QuestionnaireAnswerMap answers;
    ProgramPhysiqueGoalsPageV4State page;
    page.setQuestionnaire(&answers);
    const Json &stored = answers.answers().at("muscleGroupPriorityRatio");
    EXPECT_EQ(stored.size(), 10u);
    for (const auto &[key, value] : stored.items())
        EXPECT_TRUE(value.is_number_float() && value.get<double>() == 1.0) << key;
    EXPECT_EQ(page.groups().size(), 10);
    EXPECT_EQ(page.groups()[0].toMap().value("title").toString(), "Chest");
    EXPECT_EQ(page.groups()[2].toMap().value("muscles").toStringList(),
              (QStringList{"Rear Shoulder", "Side Shoulder", "Front Shoulder"}));
    EXPECT_TRUE(page.answered()) << "optional: answered from the start";
}

TEST_F(PriorityPages, AStoredMapIsReadAsItIsAndNeverCompleted)
{
    QuestionnaireAnswerMap answers(Json::parse(R"({"muscleGroupPriorityRatio":{"chest":1,"calves":0.0,"back":"much"}})"));
    ProgramPhysiqueGoalsPageV4State page;
    page.setQuestionnaire(&answers);
    EXPECT_DOUBLE_EQ(shownValue(page, "chest"), 1.0) << "an integer reads as a real";
    EXPECT_DOUBLE_EQ(shownValue(page, "calves"), 0.0) << "a stored 0 stays";
    EXPECT_DOUBLE_EQ(shownValue(page, "back"), 1.0) << "not a number: shown at 100 %";
    EXPECT_DOUBLE_EQ(shownValue(page, "glutes"), 1.0) << "missing: shown at 100 %";
    EXPECT_EQ(answers.answers().at("muscleGroupPriorityRatio").size(), 3u) << "nothing is written on opening";

    page.setPriority("glutes", 0.7);
    EXPECT_EQ(answers.answers().at("muscleGroupPriorityRatio").at("glutes"), 0.7);
}

TEST_F(PriorityPages, ASliderStoresNothingWhileTheMapIsGone)
{
    QuestionnaireAnswerMap answers;
    ProgramPhysiqueGoalsPageV4State page;
    page.setQuestionnaire(&answers);
    answers.remove({"muscleGroupPriorityRatio"});
    page.setPriority("chest", 0.5);
    EXPECT_EQ(answers.get({"muscleGroupPriorityRatio"}), nullptr);
}

struct GenderCase {
    const char *name;
    const char *answers;
    bool female;
};

class FiguresFromTheAnswers : public testing::TestWithParam<GenderCase> {};

TEST_P(FiguresFromTheAnswers, AreFemaleForAnyGenderButZero)
{
    EXPECT_EQ(femaleFromAnswers(Json::parse(GetParam().answers)), GetParam().female);
}

INSTANTIATE_TEST_SUITE_P(, FiguresFromTheAnswers,
                         testing::Values(GenderCase{"NoMeta", "{}", false}, GenderCase{"Male", R"({"meta":{"gender":0}})", false},
                                         GenderCase{"Female", R"({"meta":{"gender":1}})", true},
                                         GenderCase{"Other", R"({"meta":{"gender":2}})", true},
                                         GenderCase{"NullGender", R"({"meta":{"gender":null}})", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PriorityPages, TheMobilityPageStoresItsNineDefaultsWithTheForearmsAtZero)
{
    QuestionnaireAnswerMap answers;
    mobility_questions::MobilityProgramMuscleGroupSelectionState page;
    page.setQuestionnaire(&answers);
    const Json &stored = answers.answers().at("mobilityMuscleGroupPriorities");
    EXPECT_EQ(stored.size(), 9u);
    EXPECT_TRUE(stored.at("forearms_wrists").is_number_integer());
    EXPECT_EQ(stored.at("forearms_wrists"), 0);
    EXPECT_EQ(stored.at("neck"), 1.0);
    EXPECT_EQ(page.groups()[1].toMap().value("title").toString(), "Shoulder Girdle & Chest");

    // A map made elsewhere without an area shows it at 0 until its slider moves.
    answers.set({"mobilityMuscleGroupPriorities"}, Json::parse(R"({"hips":1.2})"));
    mobility_questions::MobilityProgramMuscleGroupSelectionState again;
    again.setQuestionnaire(&answers);
    EXPECT_DOUBLE_EQ(shownValue(again, "neck"), 0.0);
    EXPECT_DOUBLE_EQ(shownValue(again, "hips"), 1.2);
}

TEST(WorkoutMuscleGroupChoice, TheFirstTapMakesTheMapAndLaterTapsFlipBetweenOneAndZero)
{
    Json answers = Json::object();
    const std::string key = "muscleGroupPriorityRatio";
    workout_muscle_group_selection::toggleChoice(answers, key, "chest");
    EXPECT_EQ(answers, Json::parse(R"({"muscleGroupPriorityRatio":{"chest":1.0}})"));
    workout_muscle_group_selection::toggleChoice(answers, key, "chest");
    EXPECT_EQ(answers.at(key).at("chest"), 0.0) << "the key stays";
    EXPECT_TRUE(workout_muscle_group_selection::chosenKeys(&answers.at(key)).isEmpty());
    workout_muscle_group_selection::toggleChoice(answers, key, "chest");
    EXPECT_EQ(answers.at(key).at("chest"), 1.0);

    // A priority of 0.5 from the sliders is not chosen: the first tap turns it off, the second on.
    answers[key]["back"] = 0.5;
    EXPECT_EQ(workout_muscle_group_selection::chosenKeys(&answers.at(key)), (QStringList{"chest"}));
    workout_muscle_group_selection::toggleChoice(answers, key, "back");
    EXPECT_EQ(answers.at(key).at("back"), 0.0);
    workout_muscle_group_selection::toggleChoice(answers, key, "back");
    EXPECT_EQ(answers.at(key).at("back"), 1.0);
}

TEST(WorkoutMuscleGroupChoice, TheGeneratorsDefaultMapShowsNineGroupsAndSixAreas)
{
    test::EnglishRecordTexts english;
    QuestionnaireAnswerMap answers(Json::parse(R"({
        "muscleGroupPriorityRatio": {"chest":1.0,"back":1.0,"shoulders":1.0,"biceps":1.0,"triceps":1.0,"core":1.0,
                                     "quads":1.0,"hamstrings":1.0,"glutes":1.0,"calves":0.0},
        "mobilityMuscleGroupPriorities": {"neck":0,"shoulders":1.0,"upper_back":1.0,"lower_back_core":1.0,"hips":1,
                                          "hamstrings":1.0,"quads":1.0,"ankles_calfs_shins":0,"forearms_wrists":0}})"));
    workout_muscle_group_selection::WorkoutMuscleGroupSelectionState strength;
    workout_muscle_group_selection::WorkoutMobilityMuscleGroupSelectionState mobility;
    strength.setQuestionnaire(&answers);
    mobility.setQuestionnaire(&answers);
    EXPECT_EQ(strength.selectedKeys().size(), 9);
    EXPECT_FALSE(strength.selectedKeys().contains("calves"));
    EXPECT_EQ(mobility.selectedKeys(),
              (QStringList{"shoulders", "upper_back", "lower_back_core", "hips", "hamstrings", "quads"}));
    EXPECT_EQ(mobility.options().size(), 9);
    EXPECT_EQ(mobility.options()[1].toMap().value("title").toString(), "Shoulders & Chest");

    QSignalSpy changes(&strength, &workout_muscle_group_selection::WorkoutMuscleGroupChoicePage::selectionChanged);
    strength.toggle("calves");
    EXPECT_TRUE(strength.selectedKeys().contains("calves"));
    EXPECT_GE(changes.count(), 1);
    movara::test_support::drainEvents();
}

} // namespace
