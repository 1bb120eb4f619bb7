#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include "models/content/private-access.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/distance-metric.h"
#include "models/lecture-timestamp.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"

#include <algorithm>
#include <regex>

namespace movara {

namespace {

std::optional<std::map<std::string, double>> optNumberMap(const Json &j, std::string_view key)
{
    const Json *object = json::optObject(j, key);
    if (!object)
        return std::nullopt;
    std::map<std::string, double> out;
    for (const auto &[name, value] : object->items())
        out.emplace(name, json::asDouble(value, key));
    return out;
}

bool nonEmpty(const std::optional<std::string> &text)
{
    return text && !text->empty();
}

} // namespace

ExercisePreset::ExercisePreset() = default;
ExercisePreset::ExercisePreset(const ExercisePreset &) = default;
ExercisePreset::ExercisePreset(ExercisePreset &&) noexcept = default;
ExercisePreset &ExercisePreset::operator=(const ExercisePreset &) = default;
ExercisePreset &ExercisePreset::operator=(ExercisePreset &&) noexcept = default;
ExercisePreset::~ExercisePreset() = default;

std::optional<NestedEquipment> ExercisePreset::nestedEquipmentFromJson(const Json *value, std::string_view key)
{
    if (!value || value->is_null())
        return std::nullopt;
    if (!value->is_array())
        throw JsonTypeError(std::string(key), std::string("expected an array, found ") + value->type_name());
    NestedEquipment out;
    for (const Json &element : *value) {
        std::vector<std::string> inner;
        if (element.is_array()) {
            for (const Json &item : element)
                inner.push_back(json::asString(item, key));
        } else if (element.is_string()) {
            const std::string &joined = element.get_ref<const std::string &>();
            size_t start = 0;
            for (size_t hash = joined.find('#'); hash != std::string::npos; hash = joined.find('#', start)) {
                inner.push_back(joined.substr(start, hash - start));
                start = hash + 1;
            }
            inner.push_back(joined.substr(start));
        } else {
            throw JsonTypeError(std::string(key), std::string("expected a list or a text, found ") + element.type_name());
        }
        out.push_back(std::move(inner));
    }
    return out;
}

std::optional<Json> ExercisePreset::nestedEquipmentToJson(const std::optional<NestedEquipment> &value)
{
    if (!value)
        return std::nullopt;
    Json out = Json::array();
    for (const auto &inner : *value) {
        std::string joined;
        for (size_t i = 0; i < inner.size(); ++i)
            joined += (i ? "#" : "") + inner[i];
        out.push_back(std::move(joined));
    }
    return out;
}

void ExercisePreset::readPresetFields(const Json &j, SharedKeys shared)
{
    const bool own = shared == SharedKeys::Included;
    if (own)
        id = json::reqString(j, "id");
    parentPresetId = json::optString(j, "parentPresetId");
    presetId = json::optString(j, "presetId");
    if (own) {
        exerciseStatusId = json::optString(j, "exerciseStatusId");
        nameLocalized = json::optRecord<LocalizationMap>(j, "nameLocalized");
    }
    tagsLocalized = json::optList<LocalizationMap>(j, "tagsLocalized");
    isWeighted = json::optBool(j, "isWeighted");
    enableBandAssisted = json::optBool(j, "enableBandAssisted");
    isBilateral = json::optBool(j, "isBilateral");
    isStatic = json::optBool(j, "isStatic");
    isPushing = json::optBool(j, "isPushing");
    isShortRange = json::optBool(j, "isShortRange");
    isActive = json::optBool(j, "isActive");
    isMobility = json::optBool(j, "isMobility");
    exerciseTimings = json::optRecord<ExerciseTimings>(j, "exerciseTimings");
    behavior = json::optRecord<ExerciseBehavior>(j, "behavior");
    warmupSetBehaviors = json::optList<ExerciseBehavior>(j, "warmupSetBehaviors");
    noteLocalized = json::optRecord<LocalizationMap>(j, "noteLocalized");
    commonMistakes = json::optList<CommonMistake>(j, "commonMistakes");
    formCuesLocalized = json::optRecord<LocalizationMap>(j, "formCuesLocalized");
    instructionsLocalized = json::optRecord<LocalizationMap>(j, "instructionsLocalized");
    previewUrl = json::optString(j, "previewUrl");
    thumbnailUrl = json::optString(j, "thumbnailUrl");
    previewType = json::optString(j, "previewType");
    attachment = json::optRecord<FileAttachment>(j, "attachment");
    audioName = json::optString(j, "audio_name");
    audioFormCues = json::optString(j, "audio_formCues");
    audioAnnouncement = json::optString(j, "audio_announcement");
    if (const Json *lecture = json::optObject(j, "tutor"))
        tutor = json::keep(*lecture, "tutor");
    else
        tutor.reset();
    hasTutor = json::optBool(j, "hasTutor");
    guideMdLocalized = json::optRecord<LocalizationMap>(j, "guideMdLocalized");
    hasGuide = json::optBool(j, "hasGuide");
    if (auto levels = json::optList<Progression>(j, "progressions")) {
        progressions.emplace();
        progressions->reserve(levels->size());
        for (auto &level : *levels)
            progressions->emplace_back(std::move(level));
    } else {
        progressions.reset();
    }
    progressionCount = json::optInt(j, "progressionCount");
    isProgression = json::optBool(j, "isProgression");
    progressionScheme = json::optString(j, "progressionScheme");
    descriptionLocalized = json::optRecord<LocalizationMap>(j, "descriptionLocalized");
    equipment = json::optStringList(j, "equipment");
    optionalEquipment = json::optStringList(j, "optionalEquipment");
    requireEquipmentNew = nestedEquipmentFromJson(json::find(j, "requireEquipmentNew"), "requireEquipmentNew");
    optionalEquipmentNew = nestedEquipmentFromJson(json::find(j, "optionalEquipmentNew"), "optionalEquipmentNew");
    muscleGroups = json::optStringList(j, "muscleGroups");
    secondaryMuscleGroups = json::optStringList(j, "secondaryMuscleGroups");
    primaryStretchedMuscleGroups = json::optStringList(j, "primaryStretchedMuscleGroups");
    secondaryStretchedMuscleGroups = json::optStringList(j, "secondaryStretchedMuscleGroups");
    abilities = json::optStringList(j, "abilities");
    mainAbility = json::optString(j, "mainAbility");
    relatedPresetIds = json::optStringList(j, "relatedPresetIds");
    isDefault = json::optBool(j, "isDefault");
    shouldUploadPreview = json::optBool(j, "shouldUploadPreview");
    createdBy = json::optString(j, "createdBy");
    if (own) {
        createdAt = lecture::timestampFromJson(json::find(j, "createdAt"));
        organizationId = json::optString(j, "organizationId");
    }
    availability = json::optString(j, "availability");
    assignedUserIds = json::optStringSet(j, "assignedUserIds");
    repTrackingConfig = json::optRecord<RepTrackingConfig>(j, "repTrackingConfig");
    equipmentSuggestions = json::optRecord<ProgramEquipment>(j, "equipmentSuggestions");
    evolutionUnlocked = json::optBool(j, "evolutionUnlocked");
    evolutionCurrent = json::optBool(j, "evolutionCurrent");
    evolutionOutdated = json::optBool(j, "evolutionOutdated");
    bodyweightStrengthRatios = optNumberMap(j, "bodyweightStrengthRatios");
    requiresEquipment = json::optBool(j, "requiresEquipment");
    isProvisional = json::optBool(j, "isProvisional");
    isAiGenerated = json::optBool(j, "isAiGenerated");
    if (own) {
        name = json::reqString(j, "name");
        note = json::optString(j, "note");
    }
    formCues = json::optString(j, "formCues");
    instructions = json::optString(j, "instructions");
    guideMd = json::optString(j, "guideMd");
    description = json::optString(j, "description");
    tags = json::optStringList(j, "tags");
}

void ExercisePreset::writePresetFields(Json &j, SharedKeys shared) const
{
    const bool own = shared == SharedKeys::Included;
    if (own)
        j["id"] = id;
    json::put(j, "parentPresetId", parentPresetId);
    json::put(j, "presetId", presetId);
    if (own) {
        json::put(j, "exerciseStatusId", exerciseStatusId);
        json::putRecord(j, "nameLocalized", nameLocalized);
    }
    json::putList(j, "tagsLocalized", tagsLocalized);
    json::put(j, "isWeighted", isWeighted);
    json::put(j, "enableBandAssisted", enableBandAssisted);
    json::put(j, "isBilateral", isBilateral);
    json::put(j, "isStatic", isStatic);
    json::put(j, "isPushing", isPushing);
    json::put(j, "isShortRange", isShortRange);
    json::put(j, "isActive", isActive);
    json::put(j, "isMobility", isMobility);
    json::putRecord(j, "exerciseTimings", exerciseTimings);
    json::putRecord(j, "behavior", behavior);
    json::putList(j, "warmupSetBehaviors", warmupSetBehaviors);
    json::putRecord(j, "noteLocalized", noteLocalized);
    json::putList(j, "commonMistakes", commonMistakes);
    json::putRecord(j, "formCuesLocalized", formCuesLocalized);
    json::putRecord(j, "instructionsLocalized", instructionsLocalized);
    json::put(j, "previewUrl", previewUrl);
    json::put(j, "thumbnailUrl", thumbnailUrl);
    json::put(j, "previewType", previewType);
    json::putRecord(j, "attachment", attachment);
    json::put(j, "audio_name", audioName);
    json::put(j, "audio_formCues", audioFormCues);
    json::put(j, "audio_announcement", audioAnnouncement);
    json::put(j, "tutor", tutor);
    json::put(j, "hasTutor", hasTutor);
    json::putRecord(j, "guideMdLocalized", guideMdLocalized);
    json::put(j, "hasGuide", hasGuide);
    if (progressions) {
        Json levels = Json::array();
        for (const auto &level : *progressions)
            levels.push_back(level->toJson());
        j["progressions"] = std::move(levels);
    }
    json::put(j, "progressionCount", progressionCount);
    json::put(j, "isProgression", isProgression);
    json::put(j, "progressionScheme", progressionScheme);
    json::putRecord(j, "descriptionLocalized", descriptionLocalized);
    json::put(j, "equipment", equipment);
    json::put(j, "optionalEquipment", optionalEquipment);
    json::put(j, "requireEquipmentNew", nestedEquipmentToJson(requireEquipmentNew));
    json::put(j, "optionalEquipmentNew", nestedEquipmentToJson(optionalEquipmentNew));
    json::put(j, "muscleGroups", muscleGroups);
    json::put(j, "secondaryMuscleGroups", secondaryMuscleGroups);
    json::put(j, "primaryStretchedMuscleGroups", primaryStretchedMuscleGroups);
    json::put(j, "secondaryStretchedMuscleGroups", secondaryStretchedMuscleGroups);
    json::put(j, "abilities", abilities);
    json::put(j, "mainAbility", mainAbility);
    json::put(j, "relatedPresetIds", relatedPresetIds);
    json::put(j, "isDefault", isDefault);
    json::put(j, "shouldUploadPreview", shouldUploadPreview);
    json::put(j, "createdBy", createdBy);
    if (own) {
        json::put(j, "createdAt", createdAt);
        json::put(j, "organizationId", organizationId);
    }
    json::put(j, "availability", availability);
    json::put(j, "assignedUserIds", assignedUserIds);
    json::putRecord(j, "repTrackingConfig", repTrackingConfig);
    json::putRecord(j, "equipmentSuggestions", equipmentSuggestions);
    json::put(j, "evolutionUnlocked", evolutionUnlocked);
    json::put(j, "evolutionCurrent", evolutionCurrent);
    json::put(j, "evolutionOutdated", evolutionOutdated);
    json::put(j, "bodyweightStrengthRatios", bodyweightStrengthRatios);
    json::put(j, "requiresEquipment", requiresEquipment);
    json::put(j, "isProvisional", isProvisional);
    json::put(j, "isAiGenerated", isAiGenerated);
    if (own) {
        j["name"] = localizedName();
        json::put(j, "note", localizedNote());
    }
    json::put(j, "formCues", localizedFormCues());
    json::put(j, "instructions", localizedInstructions());
    json::put(j, "guideMd", localizedGuideMd());
    json::put(j, "description", localizedDescription());
    json::put(j, "tags", localizedTags());
}

ExercisePreset ExercisePreset::fromJson(const Json &j)
{
    ExercisePreset preset;
    preset.readPresetFields(j);
    preset.migrateToNewAttachment();
    return preset;
}

Json ExercisePreset::toJson() const
{
    Json j = Json::object();
    writePresetFields(j);
    return j;
}

ExercisePreset ExercisePreset::skeleton()
{
    ExercisePreset preset;
    preset.id = generateUniqueId();
    preset.presetId = generateUniqueId();
    preset.isSkeleton = true;
    preset.previewType = "image";
    preset.previewUrl = kDefaultPreviewImageUrl;
    preset.thumbnailUrl = kDefaultPreviewImageUrl;
    return preset;
}

ExercisePreset ExercisePreset::empty(const std::string &createdBy)
{
    ExercisePreset preset;
    preset.id = generateUniqueId();
    preset.presetId = generateUniqueId();
    preset.isWeighted = preset.isBilateral = preset.isStatic = preset.isPushing = preset.isShortRange = preset.isActive = false;
    preset.createdBy = createdBy;
    preset.createdAt = services::nowMs();
    preset.exerciseTimings = ExerciseTimings();
    preset.organizationId = services::currentOrganizationId();
    preset.availability = "private";
    return preset;
}

std::string ExercisePreset::localizedName() const
{
    return localizedText(nameLocalized, name).value_or(name);
}

std::optional<std::string> ExercisePreset::localizedNote() const
{
    return localizedText(noteLocalized, note);
}

std::optional<std::string> ExercisePreset::localizedFormCues() const
{
    return localizedText(formCuesLocalized, formCues);
}

std::optional<std::string> ExercisePreset::localizedInstructions() const
{
    return localizedText(instructionsLocalized, instructions);
}

std::optional<std::string> ExercisePreset::localizedGuideMd() const
{
    return localizedText(guideMdLocalized, guideMd);
}

std::optional<std::string> ExercisePreset::localizedDescription() const
{
    return localizedText(descriptionLocalized, description);
}

std::optional<std::vector<std::string>> ExercisePreset::localizedTags() const
{
    if (!tagsLocalized)
        return tags;
    std::vector<std::string> out;
    out.reserve(tagsLocalized->size());
    for (const auto &map : *tagsLocalized)
        out.push_back(map.value().value_or(""));
    return out;
}

std::optional<std::string> ExercisePreset::thumbnailAnimation() const
{
    std::optional<std::string> address;
    if (attachment)
        address = attachment->thumbnailUrl ? attachment->thumbnailUrl : attachment->fileUrl;
    else if (previewType == "image")
        address = previewUrl;
    else
        address = thumbnailUrl;
    if (!address)
        return std::nullopt;
    static const std::regex thumbnail(R"(thumbnail(_[^/]*)?\.jpg)");
    return std::regex_replace(*address, thumbnail, "preview.webp", std::regex_constants::format_first_only);
}

void ExercisePreset::migrateToNewAttachment()
{
    if (attachment || !previewUrl)
        return;
    FileAttachment migrated;
    migrated.thumbnailUrl = thumbnailAnimation();
    migrated.fileType = previewType;
    migrated.fileUrl = previewUrl;
    migrated.isUploaded = true;
    attachment = std::move(migrated);
}

bool ExercisePreset::isDistanceMetric() const
{
    return behavior && behavior->repRangeMetric == "Distance";
}

std::string ExercisePreset::getMetric() const
{
    if (isDistanceMetric())
        return distanceMetric();
    if (behavior && (behavior->useSecondsGoal == true || behavior->repRangeMetric == "TM" || behavior->repRangeMetric == "Sec."))
        return services::text("routine.sec");
    if (isStatic == true)
        return services::text("routine.sec");
    if (behavior && behavior->repRangeMetric)
        return *behavior->repRangeMetric;
    return services::text("routine.reps");
}

std::string ExercisePreset::getMetricFull() const
{
    if (isDistanceMetric())
        return distanceMetricFull();
    if ((behavior && behavior->useSecondsGoal == true) || isStatic == true)
        return services::text("routine.seconds");
    return services::text("routine.reps");
}

std::optional<double> ExercisePreset::getBodyweightRatio(bool isFemale, const std::string &experienceLevel) const
{
    if (!bodyweightStrengthRatios)
        return std::nullopt;
    const auto it = bodyweightStrengthRatios->find(experienceLevel + (isFemale ? "Female" : "Male"));
    return it == bodyweightStrengthRatios->end() ? std::nullopt : std::optional(it->second);
}

std::optional<std::string> ExercisePreset::correctedAbility() const
{
    if (!mainAbility)
        return std::nullopt;
    const size_t last = mainAbility->rfind('_');
    return last == std::string::npos ? *mainAbility : mainAbility->substr(last + 1);
}

std::optional<std::string> ExercisePreset::firstFormCuesProgressions() const
{
    if (auto own = localizedFormCues(); nonEmpty(own))
        return own;
    if (!progressions)
        return std::nullopt;
    for (const auto &level : *progressions)
        if (level->previewUrl == previewUrl)
            return level->localizedFormCues();
    for (const auto &level : *progressions)
        if (auto cues = level->localizedFormCues())
            return cues;
    return std::nullopt;
}

bool ExercisePreset::hasAccess() const
{
    return availability != "private" || signedInUserSeesPrivate(createdBy, owningOrganizationId(), assignedUserIds);
}

bool ExercisePreset::hasEditAccess() const
{
    if (!hasAccess())
        return false;
    const auto userId = services::signedInUserId();
    if (userId && userId == createdBy)
        return true;
    const auto organization = services::currentOrganizationId();
    return services::signedInUserIsCoach() && organization && organization == owningOrganizationId();
}

} // namespace movara
