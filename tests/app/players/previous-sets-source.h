#pragma once

#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "players/player-services.h"

#include <QFuture>

#include <vector>

namespace movara::test_support {

/// The sets of an exercise's last workout, as the status cache holds them.
class PreviousSetsSource : public IPlayerStatusSource {
public:
    std::optional<ExerciseStatus> getExerciseStatusForExerciseLocal(const BaseExerciseWorkout &) override
    {
        return ExerciseStatus("status", std::nullopt, sets);
    }
    QFuture<std::optional<ExerciseStatus>> getExerciseStatusForExercise(const BaseExerciseWorkout &,
                                                                      const std::optional<std::string> &) override
    {
        return QtFuture::makeReadyFuture(getExerciseStatusForExerciseLocal(BaseExerciseWorkout()));
    }
    std::vector<ExerciseSet> sets;
};

} // namespace movara::test_support
