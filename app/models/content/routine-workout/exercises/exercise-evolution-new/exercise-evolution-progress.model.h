#pragma once

#include "models/content/routine-workout/exercises/exercise-evolution-new/progression-evolution-progress.model.h"
#include "models/json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// Progress of one exercise towards its goal, overall and per progression.
class ExerciseEvolutionProgress {
public:
    using ProgressionStatuses = std::vector<std::pair<std::string, ProgressionEvolutionProgress>>;

    std::optional<std::string> id;
    std::optional<double> progressPercentage;
    std::optional<std::string> goalDescription;
    /// Per progression id, in stored order; a new record starts with an empty map, a read one with what it read.
    std::optional<ProgressionStatuses> progressionStatuses = ProgressionStatuses{};

    /// The keys, in written order.
    static const json::FieldTable<ExerciseEvolutionProgress> kFields;

    static ExerciseEvolutionProgress fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
