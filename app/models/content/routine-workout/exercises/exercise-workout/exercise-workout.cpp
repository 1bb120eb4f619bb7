#include "models/content/routine-workout/exercises/exercise-workout/exercise-workout.h"

#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"

namespace movara {

std::vector<BaseExerciseWorkout *> ExerciseWorkout::baseExercisesOf(const std::vector<ValuePtr<ExerciseWorkout>> &members)
{
    std::vector<BaseExerciseWorkout *> out;
    for (const auto &member : members) {
        const auto inner = member->getBaseExercises();
        out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

} // namespace movara
