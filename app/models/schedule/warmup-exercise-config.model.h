#pragma once

#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A warm-up configuration offered with a program: the warm-up exercises and the ones chosen.
class WarmupExerciseConfig {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> description;
    /// Ids of the chosen warm-up exercises.
    std::optional<std::vector<std::string>> selectedOptions;
    std::optional<std::vector<SupersetExerciseRoutine>> exercises;

    /// The keys, in written order.
    static const json::FieldTable<WarmupExerciseConfig> kFields;

    static WarmupExerciseConfig fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
