#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution-literal.model.h"

namespace movara {

ExerciseEvolutionLiteral ExerciseEvolutionLiteral::fromJson(const Json &j)
{
    ExerciseEvolutionLiteral l;
    l.id = json::reqString(j, "id");
    l.minProgressionId = json::optString(j, "minProgressionId");
    l.minReps = json::optInt(j, "minReps");
    l.numberOfConsecutiveSetsForProgress = json::optInt(j, "numberOfConsecutiveSetsForProgress");
    l.optionalCondition = json::optBool(j, "optionalCondition");
    l.optionalConditionExplanation = json::optString(j, "optionalConditionExplanation");
    return l;
}

Json ExerciseEvolutionLiteral::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    json::put(j, "minProgressionId", minProgressionId);
    json::put(j, "minReps", minReps);
    json::put(j, "numberOfConsecutiveSetsForProgress", numberOfConsecutiveSetsForProgress);
    json::put(j, "optionalCondition", optionalCondition);
    json::put(j, "optionalConditionExplanation", optionalConditionExplanation);
    return j;
}

} // namespace movara
