#pragma once

#include "models/json.h"
#include "models/schedule/sequential-schedule.model.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// What the personal program generators are asked: the questionnaire, the running schedule (sent in its
/// stored form), the evolution id sets as lists in the sets' order and the exercise preference status as its
/// JSON. Each generator sends its own selection of these; an absent value is sent as null.
struct ProgramRequest {
    Json questionnaire = Json::object();
    std::optional<Json> previousQuestionnaire;
    std::optional<SequentialSchedule> currentSchedule;
    std::optional<std::vector<std::string>> appliedExerciseEvolutionIds;
    std::optional<std::vector<std::string>> addedExerciseEvolutionIds;
    std::optional<std::vector<std::string>> removedExerciseEvolutionIds;
    std::optional<Json> initialExercisePreferenceStatus;
    bool modifyCurrentWorkoutOnly = false;
    std::optional<int64_t> adjustedDayIndex;
    std::optional<int64_t> adjustedPhaseIndex;
    std::optional<std::string> uid;
};

} // namespace movara
