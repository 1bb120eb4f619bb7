#include "models/schedule/ability-config-group.model.h"

#include <string_view>

namespace movara {

namespace {

constexpr std::string_view kOwnKeys[] = {"key", "name", "description", "ratio", "categories", "weekCount", "abilities", "extras"};

} // namespace

AbilityConfigGroup AbilityConfigGroup::blank()
{
    AbilityConfigGroup g;
    g.abilities.emplace();
    return g;
}

AbilityConfigGroup AbilityConfigGroup::fromJson(const Json &j)
{
    AbilityConfigGroup g;
    g.key = json::optString(j, "key");
    g.name = json::optString(j, "name");
    g.description = json::optString(j, "description");
    g.ratio = json::optDouble(j, "ratio");
    g.categories = json::optList<AbilityCategorieConfig>(j, "categories");
    g.abilities = json::optList<AbilityConfig>(j, "abilities");
    g.weekCount = json::optInt(j, "weekCount");
    g.extras = json::unknownEntries(j, kOwnKeys);
    // The volume views divide an ability's total by the weeks its group covers.
    if (g.categories)
        for (auto &category : *g.categories)
            if (category.abilities)
                for (auto &ability : *category.abilities)
                    ability.weekCount = g.weekCount;
    return g;
}

Json AbilityConfigGroup::toJson() const
{
    Json j = Json::object();
    json::put(j, "key", key);
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "ratio", ratio);
    json::putList(j, "categories", categories);
    json::putList(j, "abilities", abilities);
    json::put(j, "weekCount", weekCount);
    json::putUnknownEntries(j, extras);
    return j;
}

} // namespace movara
