#include "models/schedule/sequential-schedule.model.h"

#include "models/schedule/ability-config.model.h"
#include "models/schedule/program-config-models/program-ability.model.h"
#include "models/services/model-services.h"

#include <algorithm>
#include <set>

namespace movara {

namespace {

template <typename T> Json nullable(const std::optional<T> &value)
{
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

std::vector<ScheduleEntry> SequentialSchedule::combinedSchedule() const
{
    std::vector<ScheduleEntry> days;
    if (const auto *list = workingPhases())
        for (const auto &phase : *list)
            days.insert(days.end(), phase.schedule.begin(), phase.schedule.end());
    return days;
}

std::vector<ScheduleEntry> SequentialSchedule::combinedTemplateSchedule() const
{
    if (isPersonalProgram())
        return combinedSchedule();
    std::vector<ScheduleEntry> days;
    if (templatePhases)
        for (const auto &phase : *templatePhases)
            days.insert(days.end(), phase.schedule.begin(), phase.schedule.end());
    return days;
}

std::vector<ScheduleEntry> SequentialSchedule::upcomingEntires() const
{
    const auto days = combinedSchedule();
    const bool hasToday = currentDay() != nullptr;
    const auto today = hasToday ? static_cast<size_t>(daysBeforePhase(currentPhaseIndex) + currentDayInCurrentPhase) : 0;
    std::vector<ScheduleEntry> upcoming;
    for (size_t i = today; i < days.size(); ++i)
        if ((hasToday && i == today) || days[i].routineId)
            upcoming.push_back(days[i]);
    return upcoming;
}

std::vector<std::string> SequentialSchedule::allRoutineIds() const
{
    std::vector<std::string> ids;
    std::set<std::string> seen;
    for (const auto &day : combinedSchedule())
        if (day.routineId && seen.insert(*day.routineId).second)
            ids.push_back(*day.routineId);
    return ids;
}

std::vector<std::optional<std::string>> SequentialSchedule::phaseIds() const
{
    std::vector<std::optional<std::string>> ids;
    if (const auto *list = workingPhases())
        for (const auto &phase : *list)
            ids.push_back(phase.id);
    return ids;
}

const SchedulePhase *SequentialSchedule::getPhaseById(const std::string &phaseId) const
{
    const auto *list = workingPhases();
    if (!list)
        return nullptr;
    const auto it = std::find_if(list->begin(), list->end(), [&](const SchedulePhase &phase) { return phase.id == phaseId; });
    return it == list->end() ? nullptr : &*it;
}

double SequentialSchedule::progress() const
{
    int64_t workoutDays = 0;
    int64_t done = 0;
    for (const auto &day : combinedSchedule()) {
        if (!day.isWorkoutDay())
            continue;
        ++workoutDays;
        if (day.workoutId)
            ++done;
    }
    return done == 0 ? 0.0 : 100.0 * static_cast<double>(done) / static_cast<double>(workoutDays);
}

bool SequentialSchedule::isPersonalProgram() const
{
    return isAdjustable == true || id == kPersonalProgramId;
}

bool SequentialSchedule::isV5OrNewer() const
{
    const std::string edition = services::editionId();
    const double required = edition == "BRISADE" || edition == "TOLVERN" ? 1.0 : 5.0;
    return programVersion.value_or(0.0) >= required;
}

std::optional<AbilityConfig> SequentialSchedule::getAbilityConfigForExercise(const std::optional<std::string> &mainAbility,
                                                                             const std::optional<std::string> &phaseId,
                                                                             const std::optional<std::string> &routineId) const
{
    const auto *list = workingPhases();
    if (!mainAbility || !list)
        return std::nullopt;
    const auto phase = std::find_if(list->begin(), list->end(), [&](const SchedulePhase &candidate) {
        if (phaseId && candidate.id == phaseId)
            return true;
        return routineId && std::any_of(candidate.schedule.begin(), candidate.schedule.end(),
                                        [&](const ScheduleEntry &day) { return day.routineId == routineId; });
    });
    if (phase == list->end() || !phase->abilityConfig)
        return std::nullopt;
    for (const auto &category : phase->abilityConfig->categories.value_or(std::vector<AbilityCategorieConfig>{}))
        for (const auto &ability : category.abilities.value_or(std::vector<AbilityConfig>{}))
            if (ability.key == mainAbility)
                return ability;
    services::logWarning("Ability not found in abilityConfig");
    return std::nullopt;
}

std::optional<ExercisePrescription> SequentialSchedule::getPrescriptionForPreset(const std::optional<std::string> &mainAbility,
                                                                                 const std::optional<std::string> &phaseId,
                                                                                 const std::string &presetId,
                                                                                 const std::optional<std::string> &routineId) const
{
    const auto config = getAbilityConfigForExercise(mainAbility, phaseId, routineId);
    if (!config)
        return std::nullopt;
    if (config->presetSpecificPrescriptions)
        for (const auto &[key, prescription] : *config->presetSpecificPrescriptions)
            if (key == presetId)
                return prescription;
    return config->prescription;
}

std::optional<ProgramAbility> SequentialSchedule::getProgramAbilityForExercise(const std::string &mainAbility) const
{
    if (programConfig && programConfig->categories)
        for (const auto &category : *programConfig->categories)
            for (const auto &ability : category.abilities.value_or(std::vector<ProgramAbility>{}))
                if (ability.key == mainAbility)
                    return ability;
    services::logWarning("Ability not found in abilityConfig");
    return std::nullopt;
}

Json SequentialSchedule::toJsonForAI() const
{
    Json j = Json::object();
    j["id"] = nullable(id);
    j["title"] = nullable(title);
    j["scheduleType"] = nullable(scheduleType);
    j["scheme"] = scheme ? Json(enumToWire(kSchedulePhaseSchemeWire, *scheme)) : Json(nullptr);
    const auto *list = workingPhases();
    if (!list) {
        j["phases"] = nullptr;
        return j;
    }
    Json phasesJson = Json::array();
    for (const auto &phase : *list) {
        Json p = Json::object();
        p["id"] = nullable(phase.id);
        p["title"] = nullable(phase.title);
        p["subtitle"] = nullable(phase.subtitle);
        Json days = Json::array();
        for (const auto &day : phase.schedule) {
            Json d = Json::object();
            d["routineId"] = nullable(day.routineId);
            d["isOffDay"] = nullable(day.isOffDay);
            d["isMissed"] = nullable(day.isMissed);
            days.push_back(std::move(d));
        }
        p["schedule"] = std::move(days);
        phasesJson.push_back(std::move(p));
    }
    j["phases"] = std::move(phasesJson);
    return j;
}

void SequentialSchedule::addFulfilledEvolutionLiteralsForCompletedEvolutions()
{
    if (!appliedExerciseEvolutionIds)
        return;
    for (const auto &applied : *appliedExerciseEvolutionIds) {
        if (!evolutions)
            return;
        const auto evolution = std::find_if(evolutions->begin(), evolutions->end(),
                                            [&](const ExerciseEvolutionNew &candidate) { return candidate.id == applied; });
        if (evolution == evolutions->end() || !evolution->when)
            continue;
        for (const auto &literal : *evolution->when) {
            if (!literal.id)
                continue;
            if (!fulfilledExerciseEvolutionsLiteralIds)
                fulfilledExerciseEvolutionsLiteralIds.emplace();
            auto &ids = *fulfilledExerciseEvolutionsLiteralIds;
            if (std::find(ids.begin(), ids.end(), *literal.id) == ids.end())
                ids.push_back(*literal.id);
        }
    }
}

} // namespace movara
