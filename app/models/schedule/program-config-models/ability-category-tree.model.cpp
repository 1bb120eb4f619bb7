#include "models/schedule/program-config-models/ability-category-tree.model.h"

namespace movara {

AbilityCategoryTree AbilityCategoryTree::fromJson(const Json &j)
{
    json::NestingGuard guard("subcategories");
    AbilityCategoryTree t;
    t.id = json::optString(j, "id");
    t.name = json::optString(j, "name");
    t.description = json::optString(j, "description");
    t.subcategories = json::optList<AbilityCategoryTree>(j, "subcategories");
    t.abilities = json::optStringList(j, "abilities");
    return t;
}

Json AbilityCategoryTree::toJson() const
{
    Json j = Json::object();
    json::put(j, "id", id);
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::putList(j, "subcategories", subcategories);
    json::put(j, "abilities", abilities);
    return j;
}

} // namespace movara
