#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise-behavior.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// What an ability of a program prescribes for the exercises it places: a rest and a behaviour each for
/// dynamic and static exercises ("behavior" is the single behaviour of older prescriptions).
class ExercisePrescription {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<int64_t> rest;
    std::optional<ExerciseBehavior> behavior;
    std::optional<ExerciseBehavior> dynamicBehavior;
    std::optional<ExerciseBehavior> staticBehavior;

    /// The keys, in written order.
    static const json::FieldTable<ExercisePrescription> kFields;

    static ExercisePrescription fromJson(const Json &j);
    Json toJson() const;

    bool operator==(const ExercisePrescription &) const = default;
};

} // namespace movara
