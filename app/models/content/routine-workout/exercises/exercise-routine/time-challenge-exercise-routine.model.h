#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/time-challenge-exercise.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

namespace movara {

/// A time challenge in a routine; it plans no set count.
class TimeChallengeExerciseRoutine : public BaseExerciseRoutine, public TimeChallengeExercise {
public:
    TimeChallengeExerciseRoutine() { sets.reset(); }
    /// Reads the base keys without the migrations, then the required "challengeTime"; "sets" is dropped.
    static TimeChallengeExerciseRoutine fromJson(const Json &j);
    Json toJson() const override;

private:
    explicit TimeChallengeExerciseRoutine(NoDefaults none) : BaseExerciseRoutine(none) {}
};

} // namespace movara
