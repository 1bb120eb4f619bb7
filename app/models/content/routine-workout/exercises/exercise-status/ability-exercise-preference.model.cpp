#include "models/content/routine-workout/exercises/exercise-status/ability-exercise-preference.model.h"

namespace movara {

const json::FieldTable<AbilityExercisePreference> AbilityExercisePreference::kFields = {
    json::required("key", &AbilityExercisePreference::key),
    json::required("title", &AbilityExercisePreference::title),
    json::field("selectedOption", &AbilityExercisePreference::selectedOption),
    json::field("selectedOptions", &AbilityExercisePreference::selectedOptions),
    json::field("maxSelections", &AbilityExercisePreference::maxSelections),
    json::field("category", &AbilityExercisePreference::category),
    json::field("position", &AbilityExercisePreference::position),
    json::field("options", &AbilityExercisePreference::options)};

AbilityExercisePreference AbilityExercisePreference::fromJson(const Json &j)
{
    return json::fromFields<AbilityExercisePreference>(j);
}

Json AbilityExercisePreference::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
