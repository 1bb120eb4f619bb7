#include "models/schedule/ability-config-group.model.h"

#include "models/carried-keys.h"

namespace movara {

using G = AbilityConfigGroup;

const json::FieldTable<AbilityConfigGroup> AbilityConfigGroup::kFields = {
    json::field("key", &G::key),
    json::field("name", &G::name),
    json::field("description", &G::description),
    json::field("ratio", &G::ratio),
    json::field("categories", &G::categories),
    json::field("abilities", &G::abilities),
    json::field("weekCount", &G::weekCount)};

AbilityConfigGroup AbilityConfigGroup::blank()
{
    AbilityConfigGroup g;
    g.abilities.emplace();
    return g;
}

AbilityConfigGroup AbilityConfigGroup::fromJson(const Json &j)
{
    auto g = json::fromFields<AbilityConfigGroup>(j);
    g.extras = json::unknownEntries(j, kFields, {"extras"});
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
    Json j = json::toFields(*this);
    json::putUnknownEntries(j, extras);
    return j;
}

} // namespace movara
