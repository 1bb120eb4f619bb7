#pragma once

#include "models/content/routine-workout/content.h"
#include "models/json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

/// What routines and workouts share: program placement, media, generation flags and free-form data.
class WorkoutRoutine : public Content {
public:
    std::optional<std::string> exerciseStatusGroupId;
    /// Seconds; totalDuration stores its result here.
    std::optional<int64_t> calculatedDuration;
    std::optional<std::string> programId;
    std::optional<std::string> phaseId;
    std::optional<double> programVersion;
    std::optional<std::string> programName;
    std::optional<std::string> thumbnailUrl;
    std::optional<std::string> thumbnailType;
    std::optional<std::string> mediaUrl;
    std::optional<std::string> mediaType;
    std::optional<std::string> originalCreatorUid;
    std::optional<std::string> originalId;
    std::optional<std::string> creatorUsername;
    std::optional<bool> dynamicVolume;
    std::optional<std::string> nameAbbreviation;
    std::optional<bool> isGeneratedRoutine;
    std::optional<bool> disableRepInput;
    std::optional<std::string> locale;
    std::optional<int64_t> editedAt;
    std::optional<bool> userEdited;
    std::optional<int64_t> rounds;
    std::optional<bool> useExerciseWeights;
    std::optional<bool> isStandaloneWorkoutGenerator;
    std::optional<Json> data;
    std::optional<bool> isAdjustable;
    std::optional<bool> isAiGenerated;
    std::optional<bool> isOffDay;

protected:
    void readWorkoutRoutineFields(const Json &j);
    void writeWorkoutRoutineFields(Json &j) const;
};

} // namespace movara
