#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-action-new.model.h"

namespace movara {

const json::FieldTable<ExerciseEvolutionActionNew> ExerciseEvolutionActionNew::kFields = {
    json::field("removeId", &ExerciseEvolutionActionNew::removeId),
    json::field("add", &ExerciseEvolutionActionNew::add),
    json::field("removed", &ExerciseEvolutionActionNew::removed)};

ExerciseEvolutionActionNew ExerciseEvolutionActionNew::fromJson(const Json &j)
{
    return json::fromFields<ExerciseEvolutionActionNew>(j);
}

Json ExerciseEvolutionActionNew::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
