#pragma once

#include "models/content/routine-workout/exercises/exercise-status/ability-exercise-preference.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {

/// The athlete's exercise preference for each ability of a program, keyed by ability key in stored order.
class ExercisePreferenceStatus {
public:
    using Statuses = std::vector<std::pair<std::string, AbilityExercisePreference>>;

    std::optional<Statuses> statuses;

    /// The keys, in written order.
    static const json::FieldTable<ExercisePreferenceStatus> kFields;

    static ExercisePreferenceStatus fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
