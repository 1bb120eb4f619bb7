#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-routine.h"
#include "models/content/routine-workout/exercises/exercise-meta/superset-exercise.h"
#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transformation.model.h"

namespace movara {

class SupersetExerciseWorkout;

/// A superset in a routine: members of any kind done together for `sets` rounds.
class SupersetExerciseRoutine : public SupersetExercise<ExerciseRoutine> {
public:
    /// A new superset by the signed-in user, created now, in the current organisation on the coaching platform.
    SupersetExerciseRoutine();

    std::optional<std::vector<ValuePtr<ExerciseRoutine>>> alternativeExercises;

    /// Reads every key, then gives base-kind members without a set count the superset's sets.
    static SupersetExerciseRoutine fromJson(const Json &j);
    Json toJson() const override;
    /// A copy for a routine: new id, and every member a plain copy of the template's member.
    static SupersetExerciseRoutine fromExerciseTemplate(const SupersetExerciseRoutine &templateGroup);
    /// The plan form of a performed superset: the shared keys, and each member's plan form (base-family
    /// members take the superset's warm-up flag). Fails with "Unknown exercise type" for a nested superset.
    static SupersetExerciseRoutine fromExerciseWorkout(const SupersetExerciseWorkout &performed);

    /// The members, each of the base family; a group member fails with "Unknown exercise type".
    std::vector<BaseExerciseRoutine *> getBaseExercises() const;

    BaseExerciseRoutine &getBaseExercise() override { return firstMember().getBaseExercise(); }

private:
    struct NoDefaults {};
    explicit SupersetExerciseRoutine(NoDefaults) {}
};

} // namespace movara
