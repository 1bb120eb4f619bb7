#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-progress.model.h"

namespace movara {

const json::FieldTable<ExerciseEvolutionProgress> ExerciseEvolutionProgress::kFields = {
    json::field("id", &ExerciseEvolutionProgress::id),
    json::field("progressPercentage", &ExerciseEvolutionProgress::progressPercentage),
    json::field("goalDescription", &ExerciseEvolutionProgress::goalDescription),
    json::field("progressionStatuses", &ExerciseEvolutionProgress::progressionStatuses)};

ExerciseEvolutionProgress ExerciseEvolutionProgress::fromJson(const Json &j)
{
    return json::fromFields<ExerciseEvolutionProgress>(j);
}

Json ExerciseEvolutionProgress::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
