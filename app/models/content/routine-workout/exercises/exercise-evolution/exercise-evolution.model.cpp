#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"

namespace movara {

ExerciseEvolution ExerciseEvolution::fromJson(const Json &j)
{
    json::NestingGuard guard("exerciseEvolutions");
    ExerciseEvolution e;
    e.id = json::optString(j, "id");
    e.progressDuringWorkout = json::optBool(j, "progressDuringWorkout");
    e.whenLogicOperator = json::optString(j, "whenLogicOperator");
    e.whenConditionExplanationText = json::optString(j, "whenConditionExplanationText");
    e.whenLiteralIds = json::optStringList(j, "whenLiteralIds");
    e.actions = json::optList<ExerciseTransformAction>(j, "actions");
    e.isOptional = json::optBool(j, "isOptional");
    e.explanationOverride = json::optString(j, "explanationOverride");
    return e;
}

Json ExerciseEvolution::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "progressDuringWorkout", progressDuringWorkout);
    json::put(j, "whenLogicOperator", whenLogicOperator);
    json::put(j, "whenConditionExplanationText", whenConditionExplanationText);
    json::put(j, "whenLiteralIds", whenLiteralIds);
    json::putList(j, "actions", actions);
    json::put(j, "isOptional", isOptional);
    json::put(j, "explanationOverride", explanationOverride);
    return j;
}

} // namespace movara
