#pragma once

#include "models/json.h"
#include "models/value-ptr.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

class BaseExerciseRoutine;

/// One condition of a transformation or of a schedule phase: reach a progression and repetitions on an exercise.
class ExerciseTransformCondition {
public:
    std::optional<std::string> exerciseId;
    std::optional<std::string> minProgressionId;
    std::optional<int64_t> minReps;
    std::optional<int64_t> numberOfConsecutiveSetsForProgress;
    /// The exercise in full, written without a list discriminator.
    ValuePtr<BaseExerciseRoutine> exercise;

    /// The keys, in written order.
    static const json::FieldTable<ExerciseTransformCondition> kFields;

    static ExerciseTransformCondition fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
