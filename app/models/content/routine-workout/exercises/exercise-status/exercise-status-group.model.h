#pragma once

#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-status/exercise-status.model.h"
#include "models/evolution-category.model.h"
#include "models/json.h"
#include "models/value-ptr.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {

/// The older holder of a personal program's exercise statuses and evolution state. It is only read now:
/// the schedule takes over its evolution state and the status migration moves its statuses to preset groups.
class ExerciseStatusGroup {
public:
    /// Starts with an empty workout history and an empty prerequisite list.
    ExerciseStatusGroup(std::string id, json::RecordMap<ExerciseStatus> exerciseStatuses);

    std::string id;
    /// By exercise status id.
    json::RecordMap<ExerciseStatus> exerciseStatuses;
    /// Carried unchanged.
    std::optional<std::map<std::string, int64_t>> alternativesExerciseSelections;
    // Sets of ids: a repeated id counts once, at its first place.
    std::optional<std::vector<std::string>> ignoredTransformationIds;
    std::optional<std::vector<std::string>> appliedExerciseTransformationIds;
    std::optional<std::vector<std::string>> ignoredExerciseEvolutionIds;
    std::optional<std::vector<std::string>> appliedExerciseEvolutionIds;
    std::optional<std::vector<std::string>> fulfilledExerciseEvolutionsLiteralIds;
    /// Carried unchanged, in stored order.
    json::StringListMap workoutHistory;
    std::optional<std::vector<ExerciseEvolutionNew>> evolutions;
    /// By exercise id. Each is written in its own kind's form without a discriminator, so a challenge or EMOM
    /// exercise reads back as a plain one.
    std::optional<std::vector<std::pair<std::string, ValuePtr<BaseExerciseRoutine>>>> currentExercises;
    std::optional<std::vector<EvolutionCategory>> evolutionCategories;
    std::optional<std::string> phaseIdQuestionnaireResult;
    std::optional<std::vector<std::string>> setPrerequisiteExerciseIds;
    std::optional<int64_t> completedAt;

    /// "id", "exerciseStatuses" and "workoutHistory" are required; a group stored without
    /// "setPrerequisiteExerciseIds" reads with no list at all.
    static ExerciseStatusGroup fromJson(const Json &j);
    Json toJson() const;
};

} // namespace movara
