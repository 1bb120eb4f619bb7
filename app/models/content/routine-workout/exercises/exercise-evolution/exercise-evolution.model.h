#pragma once

#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transform-action.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A first-scheme rule: when its literals hold ("and" / "or"), its actions change the routine.
class ExerciseEvolution {
public:
    std::optional<std::string> id;
    std::optional<bool> progressDuringWorkout;
    std::optional<std::string> whenLogicOperator;
    std::optional<std::string> whenConditionExplanationText;
    std::optional<std::vector<std::string>> whenLiteralIds;
    std::optional<std::vector<ExerciseTransformAction>> actions;
    std::optional<bool> isOptional;
    std::optional<std::string> explanationOverride;

    /// The keys, in written order.

    static const json::FieldTable<ExerciseEvolution> kFields;

    static ExerciseEvolution fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
