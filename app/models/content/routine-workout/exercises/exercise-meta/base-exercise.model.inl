// Definitions of the BaseExercise template; included by base-exercise.model.h only.

#include "models/seconds-text.h"
#include "models/services/model-services.h"

#include <algorithm>
#include <exception>

namespace movara {

template <typename Family> const json::FieldTable<BaseExercise<Family>> &BaseExercise<Family>::baseExerciseFields()
{
    using B = BaseExercise;
    static const json::FieldTable<B> own = {
        json::field("selectedProgressionId", &B::selectedProgressionId),
        json::field("isCustomPresetExercise", &B::isCustomPresetExercise),
        json::field("useSecondsGoal", &B::useSecondsGoal),
        json::field("secondsGoal", &B::secondsGoal),
        json::field("useRepGoal", &B::useRepGoal),
        json::field("repGoal", &B::repGoal),
        json::field("intensity", &B::intensity),
        json::field("repRange", &B::repRange),
        json::field("rpe", &B::rpe),
        json::field("note", &B::note),
        json::field("labels", &B::labels),
        json::field("exerciseDuration", &B::exerciseDuration),
        json::field("disableRepInput", &B::disableRepInput),
        json::field("disableReplaceExercise", &B::disableReplaceExercise),
        json::field("exercisePrerequisiteText", &B::exercisePrerequisiteText),
        json::field("replacesExerciseId", &B::replacesExerciseId),
        json::field("isReplaced", &B::isReplaced),
        json::field("replacedByExerciseId", &B::replacedByExerciseId),
        json::field("isSuccessInput", &B::isSuccessInput),
        json::field("isMissingEquipment", &B::isMissingEquipment),
        json::field("isOptional", &B::isOptional),
        json::field("isIncluded", &B::isIncluded),
        json::field("isWarmup", &B::isWarmup),
        json::field("isGoalExercises", &B::isGoalExercises),
        json::field("journeyGoalIds", &B::journeyGoalIds),
        json::field("routineNamePart", &B::routineNamePart)};
    static const json::FieldTable<B> table = [] {
        const auto &common = Exercise::exerciseFields();
        json::FieldTable<B> rows(common.begin(), common.end());
        for (const auto &row : ExercisePreset::presetFields())
            if (!json::namesKey(common, row.key) && !json::namesKey(own, row.key))
                rows.emplace_back(row);
        rows.insert(rows.end(), own.begin(), own.end());
        return rows;
    }();
    return table;
}

template <typename Family> void BaseExercise<Family>::baseExerciseFieldMigration()
{
    if (behavior)
        return;
    ExerciseBehavior migrated;
    migrated.goal = repGoal ? repGoal : secondsGoal;
    migrated.intensity = intensity;
    migrated.repRange = repRange;
    migrated.useSecondsGoal = useSecondsGoal;
    migrated.useRepGoal = useRepGoal;
    migrated.labels = labels;
    behavior = std::move(migrated);
}

template <typename Family> ExercisePreset &BaseExercise<Family>::getPreset()
{
    Progression *level = getSelectedProgression();
    if (!level)
        return *this;
    auto fill = [](auto &field, const auto &own) {
        if (!field)
            field = own;
    };
    fill(level->isStatic, isStatic);
    fill(level->isBilateral, isBilateral);
    fill(level->isPushing, isPushing);
    fill(level->isWeighted, isWeighted);
    fill(level->exerciseTimings, exerciseTimings);
    fill(level->behavior, behavior);
    fill(level->muscleGroups, muscleGroups);
    fill(level->secondaryMuscleGroups, secondaryMuscleGroups);
    fill(level->primaryStretchedMuscleGroups, primaryStretchedMuscleGroups);
    fill(level->secondaryStretchedMuscleGroups, secondaryStretchedMuscleGroups);
    return *level;
}

template <typename Family> ExerciseBehavior BaseExercise<Family>::getBehavior(std::optional<int64_t> setIndex)
{
    const ExercisePreset &preset = getPreset();
    if (!preset.behavior)
        return ExerciseBehavior();
    const ExerciseBehavior &effective = *preset.behavior;
    if (setIndex && *setIndex >= 0 && effective.setSpecifics
        && *setIndex < static_cast<int64_t>(effective.setSpecifics->size())) {
        const ExerciseBehavior &entry = (*effective.setSpecifics)[static_cast<size_t>(*setIndex)];
        if (entry.overridesSet())
            return entry;
    }
    return effective;
}

template <typename Family> std::optional<int64_t> BaseExercise<Family>::getRest(std::optional<int64_t> setIndex)
{
    const ExercisePreset &preset = getPreset();
    if (preset.isBilateral == true && setIndex && bilateralRestApplies(*setIndex))
        return preset.exerciseTimings ? preset.exerciseTimings->bilateralRest : std::nullopt;
    if (auto rest = getBehavior(setIndex).rest)
        return rest;
    if (!setIndex && preset.behavior && preset.behavior->setSpecifics && !preset.behavior->setSpecifics->empty()) {
        if (auto rest = preset.behavior->setSpecifics->front().rest)
            return rest;
    }
    if (preset.exerciseTimings && preset.exerciseTimings->rest)
        return preset.exerciseTimings->rest;
    return exerciseTimings ? exerciseTimings->rest : std::nullopt;
}

template <typename Family> std::optional<int64_t> BaseExercise<Family>::getLastRest()
{
    const ExercisePreset &preset = getPreset();
    if (preset.exerciseTimings && preset.exerciseTimings->lastRest)
        return preset.exerciseTimings->lastRest;
    return exerciseTimings ? exerciseTimings->lastRest : std::nullopt;
}

template <typename Family> std::string BaseExercise<Family>::getRestString(int64_t setIndex)
{
    const auto rest = getRest(setIndex);
    if (rest == -1)
        return services::text("routine.restAsNeeded");
    int64_t seconds = rest.value_or(0);
    if (seconds == 0) {
        if (!services::playGetReady())
            return "No rest";
        seconds = 10;
    }
    return secondsToMMSS(seconds) + " " + services::text("workout.setInput.rest");
}

template <typename Family> std::optional<std::string> BaseExercise<Family>::getNote()
{
    ExercisePreset &preset = getPreset();
    if (&preset != this) {
        if (auto levelNote = preset.localizedNote())
            return levelNote;
    }
    return note;
}

template <typename Family> std::optional<std::string> BaseExercise<Family>::getPresetId() const
{
    if (const Progression *level = getSelectedProgression())
        return level->presetId ? level->presetId : std::optional(level->id);
    return presetId;
}

template <typename Family> bool BaseExercise<Family>::isWeightedExercise() const
{
    if (const Progression *level = getSelectedProgression(); level && level->isWeighted)
        return *level->isWeighted;
    return isWeighted.value_or(false);
}

template <typename Family> bool BaseExercise<Family>::isTavikCompatible() const
{
    if (!equipment || equipment->empty())
        return false;
    const auto &compatible = tavikCompatibleEquipment();
    return std::all_of(equipment->begin(), equipment->end(), [&](const std::string &item) {
        return std::find(compatible.begin(), compatible.end(), item) != compatible.end();
    });
}

template <typename Family> int64_t BaseExercise<Family>::exercisingDuration() const
{
    int64_t seconds = 45;
    if (behavior && behavior->useSecondsGoal == true && behavior->goal) {
        seconds = *behavior->goal;
    } else {
        const ExerciseBehavior *general = generalBehavior();
        if (general && general->exerciseingDuration)
            seconds = *general->exerciseingDuration;
        else if (exerciseDuration)
            seconds = *exerciseDuration;
    }
    if (isBilateral == true)
        seconds = 2 * seconds + 10;
    return seconds + restForEstimate();
}

template <typename Family> int64_t BaseExercise<Family>::restForEstimate() const
{
    // Most exercises keep their rest in the behaviour, as the player reads it; counting only the timings'
    // rest made a routine of long rests read a fraction of its length. "As needed" (-1) counts no pause there.
    if (const ExerciseBehavior *general = generalBehavior()) {
        if (general->rest && *general->rest > 0)
            return *general->rest;
        if (general->setSpecifics && !general->setSpecifics->empty()) {
            const auto &first = general->setSpecifics->front().rest;
            if (first && *first > 0)
                return *first;
        }
    }
    return exerciseTimings && exerciseTimings->rest ? *exerciseTimings->rest : 0;
}

template <typename Family> const ExerciseBehavior *BaseExercise<Family>::generalBehavior() const
{
    // getPreset() would fill an empty level behaviour with the exercise's own; reading the same answer here
    // leaves the level as it is.
    const Progression *level = getSelectedProgression();
    if (level && level->behavior)
        return &*level->behavior;
    return behavior ? &*behavior : nullptr;
}

template <typename Family> int BaseExercise<Family>::selectedIndex() const
{
    if (!progressions)
        return -1;
    for (size_t i = 0; i < progressions->size(); ++i)
        if (selectedProgressionId && (*progressions)[i]->id == *selectedProgressionId)
            return static_cast<int>(i);
    return -1;
}

template <typename Family> Progression *BaseExercise<Family>::getProgressionById(const std::string &progressionId)
{
    if (!progressions)
        return nullptr;
    for (auto &level : *progressions) {
        if (level->id != progressionId)
            continue;
        auto fill = [](std::optional<bool> &flag, const std::optional<bool> &own) {
            if (!flag)
                flag = own;
        };
        fill(level->isStatic, isStatic);
        fill(level->isBilateral, isBilateral);
        fill(level->isPushing, isPushing);
        fill(level->isWeighted, isWeighted);
        return level.get();
    }
    return nullptr;
}

template <typename Family> Progression *BaseExercise<Family>::getSelectedProgression() const
{
    const int index = selectedIndex();
    return index < 0 ? nullptr : (*progressions)[static_cast<size_t>(index)].get();
}

template <typename Family> Progression *BaseExercise<Family>::prevProgression() const
{
    const int index = selectedIndex();
    return index > 0 ? (*progressions)[static_cast<size_t>(index - 1)].get() : nullptr;
}

template <typename Family> Progression *BaseExercise<Family>::nextProgression() const
{
    const int index = selectedIndex();
    return index >= 0 && index + 1 < static_cast<int>(progressions->size())
        ? (*progressions)[static_cast<size_t>(index + 1)].get()
        : nullptr;
}

template <typename Family> bool BaseExercise<Family>::hasPrevProgression() const
{
    return selectedIndex() > 0;
}

template <typename Family> bool BaseExercise<Family>::hasNextProgression() const
{
    const int count = progressions ? static_cast<int>(progressions->size()) : 0;
    return selectedIndex() < count - 1;
}

template <typename Family> void BaseExercise<Family>::selectProgression(const std::string &progressionId)
{
    try {
        if (const Progression *level = getProgressionById(progressionId))
            selectedProgressionId = level->id;
    } catch (const std::exception &e) {
        services::logSevere(std::string("ERROR when selecting Progression ") + e.what(), e.what());
    }
}

} // namespace movara
