#pragma once

// The workout exercise list codec: every performed exercise stored in a list carries a "type" discriminator
// that names its exact kind, and lists may mix every kind, nested to any depth.

#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout.h"
#include "models/json.h"
#include "models/value-ptr.h"

#include <string_view>
#include <vector>

namespace movara {

using ExerciseWorkoutList = std::vector<ValuePtr<ExerciseWorkout>>;

/// One exercise of the kind its "type" names; none for null. Never fails: an entry that cannot be read is
/// logged and gives none.
ValuePtr<ExerciseWorkout> exerciseFromJsonWorkout(const Json &j);
/// Every element read in order, the entries that give none dropped. An element that is neither an object nor
/// null, or a value that is not a list, fails with JsonTypeError.
ExerciseWorkoutList exercisesFromJsonWorkout(const Json &list);
/// A required list under key, for the groups' members.
ExerciseWorkoutList requiredExerciseWorkoutList(const Json &j, std::string_view key);

/// The kind's own form with the kind's "type". A kind outside the codec fails with std::invalid_argument.
Json exerciseToJsonWorkout(const ExerciseWorkout &exercise);
/// Each element written, in order; a failure of one fails the call.
Json exercisesToJsonWorkout(const ExerciseWorkoutList &exercises);

} // namespace movara
