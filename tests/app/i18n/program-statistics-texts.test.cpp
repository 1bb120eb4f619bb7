// The English texts of statistics, personal programs and exercise prescriptions: the counts and arguments
// their screens pass, the texts that only look alike, and the names the records' stored values get.
#include "i18n/locale-settings.h"
#include "i18n/statistics-texts.h"
#include "i18n/translations.generated.h"
#include "text-by-key.h"

#include <gtest/gtest.h>

#include <QMetaProperty>

#include <ostream>

using namespace movara;
using movara::test::KeyCase;
using movara::test::TextByKey;

namespace {

INSTANTIATE_TEST_SUITE_P(
    Statistics, TextByKey,
    testing::Values(
        // The one-form only for exactly 1, with the number in both forms.
        KeyCase{u"statistics.muscleGroupHeatmap.sets", {{"n", 0}}, "0 sets"},
        KeyCase{u"statistics.muscleGroupHeatmap.sets", {{"n", 1}}, "1 set"},
        KeyCase{u"statistics.muscleGroupHeatmap.sets", {{"n", 2}}, "2 sets"},
        KeyCase{u"statistics.presetStatistics.sets", {{"n", 1}}, "1 set"},
        KeyCase{u"statistics.presetStatistics.exerciseEntries", {{"n", 2}}, "2 exercise entries"},
        KeyCase{u"statistics.presetStatistics.overEntries", {{"n", 1}}, "over 1 exercise entry"},
        KeyCase{u"statistics.allLoggedExercises.distinctExercisesLogged", {{"n", 0}}, "0 different exercises logged"},
        KeyCase{u"statistics.baseExerciseStatisticsPage.progressionSelectionButtonText.count", {{"n", 1}},
                "1 Progression"},
        KeyCase{u"routine.statistics.exerciseStatistics.filter.selectRoutinesDescription", {{"n", 0}},
                "Statistics for 0 routines available"},
        KeyCase{u"routine.statistics.exerciseStatistics.progressionDistributionExplanation", {{"n", 1}},
                "Exercise statistics from 1 progression"},
        // Counts that only choose the form.
        KeyCase{u"statistics.progressionLevels", {{"n", 0}}, "progression levels"},
        KeyCase{u"statistics.progressionLevels", {{"n", 1}}, "progression level"},
        KeyCase{u"statistics.progressionLevels", {{"n", 2}}, "progression levels"},
        KeyCase{u"statistics.workoutsCompleted", {{"n", 1}}, "workout completed"},
        KeyCase{u"statistics.personalRecords.newRecord", {{"n", 1}}, "New Personal Record"},
        KeyCase{u"statistics.personalRecords.newRecord", {{"n", 2}}, "New Personal Records"},
        // No plural: the number goes into the one text.
        KeyCase{u"statistics.loggedExercises.viewAll", {{"n", 1}}, "View all (1)"},
        KeyCase{u"statistics.presetStatistics.notFound", {{"id", "p-17"}}, "p-17 not found"},
        KeyCase{u"routine.statistics.title", {{"routineName", "Pull Day"}}, "Pull Day Statistics"},
        KeyCase{u"statistics.personalRecords.templates.e1RmAtBucket", {{"bucket", "4-7"}}, "1RM @ 4-7 reps"},
        KeyCase{u"statistics.personalRecords.templates.repsAtWeightLabel", {{"weight", "20 kg"}}, "Reps @ 20 kg"},
        KeyCase{u"statistics.personalRecords.templates.sessionTotal", {{"value", "1,200 kg"}},
                "session total: 1,200 kg"},
        // Joined to the next value by the screen, so without a final blank.
        KeyCase{u"statistics.inTheLast", {}, "in the last"},
        KeyCase{u"statistics.generic.withATotalOf", {}, "with a total of"},
        KeyCase{u"routine.statistics.completeMoreWorkouts", {}, "Complete more workouts with\nlogged reps to get statistics"},
        KeyCase{u"routine.statistics.generalStats.averageDuration", {}, "Average\nDuration"},
        KeyCase{u"statistics.timeFrames.All", {}, "All"},
        KeyCase{u"statistics.timeFrames.k7Days", {}, "7 Days"},
        KeyCase{u"statistics.personalRecords.side.left", {}, "left"},
        KeyCase{u"statistics.baseExerciseStatisticsPage.unilateralSideRight", {}, "Right"}));

INSTANTIATE_TEST_SUITE_P(
    Program, TextByKey,
    testing::Values(
        KeyCase{u"program.programImprovementHints.subtitle", {{"count", 0}}, "0 suggestions to optimize your program"},
        KeyCase{u"program.programImprovementHints.subtitle", {{"count", 1}}, "1 suggestion to optimize your program"},
        KeyCase{u"program.programImprovementHints.subtitle", {{"count", 2}}, "2 suggestions to optimize your program"},
        KeyCase{u"program.programImprovementHints.neutralSubtitle", {{"count", 1}}, "1 note about your program"},
        KeyCase{u"program.programImprovementHints.neutralSubtitle", {{"count", 5}}, "5 notes about your program"},
        KeyCase{u"program.programCycleFinishedTitle", {{"cycleCount", 1}}, "1. Cycle Finished!"},
        KeyCase{u"program.programCycleFinishedMessage", {{"cycleCount", 2}, {"programEnd", "3 March"}},
                "Congratulations on finishing your 2. program cycle! The next program cycle will start on 3 March "
                "automatically. Alternatively you can start it now."},
        KeyCase{u"program.masteryProgress", {{"exercise", "Planche"}, {"percent", 40}}, "40% of mastering Planche"},
        // A real number keeps one decimal when whole; a text the caller formatted stands as given.
        KeyCase{u"program.tooLowVolume", {{"minVolume", 3}},
                "Too little volume to include in program. Needs at least 3.0 volume per week"},
        KeyCase{u"program.tooLowVolume", {{"minVolume", 2.5}},
                "Too little volume to include in program. Needs at least 2.5 volume per week"},
        KeyCase{u"program.tooLowVolume", {{"minVolume", "4"}},
                "Too little volume to include in program. Needs at least 4 volume per week"},
        KeyCase{u"program.weekVolume", {{"totalVolume", "12"}, {"weekVolume", "3"}}, "Week volume: 3 Total volume: 12"},
        KeyCase{u"program.maxVolume", {{"availableDays", "2"}, {"maxVolume", "16"}, {"maxVolumePerDay", "8"}},
                "Max volume: 16 Max volume per day: 8 Available days: 2"},
        KeyCase{u"program.workoutDurationCard.total", {{"labelMinutes", "min."}, {"totalMinutes", "45"}},
                "45 min. total per workout day"},
        KeyCase{u"program.workoutDurationCard.breakdown",
                {{"conditioningMinutes", "30"}, {"handstandMinutes", "5"}, {"mobilityMinutes", "10"}},
                "30 min. conditioning + 10 min. mobility + 5 min. handstand"},
        KeyCase{u"program.workoutReminderStatus", {{"status", "active"}, {"time", "7:30 AM"}},
                "Reminder set for 7:30 AM is active"},
        KeyCase{u"program.reminderNotificationsFor", {{"status", "disabled"}, {"timeOfDay", "18:00"}},
                "Reminder Notifications for 18:00 is disabled"},
        KeyCase{u"program.divergingLanguage.message", {{"appLanguage", "German"}, {"programLanguage", "English"}},
                "Your program is in English, while the app is set to use German. Do you want to update the program "
                "to set the language to German?"},
        KeyCase{u"program.foundMatchingPatterns", {{"count", "1"}}, "Found 1 matching Movement Patterns"},
        KeyCase{u"program.selectedPrescriptionHelp", {}, ""},
        // "T.B.D" in the calendar, "T.B.D." elsewhere.
        KeyCase{u"program.calendar.tbd", {}, "T.B.D"},
        KeyCase{u"program.evolutionTreeGraph.tbd", {}, "T.B.D."},
        KeyCase{u"program.workoutDurationCard.tbd", {}, "T.B.D."},
        KeyCase{u"program.updatingProgram", {}, "Updating your\nindividual program"},
        KeyCase{u"program.unknownCategorie", {}, "Unknown Category"},
        KeyCase{u"program.scheduleState.phase", {}, "Phase 1"},
        KeyCase{u"program.editSchedulePage.furtherRestDay", {{"n", 0}}, "0 further rest days"},
        KeyCase{u"program.editSchedulePage.furtherRestDay", {{"n", 1}}, "1 further rest day"},
        KeyCase{u"program.editSchedulePage.furtherRestDay", {{"n", 2}}, "2 further rest days"},
        // Whole numbers in a wording that stays plural.
        KeyCase{u"program.skipForwardDialog.message", {{"days", 1}},
                "By completing this workout, you will jump forward 1 days in your program."},
        KeyCase{u"program.skipForwardDialog.messageWithSkippedWorkouts", {{"count", 1}, {"days", 3}},
                "By completing this workout, you will jump forward 3 days in your program. You will also skip 1 "
                "workouts."},
        KeyCase{u"program.programSettingOptions.startingDate", {{"date", "1 June 2026"}}, "Starting: 1 June 2026"},
        KeyCase{u"program.editSchedulePage.unassignedRoutines.title", {},
                "User does not have access to the following routines:"},
        KeyCase{u"program.deleteScheduleDialog.message", {},
                "Your program and progress will be lost. This cannot be reversed.\nDo you want to delete all workouts "
                "in the program as well?"},
        // The two entries the FAQ section does not show answer by key.
        KeyCase{u"program.faq.whyWereMyWorkoutsRescheduled.question", {}, "Why were my workouts being rescheduled?"},
        KeyCase{u"program.faq.whatIfIWantToDoAnotherWorkoutNotScheduledForToday.question", {},
                "What if I want to do another workout, not scheduled for today?"},
        KeyCase{u"program.manualVolumePrompt.extra", {{"count", 0}}, "... and 0 more"},
        KeyCase{u"program.manualVolumePrompt.extra", {{"count", 1}}, "... and 1 more"},
        KeyCase{u"program.manualVolumePrompt.extra", {{"count", 4}}, "... and 4 more"},
        KeyCase{u"program.abilityConfigList.setsPerWeekSummary",
                {{"phaseName", "Base"}, {"setsPerWeek", "6"}, {"totalVolume", "24"}}, "6 sets per week, 24 total in Base"},
        KeyCase{u"program.exerciseSelection.duplicateExerciseMessage", {{"abilityName", "Squat"}},
                "This exercise is already part of \"Squat\". Adding it here can lead to having the exercise twice in "
                "your program."},
        KeyCase{u"program.exerciseSelection.selectionDialogMessage",
                {{"currentSelectionName", "current exercise"}, {"newSelectionName", "Dips"}},
                "Do you want to include Dips additionally to current exercise or do you want to replace current "
                "exercise with Dips?"},
        KeyCase{u"program.exerciseSelection.excludeConfirmGoalWarning", {{"goalName", "Planche"}},
                "This movement pattern is part of your Planche goal \u2014 your goal will no longer be trained."},
        KeyCase{u"program.programAbilityComponent.applyToAllExercises", {{"exerciseName", "push"}},
                "Apply to all push exercises in program"}));

INSTANTIATE_TEST_SUITE_P(
    Prescriptions, TextByKey,
    testing::Values(
        KeyCase{u"editRoutine.baseExerciseProgramming.prescription.applied", {{"name", "Strength 5x5"}},
                "Prescription \"Strength 5x5\" applied successfully"},
        KeyCase{u"editRoutine.baseExerciseProgramming.prescription.applied", {{"name", "Unnamed"}},
                "Prescription \"Unnamed\" applied successfully"},
        KeyCase{u"editRoutine.baseExerciseProgramming.repRange.metric.RM", {}, "Reps Maximum"},
        KeyCase{u"editRoutine.baseExerciseProgramming.intensity.metric.RIR", {}, "RIR (Reps in Reserve)"},
        KeyCase{u"editRoutine.baseExerciseProgramming.lastRest.suffix", {}, "sec."},
        KeyCase{u"editRoutine.baseExerciseProgramming.goal.timeGoal.suffix", {}, "sec."},
        KeyCase{u"editRoutine.baseExerciseProgramming.goal.suffixSeconds", {}, "Sec."},
        KeyCase{u"editRoutine.baseExerciseProgramming.goal.repGoal.hint", {}, "12"},
        KeyCase{u"editRoutine.baseExerciseProgramming.advancedOptions.title", {}, "Advanced Programming Options"},
        KeyCase{u"editRoutine.baseExerciseProgramming.note.hint", {}, "Add a note"},
        KeyCase{u"editRoutine.baseExerciseProgramming.prescription.bilateralHint", {},
                "*Separate inputs for left and right per set"}));

TEST(ProgramTexts, AManualVolumeDescriptionWithoutExtraEndsInItsLastChangeAndOneLineBreak)
{
    const TextFunction description = std::get<TextFunction>(*currentTree()[u"program.manualVolumePrompt.description"]);
    const QString text = description({{"changes", "Squat: 12 sets\nDips: 6 sets"}, {"extra", ""}});
    EXPECT_TRUE(text.endsWith("You made the following changes:\n\nSquat: 12 sets\nDips: 6 sets\n")) << text.toStdString();
    auto *prompt = currentTree().program()->manualVolumePrompt();
    EXPECT_TRUE(prompt->description("a\nb\nc", prompt->extra(2)).endsWith("\n\na\nb\nc\n... and 2 more"));
}

TEST(ProgramTexts, TextsThatReadAlikeStayAlike)
{
    const Translations &tree = currentTree();
    const auto text = [&tree](const char16_t *key) { return std::get<QString>(*tree[key]); };
    EXPECT_EQ(text(u"program.noExercisesInJourney"), text(u"program.notIncludedInProgram"));
    EXPECT_EQ(text(u"program.missedWorkout"), text(u"routine.workoutMissed"));
    EXPECT_EQ(text(u"editRoutine.baseExerciseProgramming.repRange.error"),
              text(u"editRoutine.baseExerciseProgramming.intensity.error"));
    const QVariantMap equipment{{"equipment", "Rings, Dip Bars"}};
    EXPECT_EQ(std::get<TextFunction>(*tree[u"program.missingEquipment"])(equipment),
              std::get<TextFunction>(*tree[u"routine.swapExercise.missingEquipment"])(equipment));
}

TEST(ProgramTexts, TypedMembersTakeTheirNumbersAsTheirScreensPassThem)
{
    Translations &tree = currentTree();
    auto *program = tree.program();
    EXPECT_EQ(program->tooLowVolume(3), "Too little volume to include in program. Needs at least 3.0 volume per week");
    EXPECT_EQ(program->tooLowVolume(0.5), "Too little volume to include in program. Needs at least 0.5 volume per week");
    EXPECT_EQ(program->programCycleFinishedTitle(12), "12. Cycle Finished!");
    EXPECT_EQ(program->masteryProgress("Front Lever", 100), "100% of mastering Front Lever");
    EXPECT_EQ(program->programImprovementHints()->subtitle(1), "1 suggestion to optimize your program");
    EXPECT_EQ(program->skipForwardDialog()->messageWithSkippedWorkouts(2, 4),
              "By completing this workout, you will jump forward 4 days in your program. You will also skip 2 workouts.");
    EXPECT_EQ(tree.statistics()->workoutsCompleted(0), "workouts completed");
    EXPECT_EQ(tree.statistics()->loggedExercises()->viewAll(12), "View all (12)");
    EXPECT_EQ(tree.routine()->statistics()->exerciseStatistics()->routineDistributionExplanation(3),
              "Exercise statistics from 3 routines");
}

TEST(ProgramTexts, GroupsReachedByKeyOnlyHaveNoTypedGroup)
{
    struct Absent {
        const QMetaObject &group;
        const char *member;
    };
    for (const Absent &absent : {Absent{TranslationsProgramFaqEn::staticMetaObject, "whyWereMyWorkoutsRescheduled"},
                                 Absent{TranslationsProgramFaqEn::staticMetaObject,
                                        "whatIfIWantToDoAnotherWorkoutNotScheduledForToday"},
                                 Absent{TranslationsEditRoutineBaseExerciseProgrammingEn::staticMetaObject, "lastRest"},
                                 Absent{TranslationsEditRoutineBaseExerciseProgrammingEn::staticMetaObject,
                                        "advancedOptions"},
                                 Absent{TranslationsEditRoutineBaseExerciseProgrammingEn::staticMetaObject, "note"},
                                 Absent{TranslationsEditRoutineBaseExerciseProgrammingGoalEn::staticMetaObject, "repGoal"},
                                 Absent{TranslationsEditRoutineBaseExerciseProgrammingGoalEn::staticMetaObject,
                                        "timeGoal"}})
        EXPECT_EQ(absent.group.indexOfProperty(absent.member), -1) << absent.member;
    // Their typed siblings stay.
    EXPECT_GE(TranslationsProgramFaqEn::staticMetaObject.indexOfProperty("missedWorkout"), 0);
    EXPECT_GE(TranslationsEditRoutineBaseExerciseProgrammingEn::staticMetaObject.indexOfProperty("rest"), 0);
    // The FAQ section shows the typed entries in tree order: ten of twelve.
    const QMetaObject &faq = TranslationsProgramFaqEn::staticMetaObject;
    QStringList entries;
    for (int i = faq.propertyOffset(); i < faq.propertyCount(); ++i) {
        if (QByteArray(faq.property(i).typeName()).startsWith("movara::TranslationsProgramFaq"))
            entries.append(faq.property(i).name());
    }
    ASSERT_EQ(entries.size(), 10);
    EXPECT_EQ(entries.front(), "missedWorkout");
    EXPECT_EQ(entries.back(), "havingOtherQuestions");
}

TEST(ProgramTexts, EveryTableRowHasItsKey)
{
    // Rows per group as listed for statistics, routine statistics, the personal program and prescriptions;
    // "program." also counts the schedule editor's seven texts (template clients, name fallbacks), the
    // program page's 21, the program editor's 47, the four of the goal journey previews, the phase schedule
    // builder's 31, the program preview card's five, the tag row's four counted chips and its five texts of a
    // generated program's frequency and split; "statistics." the exercise statistics page's recordings heading,
    // its five relative dates, the legend names of two axes and the activity calendar's today and yesterday.
    struct Group {
        const char16_t *prefix;
        int keys;
    };
    for (const Group &group : {Group{u"statistics.", 115}, Group{u"routine.statistics.", 67}, Group{u"program.", 628},
                               Group{u"program.faq.", 25}, Group{u"editRoutine.baseExerciseProgramming.", 66}}) {
        int keys = 0;
        for (const TextKeyInfo &info : textCatalog().keys)
            keys += QStringView(info.key).startsWith(QStringView(group.prefix)) ? 1 : 0;
        EXPECT_EQ(keys, group.keys) << QString::fromUtf16(group.prefix).toStdString();
    }
}

struct StatisticsNameCase {
    const char *stored;
    const char *expected;
};

class RepBucketName : public testing::TestWithParam<StatisticsNameCase> {};

TEST_P(RepBucketName, NamesTheBucket)
{
    EXPECT_EQ(repBucketText(*currentTree().statistics()->personalRecords(), GetParam().stored), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, RepBucketName,
                         testing::Values(StatisticsNameCase{"1", "1 rep"}, StatisticsNameCase{"2-3", "2-3 reps"}, StatisticsNameCase{"4-7", "4-7 reps"},
                                         StatisticsNameCase{"8-12", "8-12 reps"}, StatisticsNameCase{"12+", "12+ reps"},
                                         StatisticsNameCase{"12", "12 reps"}));

class BandName : public testing::TestWithParam<StatisticsNameCase> {};

TEST_P(BandName, NamesTheStoredBand)
{
    EXPECT_EQ(bandText(*currentTree().statistics()->personalRecords(), QString(GetParam().stored)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(, BandName,
                         testing::Values(StatisticsNameCase{"ultra_light", "Ultra-Light Band"}, StatisticsNameCase{"light", "Light Band"},
                                         StatisticsNameCase{"medium", "Medium Band"}, StatisticsNameCase{"heavy", "Heavy Band"},
                                         StatisticsNameCase{"super_heavy", "Super-Heavy Band"},
                                         // Unknown values, near misses included, are named as stored.
                                         StatisticsNameCase{"extra_heavy", "extra_heavy Band"},
                                         StatisticsNameCase{"Heavy", "Heavy Band"}, StatisticsNameCase{"ultra-light", "ultra-light Band"},
                                         StatisticsNameCase{"", " Band"}));

TEST(StatisticsTexts, AProgressionImprovementShowsTheNumberBeforeTheWordItChooses)
{
    const TranslationsStatisticsEn &statistics = *currentTree().statistics();
    EXPECT_EQ(progressionImprovementText(statistics, 1), QStringLiteral("\u2191 1 progression level"));
    EXPECT_EQ(progressionImprovementText(statistics, 3), QStringLiteral("\u2191 3 progression levels"));
}

struct RealCase {
    double value;
    const char *text;
};

class RealText : public testing::TestWithParam<RealCase> {};

TEST_P(RealText, IsTheShortestFormThatReadsBackWithADecimalWhenWhole)
{
    EXPECT_EQ(realText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(, RealText,
                         testing::Values(RealCase{3, "3.0"}, RealCase{0, "0.0"}, RealCase{-2, "-2.0"},
                                         RealCase{2.5, "2.5"}, RealCase{0.1, "0.1"}, RealCase{1.0 / 3, "0.3333333333333333"},
                                         RealCase{1e21, "1e+21"}));

} // namespace
