#pragma once

#include "models/json.h"

#include <string>

namespace movara {

class AlternativesExerciseRoutine;
class AlternativesExerciseWorkout;
class BaseExerciseRoutine;
class BaseExerciseWorkout;
class ExercisePreset;
class Routine;
class SupersetExerciseRoutine;
class SupersetExerciseWorkout;
class Workout;

// Whether an edited record still equals the version its editor was opened with. Each rule writes both records
// with the writer of their kind, drops the keys that a copy or a new owner changes anyway, and compares the
// text forms, so that a 5 that became 5.0 counts as a change while two separately read copies are the same.

/// The text form of a JSON value: objects as "{key: value, ...}" in the writer's key order, lists as
/// "[a, b]", texts without quotation marks, an absent value as "null", whole numbers without a decimal point
/// and reals in their shortest form that reads back to the same value, whole reals with ".0".
std::string jsonTextForm(const Json &value);

/// Equal apart from identity and owner: "id", "exerciseStatusGroupId", "creatorUid", "originalCreatorUid",
/// "originalId" and "creatorUsername".
bool isSameRoutine(const Routine &a, const Routine &b);
bool isSameWorkout(const Workout &a, const Workout &b);
/// Whether the two routines' exercise lists differ (an absent list is "null").
bool hasChangesInExercises(const Routine &a, const Routine &b);

/// Equal apart from "id" and "exerciseStatusId", each written with its own kind's writer.
bool isSameBaseExercise(const BaseExerciseRoutine &a, const BaseExerciseRoutine &b);
bool isSameBaseExercise(const BaseExerciseWorkout &a, const BaseExerciseWorkout &b);
/// Equal apart from the group's own "id"; the members' ids count.
bool isSameSupersetExercise(const SupersetExerciseRoutine &a, const SupersetExerciseRoutine &b);
bool isSameSupersetExercise(const SupersetExerciseWorkout &a, const SupersetExerciseWorkout &b);
bool isSameAlternativesExercise(const AlternativesExerciseRoutine &a, const AlternativesExerciseRoutine &b);
bool isSameAlternativesExercise(const AlternativesExerciseWorkout &a, const AlternativesExerciseWorkout &b);
/// Equal as a whole.
bool isSamePreset(const ExercisePreset &a, const ExercisePreset &b);

} // namespace movara
