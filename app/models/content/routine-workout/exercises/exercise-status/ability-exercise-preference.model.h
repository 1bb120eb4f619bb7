#pragma once

#include "models/content/routine-workout/exercises/exercise-status/ability-exercise-preference-option.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The exercise options of one ability of a program and the one the athlete chose.
class AbilityExercisePreference {
public:
    std::string key;
    std::string title;
    std::optional<std::string> selectedOption;
    std::optional<std::vector<std::string>> selectedOptions;
    std::optional<int64_t> maxSelections;
    std::optional<std::string> category;
    std::optional<int64_t> position;
    std::optional<std::vector<AbilityExercisePreferenceOption>> options;

    /// "key" and "title" are required.
    /// The keys, in written order.
    static const json::FieldTable<AbilityExercisePreference> kFields;
    static AbilityExercisePreference fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
