#include "models/ability-definition.model.h"

namespace movara {

AbilityDefinition AbilityDefinition::fromJson(const Json &j)
{
    AbilityDefinition a;
    a.id = json::optString(j, "id");
    a.name = json::optString(j, "name");
    a.description = json::optString(j, "description");
    a.organizationId = json::optString(j, "organizationId");
    a.createdAt = json::optInt(j, "createdAt");
    a.updatedAt = json::optInt(j, "updatedAt");
    a.createdBy = json::optString(j, "createdBy");
    return a;
}

Json AbilityDefinition::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "organizationId", organizationId);
    json::put(j, "createdAt", createdAt);
    json::put(j, "updatedAt", updatedAt);
    json::put(j, "createdBy", createdBy);
    return j;
}

} // namespace movara
