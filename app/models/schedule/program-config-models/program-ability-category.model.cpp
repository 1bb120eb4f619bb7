#include "models/schedule/program-config-models/program-ability-category.model.h"

namespace movara {

namespace {

constexpr std::string_view kOwnKeys[] = {"name", "description", "key", "abilities", "extras"};

} // namespace

ProgramAbilityCategory ProgramAbilityCategory::fromJson(const Json &j)
{
    ProgramAbilityCategory c;
    c.name = json::optString(j, "name");
    c.description = json::optString(j, "description");
    c.key = json::optString(j, "key");
    c.abilities = json::optList<ProgramAbility>(j, "abilities");
    c.extras = json::unknownEntries(j, kOwnKeys);
    return c;
}

Json ProgramAbilityCategory::toJson() const
{
    Json j = Json::object();
    json::put(j, "name", name);
    json::put(j, "description", description);
    json::put(j, "key", key);
    json::putList(j, "abilities", abilities);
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
        for (const auto &[phaseKey, volume] : *ability.weeklyVolume)
            json::setEntry(ability.originalWeeklyVolume, phaseKey, volume);
    }
}

} // namespace movara
