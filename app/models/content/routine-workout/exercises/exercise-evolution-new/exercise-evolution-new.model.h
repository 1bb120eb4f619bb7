#pragma once

#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-action-new.model.h"
#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-when-new.model.h"
#include "models/json.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A newer-scheme evolution: when every condition is fulfilled, its actions change the program's exercises.
class ExerciseEvolutionNew {
public:
    std::optional<std::string> id;
    std::optional<std::vector<ExerciseEvolutionActionNew>> actions;
    std::optional<std::vector<ExerciseEvolutionWhenNew>> when;
    std::optional<bool> isOptional;

    /// The keys, in written order.
    static const json::FieldTable<ExerciseEvolutionNew> kFields;

    static ExerciseEvolutionNew fromJson(const Json &j);
    Json toJson() const;

    /// The conditions' phrases joined as "A, B and C"; the joining words are the same in every language.
    std::string whenConditionExplanation() const;
};

} // namespace movara
