#pragma once

#include "models/content/routine-workout/exercises/exercise-evolution-new/exercise-evolution-new.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/evolution-category.model.h"
#include "models/json.h"
#include "models/schedule/sequential-schedule.model.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {

/// The answer of a program generator: the generated program as a schedule and the evolution state it starts
/// with. Only read, never written.
class PersonalProgramResult {
public:
    /// The generated program; null when the answer holds none.
    SchedulePtr schedule;
    std::optional<std::vector<std::string>> initialExerciseEvolutionIds;
    std::optional<std::vector<ExerciseEvolutionNew>> evolutions;
    /// The exercise currently used for each key, in stored order.
    std::optional<json::RecordMap<BaseExerciseRoutine>> currentExercises;
    std::optional<std::vector<EvolutionCategory>> evolutionCategories;
    /// The answers the program was made from, unchanged.
    std::optional<Json> questionnaire;

    /// A malformed value under any key fails the whole read, also under the keys that are checked but not
    /// kept ("exercisePreferenceStatus", "initialExercises", "currentExerciseIds", "chatResult").
    static PersonalProgramResult fromJson(const Json &j);
};

} // namespace movara
