#pragma once

// The routine exercise list codec: every routine exercise stored in a list carries a "type" discriminator
// that names its kind, and lists may mix every kind, nested to any depth.

#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/json.h"
#include "models/value-ptr.h"

#include <functional>
#include <optional>
#include <vector>

namespace movara {

using ExerciseRoutineList = std::vector<ValuePtr<ExerciseRoutine>>;

/// One exercise of the kind its "type" names. A listed kind's read failure reaches the caller; an unknown or
/// missing type is read as a plain exercise, and gives none (logged) when that fails.
ValuePtr<ExerciseRoutine> exerciseFromJson(const Json &j);
/// A list, or none for none. Elements that are not objects are skipped; an element without "id" gets a new one
/// (logged); any element that fails fails the whole list.
std::optional<ExerciseRoutineList> exercisesFromJsonNull(const Json *value);
/// A required list under key, for the groups' members.
ExerciseRoutineList requiredExerciseList(const Json &j, std::string_view key);

/// The kind's own form with the kind's "type"; none for none or a kind outside the codec.
std::optional<Json> exerciseToJson(const ExerciseRoutine *exercise);
/// Each element written; an element whose writing fails becomes null (logged). Never fails.
std::optional<Json> exercisesToJsonNull(const std::optional<ExerciseRoutineList> &exercises);
Json exercisesToJsonNull(const ExerciseRoutineList &exercises);

using ExerciseRoutineTest = std::function<bool(const ExerciseRoutine &)>;
/// The first exercise in the tree of exercise that passes test: the exercise, then group members, then the
/// exercises of transformation actions, depth first. Alternatives lists are not searched.
ExerciseRoutine *findExerciseRoutine(ExerciseRoutine &exercise, const ExerciseRoutineTest &test);
ExerciseRoutine *getExerciseRoutineFirstWhere(const ExerciseRoutineList &exercises, const ExerciseRoutineTest &test);

} // namespace movara
