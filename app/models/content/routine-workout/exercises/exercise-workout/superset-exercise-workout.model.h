#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/exercises/exercise-meta/superset-exercise.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout.h"
#include "models/value-ptr.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace movara {

class SupersetExerciseRoutine;
class Workout;

/// A superset in a workout: members of any kind done one after the other for `sets` rounds, with the member
/// the player is on.
class SupersetExerciseWorkout : public SupersetExercise<ExerciseWorkout> {
public:
    /// A new superset with a new id, created now.
    SupersetExerciseWorkout();

    /// Rounds and their bounds.
    std::optional<int64_t> sets;
    std::optional<int64_t> minSets;
    std::optional<int64_t> maxSets;
    /// The member in play; the player wraps it to 0 after the last member.
    int64_t currentPlayerIndex = 0;
    std::optional<int64_t> lastScrolledTo = 0;
    /// Exercises that may replace the whole superset; they stay in the plan form.
    std::optional<std::vector<ValuePtr<ExerciseRoutine>>> alternativeExercises;

    /// Reads every key, then gives every base exercise inside the superset's warm-up flag.
    static SupersetExerciseWorkout fromJson(const Json &j);
    /// The log of a planned superset: every member of the base family becomes a plain log that takes the
    /// superset's warm-up flag, an alternatives group its group log; other members fail.
    static SupersetExerciseWorkout fromExerciseRoutine(SupersetExerciseRoutine &planned, const Workout &workout);
    Json toJson() const override;

    BaseExerciseWorkout &getBaseExercise() override { return firstMember().getBaseExercise(); }
    std::vector<BaseExerciseWorkout *> getBaseExercises() override { return baseExercisesOf(exercises); }

private:
    struct NoDefaults {};
    explicit SupersetExerciseWorkout(NoDefaults) {}
};

} // namespace movara
