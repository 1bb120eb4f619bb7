#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The featured exercises block of a program page.
class ProgramExercises {
public:
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::vector<ExercisePreset>> items;

    /// The keys, in written order.
    static const json::FieldTable<ProgramExercises> kFields;

    static ProgramExercises fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
