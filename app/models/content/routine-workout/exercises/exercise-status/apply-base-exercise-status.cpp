#include "models/content/routine-workout/exercises/exercise-status/apply-base-exercise-status.h"

#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"

namespace movara {

void applyBaseExerciseStatus(const ExerciseStatus &status, BaseExerciseRoutine &exercise)
{
    if (status.selectedProgressionId)
        exercise.selectProgression(*status.selectedProgressionId);
    if (exercise.progressionScheme == "sequential" && !exercise.selectedProgressionId && exercise.progressions
        && !exercise.progressions->empty())
        exercise.selectProgression(exercise.progressions->front()->id);
}

} // namespace movara
