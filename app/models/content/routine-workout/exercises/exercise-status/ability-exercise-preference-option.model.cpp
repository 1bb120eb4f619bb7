#include "models/content/routine-workout/exercises/exercise-status/ability-exercise-preference-option.model.h"

namespace movara {

AbilityExercisePreferenceOption AbilityExercisePreferenceOption::fromJson(const Json &j)
{
    AbilityExercisePreferenceOption o;
    o.id = json::reqString(j, "id");
    o.title = json::reqString(j, "title");
    o.subtitle = json::optString(j, "subtitle");
    o.previewUrl = json::optString(j, "previewUrl");
    o.equipment = json::optStringList(j, "equipment");
    o.isMissingEquipment = json::optBool(j, "isMissingEquipment");
    return o;
}

Json AbilityExercisePreferenceOption::toJson() const
{
    Json j = Json::object();
    j["id"] = id;
    j["title"] = title;
    json::put(j, "subtitle", subtitle);
    json::put(j, "previewUrl", previewUrl);
    json::put(j, "equipment", equipment);
    json::put(j, "isMissingEquipment", isMissingEquipment);
    return j;
}

} // namespace movara
