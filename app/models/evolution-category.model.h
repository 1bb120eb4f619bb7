#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/json.h"
#include "models/manual-evolution-relation.model.h"

#include <optional>
#include <string>
#include <vector>

namespace movara {

/// A named group of exercises between which evolutions happen: the exercises a user starts from, the
/// abilities it covers and hand-made links between exercises.
class EvolutionCategory {
public:
    std::optional<std::string> name;
    /// Read with older previews moved into attachments.
    std::optional<std::vector<ExercisePreset>> initialExercises;
    /// Ability keys.
    std::optional<std::vector<std::string>> abilities;
    std::optional<std::vector<ManualEvolutionRelation>> manualRelations;

    /// The keys, in written order.
    static const json::FieldTable<EvolutionCategory> kFields;

    static EvolutionCategory fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
