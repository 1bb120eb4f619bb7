#include "models/evolution-category.model.h"

namespace movara {

EvolutionCategory EvolutionCategory::fromJson(const Json &j)
{
    EvolutionCategory c;
    c.name = json::optString(j, "name");
    // The preset reader moves an older preview into the attachment itself.
    c.initialExercises = json::optList<ExercisePreset>(j, "initialExercises");
    c.abilities = json::optStringList(j, "abilities");
    c.manualRelations = json::optList<ManualEvolutionRelation>(j, "manualRelations");
    return c;
}

Json EvolutionCategory::toJson() const
{
    Json j = Json::object();
    json::put(j, "name", name);
    json::putList(j, "initialExercises", initialExercises);
    json::put(j, "abilities", abilities);
    json::putList(j, "manualRelations", manualRelations);
    return j;
}

} // namespace movara
