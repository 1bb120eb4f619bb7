#pragma once

#include <QStringList>

namespace movara {
class ExercisePreset;
}

namespace movara::anatomy {

/// What a preset's tags show: the small muscle figure, one chip per piece of equipment and per ability, and,
/// for a preset that carries none of these at all, chips for static, pushing or pulling and its tags.
struct ExercisePresetTagItems {
    bool showMuscleFigure = false;
    QStringList equipment;
    QStringList abilities;
    QStringList fallback;

    bool isEmpty() const { return !showMuscleFigure && equipment.isEmpty() && abilities.isEmpty() && fallback.isEmpty(); }
};

ExercisePresetTagItems exercisePresetTagItems(const ExercisePreset &preset);

} // namespace movara::anatomy
