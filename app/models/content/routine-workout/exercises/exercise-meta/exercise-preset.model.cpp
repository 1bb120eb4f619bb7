#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"

#include "models/content/private-access.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/distance-metric.h"
#include "models/lecture-timestamp.h"
#include "models/optional-text.h"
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

std::optional<std::vector<ValuePtr<Progression>>> progressionsFromJson(const Json &j, std::string_view key)
{
    auto levels = json::optList<Progression>(j, key);
    if (!levels)
        return std::nullopt;
    std::vector<ValuePtr<Progression>> out;
    out.reserve(levels->size());
    for (auto &level : *levels)
        out.emplace_back(std::move(level));
    return out;
}

Json progressionsToJson(const std::vector<ValuePtr<Progression>> &levels)
{
    Json out = Json::array();
    for (const auto &level : levels)
        out.push_back(level->toJson());
    return out;
}

} // namespace

ExercisePreset::ExercisePreset() = default;
ExercisePreset::ExercisePreset(const ExercisePreset &) = default;
ExercisePreset::ExercisePreset(ExercisePreset &&) noexcept = default;
ExercisePreset &ExercisePreset::operator=(const ExercisePreset &) = default;
ExercisePreset &ExercisePreset::operator=(ExercisePreset &&) noexcept = default;
ExercisePreset::~ExercisePreset() = default;

std::optional<NestedEquipment> ExercisePreset::nestedEquipmentFromJson(const Json &j, std::string_view key)
{
    const Json *value = json::find(j, key);
    if (!value)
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

Json ExercisePreset::nestedEquipmentToJson(const NestedEquipment &value)
{
    Json out = Json::array();
    for (const auto &inner : value) {
        std::string joined;
        for (size_t i = 0; i < inner.size(); ++i)
            joined += (i ? "#" : "") + inner[i];
        out.push_back(std::move(joined));
    }
    return out;
}

const json::FieldTable<ExercisePreset> &ExercisePreset::presetFields()
{
    using P = ExercisePreset;
    static const json::FieldTable<P> table = {
        json::required("id", &P::id),
        json::field("parentPresetId", &P::parentPresetId),
        json::field("presetId", &P::presetId),
        json::field("exerciseStatusId", &P::exerciseStatusId),
        json::field("nameLocalized", &P::nameLocalized),
        json::field("tagsLocalized", &P::tagsLocalized),
        json::field("isWeighted", &P::isWeighted),
        json::field("enableBandAssisted", &P::enableBandAssisted),
        json::field("isBilateral", &P::isBilateral),
        json::field("isStatic", &P::isStatic),
        json::field("isPushing", &P::isPushing),
        json::field("isShortRange", &P::isShortRange),
        json::field("isActive", &P::isActive),
        json::field("isMobility", &P::isMobility),
        json::field("exerciseTimings", &P::exerciseTimings),
        json::field("behavior", &P::behavior),
        json::field("warmupSetBehaviors", &P::warmupSetBehaviors),
        json::field("noteLocalized", &P::noteLocalized),
        json::field("commonMistakes", &P::commonMistakes),
        json::field("formCuesLocalized", &P::formCuesLocalized),
        json::field("instructionsLocalized", &P::instructionsLocalized),
        json::field("previewUrl", &P::previewUrl),
        json::field("thumbnailUrl", &P::thumbnailUrl),
        json::field("previewType", &P::previewType),
        json::field("attachment", &P::attachment),
        json::field("audio_name", &P::audioName),
        json::field("audio_formCues", &P::audioFormCues),
        json::field("audio_announcement", &P::audioAnnouncement),
        json::field("tutor", &P::tutor),
        json::field("hasTutor", &P::hasTutor),
        json::field("guideMdLocalized", &P::guideMdLocalized),
        json::field("hasGuide", &P::hasGuide),
        json::field("progressions", &P::progressions, progressionsFromJson, progressionsToJson),
        json::field("progressionCount", &P::progressionCount),
        json::field("isProgression", &P::isProgression),
        json::field("progressionScheme", &P::progressionScheme),
        json::field("descriptionLocalized", &P::descriptionLocalized),
        json::field("equipment", &P::equipment),
        json::field("optionalEquipment", &P::optionalEquipment),
        json::field("requireEquipmentNew", &P::requireEquipmentNew, nestedEquipmentFromJson, nestedEquipmentToJson),
        json::field("optionalEquipmentNew", &P::optionalEquipmentNew, nestedEquipmentFromJson, nestedEquipmentToJson),
        json::field("muscleGroups", &P::muscleGroups),
        json::field("secondaryMuscleGroups", &P::secondaryMuscleGroups),
        json::field("primaryStretchedMuscleGroups", &P::primaryStretchedMuscleGroups),
        json::field("secondaryStretchedMuscleGroups", &P::secondaryStretchedMuscleGroups),
        json::field("abilities", &P::abilities),
        json::field("mainAbility", &P::mainAbility),
        json::field("relatedPresetIds", &P::relatedPresetIds),
        json::field("isDefault", &P::isDefault),
        json::field("shouldUploadPreview", &P::shouldUploadPreview),
        json::field("createdBy", &P::createdBy),
        json::field("createdAt", &P::createdAt, lecture::timestampFromJson),
        json::field("organizationId", &P::organizationId),
        json::field("availability", &P::availability),
        json::field("assignedUserIds", &P::assignedUserIds, json::optStringSet),
        json::field("repTrackingConfig", &P::repTrackingConfig),
        json::field("equipmentSuggestions", &P::equipmentSuggestions),
        json::field("evolutionUnlocked", &P::evolutionUnlocked),
        json::field("evolutionCurrent", &P::evolutionCurrent),
        json::field("evolutionOutdated", &P::evolutionOutdated),
        json::field("bodyweightStrengthRatios", &P::bodyweightStrengthRatios, optNumberMap),
        json::field("requiresEquipment", &P::requiresEquipment),
        json::field("isProvisional", &P::isProvisional),
        json::field("isAiGenerated", &P::isAiGenerated),
        json::writtenFrom(json::required("name", &P::name), &P::localizedName),
        json::writtenFrom(json::field("note", &P::note), &P::localizedNote),
        json::writtenFrom(json::field("formCues", &P::formCues), &P::localizedFormCues),
        json::writtenFrom(json::field("instructions", &P::instructions), &P::localizedInstructions),
        json::writtenFrom(json::field("guideMd", &P::guideMd), &P::localizedGuideMd),
        json::writtenFrom(json::field("description", &P::description), &P::localizedDescription),
        json::writtenFrom(json::field("tags", &P::tags), &P::localizedTags)};
    return table;
}

ExercisePreset ExercisePreset::fromJson(const Json &j)
{
    ExercisePreset preset;
    json::readFields(j, preset, presetFields());
    preset.migrateToNewAttachment();
    return preset;
}

Json ExercisePreset::toJson() const
{
    Json j = Json::object();
    json::writeFields(j, *this, presetFields());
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
    if (auto own = localizedFormCues(); hasText(own))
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
    return availability != "private" || signedInUserSeesPrivate(createdBy, organizationId, assignedUserIds);
}

bool ExercisePreset::hasEditAccess() const
{
    if (!hasAccess())
        return false;
    const auto userId = services::signedInUserId();
    if (userId && userId == createdBy)
        return true;
    const auto organization = services::currentOrganizationId();
    return services::signedInUserIsCoach() && organization && organization == organizationId;
}

} // namespace movara
