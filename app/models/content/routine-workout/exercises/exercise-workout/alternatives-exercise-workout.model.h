#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/alternatives-exercise.h"
#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout.h"

#include <cstdint>
#include <vector>

namespace movara {

class AlternativesExerciseRoutine;
class Workout;

/// An alternatives group in a workout: the selected member is done.
class AlternativesExerciseWorkout : public AlternativesExercise<ExerciseWorkout> {
public:
    /// A new group with a new id.
    AlternativesExerciseWorkout();

    static AlternativesExerciseWorkout fromJson(const Json &j);
    /// The log of a planned group, its selection kept: base-family members become plain logs, nested groups
    /// their group logs; other members fail.
    static AlternativesExerciseWorkout fromExerciseRoutine(AlternativesExerciseRoutine &planned, const Workout &workout);
    Json toJson() const override;

    /// The first member's base exercise, whatever is selected; an empty group fails.
    BaseExerciseWorkout &getBaseExercise() override;
    /// Every member's base exercises, not only the selected one's.
    std::vector<BaseExerciseWorkout *> getBaseExercises() override { return baseExercisesOf(exercises); }

private:
    struct NoDefaults {};
    explicit AlternativesExerciseWorkout(NoDefaults) {}
};

} // namespace movara
