#include "models/content/routine-workout/workout-routine.model.h"

namespace movara {

void WorkoutRoutine::readWorkoutRoutineFields(const Json &j)
{
    exerciseStatusGroupId = json::optString(j, "exerciseStatusGroupId");
    calculatedDuration = json::optInt(j, "calculatedDuration");
    programId = json::optString(j, "programId");
    phaseId = json::optString(j, "phaseId");
    programVersion = json::optDouble(j, "programVersion");
    programName = json::optString(j, "programName");
    thumbnailUrl = json::optString(j, "thumbnailUrl");
    thumbnailType = json::optString(j, "thumbnailType");
    mediaUrl = json::optString(j, "mediaUrl");
    mediaType = json::optString(j, "mediaType");
    originalCreatorUid = json::optString(j, "originalCreatorUid");
    originalId = json::optString(j, "originalId");
    creatorUsername = json::optString(j, "creatorUsername");
    dynamicVolume = json::optBool(j, "dynamicVolume");
    nameAbbreviation = json::optString(j, "nameAbbreviation");
    isGeneratedRoutine = json::optBool(j, "isGeneratedRoutine");
    disableRepInput = json::optBool(j, "disableRepInput");
    locale = json::optString(j, "locale");
    editedAt = json::optInt(j, "editedAt");
    userEdited = json::optBool(j, "userEdited");
    rounds = json::optInt(j, "rounds");
    useExerciseWeights = json::optBool(j, "useExerciseWeights");
    isStandaloneWorkoutGenerator = json::optBool(j, "isStandaloneWorkoutGenerator");
    if (const Json *extra = json::optObject(j, "data"))
        data = *extra;
    else
        data.reset();
    isAdjustable = json::optBool(j, "isAdjustable");
    isAiGenerated = json::optBool(j, "isAiGenerated");
    isOffDay = json::optBool(j, "isOffDay");
}

void WorkoutRoutine::writeWorkoutRoutineFields(Json &j) const
{
    json::put(j, "exerciseStatusGroupId", exerciseStatusGroupId);
    json::put(j, "calculatedDuration", calculatedDuration);
    json::put(j, "programId", programId);
    json::put(j, "phaseId", phaseId);
    json::put(j, "programVersion", programVersion);
    json::put(j, "programName", programName);
    json::put(j, "thumbnailUrl", thumbnailUrl);
    json::put(j, "thumbnailType", thumbnailType);
    json::put(j, "mediaUrl", mediaUrl);
    json::put(j, "mediaType", mediaType);
    json::put(j, "originalCreatorUid", originalCreatorUid);
    json::put(j, "originalId", originalId);
    json::put(j, "creatorUsername", creatorUsername);
    json::put(j, "dynamicVolume", dynamicVolume);
    json::put(j, "nameAbbreviation", nameAbbreviation);
    json::put(j, "isGeneratedRoutine", isGeneratedRoutine);
    json::put(j, "disableRepInput", disableRepInput);
    json::put(j, "locale", locale);
    json::put(j, "editedAt", editedAt);
    json::put(j, "userEdited", userEdited);
    json::put(j, "rounds", rounds);
    json::put(j, "useExerciseWeights", useExerciseWeights);
    json::put(j, "isStandaloneWorkoutGenerator", isStandaloneWorkoutGenerator);
    json::put(j, "data", data);
    json::put(j, "isAdjustable", isAdjustable);
    json::put(j, "isAiGenerated", isAiGenerated);
    json::put(j, "isOffDay", isOffDay);
}

} // namespace movara
