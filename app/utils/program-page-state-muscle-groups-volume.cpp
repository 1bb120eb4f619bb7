#include "utils/program-page-state-muscle-groups-volume.h"

#include "models/schedule/sequential-schedule.model.h"
#include "utils/values.h"

#include <algorithm>
#include <cmath>

namespace movara {

namespace {

using Abilities = std::vector<const AbilityConfig *>;

void collectPhase(const SchedulePhase &phase, Abilities &into)
{
    if (!phase.abilityConfig || !phase.abilityConfig->categories)
        return;
    for (const AbilityCategorieConfig &category : *phase.abilityConfig->categories)
        if (category.abilities)
            for (const AbilityConfig &ability : *category.abilities)
                into.push_back(&ability);
}

/// The abilities in scope, in order; none when the schedule has no phases or no phase carries the id.
std::optional<Abilities> abilitiesInScope(const SequentialSchedule *schedule, const std::optional<std::string> &scope)
{
    const std::vector<SchedulePhase> *phases = schedule ? schedule->workingPhases() : nullptr;
    if (!phases || phases->empty())
        return std::nullopt;
    Abilities abilities;
    if (!scope || *scope == ProgramPageStateMuscleGroupsVolume::kProgramScope) {
        for (const SchedulePhase &phase : *phases)
            collectPhase(phase, abilities);
        return abilities;
    }
    const auto phase = std::find_if(phases->begin(), phases->end(), [&scope](const SchedulePhase &p) { return p.id == *scope; });
    if (phase == phases->end())
        return std::nullopt;
    collectPhase(*phase, abilities);
    return abilities;
}

const std::vector<std::string> &musclesOf(const AbilityConfig &ability, MuscleGroupKind kind)
{
    static const std::vector<std::string> none;
    const std::optional<std::vector<std::string>> *list = nullptr;
    switch (kind) {
    case MuscleGroupKind::primary:
        list = &ability.primaryMuscleGroups;
        break;
    case MuscleGroupKind::secondary:
        list = &ability.secondaryMuscleGroups;
        break;
    case MuscleGroupKind::primaryStretched:
        list = &ability.primaryStretchedMuscleGroups;
        break;
    case MuscleGroupKind::secondaryStretched:
        list = &ability.secondaryStretchedMuscleGroups;
        break;
    }
    return *list ? **list : none;
}

double totalVolumeOf(const AbilityConfig &ability) { return double(ability.totalVolume.value_or(0)); }
int64_t weekCountOf(const AbilityConfig &ability) { return ability.weekCount.value_or(1); }

/// Whether a per-week figure cannot be had: some ability in scope covers no weeks.
bool dividesByNoWeeks(const Abilities &abilities, bool weekly)
{
    return weekly && std::any_of(abilities.begin(), abilities.end(), [](const AbilityConfig *a) { return weekCountOf(*a) == 0; });
}

// std::round takes halves away from zero, as the volume figures do.
int64_t rounded(double value) { return static_cast<int64_t>(std::llround(value)); }

} // namespace

const MuscleGroupExerciseEntry *MuscleGroupDetails::exercise(MuscleGroupKind kind, const std::string &presetId) const
{
    const auto &entries = exercisesOf(kind);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&presetId](const MuscleGroupExerciseEntry &e) { return e.presetId == presetId; });
    return found == entries.end() ? nullptr : &*found;
}

std::optional<MuscleGroupVolumes> ProgramPageStateMuscleGroupsVolume::getMuscleGroupVolume(
    const SequentialSchedule *schedule, const std::optional<std::string> &scope, const std::string &period)
{
    const std::optional<Abilities> abilities = abilitiesInScope(schedule, scope);
    const bool weekly = period == kWeeklyPeriod;
    if (!abilities || dividesByNoWeeks(*abilities, weekly))
        return std::nullopt;
    MuscleGroupVolumes volumes;
    for (const AbilityConfig *ability : *abilities) {
        const double total = totalVolumeOf(*ability);
        const double contribution = weekly ? double(rounded(total / double(weekCountOf(*ability)))) : total;
        for (MuscleGroupKind kind : kMuscleGroupKinds) {
            auto &map = volumes.of(kind);
            for (const std::string &name : musclesOf(*ability, kind))
                map[name] += contribution;
        }
    }
    return volumes;
}

std::optional<MuscleGroupDetails> ProgramPageStateMuscleGroupsVolume::getDetailsForMuscleGroup(
    const SequentialSchedule *schedule, const std::string &muscleGroup, const std::optional<std::string> &scope,
    const std::string &period)
{
    const std::optional<Abilities> abilities = abilitiesInScope(schedule, scope);
    const bool weekly = period == kWeeklyPeriod;
    if (!abilities || dividesByNoWeeks(*abilities, weekly))
        return std::nullopt;
    std::array<double, 4> totals{};
    MuscleGroupDetails details;
    for (const AbilityConfig *ability : *abilities) {
        const double total = totalVolumeOf(*ability);
        const double weeks = double(weekCountOf(*ability));
        for (MuscleGroupKind kind : kMuscleGroupKinds) {
            const std::vector<std::string> muscles = MuscleGroupValues::expandSynonyms(musclesOf(*ability, kind));
            if (std::find(muscles.begin(), muscles.end(), muscleGroup) == muscles.end())
                continue;
            const auto index = static_cast<size_t>(kind);
            totals[index] += weekly ? total / weeks : total;
            if (!ability->selectedOptions || ability->selectedOptions->empty())
                continue;
            int64_t share = rounded(total / double(ability->selectedOptions->size()));
            if (weekly)
                share = rounded(double(share) / weeks);
            auto &entries = details.exercises[index];
            for (const std::string &presetId : *ability->selectedOptions) {
                auto entry = std::find_if(entries.begin(), entries.end(),
                                          [&presetId](const MuscleGroupExerciseEntry &e) { return e.presetId == presetId; });
                if (entry == entries.end())
                    entry = entries.insert(entries.end(), MuscleGroupExerciseEntry{presetId, *ability, 0, {}});
                entry->volume += share;
                entry->presetIds.push_back(presetId);
            }
        }
    }
    for (size_t i = 0; i < totals.size(); ++i)
        details.volumes[i] = rounded(totals[i]);
    return details;
}

} // namespace movara
