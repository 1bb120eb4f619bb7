#include "models/schedule/ability-categorie-config.model.h"

#include "logging/logging.h"
#include "models/carried-keys.h"

namespace movara {

const json::FieldTable<AbilityCategorieConfig> AbilityCategorieConfig::kFields = {
    json::field("key", &AbilityCategorieConfig::key),
    json::field("name", &AbilityCategorieConfig::name),
    json::field("description", &AbilityCategorieConfig::description),
    json::field("volumeMultiplier", &AbilityCategorieConfig::volumeMultiplier),
    json::field("abilities", &AbilityCategorieConfig::abilities)};

AbilityCategorieConfig AbilityCategorieConfig::fromJson(const Json &j)
{
    auto category = json::fromFields<AbilityCategorieConfig>(j);
    category.extras = json::unknownEntries(j, kFields, {"extras"});
    return category;
}

Json AbilityCategorieConfig::toJson() const
{
    Json j = json::toFields(*this);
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
        Logger::named("AbilityCategorieConfig")
            .fine("totalVolume: " + std::to_string(*total) + " above the abilities' maximum " + std::to_string(sum));
        return total;
    }
    return sum;
}

} // namespace movara
