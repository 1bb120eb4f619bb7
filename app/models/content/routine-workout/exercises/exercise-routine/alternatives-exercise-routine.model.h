#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/alternatives-exercise.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transformation.model.h"

namespace movara {

class AlternativesExerciseWorkout;

/// An alternatives group in a routine: one selected member is done.
class AlternativesExerciseRoutine : public AlternativesExercise<ExerciseRoutine> {
public:
    /// A new group with a new id.
    AlternativesExerciseRoutine();


    static AlternativesExerciseRoutine fromJson(const Json &j);
    Json toJson() const override;
    /// A copy for a routine with a new id; the members keep their ids.
    static AlternativesExerciseRoutine fromExerciseTemplate(const AlternativesExerciseRoutine &templateGroup);
    /// The plan form of a performed group with its selection: each member's plan form, nested groups
    /// included.
    static AlternativesExerciseRoutine fromAlternativesExerciseWorkout(const AlternativesExerciseWorkout &performed);

    BaseExerciseRoutine &getBaseExercise() override { return getSelectedExercise().getBaseExercise(); }
};

} // namespace movara
