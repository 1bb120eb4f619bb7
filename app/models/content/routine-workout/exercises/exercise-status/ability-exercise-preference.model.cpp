#include "models/content/routine-workout/exercises/exercise-status/ability-exercise-preference.model.h"

namespace movara {

AbilityExercisePreference AbilityExercisePreference::fromJson(const Json &j)
{
    AbilityExercisePreference p;
    p.key = json::reqString(j, "key");
    p.title = json::reqString(j, "title");
    p.selectedOption = json::optString(j, "selectedOption");
    p.selectedOptions = json::optStringList(j, "selectedOptions");
    p.maxSelections = json::optInt(j, "maxSelections");
    p.category = json::optString(j, "category");
    p.position = json::optInt(j, "position");
    p.options = json::optList<AbilityExercisePreferenceOption>(j, "options");
    return p;
}

Json AbilityExercisePreference::toJson() const
{
    Json j = Json::object();
    j["key"] = key;
    j["title"] = title;
    json::put(j, "selectedOption", selectedOption);
    json::put(j, "selectedOptions", selectedOptions);
    json::put(j, "maxSelections", maxSelections);
    json::put(j, "category", category);
    json::put(j, "position", position);
    json::putList(j, "options", options);
    return j;
}

} // namespace movara
