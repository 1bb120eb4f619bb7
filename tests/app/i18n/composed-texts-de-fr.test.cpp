// The German and French workout, statistics, routine, routine editor, app page, program and questionnaire texts
// that take arguments: the count picks the form by the rule of the language (French 0 and 1 singular, -1 plural), a
// number is inserted where the language puts it, and text arguments (records, spoken rest, names, conditions, the
// weight assistant's pieces, weekdays, weights) stand on the side the language wants.
#include "composed-case.h"
#include "locale-tree.h"
#include "text-values.h"

#include <gtest/gtest.h>

using namespace movara;
using movara::test::ComposedCase;
using movara::test::ComposedTexts;
using movara::test::functionOf;
using movara::test::localeTree;
using movara::test::textOf;

// Named, not anonymous: the tests are compiled in batches of several files.
namespace composed_texts_de_fr {

TEST_P(ComposedTexts, BuildTheTextOfTheLanguage)
{
    const ComposedCase &c = GetParam();
    const auto tree = localeTree(c.locale);
    EXPECT_EQ(functionOf((*tree)[c.key])(c.args), QString::fromUtf8(c.expected));
}

const auto de = AppLocale::de;
const auto fr = AppLocale::fr;

INSTANTIATE_TEST_SUITE_P(WorkoutAndStatistics, ComposedTexts,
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

INSTANTIATE_TEST_SUITE_P(RoutineAndEditor, ComposedTexts,
    testing::Values(
        // The count picks the form: German one only for 1, French one for 0 and 1.
        ComposedCase{de, u"routine.warmupExercisesConsistingOf", {{"n", 1}}, "Bestehend aus folgender Übung"},
        ComposedCase{de, u"routine.warmupExercisesConsistingOf", {{"n", 4}}, "Bestehend aus folgenden 4 Übungen"},
        ComposedCase{fr, u"routine.warmupExercisesConsistingOf", {{"n", 1}}, "Composé de l'exercice suivant"},
        ComposedCase{fr, u"routine.warmupExercisesConsistingOf", {{"n", 3}}, "Composé des 3 exercices suivants"},
        // The one form carries the count itself, so a French 0 does not read as 1.
        ComposedCase{de, u"routine.progressionSelection.availableProgressions", {{"n", 1}}, "1 Progression verfügbar"},
        ComposedCase{de, u"routine.progressionSelection.availableProgressions", {{"n", 0}}, "0 Progressionen verfügbar"},
        ComposedCase{fr, u"routine.progressionSelection.availableProgressions", {{"n", 1}}, "1 Progression disponible"},
        ComposedCase{fr, u"routine.progressionSelection.availableProgressions", {{"n", 0}}, "0 Progression disponible"},
        ComposedCase{fr, u"routine.progressionSelection.availableProgressions", {{"n", 3}}, "3 Progressions disponibles"},
        ComposedCase{de, u"routine.statistics.exerciseStatistics.filter.selectRoutinesDescription", {{"n", 0}},
                     "Statistiken für 0 Routinen verfügbar"},
        ComposedCase{fr, u"routine.statistics.exerciseStatistics.filter.selectRoutinesDescription", {{"n", 0}},
                     "Statistiques pour 0 routine disponible"},
        ComposedCase{fr, u"routine.statistics.exerciseStatistics.filter.selectRoutinesDescription", {{"n", 2}},
                     "Statistiques pour 2 routines disponibles"},
        // The count picks the sentence; the condition stands where the language puts it.
        ComposedCase{de, u"routine.evolutionPreview.youAreReadyToUnlock", {{"n", 2}, {"conditions", "10 Liegestütze machen"}},
                     "Du bist bereit, die folgenden Übungen freizuschalten, da du 10 Liegestütze machen kannst"},
        ComposedCase{fr, u"routine.evolutionPreview.youAreReadyToUnlock", {{"n", 0}, {"conditions", "10 pompes"}},
                     "Tu es prêt(e) à débloquer l'exercice suivant car tu peux faire 10 pompes"},
        ComposedCase{de, u"routine.weRecommendTraining", {{"name", "Dips"}, {"condition", "10 Liegestütze"}},
                     "Wir empfehlen, Dips nur zu trainieren, wenn du 10 Liegestütze kannst"},
        ComposedCase{fr, u"routine.addingWhen", {{"whenExplanations", "10 pompes"}}, "Quand tu pouvez faire 10 pompes, ajout de :"},
        // Durations, names and the rep-range phrase the progression choice takes.
        ComposedCase{de, u"routine.workoutDurationSelection", {{"duration", "45"}}, "~45 min."},
        ComposedCase{fr, u"routine.workoutDurationSelection", {{"duration", "45"}}, "~45 min."},
        ComposedCase{de, u"routine.statistics.title", {{"routineName", "Push"}}, "Push Statistiken"},
        ComposedCase{fr, u"routine.statistics.title", {{"routineName", "Push"}}, "Statistiques de Push"},
        ComposedCase{de, u"routine.progressionSelection.repRangeString", {{"repRange", "8-12"}, {"metric", "Reps"}},
                     "für 8-12 Reps"},
        ComposedCase{fr, u"routine.progressionSelection.repRangeString", {{"repRange", "8-12"}, {"metric", "Reps"}},
                     "pendant 8-12 Reps"},
        ComposedCase{de, u"routine.progressionSelection.chooseProgressionDynamic", {{"repRangeString", "für 8-12 Reps"}},
                     "Wähle die schwerste Progression, die du für 8-12 Reps schaffst."},
        ComposedCase{fr, u"routine.progressionSelection.chooseProgressionDynamic", {{"repRangeString", "pendant 8-12 Reps"}},
                     "Choisis la progression la plus difficile que tu peux faire pendant 8-12 Reps."},
        ComposedCase{de, u"editRoutine.updatedRoutine", {{"name", "Push A"}}, "Push A aktualisiert"},
        ComposedCase{fr, u"editRoutine.updatedRoutine", {{"name", "Push A"}}, "Push A mis à jour"},
        ComposedCase{de, u"editRoutine.baseExerciseProgramming.prescription.applied", {{"name", "Kraft"}},
                     "Vorgabe \"Kraft\" erfolgreich übernommen"},
        ComposedCase{fr, u"editRoutine.baseExerciseProgramming.prescription.applied", {{"name", "Force"}},
                     "Prescription \"Force\" appliquée avec succès"},
        ComposedCase{de, u"editRoutine.presetConfig.saveMistakeTo", {{"name", "Dips"}}, "Fehler in Dips speichern"},
        // The weight assistant: reps, weight and the previous change joined without extra blanks.
        ComposedCase{de, u"workout.progressiveOverloadAssistant.prevDelta", {{"delta", "+2.5"}}, " (+2.5 zuletzt)"},
        ComposedCase{fr, u"workout.progressiveOverloadAssistant.prevDelta", {{"delta", "+2.5"}}, " (+2.5 préc.)"},
        ComposedCase{de, u"workout.progressiveOverloadAssistant.tryForReps",
                     {{"reps", 8}, {"repMetric", "Wdh."}, {"repsDelta", " (+1 zuletzt)"}, {"weight", 20}, {"metric", "kg"},
                      {"weightDelta", ""}},
                     "Versuche 8 Wdh. (+1 zuletzt) oder mehr bei 20 kg zu schaffen."},
        ComposedCase{fr, u"workout.progressiveOverloadAssistant.tryForReps",
                     {{"reps", 8}, {"repMetric", "rép."}, {"repsDelta", ""}, {"weight", 20}, {"metric", "kg"},
                      {"weightDelta", " (+2.5 préc.)"}},
                     "Essaie de faire 8 rép. ou plus à 20 kg (+2.5 préc.)."},
        ComposedCase{de, u"workout.progressiveOverloadAssistant.aimForEffort", {{"intensity", 8}}, "Ziel: 8/10 Anstrengung."},
        ComposedCase{fr, u"workout.progressiveOverloadAssistant.aimForEffort", {{"intensity", 8}}, "Vise un effort de 8/10."},
        ComposedCase{fr, u"workout.progressiveOverloadAssistant.leaveRepsInReserve", {{"intensity", "1-2"}},
                     "Laisse 1-2 répétitions en réserve."}));

INSTANTIATE_TEST_SUITE_P(AppPages, ComposedTexts,
    testing::Values(
        // A one form that writes the count as a word holds no figure; 0 is German other, French one.
        ComposedCase{de, u"app.swapSupersetExercisePage.optionsAvailable", {{"n", 1}}, "Eine Option verfügbar"},
        ComposedCase{de, u"app.swapSupersetExercisePage.optionsAvailable", {{"n", 0}}, "0 Optionen verfügbar"},
        ComposedCase{fr, u"app.swapSupersetExercisePage.optionsAvailable", {{"n", 3}}, "3 options disponibles"},
        ComposedCase{de, u"app.exerciseSetNotePage.mistakesSelected", {{"n", 1}}, "1 Fehler ausgewählt"},
        ComposedCase{de, u"app.exerciseSetNotePage.mistakesSelected", {{"n", 2}}, "2 Fehler ausgewählt"},
        ComposedCase{fr, u"app.exerciseSetNotePage.mistakesSelected", {{"n", 2}}, "2 erreurs sélectionnées"},
        // The weeks pick the form, never the sets.
        ComposedCase{de, u"app.abilityConfig.setsOverWeeks", {{"totalVolume", 12}, {"weekCount", 1}}, "12 Sätze über eine Woche"},
        ComposedCase{de, u"app.abilityConfig.setsOverWeeks", {{"totalVolume", 1}, {"weekCount", 4}}, "1 Sätze über 4 Wochen"},
        ComposedCase{fr, u"app.abilityConfig.setsOverWeeks", {{"totalVolume", 12}, {"weekCount", 1}}, "12 séries sur 1 semaine"},
        // The weight display begins with a blank and stands right after the word for weight, or is empty.
        ComposedCase{de, u"app.progressiveOverloadAssistant.basedOnYourProfile",
                     {{"weight", " (80 kg)"}, {"gender", "männlich"}, {"experience", "Fortgeschritten"}},
                     "Basierend auf deinem Gewicht (80 kg), Geschlecht (männlich) und Erfahrungslevel (Fortgeschritten)."},
        ComposedCase{fr, u"app.progressiveOverloadAssistant.basedOnAthleteProfile",
                     {{"weight", ""}, {"gender", "femme"}, {"experience", "Débutant"}},
                     "Basé sur le poids de l'athlète, genre (femme), et niveau d'expérience (Débutant)."},
        ComposedCase{fr, u"app.progressiveOverloadAssistant.faqIntensityQuestion", {{"metric", "RIR"}}, "Qu'est-ce que RIR ?"},
        // The app name stands where each language puts it.
        ComposedCase{de, u"app.supportCta.title", {{"appName", "Movara"}}, "Hilf uns, Movara zu verbessern"},
        ComposedCase{fr, u"app.supportCta.title", {{"appName", "Movara"}}, "Aidez-nous à améliorer Movara"},
        ComposedCase{de, u"app.login.varescoLoginHint", {{"appName", "Movara"}},
                     "Die Movara verwendet ein anderes Konto als die VARESCO-Website. Wenn du noch kein Konto für die "
                     "VARESCO-App erstellt hast, "},
        ComposedCase{fr, u"app.workoutLogPage.categoryProgress", {{"category", "Force"}}, "Progrès Force"},
        ComposedCase{de, u"app.cardioWorkout.totalDurationLabel", {{"duration", "25:00"}},
                     "Gesamtdauer: 25:00 • Zum Umsortieren ziehen"},
        ComposedCase{fr, u"app.exerciseSetNotePage.averageDuration", {{"avg", 2.5}, {"min", 1}, {"max", 4}},
                     "Durée moyenne : 2.5 s (min : 1 s, max : 4 s)"},
        ComposedCase{de, u"app.workoutReminderSettings.timerActive", {{"time", "07:30"}}, "Erinnerung um 07:30 ist aktiv"}));

// The program pages: days and workouts skipped, hints and rest days counted (French 0 takes the one form, with
// its own figure), further changes, minutes of the duration card, and the names that a dialog puts in twice.
INSTANTIATE_TEST_SUITE_P(ProgramPageStates, ComposedTexts,
    testing::Values(
        ComposedCase{de, u"program.skipForwardDialog.message", {{"days", 3}},
                     "Wenn du dieses Workout abschließt, springst du 3 Tage in deinem Programm vor."},
        ComposedCase{fr, u"program.skipForwardDialog.messageWithSkippedWorkouts", {{"days", 4}, {"count", 2}},
                     "En terminant cet entraînement, tu avanceras de 4 jours dans ton programme. Tu sauteras également 2 "
                     "entraînements."},
        ComposedCase{de, u"program.programImprovementHints.subtitle", {{"count", 0}},
                     "0 Vorschläge zur Optimierung deines Programms"},
        ComposedCase{de, u"program.programImprovementHints.subtitle", {{"count", 1}},
                     "1 Vorschlag zur Optimierung deines Programms"},
        ComposedCase{de, u"program.programImprovementHints.neutralSubtitle", {{"count", 2}}, "2 Hinweise zu deinem Programm"},
        ComposedCase{fr, u"program.programImprovementHints.neutralSubtitle", {{"count", 0}}, "0 note sur ton programme"},
        ComposedCase{fr, u"program.programImprovementHints.neutralSubtitle", {{"count", 1}}, "1 note sur ton programme"},
        ComposedCase{fr, u"program.programImprovementHints.neutralSubtitle", {{"count", 2}}, "2 notes sur ton programme"},
        ComposedCase{fr, u"program.programImprovementHints.subtitle", {{"count", 0}},
                     "0 suggestion pour optimiser ton programme"},
        ComposedCase{fr, u"program.programImprovementHints.subtitle", {{"count", 7}},
                     "7 suggestions pour optimiser ton programme"},
        ComposedCase{de, u"program.editSchedulePage.furtherRestDay", {{"n", 0}}, "0 weitere Ruhetage"},
        ComposedCase{de, u"program.editSchedulePage.furtherRestDay", {{"n", 1}}, "1 weiterer Ruhetag"},
        ComposedCase{de, u"program.editSchedulePage.furtherRestDay", {{"n", 3}}, "3 weitere Ruhetage"},
        ComposedCase{fr, u"program.editSchedulePage.furtherRestDay", {{"n", 0}}, "0 jour de repos supplémentaire"},
        ComposedCase{fr, u"program.editSchedulePage.furtherRestDay", {{"n", 1}}, "1 jour de repos supplémentaire"},
        ComposedCase{fr, u"program.editSchedulePage.furtherRestDay", {{"n", 2}}, "2 jours de repos supplémentaires"},
        ComposedCase{fr, u"program.programSettingOptions.startingDate", {{"date", "3 mars"}}, "Début : 3 mars"},
        ComposedCase{de, u"program.manualVolumePrompt.extra", {{"count", 1}}, "... und 1 weitere"},
        ComposedCase{de, u"program.manualVolumePrompt.extra", {{"count", 5}}, "... und 5 weitere"},
        ComposedCase{fr, u"program.manualVolumePrompt.extra", {{"count", 2}}, "... et 2 de plus"},
        ComposedCase{de, u"program.workoutDurationCard.breakdown",
                     {{"conditioningMinutes", 40}, {"mobilityMinutes", 10}, {"handstandMinutes", 5}},
                     "40 Min. Kraft/Conditioning + 10 Min. Mobilität + 5 Min. Handstand"},
        ComposedCase{fr, u"program.workoutDurationCard.breakdown",
                     {{"conditioningMinutes", 40}, {"mobilityMinutes", 10}, {"handstandMinutes", 5}},
                     "40 min. conditionnement + 10 min. mobilité + 5 min. handstand"},
        ComposedCase{de, u"program.workoutDurationCard.total", {{"totalMinutes", 55}, {"labelMinutes", "Min."}},
                     "55 Min. insgesamt pro Trainingstag"},
        ComposedCase{fr, u"program.workoutDurationCard.offDay", {{"totalMinutes", 20}}, "Durée jour de repos : 20 min."},
        ComposedCase{de, u"program.exerciseSelection.selectionDialogMessage",
                     {{"newSelectionName", "Dips"}, {"currentSelectionName", "Liegestütz"}},
                     "Möchtest du Dips zusätzlich zu Liegestütz hinzufügen oder Liegestütz durch Dips ersetzen?"},
        ComposedCase{fr, u"program.exerciseSelection.selectionDialogMessage",
                     {{"newSelectionName", "Dips"}, {"currentSelectionName", "l’exercice actuel"}},
                     "Tu veux garder l’exercice actuel et ajouter Dips, ou remplacer l’exercice actuel par Dips ?"},
        ComposedCase{de, u"program.divergingLanguage.message", {{"programLanguage", "Englisch"}, {"appLanguage", "Deutsch"}},
                     "Dein Programm ist auf Englisch eingestellt, während die App Deutsch verwendet. Möchtest du das "
                     "Programm aktualisieren und die Sprache auf Deutsch ändern?"},
        ComposedCase{fr, u"program.abilityConfigList.setsPerWeekSummary",
                     {{"setsPerWeek", 6}, {"totalVolume", 24}, {"phaseName", "Phase 1"}},
                     "6 séries par semaine, 24 au total dans Phase 1"},
        ComposedCase{de, u"program.evolutionTreeGraph.notFoundExercise", {{"exerciseId", "e17"}}, "Nicht gefunden e17"}));

// The program's volume, days, weeks, cycles and reminders: figures stand where each language puts them (German
// ordinal "2." before the word, French "Cycle 2"), a real volume keeps its decimal point, and the parts of the
// volume summaries are joined as the language writes them (French with a bar between blanks).
INSTANTIATE_TEST_SUITE_P(ProgramVolumeDaysAndCycles, ComposedTexts,
    testing::Values(
        ComposedCase{de, u"program.maxVolume", {{"maxVolume", 24}, {"maxVolumePerDay", 8}, {"availableDays", 3}},
                     "Max. Volumen: 24 Max. Volumen pro Tag: 8 Verfügbare Tage: 3"},
        ComposedCase{fr, u"program.maxVolume", {{"maxVolume", 24}, {"maxVolumePerDay", 8}, {"availableDays", 3}},
                     "Max : 24 | Max/jour : 8 | Jours dispo : 3"},
        ComposedCase{de, u"program.weekVolume", {{"weekVolume", 6}, {"totalVolume", 24}},
                     "Wochenvolumen: 6 Gesamtvolumen: 24"},
        ComposedCase{fr, u"program.weekVolume", {{"weekVolume", 6}, {"totalVolume", 24}}, "Volume hebdo : 6 | Total : 24"},
        ComposedCase{de, u"program.totalSetsPerWeek", {{"current", 12}, {"max", 20}}, "Gesamtsätze pro Woche: 12/20"},
        ComposedCase{fr, u"program.totalSetsPerWeek", {{"current", 12}, {"max", 20}}, "Total séries/semaine : 12/20"},
        ComposedCase{de, u"program.tooLowVolume", {{"minVolume", 2.5}},
                     "Es wird mindestens 2.5 Volumen pro Woche benötigt um dieses Bewegungsmuster in das Programm "
                     "aufzunehmen"},
        ComposedCase{fr, u"program.tooLowVolume", {{"minVolume", 3}},
                     "Volume trop faible pour être inclus. Il faut au moins 3.0 séries par semaine"},
        ComposedCase{de, u"program.abilityConfigList.setsPerWeekSummary",
                     {{"setsPerWeek", 6}, {"totalVolume", 24}, {"phaseName", "Phase 2"}},
                     "6 Sätze pro Woche, insgesamt 24 in Phase 2"},
        ComposedCase{de, u"program.distributedOverPatterns", {{"count", 4}}, "Verteilt über 4 Bewegungsmuster"},
        ComposedCase{fr, u"program.movementPatternsCount", {{"name", "Poussée"}, {"count", 3}},
                     "Poussée contient 3 modèles de mouvement"},
        ComposedCase{de, u"program.masteryProgress", {{"percent", 40}, {"exercise", "Planche"}}, "40% von Planche gemeistert"},
        ComposedCase{fr, u"program.masteryProgress", {{"percent", 40}, {"exercise", "Planche"}}, "40% de Planche maîtrisé"},
        ComposedCase{de, u"program.programCycleFinishedTitle", {{"cycleCount", 2}}, "2. Zyklus abgeschlossen!"},
        ComposedCase{fr, u"program.programCycleFinishedTitle", {{"cycleCount", 2}}, "Cycle 2 terminé !"},
        ComposedCase{de, u"program.programCycleFinishedMessage", {{"cycleCount", 3}, {"programEnd", "12.05.2027"}},
                     "Glückwunsch, du hast deinen 3. Zyklus abgeschlossen! Der nächste Zyklus wird am 12.05.2027 "
                     "automatisch starten. Alternativ kannst du jetzt manuell starten."},
        ComposedCase{fr, u"program.programCycleFinishedMessage", {{"cycleCount", 3}, {"programEnd", "12/05/2027"}},
                     "Bravo pour avoir terminé ton cycle 3 ! Le prochain cycle commence le 12/05/2027."},
        ComposedCase{de, u"program.scheduleAlteredMessage", {{"selectedWeekDays", "Montag, Mittwoch, Freitag"}},
                     "Dein Zeitplan wurde automatisch angepasst, um kein Workout zu überspringen. Dadurch weicht der "
                     "Zeitplan jetzt von deinen gewählten Wochentagen (Montag, Mittwoch, Freitag) ab. Du kannst ihn so "
                     "belassen oder zu deinen gewählten Wochentagen zurücksetzen."},
        ComposedCase{fr, u"program.scheduleAlteredMessage", {{"selectedWeekDays", "Lundi, Jeudi"}},
                     "Ton planning a été automatiquement ajusté pour ne pas sauter d'entraînement suite à une séance "
                     "manquée. Par conséquent, le planning diffère maintenant de tes jours sélectionnés (Lundi, Jeudi). "
                     "Tu peux le garder tel quel ou revenir à tes jours sélectionnés."},
        ComposedCase{fr, u"program.skipForwardDialog.message", {{"days", 1}},
                     "En terminant cet entraînement, tu avanceras de 1 jours dans ton programme."},
        ComposedCase{fr, u"program.workoutDurationCard.total", {{"totalMinutes", 55}, {"labelMinutes", "min."}},
                     "55 min. au total par jour d'entraînement"},
        ComposedCase{de, u"program.workoutDurationCard.offDay", {{"totalMinutes", 20}},
                     "Dauer an trainingsfreien Tagen: 20 Min."},
        ComposedCase{de, u"program.workoutReminderStatus", {{"time", "07:30"}, {"status", "aktiviert"}},
                     "Erinnerung für 07:30 ist aktiviert"},
        ComposedCase{fr, u"program.reminderNotificationsFor", {{"timeOfDay", "07:30"}, {"status", "activé"}},
                     "Rappel pour 07:30 : activé"},
        ComposedCase{de, u"program.exerciseSelection.excludeConfirmGoalWarning", {{"goalName", "Planche"}},
                     "Dieses Bewegungsmuster ist Teil deines Ziels Planche — dein Ziel wird nicht mehr trainiert."},
        ComposedCase{fr, u"program.programAbilityComponent.applyToAllExercises", {{"exerciseName", "Dips"}},
                     "Appliquer à tous les Dips du programme"}));

// The questionnaire: equipment counts (one form for every count), weights and shares of the goal weight, the BMI
// with its decimal point, the items that a workout's duration includes, and the edition's name.
INSTANTIATE_TEST_SUITE_P(Questionnaire, ComposedTexts,
    testing::Values(
        ComposedCase{de, u"questionnaire.equipment.presets.equipmentCount", {{"count", 1}}, "1 Equipment ausgewählt"},
        ComposedCase{de, u"questionnaire.equipment.presets.equipmentCount", {{"count", 12}}, "12 Equipment ausgewählt"},
        ComposedCase{fr, u"questionnaire.equipment.presets.equipmentCount", {{"count", 1}}, "1 équipements sélectionnés"},
        ComposedCase{de, u"questionnaire.equipment.showMore", {{"count", 0}}, "Mehr anzeigen (0)"},
        ComposedCase{fr, u"questionnaire.equipment.showMore", {{"count", 3}}, "Voir plus (3)"},
        ComposedCase{de, u"questionnaire.equipment.manualSelectionButton", {{"selectedCount", 7}},
                     "Benutzerdefinierte Equipmentauswahl (7 ausgewählt)"},
        ComposedCase{fr, u"questionnaire.equipment.manualSelectionButton", {{"selectedCount", 7}},
                     "Sélection d'équipement personnalisée (7 sélectionnés)"},
        ComposedCase{de, u"questionnaire.equipment.presets.deletePresetConfirm", {{"name", ""}},
                     "Bist du sicher, dass du \"\" löschen möchtest?"},
        ComposedCase{fr, u"questionnaire.equipment.presets.deletePresetConfirm", {{"name", "Maison"}},
                     "Tu es sûr de vouloir supprimer \"Maison\" ?"},
        ComposedCase{de, u"questionnaire.equipment.equipmentIncludes", {{"title", "Dumbbells or Kettlebells"}},
                     "Dumbbells or Kettlebells beinhaltet folgendes Equipment"},
        ComposedCase{de, u"questionnaire.nutrition.bmiChart.feedbackLosing", {{"diff", 8}, {"metric", "kg"}, {"percentage", 10}},
                     "8 kg Körpergewicht zu verlieren (10% deines Körpergewichts) scheint ein gutes Ziel zu sein!"},
        ComposedCase{fr, u"questionnaire.nutrition.bmiChart.feedbackLosingChallenge",
                     {{"diff", 20}, {"metric", "lb"}, {"percentage", 11}},
                     "Perdre 20 lb de poids corporel (11% de ton poids corporel) semble être un objectif bon, mais "
                     "difficile !"},
        ComposedCase{de, u"questionnaire.nutrition.bmiChart.feedbackGainingWithoutShare", {{"diff", 5}, {"metric", "kg"}},
                     "5 kg Körpergewicht zuzunehmen scheint ein gutes Ziel zu sein!"},
        ComposedCase{fr, u"questionnaire.nutrition.bmiChart.feedbackGainingWithoutShare", {{"diff", 5}, {"metric", "kg"}},
                     "Prendre 5 kg de poids corporel semble être un bon objectif !"},
        ComposedCase{de, u"questionnaire.nutrition.bmiChart.feedbackGoalBelowCurrentWeight", {{"bw", 80}, {"metric", "kg"}},
                     "Bitte setze ein Zielgewicht, das niedriger ist als dein aktuelles Gewicht (80 kg)"},
        ComposedCase{de, u"questionnaire.nutrition.bmiChart.feedbackBmiUnderweight", {{"newBmi", 17.5}},
                     "Bei diesem Gewicht hättest du einen BMI von 17.5, was als untergewichtig gilt."},
        ComposedCase{fr, u"questionnaire.nutrition.bmiChart.feedbackBmiOverweight", {{"newBmi", 27.5}},
                     "À ce poids tu auriez un IMC de 27.5, qui est considéré comme surpoids."},
        ComposedCase{de, u"questionnaire.schedule.timeIncluding", {{"subtitleItems", "Mobilitäts-Training, Warmup"}},
                     "Einschließlich Mobilitäts-Training, Warmup, usw."},
        ComposedCase{fr, u"questionnaire.schedule.timeIncluding", {{"subtitleItems", "échauffement"}},
                     "Incluant échauffement, etc."},
        ComposedCase{de, u"questionnaire.goals.title", {{"APP_NAME", "Movara"}},
                     "Movara ermöglicht es dir,\nZiele in verschiedenen Bereichen zu verfolgen"},
        ComposedCase{fr, u"questionnaire.goals.title", {{"APP_NAME", "Movara"}},
                     "Movara te permet de\npoursuivre des objectifs dans de nombreux domaines différents"},
        ComposedCase{de, u"questionnaire.brisade.statusExplanation", {{"appName", "Brisade"}},
                     "Mit den folgenden Fragen wird Brisade dein aktuelles Level einschätzen, um dir die richtigen Übungen "
                     "anzubieten. Dies wird noch genauer, sobald du die App eine Weile benutzt hast"}));

// The duration labels carry the decimal comma in the text itself and the unit of the language; the weekday
// labels and the split names are the language's own.
TEST(ComposedTextsDeFr, QuestionnaireLabelsOfTheLanguage)
{
    const struct {
        AppLocale locale;
        const char16_t *key;
        const char *expected;
    } cases[] = {
        {de, u"questionnaire.mobilitySchedule.durationLabels.twelveHalfMin", "~12,5 Min."},
        {fr, u"questionnaire.mobilitySchedule.durationLabels.twelveHalfMin", "~12,5 min."},
        {de, u"questionnaire.mobilitySchedule.durationLabels.sixtyMin", "~60 Min."},
        {fr, u"questionnaire.mobilitySchedule.durationLabels.fiftySevenHalfMin", "~57,5 min."},
        {de, u"questionnaire.mobilitySchedule.sessionLength.durations.twentyMin", "~20 Min."},
        {de, u"questionnaire.schedule.weekdaysTu", "Di"},
        {fr, u"questionnaire.schedule.weekdaysSu", "Di"},
        {fr, u"questionnaire.schedule.weekdaysMo", "Lu"},
        {de, u"questionnaire.schedule.splitSelectionOptions.pushPullLegs", "Drücken/Ziehen/Beine"},
        {fr, u"questionnaire.schedule.splitSelectionOptions.upperLower", "Haut du Corps/Bas du Corps"},
        {de, u"questionnaire.goals.handstand.schedule.onlyOffDaysSubtitle", "Nur an trainingsfreien Tagen"},
        {fr, u"questionnaire.unsure", "Pas sûr(e)"},
        {de, u"program.weeks", "Wochen"},
        {fr, u"program.weeks", "Semaines"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textOf((*localeTree(c.locale))[c.key]), QString::fromUtf8(c.expected))
            << QStringView(c.key).toString().toStdString();
}

// The volume prompt lists the changes and then the count of further ones; with none further it ends in a line
// break after the changes.
TEST(ComposedTextsDeFr, VolumePromptEndsWithTheChanges)
{
    for (AppLocale locale : {de, fr}) {
        const auto tree = localeTree(locale);
        const QString text = functionOf((*tree)[u"program.manualVolumePrompt.description"])(
            {{"changes", "Dips: 6\nRows: 9"}, {"extra", ""}});
        EXPECT_TRUE(text.endsWith(":\n\nDips: 6\nRows: 9\n")) << text.toStdString();
    }
}

// A newly created program and its first phase are named in the language; the two "to be determined" marks differ.
TEST(ComposedTextsDeFr, ProgramNamesAndOpenMarks)
{
    const struct {
        AppLocale locale;
        const char16_t *key;
        const char *expected;
    } cases[] = {
        {de, u"program.scheduleState.programName", "Mein Programm"},
        {fr, u"program.scheduleState.programName", "Mon programme personnalisé"},
        {de, u"program.scheduleState.phase", "Phase 1"},
        {fr, u"program.scheduleState.phase", "Phase 1"},
        {de, u"program.evolutionTreeGraph.tbd", "T.B.D."},
        {de, u"program.calendar.tbd", "Offen"},
        {fr, u"program.evolutionTreeGraph.tbd", "À déterminer"},
        {fr, u"program.workoutDurationCard.tbd", "À déf."},
        {fr, u"program.exerciseSelection.currentExerciseFallback", "l’exercice actuel"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textOf((*localeTree(c.locale))[c.key]), QString::fromUtf8(c.expected))
            << QStringView(c.key).toString().toStdString();
}

// Names, addresses, identifiers and error texts come from outside; whatever they look like, a composed text
// holds them as they are, and a styled text turns each of them into text for the view, never into markup.
struct OutsideCase {
    const char16_t *key;
    const char *argument;
};

class OutsideTextInComposedTexts : public testing::TestWithParam<AppLocale> {};

TEST_P(OutsideTextInComposedTexts, StaysTextInEveryPiece)
{
    const auto tree = localeTree(GetParam());
    const OutsideCase cases[] = {
        {u"app.landing.loginLinkSentMessage", "email"},        {u"app.supportPage.errorMessage", "email"},
        {u"app.swapSupersetExercisePage.instruction", "exerciseName"},
        {u"app.swapSupersetExercisePage.replaceInAllWorkoutsQuestion", "exerciseName"},
        {u"app.editExercisePreset.contextAwareHint", "name"},  {u"app.exerciseSetNotePage.submissionTitle", "exerciseName"},
        {u"app.exerciseSetNotePage.errorTrimmingVideo", "error"}, {u"app.exerciseSetNotePage.errorWithMessage", "error"},
        {u"app.cardioWorkout.connectedTo", "deviceName"},      {u"app.cardioWorkout.connectionError", "error"},
        {u"app.aiAssistant.workoutNotFound", "id"},            {u"app.workoutLogPage.categoryProgress", "category"},
    };
    for (const QString &hostile : {QStringLiteral("<b>x</b>"), QStringLiteral("<img src=\"http://example.invalid/x.png\">")}) {
        for (const OutsideCase &c : cases) {
            const QString text = functionOf((*tree)[c.key])({{c.argument, hostile}});
            EXPECT_EQ(text.count(hostile), 1) << QStringView(c.key).toString().toStdString() << ": " << text.toStdString();
        }
        const QString markup = tree->richMarkup("app.profilePage.commentedOnWorkoutActivityUser",
                                                {{"user", QVariantMap{{"text", hostile}, {"style", "user"}}},
                                                 {"workoutName", QVariantMap{{"text", hostile}, {"style", "workout"}}}});
        EXPECT_FALSE(markup.isEmpty());
        EXPECT_FALSE(markup.contains(hostile)) << markup.toStdString();
        EXPECT_EQ(markup.count(hostile.toHtmlEscaped()), 2) << markup.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, OutsideTextInComposedTexts, testing::Values(de, fr),
                         [](const testing::TestParamInfo<AppLocale> &info) { return languageCode(info.param).toStdString(); });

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
