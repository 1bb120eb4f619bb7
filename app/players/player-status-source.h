#pragma once

#include "blocs/exercise-status.state.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/player-services.h"

namespace movara {

/// The players' exercise statuses from the process-wide status holder, whichever instance is installed
/// when they ask (a sign-in change replaces it).
class ExerciseStatusStateSource : public IPlayerStatusSource {
public:
    std::optional<ExerciseStatus> getExerciseStatusForExerciseLocal(const BaseExerciseWorkout &exercise) override
    {
        return ExerciseStatusState::instance().getExerciseStatusForExerciseLocal(exercise);
    }
    QFuture<std::optional<ExerciseStatus>> getExerciseStatusForExercise(const BaseExerciseWorkout &exercise,
                                                                      const std::optional<std::string> &uid) override
    {
        return ExerciseStatusState::instance().getExerciseStatusForExercise(exercise, uid);
    }
};

} // namespace movara
