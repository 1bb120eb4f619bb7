#pragma once

#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// One condition of a first-scheme evolution: repetitions on a progression for a number of consecutive sets.
class ExerciseEvolutionLiteral {
public:
    std::string id;
    std::optional<std::string> minProgressionId;
    std::optional<int64_t> minReps;
    std::optional<int64_t> numberOfConsecutiveSetsForProgress;
    std::optional<bool> optionalCondition;
    std::optional<std::string> optionalConditionExplanation;

    /// "id" is required.
    /// The keys, in written order.
    static const json::FieldTable<ExerciseEvolutionLiteral> kFields;
    static ExerciseEvolutionLiteral fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
