#include "components/pages/routine-page/routine-exercises/ability-option-preview.h"

#include "models/schedule/schedule-phase.model.h"
#include "models/services/model-services.h"

#include <algorithm>

namespace movara {

namespace {

QStringList texts(const std::optional<std::vector<std::string>> &list)
{
    QStringList out;
    for (const auto &item : list.value_or(std::vector<std::string>{}))
        out.append(QString::fromStdString(item));
    return out;
}

template <typename Ability> void setAbility(AbilityOptionPreviewLook &look, const Ability &ability)
{
    look.name = QString::fromStdString(ability.name ? *ability.name : services::text("routine.ability"));
    look.primaryMuscleGroups = texts(ability.primaryMuscleGroups);
    look.secondaryMuscleGroups = texts(ability.secondaryMuscleGroups);
    look.primaryStretchedMuscleGroups = texts(ability.primaryStretchedMuscleGroups);
    look.secondaryStretchedMuscleGroups = texts(ability.secondaryStretchedMuscleGroups);
    look.showsMuscles = !look.primaryMuscleGroups.isEmpty() || !look.primaryStretchedMuscleGroups.isEmpty() ||
                        !look.secondaryStretchedMuscleGroups.isEmpty();
}

const ProgramAbility *programAbilityFor(const SequentialSchedule &program, const std::optional<std::string> &key)
{
    // The program's own lists: the pointer outlives this call.
    if (!key || !program.programConfig || !program.programConfig->categories)
        return nullptr;
    for (const auto &category : *program.programConfig->categories)
        if (category.abilities)
            for (const auto &ability : *category.abilities)
                if (ability.key == key)
                    return &ability;
    return nullptr;
}

/// The first phase with a day of this routine.
const SchedulePhase *phaseOfRoutine(const SequentialSchedule &program, const std::string &routineId)
{
    const auto *phases = program.workingPhases();
    if (!phases)
        return nullptr;
    for (const auto &phase : *phases)
        for (const auto &day : phase.schedule)
            if (day.routineId == routineId)
                return &phase;
    return nullptr;
}

Json &answersOf(SequentialSchedule &program)
{
    if (!program.questionnaire || !program.questionnaire->is_object())
        program.questionnaire = Json::object();
    return *program.questionnaire;
}

void writeEquipment(SequentialSchedule &program, const std::vector<std::string> &equipment)
{
    Json &entry = answersOf(program)["equipment"];
    if (!entry.is_object())
        entry = Json::object();
    entry["equipment"] = equipment;
}

} // namespace

AbilityOptionPreviewLook abilityOptionPreview(const SequentialSchedule *program, const Routine *routine,
                                              const BaseExerciseRoutine &exercise)
{
    AbilityOptionPreviewLook look;
    if (!program || !routine)
        return look;
    if (const ProgramAbility *ability = programAbilityFor(*program, exercise.mainAbility)) {
        look.variant = AbilityOptionPreviewLook::Variant::program;
        setAbility(look, *ability);
        look.programAbility = *ability;
        const SchedulePhase *phase = phaseOfRoutine(*program, routine->id);
        if (phase && phase->id && ability->selectedOptions && json::entry(*ability->selectedOptions, *phase->id))
            look.variantKey = *phase->id;
        return look;
    }
    const SchedulePhase *phase = routine->phaseId ? program->getPhaseById(*routine->phaseId) : nullptr;
    if (!phase || !phase->abilityConfig)
        return look;
    const auto config = program->getAbilityConfigForExercise(exercise.mainAbility, routine->phaseId, routine->id);
    if (!config)
        return look;
    look.variant = AbilityOptionPreviewLook::Variant::combined;
    setAbility(look, *config);
    return look;
}

std::vector<AbilityConfigGroup> abilityConfigGroups(const SequentialSchedule &program)
{
    std::vector<AbilityConfigGroup> groups;
    if (const auto *phases = program.workingPhases())
        for (const auto &phase : *phases)
            if (phase.abilityConfig)
                groups.push_back(*phase.abilityConfig);
    return groups;
}

void saveProgramConfig(SequentialSchedule &program, const ProgramConfig &config, const std::vector<std::string> &equipment)
{
    program.programConfig = config;
    writeEquipment(program, equipment);
}

void saveSwappedProgramAbility(SequentialSchedule &program, const ProgramAbility &ability,
                               const std::vector<std::string> &equipment)
{
    Json &answers = answersOf(program);
    const auto entry = answers.find("equipment");
    if (entry != answers.end() && entry->is_object())
        (*entry)["equipment"] = equipment;
    if (!program.programConfig || !program.programConfig->categories)
        return;
    for (auto &category : *program.programConfig->categories) {
        if (!category.abilities)
            continue;
        const auto found = std::find_if(category.abilities->begin(), category.abilities->end(),
                                        [&](const ProgramAbility &own) { return own.key == ability.key; });
        if (found != category.abilities->end())
            *found = ability;
    }
}

void matchAbilityConfigGroups(SequentialSchedule &program, const std::vector<AbilityConfigGroup> &groups)
{
    if (auto *phases = program.workingPhases())
        for (auto &phase : *phases) {
            if (!phase.abilityConfig)
                continue;
            const AbilityConfigGroup &own = *phase.abilityConfig;
            const auto match = [&](auto field) -> const AbilityConfigGroup * {
                const auto &value = own.*field;
                if (!value)
                    return nullptr;
                for (const auto &group : groups)
                    if (group.*field == value)
                        return &group;
                return nullptr;
            };
            const AbilityConfigGroup *chosen = match(&AbilityConfigGroup::key);
            if (!chosen)
                chosen = match(&AbilityConfigGroup::name);
            if (chosen)
                phase.abilityConfig = *chosen;
        }
}

void saveAbilityConfigGroups(SequentialSchedule &program, const std::vector<AbilityConfigGroup> &groups,
                             const std::vector<std::string> &equipment)
{
    matchAbilityConfigGroups(program, groups);
    writeEquipment(program, equipment);
}

void saveReplacedAbilityConfigs(SequentialSchedule &program, const std::string &mainAbility,
                                const std::vector<AbilityConfig> &configs, const std::vector<std::string> &equipment)
{
    size_t group = 0;
    if (auto *phases = program.workingPhases())
        for (auto &phase : *phases) {
            if (!phase.abilityConfig)
                continue;
            if (group < configs.size() && phase.abilityConfig->categories)
                for (auto &category : *phase.abilityConfig->categories)
                    if (category.abilities)
                        for (auto &ability : *category.abilities)
                            if (ability.key == mainAbility)
                                ability = configs[group];
            ++group;
        }
    writeEquipment(program, equipment);
}

} // namespace movara
