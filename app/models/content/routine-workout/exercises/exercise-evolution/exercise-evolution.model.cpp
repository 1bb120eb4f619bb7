#include "models/content/routine-workout/exercises/exercise-evolution/exercise-evolution.model.h"

namespace movara {

const json::FieldTable<ExerciseEvolution> ExerciseEvolution::kFields = {
    json::field("id", &ExerciseEvolution::id),
    json::field("progressDuringWorkout", &ExerciseEvolution::progressDuringWorkout),
    json::field("whenLogicOperator", &ExerciseEvolution::whenLogicOperator),
    json::field("whenConditionExplanationText", &ExerciseEvolution::whenConditionExplanationText),
    json::field("whenLiteralIds", &ExerciseEvolution::whenLiteralIds),
    json::field("actions", &ExerciseEvolution::actions),
    json::field("isOptional", &ExerciseEvolution::isOptional),
    json::field("explanationOverride", &ExerciseEvolution::explanationOverride)};

ExerciseEvolution ExerciseEvolution::fromJson(const Json &j)
{
    json::NestingGuard guard("exerciseEvolutions");
    ExerciseEvolution e;
    json::readFields(j, e, kFields);
    return e;
}

Json ExerciseEvolution::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
