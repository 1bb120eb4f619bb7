#include "components/pages/ability-config-page/ability-inclusion.rules.h"

#include "models/schedule/ability-config.model.h"

#include <algorithm>

namespace movara::abilityInclusion {

bool isManuallyExcluded(const AbilityConfig &config)
{
    return config.isManuelSelection.value_or(false) && config.selectedOptions && config.selectedOptions->empty();
}

Status phaseStatus(const AbilityConfig &config)
{
    if (config.weeklyVolume)
        return Status::Included;
    return config.options && !config.options->empty() ? Status::LowRatio : Status::NoExercises;
}

Status combinedStatus(const AbilityConfig &config)
{
    if (isManuallyExcluded(config))
        return Status::ManuallyExcluded;
    if (!config.weeklyVolume)
        return phaseStatus(config);
    if (config.isManualVolume.value_or(false) && config.totalVolume == 0)
        return Status::ZeroVolume;
    return Status::Included;
}

bool isExcluded(const AbilityConfig &config)
{
    return config.excludeReason.has_value() || isManuallyExcluded(config);
}

CardChoice cardFor(const AbilityConfig &config)
{
    if (config.excludeReason && *config.excludeReason != "manual")
        return {Card::Excluded, *config.excludeReason};
    if (config.overriddenExcludeReason)
        return {Card::Overridden, *config.overriddenExcludeReason};
    return {};
}

bool includeNeedsConfirmation(const std::string &reason) { return reason == "injury"; }

void includeAnyway(const std::vector<AbilityConfig *> &configs, const std::string &reason)
{
    for (AbilityConfig *config : configs) {
        std::vector<std::string> reasons = config->includeDespiteExclusion.value_or(std::vector<std::string>{});
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
            reasons.push_back(reason);
        config->includeDespiteExclusion = std::move(reasons);
        config->excludeReason.reset();
        config->overriddenExcludeReason = reason;
    }
}

void removeOverride(const std::vector<AbilityConfig *> &configs, const std::string &reason)
{
    for (AbilityConfig *config : configs) {
        std::vector<std::string> reasons = config->includeDespiteExclusion.value_or(std::vector<std::string>{});
        std::erase(reasons, reason);
        config->includeDespiteExclusion = std::move(reasons);
        config->excludeReason = reason;
        config->overriddenExcludeReason.reset();
    }
}

} // namespace movara::abilityInclusion
