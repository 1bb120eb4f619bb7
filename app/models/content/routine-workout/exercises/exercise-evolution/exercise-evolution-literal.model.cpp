#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution-literal.model.h"

namespace movara {

const json::FieldTable<ExerciseEvolutionLiteral> ExerciseEvolutionLiteral::kFields = {
    json::required("id", &ExerciseEvolutionLiteral::id),
    json::field("minProgressionId", &ExerciseEvolutionLiteral::minProgressionId),
    json::field("minReps", &ExerciseEvolutionLiteral::minReps),
    json::field("numberOfConsecutiveSetsForProgress", &ExerciseEvolutionLiteral::numberOfConsecutiveSetsForProgress),
    json::field("optionalCondition", &ExerciseEvolutionLiteral::optionalCondition),
    json::field("optionalConditionExplanation", &ExerciseEvolutionLiteral::optionalConditionExplanation)};

ExerciseEvolutionLiteral ExerciseEvolutionLiteral::fromJson(const Json &j)
{
    return json::fromFields<ExerciseEvolutionLiteral>(j);
}

Json ExerciseEvolutionLiteral::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
