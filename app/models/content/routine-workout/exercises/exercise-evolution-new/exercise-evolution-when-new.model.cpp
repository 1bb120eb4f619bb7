#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-when-new.model.h"

namespace movara {

const json::FieldTable<ExerciseEvolutionWhenNew> ExerciseEvolutionWhenNew::kFields = {
    json::field("id", &ExerciseEvolutionWhenNew::id),
    json::field("exerciseId", &ExerciseEvolutionWhenNew::exerciseId),
    json::field("presetId", &ExerciseEvolutionWhenNew::presetId),
    json::field("progressionId", &ExerciseEvolutionWhenNew::progressionId),
    json::field("mainAbility", &ExerciseEvolutionWhenNew::mainAbility),
    json::field("whenExplanation", &ExerciseEvolutionWhenNew::whenExplanation),
    json::field("exercise", &ExerciseEvolutionWhenNew::exercise)};

ExerciseEvolutionWhenNew ExerciseEvolutionWhenNew::fromJson(const Json &j)
{
    return json::fromFields<ExerciseEvolutionWhenNew>(j);
}

Json ExerciseEvolutionWhenNew::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
