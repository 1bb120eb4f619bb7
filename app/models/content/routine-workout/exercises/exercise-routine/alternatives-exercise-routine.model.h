#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/alternatives-exercise.h"
#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transformation.model.h"

namespace movara {

/// An alternatives group in a routine: one selected member is done.
class AlternativesExerciseRoutine : public AlternativesExercise<ExerciseRoutine> {
public:
    /// A new group with a new id.
    AlternativesExerciseRoutine();


    static AlternativesExerciseRoutine fromJson(const Json &j);
    Json toJson() const override;
    /// A copy for a routine with a new id; the members keep their ids.
    static AlternativesExerciseRoutine fromExerciseTemplate(const AlternativesExerciseRoutine &templateGroup);

    BaseExerciseRoutine &getBaseExercise() override { return getSelectedExercise().getBaseExercise(); }
};

} // namespace movara
