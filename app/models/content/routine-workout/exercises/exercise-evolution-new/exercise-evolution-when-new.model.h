#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/json.h"

#include <optional>
#include <string>

namespace movara {

/// One condition of a newer-scheme evolution: the goal reached on a progression of an exercise.
class ExerciseEvolutionWhenNew {
public:
    std::optional<std::string> id;
    std::optional<std::string> exerciseId;
    std::optional<std::string> presetId;
    std::optional<std::string> progressionId;
    std::optional<std::string> mainAbility;
    std::optional<std::string> whenExplanation;
    std::optional<ExercisePreset> exercise;

    /// The keys, in written order.
    static const json::FieldTable<ExerciseEvolutionWhenNew> kFields;

    static ExerciseEvolutionWhenNew fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
