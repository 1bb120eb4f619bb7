#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transform-action.model.h"

#include "models/content/routine-workout/exercises/exercise-routine/exercise-routine-list.h"

namespace movara {

const json::FieldTable<ExerciseTransformAction> ExerciseTransformAction::kFields = {
    json::field("type", &ExerciseTransformAction::type),
    json::field("removeExerciseId", &ExerciseTransformAction::removeExerciseId)};

ExerciseTransformAction ExerciseTransformAction::fromJson(const Json &j)
{
    ExerciseTransformAction a;
    json::readFields(j, a, kFields);
    const Json *exercise = json::optObject(j, "exercise");
    if (!exercise)
        throw JsonTypeError("exercise", "required key is missing");
    a.exercise = exerciseFromJson(*exercise);
    return a;
}

Json ExerciseTransformAction::toJson() const
{
    Json j = Json::object();
    json::writeFields(j, *this, kFields);
    if (auto exerciseJson = exerciseToJson(exercise.get()))
        j["exercise"] = std::move(*exerciseJson);
    return j;
}

} // namespace movara
