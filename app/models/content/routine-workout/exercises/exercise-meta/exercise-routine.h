#pragma once

#include "models/content/routine-workout/exercises/exercise-meta/exercise.model.h"
#include "models/content/routine-workout/exercises/exercise-transformation/exercise-transformation.model.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseRoutine;

/// The plan form of every exercise kind, as routines, views and calculations ask it.
class ExerciseRoutine : public Exercise {
public:
    /// Planned sets (rounds of a superset) and their bounds.
    std::optional<int64_t> sets;
    std::optional<int64_t> minSets;
    std::optional<int64_t> maxSets;
    std::optional<std::vector<ExerciseTransformation>> exerciseTransformations;
    /// Ids of the program phases the exercise belongs to.
    std::optional<std::vector<std::string>> phaseIds;
    /// Placed by a program ability.
    std::optional<bool> isFromAbility;

    /// The members of a group; a new empty list for a base kind.
    virtual std::vector<ExerciseRoutine *> children() = 0;
    /// The exercise itself, the first member of a superset, the selected member of an alternatives group.
    virtual BaseExerciseRoutine &getBaseExercise() = 0;
    /// Seconds.
    virtual int64_t getExerciseDuration() const = 0;
    /// The kind's own form, without a list discriminator.
    virtual Json toJson() const = 0;

protected:
    /// Reads the keys above; every plan kind has them.
    void readPlanFields(const Json &j);
    /// Writes "sets", "minSets" and "maxSets" when set.
    void writeSetCounts(Json &j) const;
    /// Writes "phaseIds" and "isFromAbility" when set.
    void writeProgramMarks(Json &j) const;
};

} // namespace movara
