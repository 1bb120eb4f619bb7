#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transform-action.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"

namespace movara {

ExerciseTransformAction ExerciseTransformAction::fromJson(const Json &j)
{
    ExerciseTransformAction a;
    a.type = json::optString(j, "type");
    a.removeExerciseId = json::optString(j, "removeExerciseId");
    const Json *exercise = json::optObject(j, "exercise");
    if (!exercise)
        throw JsonTypeError("exercise", "required key is missing");
    a.exercise = exerciseFromJson(*exercise);
    return a;
}

Json ExerciseTransformAction::toJson() const
{
    Json j = Json::object();
    json::put(j, "type", type);
    json::put(j, "removeExerciseId", removeExerciseId);
    if (auto exerciseJson = exerciseToJson(exercise.get()))
        j["exercise"] = std::move(*exerciseJson);
    return j;
}

} // namespace movara
