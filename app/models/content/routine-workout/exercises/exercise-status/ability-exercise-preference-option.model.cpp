#include "models/content/routine-workout/exercises/exercise-status/ability-exercise-preference-option.model.h"

namespace movara {

const json::FieldTable<AbilityExercisePreferenceOption> AbilityExercisePreferenceOption::kFields = {
    json::required("id", &AbilityExercisePreferenceOption::id),
    json::required("title", &AbilityExercisePreferenceOption::title),
    json::field("subtitle", &AbilityExercisePreferenceOption::subtitle),
    json::field("previewUrl", &AbilityExercisePreferenceOption::previewUrl),
    json::field("equipment", &AbilityExercisePreferenceOption::equipment),
    json::field("isMissingEquipment", &AbilityExercisePreferenceOption::isMissingEquipment)};

AbilityExercisePreferenceOption AbilityExercisePreferenceOption::fromJson(const Json &j)
{
    return json::fromFields<AbilityExercisePreferenceOption>(j);
}

Json AbilityExercisePreferenceOption::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
