#include "models/schedule/ability-categorie-config.model.h"

#include <iostream>
#include <string_view>

namespace movara {

namespace {

constexpr std::string_view kOwnKeys[] = {"key", "name", "description", "abilities", "volumeMultiplier", "extras"};

} // namespace

AbilityCategorieConfig AbilityCategorieConfig::fromJson(const Json &j)
{
    AbilityCategorieConfig c;
    c.key = json::optString(j, "key");
    c.name = json::optString(j, "name");
    c.description = json::optString(j, "description");
    c.volumeMultiplier = json::optDouble(j, "volumeMultiplier");
    c.abilities = json::optList<AbilityConfig>(j, "abilities");
    c.extras = json::unknownEntries(j, kOwnKeys);
    return c;
}

Json AbilityCategorieConfig::toJson() const
{
    Json j = Json::object();
    json::put(j, "key", key);
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "volumeMultiplier", volumeMultiplier);
    json::putList(j, "abilities", abilities);
    json::putUnknownEntries(j, extras);
    return j;
}

std::optional<int64_t> AbilityCategorieConfig::totalVolume() const
{
    if (!abilities)
        return std::nullopt;
    int64_t total = 0;
    for (const auto &ability : *abilities)
        total += ability.totalVolume.value_or(0);
    return total;
}

std::optional<double> AbilityCategorieConfig::totalWeeklyVolume() const
{
    if (!abilities)
        return std::nullopt;
    double total = 0.0;
    for (const auto &ability : *abilities)
        total += ability.weeklyVolume.value_or(0.0);
    return total;
}

std::optional<int64_t> AbilityCategorieConfig::totalMaxVolume() const
{
    if (!abilities)
        return std::nullopt;
    int64_t sum = 0;
    for (const auto &ability : *abilities)
        if (ability.totalVolume.value_or(0) >= 1)
            sum += ability.maxTotalVolume();
    const auto total = totalVolume();
    if (*total > sum) {
        std::cout << "totalVolume: " << *total << ", t: " << sum << std::endl;
        return total;
    }
    return sum;
}

} // namespace movara
