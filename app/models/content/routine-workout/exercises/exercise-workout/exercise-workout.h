#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise.model.h"
#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transformation.model.h"
#include "models/json.h"
#include "models/value-ptr.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace movara {

class BaseExerciseWorkout;

/// The log form of every exercise kind, as workouts, players and views ask it.
class ExerciseWorkout : public Exercise {
public:
    std::optional<std::vector<ExerciseTransformation>> exerciseTransformations;

    /// The members of a group; a new empty list for a base kind.
    virtual std::vector<ExerciseWorkout *> children() = 0;
    /// The exercise itself, or the first member's base exercise of a group (whatever an alternatives group
    /// has selected).
    virtual BaseExerciseWorkout &getBaseExercise() = 0;
    /// Every base exercise inside, in order: a base kind gives itself, a group its members' lists joined.
    virtual std::vector<BaseExerciseWorkout *> getBaseExercises() = 0;
    /// Seconds.
    virtual int64_t getExerciseDuration() const = 0;
    /// The kind's own form, without a list discriminator.
    virtual Json toJson() const = 0;

protected:
    /// The base exercises of the members, joined in member order.
    static std::vector<BaseExerciseWorkout *> baseExercisesOf(const std::vector<ValuePtr<ExerciseWorkout>> &members);
};

} // namespace movara
