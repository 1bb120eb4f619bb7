#include "components/pages/ability-config-page/ability-volume.rules.h"

#include "models/schedule/ability-config.model.h"
#include "models/schedule/program-config-models/program-ability-category.model.h"
#include "models/schedule/program-config-models/program-ability.model.h"

#include <algorithm>
#include <cmath>

namespace movara::abilityVolume {

int64_t effectiveWeekCount(std::optional<int64_t> weekCount)
{
    const int64_t weeks = weekCount.value_or(1);
    return weeks <= 0 ? 1 : weeks;
}

int sliderDivisions(int64_t maxTotalVolume)
{
    return static_cast<int>(std::max<int64_t>(1, 2 * maxTotalVolume));
}

double weeklySets(const AbilityConfig &config, std::optional<int64_t> weekCount)
{
    return static_cast<double>(config.totalVolume.value_or(0)) / static_cast<double>(effectiveWeekCount(weekCount));
}

int64_t roundedWeeklySets(const AbilityConfig &config, std::optional<int64_t> weekCount)
{
    // std::round takes halves away from zero.
    return static_cast<int64_t>(std::round(weeklySets(config, weekCount)));
}

bool hasSelectedOptions(const AbilityConfig &config)
{
    return config.selectedOptions && !config.selectedOptions->empty();
}

void moveInlineVolume(AbilityConfig &config, double position)
{
    config.totalVolume = static_cast<int64_t>(std::trunc(position));
    config.isManualVolume = true;
}

void moveVolumeSlider(AbilityConfig &config, double position)
{
    config.totalVolume = static_cast<int64_t>(std::trunc(position));
    if (!config.calculatedTotalVolume || *config.calculatedTotalVolume != *config.totalVolume)
        config.isManualVolume = true;
}

void resetToCalculatedVolume(AbilityConfig &config)
{
    config.totalVolume = config.calculatedTotalVolume;
    config.isManualVolume = false;
}

bool canResetVolume(const AbilityConfig &config)
{
    return config.isManualVolume.value_or(false) && config.calculatedTotalVolume.has_value();
}

double programAbilityVolume(const ProgramAbility &ability, std::string_view phaseKey)
{
    if (!ability.weeklyVolume)
        return 0.0;
    const double *own = json::entry(*ability.weeklyVolume, phaseKey);
    return own ? *own : 0.0;
}

int programAbilitySliderDivisions(double maxVolume)
{
    return std::max(1, static_cast<int>(std::trunc(2 * maxVolume)));
}

bool programAbilityHasSelection(const ProgramAbility &ability, std::string_view phaseKey)
{
    if (!ability.selectedOptions)
        return false;
    for (const std::string_view key : {phaseKey, std::string_view("default")}) {
        const auto *list = json::entry(*ability.selectedOptions, key);
        if (list && !list->empty())
            return true;
    }
    return false;
}

std::optional<double> tooLowVolumeMinimum(const ProgramAbility &ability, std::string_view phaseKey, int64_t phaseDays)
{
    const auto perDay = forPhase(ability.minVolumePerDay, phaseKey).value_or(0);
    const double divisor = static_cast<double>(phaseDays) / 7.0 > 1.0 ? 2.0 : 1.0;
    const double minimum = static_cast<double>(perDay) / divisor;
    const double shown = std::min(programAbilityVolume(ability, phaseKey), ability.maxVolume(phaseKey));
    if (shown > 0 && shown < minimum)
        return minimum;
    return std::nullopt;
}

void moveProgramAbilityVolume(ProgramAbility &ability, std::string_view phaseKey, double position)
{
    if (ability.weeklyVolume)
        json::setEntry(*ability.weeklyVolume, phaseKey, position);
    if (ability.isManuelSelection)
        json::setEntry(*ability.isManuelSelection, phaseKey, true);
    ability.isManualVolume = true;
}

std::optional<int> categorySliderDivisions(double totalMaxVolume)
{
    const int steps = static_cast<int>(std::trunc(2 * totalMaxVolume));
    if (totalMaxVolume > 0 && steps >= 1)
        return steps;
    return std::nullopt;
}

namespace {

double roundToHalfSet(double value) { return std::round(value * 2) / 2; }

double capOf(const ProgramAbility &ability, std::string_view phaseKey)
{
    return std::floor(ability.maxVolume(phaseKey) * 2) / 2;
}

double originalVolume(const ProgramAbility &ability, std::string_view phaseKey)
{
    const double *original = json::entry(ability.originalWeeklyVolume, phaseKey);
    return original ? *original : 0.0;
}

} // namespace

void distributeCategoryVolume(ProgramAbilityCategory &category, std::string_view phaseKey, double newTotal)
{
    if (!category.abilities || category.abilities->empty())
        return;
    auto &abilities = *category.abilities;
    double weights = 0.0;
    for (const auto &ability : abilities)
        weights += originalVolume(ability, phaseKey);
    if (!(weights > 0.0))
        return;

    double leftover = 0.0;
    for (auto &ability : abilities) {
        const double share = roundToHalfSet(newTotal * (originalVolume(ability, phaseKey) / weights));
        if (share <= ability.maxVolume(phaseKey)) {
            if (ability.weeklyVolume)
                json::setEntry(*ability.weeklyVolume, phaseKey, share);
            else
                leftover += share;
            continue;
        }
        const double cap = capOf(ability, phaseKey);
        if (ability.weeklyVolume) {
            json::setEntry(*ability.weeklyVolume, phaseKey, cap);
            leftover += share - cap;
        } else {
            leftover += share;
        }
    }

    while (leftover >= 0.5) {
        bool handedOut = false;
        for (auto &ability : abilities) {
            if (leftover < 0.5)
                break;
            const double cap = capOf(ability, phaseKey);
            const double current = programAbilityVolume(ability, phaseKey);
            if (current >= cap)
                continue;
            if (ability.weeklyVolume)
                json::setEntry(*ability.weeklyVolume, phaseKey, std::min(current + 0.5, cap));
            leftover -= 0.5;
            handedOut = true;
        }
        if (!handedOut)
            break;
    }
}

} // namespace movara::abilityVolume
