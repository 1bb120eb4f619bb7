#include "models/evolution-category.model.h"

namespace movara {

// The preset reader moves an older preview into the attachment itself.
const json::FieldTable<EvolutionCategory> EvolutionCategory::kFields = {
    json::field("name", &EvolutionCategory::name),
    json::field("initialExercises", &EvolutionCategory::initialExercises),
    json::field("abilities", &EvolutionCategory::abilities),
    json::field("manualRelations", &EvolutionCategory::manualRelations)};

EvolutionCategory EvolutionCategory::fromJson(const Json &j)
{
    return json::fromFields<EvolutionCategory>(j);
}

Json EvolutionCategory::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
