// The English texts of the questionnaires: the arguments their pages pass, the blanks and line breaks the
// pages rely on, keys that are spelled as they are, and the groups that answer by key only.
#include "i18n/locale-settings.h"
#include "i18n/translations.generated.h"
#include "text-by-key.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test::KeyCase;
using movara::test::TextByKey;

namespace {

INSTANTIATE_TEST_SUITE_P(
    Questionnaire, TextByKey,
    testing::Values(
        KeyCase{u"questionnaire.equipment.presets.deletePresetConfirm", {{"name", "Home"}},
                "Are you sure you want to delete \"Home\"?"},
        KeyCase{u"questionnaire.equipment.presets.deletePresetConfirm", {{"name", ""}},
                "Are you sure you want to delete \"\"?"},
        KeyCase{u"questionnaire.nutrition.bmiChart.feedbackGoalBelowCurrentWeight", {{"bw", 80}, {"metric", "kg"}},
                "Please set a goal weight that is lower than your current weight (80 kg)"},
        KeyCase{u"questionnaire.nutrition.bmiChart.feedbackLosing", {{"diff", 5}, {"metric", "kg"}, {"percentage", 6}},
                "Losing 5 kg bodyweight (6% of your bodyweight) seems like a good goal!"},
        KeyCase{u"questionnaire.nutrition.bmiChart.feedbackGainingChallenge",
                {{"diff", 12}, {"metric", "lb"}, {"percentage", 16}},
                "Gaining 12 lb bodyweight (16% of your bodyweight) seems like a good, but challenging goal!"},
        // The index keeps every decimal it has, and one when it is whole.
        KeyCase{u"questionnaire.nutrition.bmiChart.feedbackBmiUnderweight", {{"newBmi", 17.28395}},
                "At this weight you would have an BMI of 17.28395, which is considered underweight."},
        KeyCase{u"questionnaire.nutrition.bmiChart.feedbackBmiOverweight", {{"newBmi", 29.0}},
                "At this weight you would have an BMI of 29.0, which is considered overweight."},
        // No plural rule: one item reads as several do.
        KeyCase{u"questionnaire.equipment.showMore", {{"count", 0}}, "Show more (0)"},
        KeyCase{u"questionnaire.equipment.showMore", {{"count", 1}}, "Show more (1)"},
        KeyCase{u"questionnaire.equipment.presets.equipmentCount", {{"count", "1"}}, "1 equipment selected"},
        KeyCase{u"questionnaire.equipment.manualSelectionButton", {{"selectedCount", 3}},
                "Custom Equipment Selection (3 selected)"},
        KeyCase{u"questionnaire.equipment.equipmentIncludes", {{"title", "Garage Gym"}},
                "Garage Gym includes the following equipment"},
        KeyCase{u"questionnaire.schedule.timeIncluding", {{"subtitleItems", "mobility training (15 min.), warmup"}},
                "Including mobility training (15 min.), warmup, etc."},
        KeyCase{u"questionnaire.intro", {{"appName", "Movara"}},
                "With the following questions Movara will learn about your goals and preferences to create a "
                "personalized program for you."},
        // The argument is named in capitals, and the line breaks after "allows you".
        KeyCase{u"questionnaire.goals.title", {{"APP_NAME", "Movara"}},
                "Movara allows you\nto pursue goals in many different areas"},
        KeyCase{u"questionnaire.brisade.statusExplanation", {{"appName", "Brisade"}},
                "With the following questions Brisade will learn your current level to provide the right exercises "
                "for you. This will only get more accurate once you used the app for a short while"},
        KeyCase{u"questionnaire.brisade.balanceStrengthMobilityExplanation.subtitle", {{"appName", "Brisade"}},
                "Brisade wird Balance, Kraft und Mobilit\u00e4tsarbeit in dein Programm aufnehmen, abh\u00e4ngig von "
                "deinen Zielen."},
        KeyCase{u"questionnaire.mobilitySchedule.durationLabels.fiveMin", {}, "~5 min."},
        KeyCase{u"questionnaire.mobilitySchedule.durationLabels.twelveHalfMin", {}, "~12.5 min."},
        KeyCase{u"questionnaire.mobilitySchedule.durationLabels.sixtyMin", {}, "~60 min."},
        KeyCase{u"questionnaire.handstandSchedule.sessionLength.durations.thirtyMin", {}, "~30 min."},
        // Pieces of the terms line, joined with the two links between them.
        KeyCase{u"questionnaire.byContinuing", {}, "By continuing you agree to the "},
        KeyCase{u"questionnaire.iAgree", {}, "I agree to the "},
        KeyCase{u"questionnaire.and", {}, " and the "},
        KeyCase{u"questionnaire.end", {}, "."},
        KeyCase{u"questionnaire.creatingSchedule", {}, "Creating your\nindividual program"},
        KeyCase{u"questionnaire.brisade.scheduleExplanation", {},
                "Almost Done!\nNext you can define how often and how long you want to train.\n\nKeep in mind: "
                "Handstand Balance training benefits from regular practice. Strength training will be included with "
                "enough rest in your program."},
        KeyCase{u"questionnaire.equipment.equipmentSelection.rowingMachines", {}, "Rowers"},
        KeyCase{u"questionnaire.schedule.preview", {}, "PREVIEW"},
        KeyCase{u"questionnaire.goals.calithenicsSkilsSubtitle", {}, "Learn Handstands, Muscle Ups, Levers ..."},
        KeyCase{u"questionnaire.brisade.statusQuestions.canHoldAgainstWall45Sec", {},
                "Can you already hold a handstand against a wall for atleast 45 seconds?"},
        KeyCase{u"questionnaire.goals.mobilityJointAbilities.kneeAbilitySubtitle", {},
                "Recommended if you have knee pain, stiffness, or clicking in your knees. Beneficial for runners, "
                "cyclists, or if you do activities involving lots of knee bending"},
        KeyCase{u"questionnaire.goals.mobility.endRangeStrength", {}, "End-Range Strength"},
        KeyCase{u"questionnaire.goals.mobilityGoals.endRangeStrength", {}, "End Range Strength"},
        KeyCase{u"questionnaire.tormund.equipmentQuestion", {}, "What TORMUND equipment do you have?"},
        KeyCase{u"questionnaire.tormund.interests.previousTormundApp", {}, "Previous Tormund App"}));

TEST(QuestionnaireTexts, KeysAreFoundOnlyAsTheyAreSpelled)
{
    const TextTree &tree = currentTree();
    struct Spelling {
        const char16_t *key;
        const char16_t *neighbour;
    };
    for (const Spelling &s : {Spelling{u"questionnaire.goals.calithenicsSkilsSubtitle",
                                       u"questionnaire.goals.calisthenicsSkillsSubtitle"},
                              Spelling{u"questionnaire.goals.handstand.overrittenByCustomSplit",
                                       u"questionnaire.goals.handstand.overwrittenByCustomSplit"},
                              Spelling{u"questionnaire.goals.mobilitySports.tackFieldAthletics",
                                       u"questionnaire.goals.mobilitySports.trackFieldAthletics"},
                              Spelling{u"questionnaire.goals.mobilitySports.crossfitCrosstrainingHyrrox",
                                       u"questionnaire.goals.mobilitySports.crossfitCrosstrainingHyrox"},
                              Spelling{u"questionnaire.brisade.skills.handstandPriouette",
                                       u"questionnaire.brisade.skills.handstandPirouette"}}) {
        EXPECT_TRUE(tree[s.key].has_value()) << QString::fromUtf16(s.key).toStdString();
        EXPECT_FALSE(tree[s.neighbour].has_value()) << QString::fromUtf16(s.neighbour).toStdString();
    }
}

TEST(QuestionnaireTexts, LeavesThatReadAlikeStayTwoLeaves)
{
    const TextTree &tree = currentTree();
    const auto text = [&tree](const char16_t *key) {
        const std::optional<TextValue> value = tree[key];
        return value ? std::get<QString>(*value) : QStringLiteral("<none>");
    };
    struct Pair {
        const char16_t *first;
        const char16_t *second;
        const char *text;
    };
    for (const Pair &p :
         {Pair{u"questionnaire.recommended", u"questionnaire.statusPreferences.recommended", "Recommended"},
          Pair{u"questionnaire.goals.mobilityGoals.relaxation", u"questionnaire.goals.mobilityGoals.relaxationSubtitle",
               "Relaxation & Stress Relief"},
          Pair{u"questionnaire.goals.mobilitySports.selectionSubtitle",
               u"questionnaire.goals.mobilityJointAbilities.selectionSubtitle", "Select or leave empty and continue"},
          Pair{u"questionnaire.workoutGenerator.generatingWorkoutSubtitle", u"questionnaire.creatingScheduleSubtitle",
               "This may take a few seconds"},
          Pair{u"questionnaire.equipment.manualSelection", u"questionnaire.equipment.manualSelectionHint",
               "Alternatively, you can select your available equipment manually"},
          Pair{u"questionnaire.goals.handstand.schedule.explanation",
               u"questionnaire.goals.handstand.handstandOffDaysSubtitle",
               "Handstand training is most effective when practiced at a high frequency. It makes sense to practice "
               "the Handstand outside of your regular workouts, i.e on Off-Days."}}) {
        EXPECT_EQ(text(p.first), p.text) << QString::fromUtf16(p.first).toStdString();
        EXPECT_EQ(text(p.second), p.text) << QString::fromUtf16(p.second).toStdString();
    }
}

TEST(QuestionnaireTexts, TypedMembersTakeNumbersAsThePagesPassThem)
{
    auto *questionnaire = currentTree().questionnaire();
    auto *bmi = questionnaire->nutrition()->bmiChart();
    EXPECT_EQ(bmi->feedbackLosing(5, "kg", 6), "Losing 5 kg bodyweight (6% of your bodyweight) seems like a good goal!");
    EXPECT_EQ(bmi->feedbackBmiUnderweight(18.2), "At this weight you would have an BMI of 18.2, which is considered underweight.");
    EXPECT_EQ(bmi->feedbackGoalBelowCurrentWeight(80, "kg"),
              "Please set a goal weight that is lower than your current weight (80 kg)");
    EXPECT_EQ(questionnaire->equipment()->showMore(0), "Show more (0)");
    EXPECT_EQ(questionnaire->equipment()->presets()->deletePresetConfirm(""), "Are you sure you want to delete \"\"?");
    EXPECT_EQ(questionnaire->goals()->title("Movara"), "Movara allows you\nto pursue goals in many different areas");
    EXPECT_EQ(questionnaire->mobilitySchedule()->durationLabels()->twentySevenHalfMin(), "~27.5 min.");
    EXPECT_EQ(questionnaire->mobilitySchedule()->sessionLength()->durations()->twentyMin(), "~20 min.");
}

TEST(QuestionnaireTexts, GroupsThatNoPageReadsByTypeAnswerByKeyOnly)
{
    struct Absent {
        const QMetaObject &group;
        const char *member;
    };
    for (const Absent &absent : {Absent{TranslationsQuestionnaireEn::staticMetaObject, "tormund"},
                                 Absent{TranslationsQuestionnaireGoalsEn::staticMetaObject, "mobilityMethods"},
                                 Absent{TranslationsQuestionnaireGoalsEn::staticMetaObject, "healthConditions"},
                                 Absent{TranslationsQuestionnaireHandstandScheduleSessionLengthEn::staticMetaObject,
                                        "durations"},
                                 Absent{TranslationsQuestionnaireMobilityScheduleEn::staticMetaObject,
                                        "workoutSplitOptions"}})
        EXPECT_EQ(absent.group.indexOfProperty(absent.member), -1) << absent.member;
    EXPECT_GE(TranslationsQuestionnaireMobilityScheduleSessionLengthEn::staticMetaObject.indexOfProperty("durations"), 0);
    const TextTree &tree = currentTree();
    for (const char16_t *key : {u"questionnaire.tormund.interests.personalProgram.description",
                                u"questionnaire.tormund.trainingAreas.mobility.title",
                                u"questionnaire.goals.healthConditions.hunchBack",
                                u"questionnaire.goals.mobilityMethods.endRangeMobilityStrengthSubtitle",
                                u"questionnaire.mobilitySchedule.workoutSplitOptions.upperLower"})
        EXPECT_TRUE(tree[key].has_value()) << QString::fromUtf16(key).toStdString();
    EXPECT_FALSE(tree[u"questionnaire.tormund"].has_value());
}

} // namespace
