#include "models/content/routine-workout/exercises/exercise-evolution-new/progression-evolution-progress.model.h"

namespace movara {

const json::FieldTable<ProgressionEvolutionProgress> ProgressionEvolutionProgress::kFields = {
    json::field("id", &ProgressionEvolutionProgress::id),
    json::field("progressPercentage", &ProgressionEvolutionProgress::progressPercentage),
    json::field("goalDescription", &ProgressionEvolutionProgress::goalDescription)};

ProgressionEvolutionProgress ProgressionEvolutionProgress::fromJson(const Json &j)
{
    return json::fromFields<ProgressionEvolutionProgress>(j);
}

Json ProgressionEvolutionProgress::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
