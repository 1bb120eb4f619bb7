#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/time-challenge-exercise.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

namespace movara {

class TimeChallengeExerciseRoutine;

/// A time challenge in a workout; its timer length is carried from the plan and never changes.
class TimeChallengeExerciseWorkout : public BaseExerciseWorkout, public TimeChallengeExercise {
public:
    TimeChallengeExerciseWorkout() = default;
    /// Reads the plain log's keys without the migrations, then the required "challengeTime".
    static TimeChallengeExerciseWorkout fromJson(const Json &j);
    /// The plain log of the planned exercise and its timer length, as this kind.
    static TimeChallengeExerciseWorkout fromExerciseRoutine(TimeChallengeExerciseRoutine &planned, const Workout &workout);
    /// Fails with FieldNotSetError while the timer length is unset.
    Json toJson() const override;

private:
    explicit TimeChallengeExerciseWorkout(NoDefaults none) : BaseExerciseWorkout(none) {}
};

} // namespace movara
