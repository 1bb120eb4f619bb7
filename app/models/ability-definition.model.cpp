#include "models/ability-definition.model.h"

namespace movara {

const json::FieldTable<AbilityDefinition> AbilityDefinition::kFields = {
    json::field("id", &AbilityDefinition::id),
    json::field("name", &AbilityDefinition::name),
    json::field("description", &AbilityDefinition::description),
    json::field("organizationId", &AbilityDefinition::organizationId),
    json::field("createdAt", &AbilityDefinition::createdAt),
    json::field("updatedAt", &AbilityDefinition::updatedAt),
    json::field("createdBy", &AbilityDefinition::createdBy)};

AbilityDefinition AbilityDefinition::fromJson(const Json &j)
{
    return json::fromFields<AbilityDefinition>(j);
}

Json AbilityDefinition::toJson() const
{
    return json::toFields(*this);
}

} // namespace movara
