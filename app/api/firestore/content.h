#pragma once

// Training content and what athletes log against it: routines with their exercise lists, programs,
// lectures, the exercise catalogue, abilities, prescriptions, exercise entries, the cardio interval history
// and the assessment forms assigned to a user.

#include "models/ability-definition.model.h"
#include "models/content/program/program.model.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval-history-entry.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/tutor.model.h"
#include "sdk/document-database.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara::firestore {

/// One page of exercise entries and the cursor of the next.
struct ExerciseEntriesQueryResult {
    std::vector<BaseExerciseWorkout> entries;
    /// The page's last document, passed back for the next page; none for an empty page.
    std::optional<DocumentSnapshot> lastDocument;
};

// Routines: "Routines/{id}", with the exercises once more in "Routines/{id}/Exercises/Exercises".

/// None for a missing routine and on any failure; only a refused read is logged.
QFuture<std::optional<Routine>> fetchRoutine(const std::string &routineId);
/// None for a missing document; a list that cannot be read gives an empty list (logged).
QFuture<std::optional<ExerciseRoutineList>> fetchRoutineExercises(const std::string &routineId);
QFuture<void> pushRoutine(const Routine &routine);
QFuture<void> pushRoutineExercises(const ExerciseRoutineList &exercises, const std::string &routineId);
QFuture<void> deleteRoutine(const std::string &routineId);
QFuture<void> unlistRoutine(const std::string &routineId);
/// Adds the user to the routine's "assignedUserIds", leaving the rest of the routine as it is.
QFuture<void> assignUserToRoutine(const std::string &routineId, const std::string &uid);
/// 30 public routines (of the selected organisation in organisation mode); broken documents are left out.
QFuture<std::vector<Routine>> fetchRoutines();
/// Every routine of the selected organisation; none without one.
QFuture<std::vector<Routine>> fetchRoutinesOrganization();
/// 50 private routines of the user.
QFuture<std::vector<Routine>> fetchCreatedRoutines(const std::string &uid);
/// The private routines assigned to the user.
QFuture<std::vector<Routine>> fetchAssignedRoutines(const std::string &uid);
/// The user's generated routines that the user edited and did not unlist, each with its exercises.
QFuture<std::vector<Routine>> fetchUserUpdatedRoutines(const std::string &uid);

// Programs and lectures.

/// The selected organisation's programs on the coaching platform (none without one), else every program.
QFuture<std::vector<Program>> fetchPrograms();
/// The published programs of no organisation, which every user reads: those that ship with the back end.
QFuture<std::vector<Program>> fetchSharedPrograms();
QFuture<std::optional<Program>> fetchProgram(const std::string &programId);
QFuture<void> editProgram(const Program &program);
/// None for a missing lecture and on a failure (logged).
QFuture<std::optional<Tutor>> fetchLecture(const std::string &lectureId);
QFuture<void> pushLecture(const Tutor &lecture);
QFuture<void> deleteLecture(const std::string &lectureId);

// The exercise catalogue ("ExercisePresets/{id}", in its routine form), abilities and prescriptions.

QFuture<ExerciseRoutineList> fetchExercises();
QFuture<std::optional<ValuePtr<ExerciseRoutine>>> fetchExercise(const std::string &exerciseId);
QFuture<void> pushExercise(const ExerciseRoutine &exercise);
QFuture<void> deleteExercise(const ExerciseRoutine &exercise);
QFuture<std::vector<AbilityDefinition>> fetchAbilities();
QFuture<std::vector<ExerciseBehavior>> fetchPrescriptions();
QFuture<std::optional<ExerciseBehavior>> fetchPrescription(const std::string &prescriptionId);
QFuture<void> pushPrescription(const ExerciseBehavior &prescription);
QFuture<void> deletePrescription(const ExerciseBehavior &prescription);

// Exercise entries: "Users/{uid}/ExerciseEntries/{entryId}".

/// Replaces the entry with the JSON form of its exact kind.
QFuture<void> pushExerciseEntry(const std::string &uid, const BaseExerciseWorkout &exercise);
QFuture<std::optional<BaseExerciseWorkout>> fetchExerciseEntry(const std::string &uid, const std::string &entryId);
QFuture<void> deleteExerciseEntry(const std::string &uid, const BaseExerciseWorkout &exercise);
/// 25 entries with recordings, latest workout first, after the cursor of the previous page.
QFuture<ExerciseEntriesQueryResult> fetchExerciseEntriesWithVideo(const std::string &uid,
                                                                  const std::optional<DocumentSnapshot> &cursor);
/// 50 entries with recordings of every user the caller reaches (the administrator console).
QFuture<ExerciseEntriesQueryResult> fetchAllExerciseEntriesWithVideo(const std::optional<DocumentSnapshot> &cursor);
QFuture<std::vector<BaseExerciseWorkout>> fetchStandaloneExerciseEntries(const std::string &uid);
QFuture<std::vector<BaseExerciseWorkout>> fetchExerciseEntriesForPresetId(const std::string &uid, const std::string &presetId);
/// The entries of the preset finished after `finishedAfter` (none: from the first) up to and with `finishedUntil`
/// (none: to the newest), oldest first; an entry without a finish time is in no span.
QFuture<std::vector<BaseExerciseWorkout>> fetchExerciseEntriesForPresetIdFinishedIn(const std::string &uid,
                                                                                   const std::string &presetId,
                                                                                   std::optional<int64_t> finishedAfter,
                                                                                   std::optional<int64_t> finishedUntil);
/// Puts an uploaded recording on the first set with the id and marks the entry as having recordings. Fails
/// with a plain error when the entry or the set is missing.
QFuture<void> patchExerciseEntrySetAttachment(const std::string &uid, const std::string &entryId, const std::string &setId,
                                              const Json &attachment, const std::optional<Json> &poseEstimation);
/// Sets "feedbackSeenAt" of the set with the id in the entry's "sets" in one write of the store, so a change
/// to any other set or key made since the entry was read is kept. Fails when the entry is missing.
QFuture<void> markExerciseEntrySetFeedbackSeen(const std::string &uid, const std::string &entryId,
                                               const std::string &setId, int64_t seenAt);
/// Follows one document: its data (an empty map when it has none) on the first delivery and on every change,
/// none while it does not exist. A failed listener is logged.
std::unique_ptr<ListenerRegistration> listenDocumentData(const std::string &path,
                                                         std::function<void(const std::optional<Json> &)> onData);

// Cardio interval history and assessment forms.

/// The five interval plans run last.
QFuture<std::vector<CardioIntervalHistoryEntry>> getRecentCardioIntervalHistory(const std::string &uid);
/// Saves the plan under its content hash, so running it again moves it to the front.
QFuture<void> saveCardioIntervalHistory(const std::string &uid, CardioType cardioType,
                                        const std::vector<CardioInterval> &intervals);
/// Gives a form to a client under the assignment's "id": it shows on the client's home tab.
QFuture<void> assignAssessmentForm(const std::string &uid, const Json &assignment);
/// Marks the client's assigned form "user_completed" at `completedAt`, leaving the rest of it as it is.
QFuture<void> markAssignedAssessmentFormCompleted(const std::string &uid, const std::string &formId, int64_t completedAt);
/// Every snapshot of the user's assigned forms, as plain maps.
std::unique_ptr<ListenerRegistration> listenAssignedAssessmentForms(const std::string &uid,
                                                                    std::function<void(const std::vector<Json> &)> onChange);

} // namespace movara::firestore
