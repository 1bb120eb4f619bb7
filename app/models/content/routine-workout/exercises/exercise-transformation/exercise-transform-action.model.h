#pragma once

#include "models/json.h"
#include "models/value-ptr.h"

#include <optional>
#include <string>

namespace movara {

class ExerciseRoutine;

/// One change to a routine: "add" the exercise after the holder, "remove" exercises by id, or "unlock" the holder.
class ExerciseTransformAction {
public:
    std::optional<std::string> type;
    std::optional<std::string> removeExerciseId;
    /// The exercise to add, or the one taken out; none when the list reader could not make one.
    ValuePtr<ExerciseRoutine> exercise;

    /// "exercise" is a required object.
    /// The keys, in written order.
    static const json::FieldTable<ExerciseTransformAction> kFields;
    static ExerciseTransformAction fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
