#pragma once

// The work on a user's preset status groups that runs through the exercise status holder: the update after a
// finished strength workout, the weights carried into a new workout, the statuses applied to an opened routine,
// and the two one-time jobs that bring older accounts up to date (the status migration and the record
// backfill). All run on the event loop and read the signed-in user from AuthState.

#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout-list.h"

#include <QFuture>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace movara {

class Routine;
class Workout;

/// The personal-record feature went live at 2026-04-30T00:00:00Z; accounts made since have no older workouts.
inline constexpr int64_t kPersonalRecordsLaunchMs = 1777507200000;
/// The backfill replays at most this many of the newest workouts.
inline constexpr int64_t kPersonalRecordsBackfillThreads = 50;

/// Remembers every base exercise of the finished workout (warm-ups and exercises with nothing logged left
/// out) in its preset's group, with its records, and writes the groups. False at once without a user; fails,
/// after every exercise has finished, with the first failed read. Exercises sharing a preset lose nothing.
QFuture<bool> updatePresetStatuses(const Workout &workout, const std::optional<std::string> &uid = std::nullopt);

/// Carries last time's weights and bands into the new workout's sets. False without a user. The workout is
/// changed only while owner lives; a failed lookup fails the call after the others are applied.
QFuture<bool> applyExerciseStatusWeightToWorkout(Workout &workout, const QObject *owner,
                                                 const std::optional<std::string> &uid = std::nullopt);

/// Runs the status migration, then applies the stored statuses to the routine's exercises, while owner lives.
QFuture<void> fetchAndApplyPresetStatuses(Routine &routine, const std::optional<std::string> &uid, const QObject *owner);

/// Moves the statuses of the older per-program groups into the preset groups, once per account (the user
/// record's flag says it ran). Never fails: a failure is logged and the next call tries again.
QFuture<void> migratePresetStatuses();

/// Loads the performed exercises of a stored workout thread; none when they are not stored.
using WorkoutExercisesLoader = std::function<QFuture<std::optional<ExerciseWorkoutList>>(const std::string &threadId)>;

/// Computes the personal records of an account that trained before records existed, from its newest finished
/// workouts, once per account; reports its course to analytics. Never fails: a failure is logged and
/// reported, and the next start tries again. Without a loader the stored exercises are read.
QFuture<void> backfillPersonalRecords(WorkoutExercisesLoader loadExercises = {});

} // namespace movara
