#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/rep-challenge-exercise.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

namespace movara {

class RepChallengeExerciseRoutine;

/// A repetition challenge in a workout; its goal is carried from the plan and never changes.
class RepChallengeExerciseWorkout : public BaseExerciseWorkout, public RepChallengeExercise {
public:
    RepChallengeExerciseWorkout() = default;
    /// Reads the plain log's keys without the migrations, then the required "challengeGoal".
    static RepChallengeExerciseWorkout fromJson(const Json &j);
    /// The plain log of the planned exercise and its goal, as this kind.
    static RepChallengeExerciseWorkout fromExerciseRoutine(RepChallengeExerciseRoutine &planned, const Workout &workout);
    /// Fails with FieldNotSetError while the goal is unset.
    Json toJson() const override;

private:
    explicit RepChallengeExerciseWorkout(NoDefaults none) : BaseExerciseWorkout(none) {}
};

} // namespace movara
