// The German and French workout and statistics texts that take arguments: the count picks the form by the
// rule of the language (French 0 and 1 singular, -1 plural), a number is inserted where the language puts it,
// and the texts of the records and of the spoken rest put their text arguments on the side the language wants.
#include "locale-tree.h"
#include "text-values.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test::functionOf;
using movara::test::localeTree;
using movara::test::textOf;

// Named, not anonymous: the tests are compiled in batches of several files.
namespace composed_texts_de_fr {

struct ComposedCase {
    AppLocale locale;
    const char16_t *key;
    QVariantMap args;
    const char *expected;
};

void PrintTo(const ComposedCase &c, std::ostream *os)
{
    *os << (c.locale == AppLocale::de ? "de " : "fr ") << QStringView(c.key).toString().toStdString();
    for (auto it = c.args.cbegin(); it != c.args.cend(); ++it)
        *os << ' ' << it.key().toStdString() << '=' << it.value().toString().toStdString();
}

class ComposedWorkoutAndStatisticsTexts : public testing::TestWithParam<ComposedCase> {};

TEST_P(ComposedWorkoutAndStatisticsTexts, BuildTheTextOfTheLanguage)
{
    const ComposedCase &c = GetParam();
    const auto tree = localeTree(c.locale);
    EXPECT_EQ(functionOf((*tree)[c.key])(c.args), QString::fromUtf8(c.expected));
}

const auto de = AppLocale::de;
const auto fr = AppLocale::fr;

INSTANTIATE_TEST_SUITE_P(, ComposedWorkoutAndStatisticsTexts,
    testing::Values(
        // Sets: German one only for 1; French one for 0 and 1 (also 1.5), other for 2 and -1.
        ComposedCase{de, u"statistics.muscleGroupHeatmap.sets", {{"n", 0}}, "0 Sätze"},
        ComposedCase{de, u"statistics.muscleGroupHeatmap.sets", {{"n", 1}}, "1 Satz"},
        ComposedCase{de, u"statistics.muscleGroupHeatmap.sets", {{"n", 2}}, "2 Sätze"},
        ComposedCase{de, u"statistics.muscleGroupHeatmap.sets", {{"n", -1}}, "-1 Sätze"},
        ComposedCase{fr, u"statistics.muscleGroupHeatmap.sets", {{"n", 0}}, "0 série"},
        ComposedCase{fr, u"statistics.muscleGroupHeatmap.sets", {{"n", 1}}, "1 série"},
        ComposedCase{fr, u"statistics.muscleGroupHeatmap.sets", {{"n", 1.5}}, "1.5 série"},
        ComposedCase{fr, u"statistics.muscleGroupHeatmap.sets", {{"n", 2}}, "2 séries"},
        ComposedCase{fr, u"statistics.muscleGroupHeatmap.sets", {{"n", -1}}, "-1 séries"},
        ComposedCase{de, u"statistics.trainedSets", {{"n", 1}}, "1 Satz trainiert"},
        ComposedCase{de, u"statistics.trainedSets", {{"n", 12}}, "12 Sätze trainiert"},
        ComposedCase{fr, u"statistics.trainedSets", {{"n", 0}}, "0 série entraînée"},
        ComposedCase{fr, u"statistics.trainedSets", {{"n", 12}}, "12 séries entraînées"},
        ComposedCase{de, u"statistics.secondaryStretchedSets", {{"n", 3}}, "3 Sätze gedehnt trainiert"},
        ComposedCase{fr, u"statistics.secondaryStretchedSets", {{"n", 1}}, "1 série d'étirement secondaire"},
        ComposedCase{de, u"statistics.presetStatistics.completedSets", {{"n", 1}}, "1 Satz abgeschlossen"},
        ComposedCase{fr, u"statistics.presetStatistics.completedSets", {{"n", -1}}, "-1 séries terminées"},
        // Entries and exercises: the number inside the text, the noun agreeing with it.
        ComposedCase{de, u"statistics.presetStatistics.overEntries", {{"n", 1}}, "über 1 Übungseintrag"},
        ComposedCase{de, u"statistics.presetStatistics.overEntries", {{"n", 4}}, "über 4 Übungseinträge"},
        ComposedCase{fr, u"statistics.presetStatistics.overEntries", {{"n", 0}}, "sur 0 entrée d'exercice"},
        ComposedCase{fr, u"statistics.presetStatistics.overEntries", {{"n", 4}}, "sur 4 entrées d'exercices"},
        ComposedCase{de, u"statistics.loggedExercises.moreExercisesLogged", {{"n", 2}}, "2 weitere Übungen aufgezeichnet"},
        ComposedCase{fr, u"statistics.loggedExercises.moreExercisesLogged", {{"n", 2}},
                     "2 exercices supplémentaires enregistrés"},
        ComposedCase{de, u"statistics.allLoggedExercises.distinctExercisesLogged", {{"n", 1}},
                     "1 verschiedene Übung aufgezeichnet"},
        ComposedCase{fr, u"statistics.allLoggedExercises.distinctExercisesLogged", {{"n", 1}},
                     "1 exercice différent enregistré"},
        ComposedCase{de, u"statistics.loggedExercises.viewAll", {{"n", 37}}, "Alle anzeigen (37)"},
        ComposedCase{fr, u"statistics.loggedExercises.viewAll", {{"n", 37}}, "Voir tout (37)"},
        // The German one form names no digit.
        ComposedCase{de, u"workout.workoutOverview.exerciseCount", {{"n", 1}}, "Eine Übung"},
        ComposedCase{de, u"workout.workoutOverview.exerciseCount", {{"n", 0}}, "0 Übungen"},
        ComposedCase{fr, u"workout.workoutOverview.exerciseCount", {{"n", 0}}, "0 exercice"},
        ComposedCase{fr, u"workout.workoutOverview.exerciseCount", {{"n", 1}}, "1 exercice"},
        ComposedCase{fr, u"workout.workoutOverview.exerciseCount", {{"n", 3}}, "3 exercices"},
        ComposedCase{fr, u"workout.workoutOverview.exerciseCount", {{"n", -1}}, "-1 exercices"},
        // Forms without a number.
        ComposedCase{de, u"statistics.personalRecords.newRecord", {{"n", 5}}, "Neue Bestleistungen"},
        ComposedCase{de, u"statistics.personalRecords.newRecord", {{"n", 1}}, "Neue Bestleistung"},
        ComposedCase{fr, u"statistics.personalRecords.newRecord", {{"n", 0}}, "Nouveau Record Personnel"},
        ComposedCase{fr, u"statistics.personalRecords.newRecord", {{"n", 5}}, "Nouveaux Records Personnels"},
        ComposedCase{de, u"statistics.workoutsCompleted", {{"n", 0}}, "Workouts abgeschlossen"},
        ComposedCase{fr, u"statistics.workoutsCompleted", {{"n", 0}}, "entraînement terminé"},
        ComposedCase{fr, u"statistics.progressionLevels", {{"n", 3}}, "niveaux de progression"},
        // Weights, repetitions and names given as text, in the place the language puts them.
        ComposedCase{de, u"statistics.personalRecords.templates.e1RmAtBucket", {{"bucket", "6-8"}}, "1RM bei 6-8 Wdh."},
        ComposedCase{fr, u"statistics.personalRecords.templates.e1RmAtBucket", {{"bucket", "6-8"}}, "1RM à 6-8 rép."},
        ComposedCase{de, u"statistics.personalRecords.templates.repsAtWeightLabel", {{"weight", "20 kg"}}, "Wdh. bei 20 kg"},
        ComposedCase{fr, u"statistics.personalRecords.templates.repsAtWeightLabel", {{"weight", "20 kg"}}, "Rép. à 20 kg"},
        ComposedCase{de, u"statistics.personalRecords.templates.sessionTotal", {{"value", "1200 kg"}}, "Satzgesamt: 1200 kg"},
        ComposedCase{fr, u"statistics.personalRecords.templates.sessionTotal", {{"value", "1200 kg"}},
                     "total séance : 1200 kg"},
        ComposedCase{de, u"statistics.personalRecords.repBucket.range", {{"range", "3-5"}}, "3-5 Wdh."},
        ComposedCase{fr, u"statistics.personalRecords.repBucket.range", {{"range", "3-5"}}, "3-5 répétitions"},
        ComposedCase{de, u"statistics.personalRecords.band.fallback", {{"name", "Grün"}}, "Grün Band"},
        ComposedCase{fr, u"statistics.personalRecords.band.fallback", {{"name", "Verte"}}, "Bande Verte"},
        ComposedCase{de, u"statistics.presetStatistics.notFound", {{"id", "preset-7"}}, "preset-7 nicht gefunden"},
        ComposedCase{fr, u"statistics.presetStatistics.notFound", {{"id", "preset-7"}}, "preset-7 introuvable"},
        // The finish flow: ordinals and titles where each language puts them.
        ComposedCase{de, u"workout.programCompletedDialog.cycleCompleted", {{"cycleNumber", 2}, {"programTitle", "Sprint"}},
                     "2. Zyklus von Sprint geschafft!"},
        ComposedCase{fr, u"workout.programCompletedDialog.cycleCompleted", {{"cycleNumber", 2}, {"programTitle", "Sprint"}},
                     "2. Cycle de Sprint accompli !"},
        ComposedCase{de, u"workout.phaseCompletedDialog.completionMessage",
                     {{"phaseTitle", "Phase 1"}, {"programTitle", "Sprint"}, {"nextPhaseTitle", "Phase 2"}},
                     "Du hast die Phase 1 des Sprint abgeschlossen! Jetzt geht es weiter mit Phase 2"},
        ComposedCase{fr, u"workout.phaseCompletedDialog.completionMessage",
                     {{"phaseTitle", "Phase 1"}, {"programTitle", "Sprint"}, {"nextPhaseTitle", "Phase 2"}},
                     "Tu as terminé la Phase 1 du Sprint ! Maintenant tu commences avec Phase 2"},
        ComposedCase{fr, u"workout.upcomingExercise.currentExercise", {{"name", "Dips"}}, "Exercice actuel : Dips"},
        ComposedCase{de, u"workout.workoutBloc.uploadingVideosProgress", {{"progressStr", "2/5"}},
                     "Videos werden hochgeladen (2/5)"},
        ComposedCase{de, u"workout.skipToSetWarmup", {{"index", 1}, {"name", "Dips"}}, "Zu 1. Dips springen?"},
        ComposedCase{fr, u"workout.skipToSetWarmup", {{"index", 1}, {"name", "Dips"}}, "Passer au 1. Dips maintenant ?"},
        ComposedCase{de, u"workout.setInput.jumpToRestAfterSet", {{"setNumber", "3"}}, "Zur Pause nach dem 3. Satz springen?"},
        ComposedCase{fr, u"workout.setInput.jumpToRestAfterSet", {{"setNumber", "3"}}, "Passer au repos après la série 3 ?"},
        ComposedCase{de, u"workout.progressionSelections.recommendIncreaseWeight", {{"repRange", "8-12"}, {"metric", "Reps"}},
                     "Wir empfehlen, das Gewicht zu erhöhen, damit du zwischen 8-12 Reps schaffen kannst"},
        ComposedCase{fr, u"workout.progressionSelections.recommendIncreaseWeight", {{"repRange", "8-12"}, {"metric", "répétitions"}},
                     "Nous recommandons d'augmenter le poids pour que tu puisses faire entre 8-12 répétitions"},
        // German names the date once, French twice, as the English does.
        ComposedCase{de, u"workout.unfinishedWorkout.dialogMessage", {{"routineName", "Push"}, {"date", "3.5."}},
                     "Du hast \"Push\" am 3.5. gestartet, aber noch nicht abgeschlossen. Möchtest du das Workout als "
                     "abgeschlossen markieren und mit dem nächsten Workout in deinem Programm fortfahren? Andernfalls wird "
                     "das Workout nicht in deinem Program als abgeschlossen markiert."},
        ComposedCase{fr, u"workout.unfinishedWorkout.dialogMessage", {{"routineName", "Push"}, {"date", "3/5"}},
                     "Tu as commencé \"Push\" le 3/5 mais ne l'as pas encore terminé. Veux-tu marquer l'entraînement "
                     "comme terminé pour le 3/5 et continuer avec le prochain entraînement de ton programme ? Sinon, "
                     "l'entraînement ne sera pas coché dans ton planning."},
        ComposedCase{fr, u"workout.exerciseNote.metricFromLastWorkout", {{"metric", "+2 rép."}},
                     "* +2 rép. du dernier entraînement"},
        // Durations and rest, as the workout speaks them.
        ComposedCase{de, u"workout.ttsAudio.minutes", {{"n", 1}}, "1 Minute"},
        ComposedCase{de, u"workout.ttsAudio.minutes", {{"n", 0}}, "0 Minuten"},
        ComposedCase{fr, u"workout.ttsAudio.minutes", {{"n", 0}}, "0 minute"},
        ComposedCase{fr, u"workout.ttsAudio.minutes", {{"n", 1}}, "1 minute"},
        ComposedCase{fr, u"workout.ttsAudio.minutes", {{"n", -1}}, "-1 minutes"},
        ComposedCase{de, u"workout.ttsAudio.seconds", {{"n", 30}}, "30 Sekunden"},
        ComposedCase{fr, u"workout.ttsAudio.seconds", {{"n", 30}}, "30 secondes"},
        ComposedCase{de, u"workout.ttsAudio.restFor", {{"rest", "2 Minuten und 30 Sekunden"}}, "2 Minuten und 30 Sekunden Pause"},
        ComposedCase{fr, u"workout.ttsAudio.restFor", {{"rest", "2 minutes et 30 secondes"}}, "Repos pour 2 minutes et 30 secondes"},
        ComposedCase{de, u"statistics.baseExerciseStatisticsPage.progressionSelectionButtonText.count", {{"n", 1}},
                     "1 Progression"},
        ComposedCase{fr, u"statistics.baseExerciseStatisticsPage.progressionSelectionButtonText.count", {{"n", 0}},
                     "0 Progression"}));

// The statistics pages join these pieces with single blanks, so none may bring a blank of its own at an edge,
// and none may still be the marked English stand-in.
TEST(ComposedTextsDeFr, SentencePiecesCarryNoEdgeBlanks)
{
    for (AppLocale locale : {de, fr}) {
        const auto tree = localeTree(locale);
        for (const char16_t *key : {u"statistics.inTheLast", u"statistics.withFollowingExercises",
                                    u"statistics.generic.withATotalOf", u"statistics.muscleGroupHeatmap.over"}) {
            const QString text = textOf((*tree)[key]);
            EXPECT_NE(text, "<none>") << QStringView(key).toString().toStdString();
            EXPECT_EQ(text, text.trimmed()) << QStringView(key).toString().toStdString();
            EXPECT_FALSE(text.startsWith(QStringView(kFallbackMark))) << QStringView(key).toString().toStdString();
        }
    }
}

} // namespace composed_texts_de_fr
