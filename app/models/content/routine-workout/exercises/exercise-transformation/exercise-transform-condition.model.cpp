#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transform-condition.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

namespace movara {

ExerciseTransformCondition ExerciseTransformCondition::fromJson(const Json &j)
{
    ExerciseTransformCondition c;
    c.exerciseId = json::optString(j, "exerciseId");
    c.minProgressionId = json::optString(j, "minProgressionId");
    c.minReps = json::optInt(j, "minReps");
    c.numberOfConsecutiveSetsForProgress = json::optInt(j, "numberOfConsecutiveSetsForProgress");
    if (const Json *exercise = json::optObject(j, "exercise"))
        c.exercise = BaseExerciseRoutine::fromJson(*exercise);
    return c;
}

Json ExerciseTransformCondition::toJson() const
{
    Json j = Json::object();
    json::put(j, "exerciseId", exerciseId);
    json::put(j, "minProgressionId", minProgressionId);
    json::put(j, "minReps", minReps);
    json::put(j, "numberOfConsecutiveSetsForProgress", numberOfConsecutiveSetsForProgress);
    if (exercise)
        j["exercise"] = exercise->toJson();
    return j;
}

} // namespace movara
