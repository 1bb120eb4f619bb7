#pragma once

// The document routines of performed workouts: the workout threads in "WorkoutThreads" with their exercises
// in the sub-document "Exercises"/"Exercises", and the exercise entries under "Users"/uid/"ExerciseEntries".

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"
#include "models/workout-thread.model.h"

#include <QFuture>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara::firestore {

/// The user's threads, newest first, created before the cursor (epoch ms), at most limit. Failures pass on.
QFuture<std::vector<WorkoutThread>> fetchWorkoutThreadOrderByCreatedAtLazyLoaded(const std::string &uid,
                                                                                 int64_t cursor, int64_t limit);
/// The performed exercises of a thread; none when they are not stored. A failure is logged and passed on.
QFuture<std::optional<ExerciseWorkoutList>> fetchWorkoutExercises(const std::string &workoutThreadId);
/// The entry; none when it is not stored. Its "entryId" is the document id and "createdBy" the uid.
QFuture<std::optional<BaseExerciseWorkout>> fetchExerciseEntry(const std::string &uid, const std::string &entryId);
/// The user's entries of the preset. Failures pass on.
QFuture<std::vector<BaseExerciseWorkout>> fetchExerciseEntriesForPresetId(const std::string &uid,
                                                                          const std::string &presetId);

} // namespace movara::firestore
