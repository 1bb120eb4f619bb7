#include "models/schedule/program-config-models/program-ability-category.model.h"

#include "models/carried-keys.h"

namespace movara {

const json::FieldTable<ProgramAbilityCategory> ProgramAbilityCategory::kFields = {
    json::field("name", &ProgramAbilityCategory::name),
    json::field("description", &ProgramAbilityCategory::description),
    json::field("key", &ProgramAbilityCategory::key),
    json::field("abilities", &ProgramAbilityCategory::abilities)};

ProgramAbilityCategory ProgramAbilityCategory::fromJson(const Json &j)
{
    auto category = json::fromFields<ProgramAbilityCategory>(j);
    category.extras = json::unknownEntries(j, kFields, {"extras"});
    return category;
}

Json ProgramAbilityCategory::toJson() const
{
    Json j = json::toFields(*this);
    json::putUnknownEntries(j, extras);
    return j;
}

std::optional<double> ProgramAbilityCategory::getTotalWeeklyVolume(std::string_view phaseKey) const
{
    if (!abilities)
        return std::nullopt;
    double total = 0.0;
    for (const auto &ability : *abilities)
        total += forPhase(ability.weeklyVolume, phaseKey).value_or(0.0);
    return total;
}

double ProgramAbilityCategory::getTotalMaxVolume(std::string_view phaseKey) const
{
    double total = 0.0;
    if (abilities)
        for (const auto &ability : *abilities)
            total += ability.maxVolume(phaseKey);
    return total;
}

void ProgramAbilityCategory::setOriginalWeeklyVolume()
{
    if (!abilities)
        return;
    for (auto &ability : *abilities) {
        if (!ability.weeklyVolume)
            continue;
        ability.originalWeeklyVolume.reserve(ability.originalWeeklyVolume.size() + ability.weeklyVolume->size());
        for (const auto &[phaseKey, volume] : *ability.weeklyVolume)
            json::setEntry(ability.originalWeeklyVolume, phaseKey, volume);
    }
}

} // namespace movara
