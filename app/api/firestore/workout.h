#pragma once

// What a user's training leaves behind: schedules, preset statuses and exercise status groups, workout
// threads with their performed exercises, and the progress of a long server task.

#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/workout-thread.model.h"
#include "sdk/document-database.h"

#include <QFuture>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara::firestore {

// Schedules: "ScheduleStatus/{id}" in organisation mode (the uid plays no part in the path then), else
// "Users/{uid}/ScheduleStatus/{id}".

/// Every snapshot of the user's schedules. In organisation mode without a selected organisation the
/// callback gets one empty list and the listener never delivers.
std::unique_ptr<ListenerRegistration> listenScheduleStatuses(
    const std::string &uid, std::function<void(const std::vector<SchedulePtr> &)> onChange);
/// Null for a missing document; failures reach the caller.
QFuture<SchedulePtr> fetchScheduleStatus(const std::string &uid, const std::string &scheduleId);
/// Writes the cleaned schedule whole (template phases without their ability configurations), warning about
/// its size; a failure prints what explains it, then is logged and passed on.
QFuture<void> updateScheduleStatus(const SequentialSchedule &schedule, const std::string &uid);
QFuture<void> deleteScheduleStatus(const std::string &scheduleId, const std::string &uid);

// Workout threads: "WorkoutThreads/{workout id}", with the performed exercises in the sub-document
// "WorkoutThreads/{id}/Exercises/Exercises".

/// One page of workout threads, newest first, and where the next page starts.
struct WorkoutThreadPage {
    std::vector<WorkoutThread> threads;
    /// The page's last document: the next page starts right after it. None for an empty page.
    std::optional<DocumentSnapshot> lastDocument;
};

/// Replaces the thread's document. The selected organisation's id is written with it, so that the
/// organisation's date-range reads find the thread. Skipped under the test harness.
QFuture<void> pushWorkoutThread(const WorkoutThread &thread);
QFuture<void> pushWorkoutExercises(const ExerciseWorkoutList &exercises, const std::string &workoutThreadId);
/// None for a missing thread; failures reach the caller.
QFuture<std::optional<WorkoutThread>> fetchWorkoutThread(const std::string &workoutThreadId);
/// None for a missing document; an empty list under the test harness.
QFuture<std::optional<ExerciseWorkoutList>> fetchWorkoutExercises(const std::string &workoutThreadId);
/// Deletes the thread and its performed exercises together.
QFuture<void> deleteWorkoutThread(const std::string &workoutThreadId);
/// The creator's threads created before the cursor (epoch milliseconds), newest first, at most limit.
QFuture<std::vector<WorkoutThread>> fetchWorkoutThreadOrderByCreatedAtLazyLoaded(const std::string &creatorUid,
                                                                                 int64_t cursor, int64_t limit);
/// A page of the creator's threads, newest first: the first page without a cursor, the next ones right
/// after the previous page's last document, so that threads created in the same millisecond are neither
/// skipped nor repeated (as a cursor of "last time less one millisecond" would).
QFuture<WorkoutThreadPage> fetchWorkoutThreadPage(const std::string &creatorUid, const std::optional<DocumentSnapshot> &after,
                                                  int64_t limit);
/// A page of everybody's finished workouts (the administrators' console), the latest finish first: the
/// first page without a cursor, the next ones right after the previous page's last document.
QFuture<WorkoutThreadPage> fetchFinishedWorkoutThreadPage(const std::optional<DocumentSnapshot> &after, int64_t limit);
/// The creator's threads created between the bounds (both included), newest first; only those of the
/// selected organisation when one is selected.
QFuture<std::vector<WorkoutThread>> fetchWorkoutThreadFromTo(const std::string &creatorUid, int64_t upperBound,
                                                             int64_t lowerBound);
/// Puts an uploaded recording (and its pose estimation) on the first exercise's logged set with the id.
/// Never fails towards the caller: what cannot be patched is logged.
QFuture<void> patchWorkoutThreadSetAttachment(const std::string &workoutThreadId, const std::string &setId,
                                              const Json &attachment, const std::optional<Json> &poseEstimation);

/// Every change of "AiAssistantTasks/{taskId}": its "progress" (0 when absent); a missing document
/// delivers nothing.
std::unique_ptr<ListenerRegistration> listenTaskProgress(const std::string &taskId, std::function<void(double)> onProgress);
/// Every snapshot of "AiAssistantTasks/{taskId}" that exists, with its data; a failure of the listener is
/// printed and ends the deliveries. Throws InvalidDocumentId for an id that is no path segment.
std::unique_ptr<ListenerRegistration> listenTask(const std::string &taskId, std::function<void(const Json &data)> onData);

} // namespace movara::firestore
