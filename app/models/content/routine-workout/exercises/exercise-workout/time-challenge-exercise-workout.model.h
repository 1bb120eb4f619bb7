#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/time-challenge-exercise.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

namespace movara {

/// A time challenge in a workout; its timer length is carried from the plan and never changes.
class TimeChallengeExerciseWorkout : public BaseExerciseWorkout, public TimeChallengeExercise {
public:
    TimeChallengeExerciseWorkout() = default;
    /// Reads the plain log's keys without the migrations, then the required "challengeTime".
    static TimeChallengeExerciseWorkout fromJson(const Json &j);
    /// Fails with FieldNotSetError while the timer length is unset.
    Json toJson() const override;

private:
    explicit TimeChallengeExerciseWorkout(NoDefaults none) : BaseExerciseWorkout(none) {}
};

} // namespace movara
