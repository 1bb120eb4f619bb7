#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/rep-challenge-exercise.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

namespace movara {

/// A repetition challenge in a routine; it plans no set count.
class RepChallengeExerciseRoutine : public BaseExerciseRoutine, public RepChallengeExercise {
public:
    RepChallengeExerciseRoutine() { sets.reset(); }
    static RepChallengeExerciseRoutine fromJson(const Json &j);
    Json toJson() const override;

private:
    explicit RepChallengeExerciseRoutine(NoDefaults none) : BaseExerciseRoutine(none) {}
};

} // namespace movara
