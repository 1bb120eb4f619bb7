#pragma once

#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transform-action.model.h"
#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transform-condition.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A rule that changes a routine exercise once its conditions hold.
class ExerciseTransformation {
public:
    std::optional<std::string> id;
    std::optional<std::string> conditionLogicOperator;
    std::optional<bool> progressDuringWorkout;
    std::optional<std::vector<ExerciseTransformCondition>> conditions;
    std::optional<std::vector<ExerciseTransformAction>> actions;

    /// The keys, in written order.

    static const json::FieldTable<ExerciseTransformation> kFields;

    static ExerciseTransformation fromJson(const Json &j);
    Json toJson() const;
};

/// The stored form of an exercise's "exerciseTransformations": one compact JSON text per transformation.
std::optional<Json> exerciseTransformationToJson(const std::optional<std::vector<ExerciseTransformation>> &list);
/// Reads that form; a non-text element is dropped with a warning, a bad text fails the whole list.
std::optional<std::vector<ExerciseTransformation>> exerciseTransformationsFromJson(const Json *value);

} // namespace movara
