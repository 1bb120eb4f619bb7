#include "models/content/routine-workout/workout-routine.model.h"

#include "models/json-timestamp.h"

#include <algorithm>

namespace movara {

const json::FieldTable<WorkoutRoutine> WorkoutRoutine::kWorkoutRoutineFields = {
    json::field("exerciseStatusGroupId", &WorkoutRoutine::exerciseStatusGroupId),
    json::field("calculatedDuration", &WorkoutRoutine::calculatedDuration),
    json::field("programId", &WorkoutRoutine::programId),
    json::field("phaseId", &WorkoutRoutine::phaseId),
    json::field("programVersion", &WorkoutRoutine::programVersion),
    json::field("programName", &WorkoutRoutine::programName),
    json::field("thumbnailUrl", &WorkoutRoutine::thumbnailUrl),
    json::field("thumbnailType", &WorkoutRoutine::thumbnailType),
    json::field("mediaUrl", &WorkoutRoutine::mediaUrl),
    json::field("mediaType", &WorkoutRoutine::mediaType),
    json::field("originalCreatorUid", &WorkoutRoutine::originalCreatorUid),
    json::field("originalId", &WorkoutRoutine::originalId),
    json::field("creatorUsername", &WorkoutRoutine::creatorUsername),
    json::field("dynamicVolume", &WorkoutRoutine::dynamicVolume),
    json::field("nameAbbreviation", &WorkoutRoutine::nameAbbreviation),
    json::field("isGeneratedRoutine", &WorkoutRoutine::isGeneratedRoutine),
    json::field("disableRepInput", &WorkoutRoutine::disableRepInput),
    json::field("locale", &WorkoutRoutine::locale),
    json::field("editedAt", &WorkoutRoutine::editedAt),
    json::field("userEdited", &WorkoutRoutine::userEdited),
    json::field("rounds", &WorkoutRoutine::rounds),
    json::field("useExerciseWeights", &WorkoutRoutine::useExerciseWeights),
    json::field("isStandaloneWorkoutGenerator", &WorkoutRoutine::isStandaloneWorkoutGenerator),
    json::field("data", &WorkoutRoutine::data),
    json::field("isAdjustable", &WorkoutRoutine::isAdjustable),
    json::field("isAiGenerated", &WorkoutRoutine::isAiGenerated),
    json::field("isOffDay", &WorkoutRoutine::isOffDay)};

void WorkoutRoutine::readWorkoutRoutineFields(const Json &j)
{
    json::readFields(j, *this, kWorkoutRoutineFields);
}

void WorkoutRoutine::writeWorkoutRoutineFields(Json &j) const
{
    json::writeFields(j, *this, kWorkoutRoutineFields);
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

const json::FieldTable<WorkoutRoutine> WorkoutRoutine::kFollowAlongFields = {
    json::field("workoutVideo", &WorkoutRoutine::workoutVideo),
    json::field("chapters", &WorkoutRoutine::chapters),
    json::field("overlays", &WorkoutRoutine::overlays),
    json::field("difficulty", &WorkoutRoutine::difficulty),
    json::field("equipmentDetails", &WorkoutRoutine::equipmentDetails),
    json::field("courseType", &WorkoutRoutine::courseType),
    json::field("relatedRoutineIds", &WorkoutRoutine::relatedRoutineIds)};

void WorkoutRoutine::readFollowAlongFields(const Json &j)
{
    json::readFields(j, *this, kFollowAlongFields);
}

void WorkoutRoutine::writeFollowAlongFields(Json &j) const
{
    json::writeFields(j, *this, kFollowAlongFields);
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
