#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transform-condition.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"

namespace movara {

const json::FieldTable<ExerciseTransformCondition> ExerciseTransformCondition::kFields = {
    json::field("exerciseId", &ExerciseTransformCondition::exerciseId),
    json::field("minProgressionId", &ExerciseTransformCondition::minProgressionId),
    json::field("minReps", &ExerciseTransformCondition::minReps),
    json::field("numberOfConsecutiveSetsForProgress", &ExerciseTransformCondition::numberOfConsecutiveSetsForProgress)};

ExerciseTransformCondition ExerciseTransformCondition::fromJson(const Json &j)
{
    ExerciseTransformCondition c;
    json::readFields(j, c, kFields);
    if (const Json *exercise = json::optObject(j, "exercise"))
        c.exercise = BaseExerciseRoutine::fromJson(*exercise);
    return c;
}

Json ExerciseTransformCondition::toJson() const
{
    Json j = Json::object();
    json::writeFields(j, *this, kFields);
    if (exercise)
        j["exercise"] = exercise->toJson();
    return j;
}

} // namespace movara
