#include "components/shared/anatomy-drawings/exercise-preset-tags.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

namespace movara::anatomy {

namespace {

bool presetListFilled(const std::optional<std::vector<std::string>> &list)
{
    return list && !list->empty();
}

QStringList presetTextsOf(const std::optional<std::vector<std::string>> &list)
{
    QStringList texts;
    if (list)
        for (const std::string &entry : *list)
            texts << QString::fromStdString(entry);
    return texts;
}

} // namespace

ExercisePresetTagItems exercisePresetTagItems(const ExercisePreset &preset)
{
    ExercisePresetTagItems items;
    items.showMuscleFigure = presetListFilled(preset.muscleGroups) || presetListFilled(preset.primaryStretchedMuscleGroups) ||
                             presetListFilled(preset.secondaryStretchedMuscleGroups);
    items.equipment = presetTextsOf(preset.equipment);
    items.abilities = presetTextsOf(preset.abilities);
    // Only a preset that has none of the three lists at all (not merely empty ones) falls back.
    if (!preset.muscleGroups && !preset.equipment && !preset.abilities) {
        if (preset.isStatic.value_or(false))
            items.fallback << QStringLiteral("Static");
        if (preset.isPushing.value_or(false))
            items.fallback << QStringLiteral("Pushing");
        else if (preset.isPushing)
            items.fallback << QStringLiteral("Pulling");
        items.fallback << presetTextsOf(preset.localizedTags());
    }
    return items;
}

} // namespace movara::anatomy
