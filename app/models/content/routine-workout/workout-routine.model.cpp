#include "models/content/routine-workout/workout-routine.model.h"

#include "models/json-timestamp.h"

#include <algorithm>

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
        data = json::keep(*extra, "data");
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

void WorkoutRoutine::readContentFields(const Json &j)
{
    id = json::reqString(j, "id");
    // The stored name only: setting it through an editor's setter would overwrite the current language's
    // translation with the plain name, and the next save would store that loss.
    name = json::reqString(j, "name");
    nameLocalized = json::optRecord<LocalizationMap>(j, "nameLocalized");
    subtitle = json::optString(j, "subtitle");
    subtitleLocalized = json::optRecord<LocalizationMap>(j, "subtitleLocalized");
    description = json::optString(j, "description");
    descriptionLocalized = json::optRecord<LocalizationMap>(j, "descriptionLocalized");
    descriptionMarkdown = json::optString(j, "descriptionMarkdown");
    descriptionMarkdownLocalized = json::optRecord<LocalizationMap>(j, "descriptionMarkdownLocalized");
    createdAt = json::timestampFromJson(json::find(j, "createdAt"));
    minFeatureVersion = json::optInt(j, "minFeatureVersion");
    availability = json::optString(j, "availability");
    creatorUid = json::optString(j, "creatorUid");
    assignedUserIds = json::optStringSet(j, "assignedUserIds");
    unlisted = json::optBool(j, "unlisted");
    organizationId = json::optString(j, "organizationId");
}

void WorkoutRoutine::writeContentFields(Json &j) const
{
    j["id"] = id;
    j["name"] = localizedName();
    json::putRecord(j, "nameLocalized", nameLocalized);
    json::put(j, "subtitle", localizedSubtitle());
    json::putRecord(j, "subtitleLocalized", subtitleLocalized);
    json::put(j, "description", localizedDescription());
    json::putRecord(j, "descriptionLocalized", descriptionLocalized);
    json::put(j, "descriptionMarkdown", localizedDescriptionMarkdown());
    json::putRecord(j, "descriptionMarkdownLocalized", descriptionMarkdownLocalized);
    json::put(j, "createdAt", createdAt);
    json::put(j, "minFeatureVersion", minFeatureVersion);
    json::put(j, "availability", availability);
    json::put(j, "creatorUid", creatorUid);
    json::put(j, "assignedUserIds", assignedUserIds);
    j["unlisted"] = unlisted ? Json(*unlisted) : Json(nullptr);
    json::put(j, "organizationId", organizationId);
}

void WorkoutRoutine::readFollowAlongFields(const Json &j)
{
    workoutVideo = json::optRecord<WorkoutVideo>(j, "workoutVideo");
    chapters = json::optList<WorkoutChapter>(j, "chapters");
    overlays = json::optList<WorkoutOverlay>(j, "overlays");
    difficulty = json::optInt(j, "difficulty");
    equipmentDetails = json::optList<EquipmentDetail>(j, "equipmentDetails");
    courseType = json::optRecord<CourseType>(j, "courseType");
    relatedRoutineIds = json::optStringList(j, "relatedRoutineIds");
}

void WorkoutRoutine::writeFollowAlongFields(Json &j) const
{
    json::putRecord(j, "workoutVideo", workoutVideo);
    json::putList(j, "chapters", chapters);
    json::putList(j, "overlays", overlays);
    json::put(j, "difficulty", difficulty);
    json::putList(j, "equipmentDetails", equipmentDetails);
    json::putRecord(j, "courseType", courseType);
    json::put(j, "relatedRoutineIds", relatedRoutineIds);
}

std::string WorkoutRoutine::localizedName() const
{
    return localizedText(nameLocalized, name).value_or(name);
}

std::optional<std::string> WorkoutRoutine::localizedSubtitle() const
{
    return localizedText(subtitleLocalized, subtitle);
}

std::optional<std::string> WorkoutRoutine::localizedDescription() const
{
    return localizedText(descriptionLocalized, description);
}

std::optional<std::string> WorkoutRoutine::localizedDescriptionMarkdown() const
{
    return localizedText(descriptionMarkdownLocalized, descriptionMarkdown);
}

} // namespace movara
