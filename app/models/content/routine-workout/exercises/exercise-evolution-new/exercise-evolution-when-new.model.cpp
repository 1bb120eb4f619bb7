#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-when-new.model.h"

namespace movara {

ExerciseEvolutionWhenNew ExerciseEvolutionWhenNew::fromJson(const Json &j)
{
    ExerciseEvolutionWhenNew w;
    w.id = json::optString(j, "id");
    w.exerciseId = json::optString(j, "exerciseId");
    w.presetId = json::optString(j, "presetId");
    w.progressionId = json::optString(j, "progressionId");
    w.mainAbility = json::optString(j, "mainAbility");
    w.whenExplanation = json::optString(j, "whenExplanation");
    w.exercise = json::optRecord<ExercisePreset>(j, "exercise");
    return w;
}

Json ExerciseEvolutionWhenNew::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "exerciseId", exerciseId);
    json::put(j, "presetId", presetId);
    json::put(j, "progressionId", progressionId);
    json::put(j, "mainAbility", mainAbility);
    json::put(j, "whenExplanation", whenExplanation);
    json::putRecord(j, "exercise", exercise);
    return j;
}

} // namespace movara
