#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// One change of a newer-scheme evolution: remove an exercise, add a catalogue exercise, or both (replace).
class ExerciseEvolutionActionNew {
public:
    std::optional<std::string> removeId;
    std::optional<ExercisePreset> add;
    std::optional<ExercisePreset> removed;

    /// The keys, in written order.
    static const json::FieldTable<ExerciseEvolutionActionNew> kFields;

    static ExerciseEvolutionActionNew fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
