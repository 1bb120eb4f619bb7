#include "api/dataconnect/presets-db-dataconnect.h"

#include "api/dataconnect/content-assignments.h"
#include "generated/dataconnect/assign_user_to_preset.h"
#include "generated/dataconnect/delete_preset.h"
#include "generated/dataconnect/get_preset.h"
#include "generated/dataconnect/get_preset_assignments.h"
#include "generated/dataconnect/get_presets_by_ability.h"
#include "generated/dataconnect/unassign_user_from_preset.h"
#include "generated/dataconnect/upsert_preset.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/services/model-services.h"
#include "utils/future-start.h"

#include <array>

namespace movara::dataconnect {

namespace {

std::string presetLanguageSuffix(const std::string &languageCode)
{
    if (languageCode == "de")
        return "De";
    if (languageCode == "fr")
        return "Fr";
    return {};
}

/// A text under key, none for an absent or null one; anything else fails the mapping.
std::optional<std::string> presetText(const Json &map, const std::string &key)
{
    const auto found = map.find(key);
    if (found == map.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw JsonTypeError(key, std::string("expected a text, found ") + found->type_name());
    return found->get<std::string>();
}

/// Inside progressions and common mistakes a key is written only when a text was found; the variants go
/// whatever the language.
void presetLocalizeKeys(Json &map, const std::vector<std::string> &keys, const std::string &languageCode)
{
    for (const std::string &key : keys) {
        if (const auto text = resolveLocalizedField(map, key, languageCode))
            map[key] = *text;
        map.erase(key + "De");
        map.erase(key + "Fr");
    }
}

void presetLocalizeCommonMistakes(Json *value, const std::string &languageCode)
{
    if (!value || !value->is_array())
        return;
    for (Json &mistake : *value)
        if (mistake.is_object())
            presetLocalizeKeys(mistake, {"title", "description", "solution", "audio"}, languageCode);
}

void presetLocalizeProgressions(Json *value, const std::string &languageCode)
{
    if (!value || !value->is_array())
        return;
    for (Json &progression : *value) {
        if (!progression.is_object())
            continue;
        presetLocalizeKeys(progression, {"name", "formCues", "audio_name", "audio_formCues", "audio_announcement"},
                           languageCode);
        presetLocalizeCommonMistakes(progression.contains("commonMistakes") ? &progression["commonMistakes"] : nullptr,
                                     languageCode);
    }
}

Json presetNullable(const std::optional<std::string> &text)
{
    return text ? Json(*text) : Json();
}

/// The JSON forms of a list's elements, in order; none for no list.
template <typename Item, typename Write>
std::optional<Json> presetJsonList(const std::optional<std::vector<Item>> &items, Write write)
{
    if (!items)
        return std::nullopt;
    Json list = Json::array();
    for (const Item &item : *items)
        list.push_back(write(item));
    return list;
}

/// The JSON form of an optional record; none for none.
template <typename Record> std::optional<Json> presetJsonOf(const std::optional<Record> &record)
{
    return record ? std::optional<Json>(record->toJson()) : std::nullopt;
}

/// What a save writes for a text that the reader may have shown in another language.
std::optional<std::string> presetStoredText(const ExercisePreset &preset, StoredText StoredPresetTexts::*text,
                                            const std::optional<std::string> &current)
{
    return preset.storedTexts ? ((*preset.storedTexts).*text).toSave(current) : current;
}

/// The upsert of the whole preset: the 45 setters the access layer sends, in one chain.
UpsertPresetVariablesBuilder presetUpsert(const ExercisePreset &preset, const Scope &scope, const std::string &createdBy)
{
    const std::string name = presetStoredText(preset, &StoredPresetTexts::name, preset.name).value_or(preset.name);
    const bool requiresEquipment = preset.equipment && !preset.equipment->empty();
    auto builder = connector().upsertPreset(preset.id, name, buildPresetEmbeddingText(preset), createdBy);
    builder.description(preset.description)
        .tags(preset.tags)
        .isWeighted(preset.isWeighted)
        .enableBandAssisted(preset.enableBandAssisted)
        .isBilateral(preset.isBilateral)
        .isStatic(preset.isStatic)
        .isPushing(preset.isPushing)
        .isShortRange(preset.isShortRange)
        .isActive(preset.isActive)
        .isDefault(preset.isDefault)
        .isProvisional(preset.isProvisional)
        .isAiGenerated(preset.isAiGenerated)
        .note(preset.note)
        .formCues(presetStoredText(preset, &StoredPresetTexts::formCues, preset.formCues))
        .instructions(preset.instructions)
        .guideMd(preset.guideMd)
        .hasGuide(preset.hasGuide)
        .previewUrl(preset.previewUrl)
        .thumbnailUrl(preset.thumbnailUrl)
        .previewType(preset.previewType)
        .attachment(fileAttachmentToJson(preset.attachment))
        .audioName(presetStoredText(preset, &StoredPresetTexts::audioName, preset.audioName))
        .audioFormCues(presetStoredText(preset, &StoredPresetTexts::audioFormCues, preset.audioFormCues))
        .progressions(progressionsToJson(preset.progressions))
        .progressionCount(preset.progressionCount)
        .isProgression(preset.isProgression)
        .progressionScheme(preset.progressionScheme)
        .parentPresetId(preset.parentPresetId)
        .equipment(preset.equipment)
        .requiresEquipment(requiresEquipment)
        .optionalEquipment(preset.optionalEquipment)
        .muscleGroups(preset.muscleGroups)
        .secondaryMuscleGroups(preset.secondaryMuscleGroups)
        .primaryStretchedMuscleGroups(preset.primaryStretchedMuscleGroups)
        .secondaryStretchedMuscleGroups(preset.secondaryStretchedMuscleGroups)
        .mainAbility(preset.mainAbility)
        .relatedPresetIds(preset.relatedPresetIds)
        .behavior(behaviorToJson(preset.behavior))
        .exerciseTimings(timingsToJson(preset.exerciseTimings))
        .commonMistakes(commonMistakesToJson(preset.commonMistakes))
        .warmupSetBehaviors(warmupBehaviorsToJson(preset.warmupSetBehaviors))
        .equipmentSuggestions(equipmentSuggestionsToJson(preset.equipmentSuggestions))
        .repTrackingConfig(presetJsonOf(preset.repTrackingConfig))
        .organizationId(preset.organizationId ? preset.organizationId : scope.organizationId)
        .availability(preset.availability);
    return builder;
}

} // namespace

std::optional<std::string> resolveLocalizedField(const Json &map, const std::string &key, const std::string &languageCode)
{
    const std::string suffix = presetLanguageSuffix(languageCode);
    if (!suffix.empty())
        if (const auto variant = presetText(map, key + suffix); variant && !variant->empty())
            return variant;
    return presetText(map, key);
}

ExercisePreset mapPresetFromDataConnect(const Json &row, const std::string &languageCode)
{
    Json m = row;
    if (const auto createdAt = m.find("createdAt"); createdAt != m.end() && !createdAt->is_null()) {
        // An unreadable creation time stays as it came; the model reader decides about it.
        try {
            if (createdAt->is_string())
                *createdAt = epochMillis(Timestamp::parse(createdAt->get<std::string>()));
        } catch (const std::exception &) {
        }
    }
    StoredPresetTexts stored;
    stored.name.stored = presetText(m, "name");
    stored.formCues.stored = presetText(m, "formCues");
    stored.audioName.stored = presetText(m, "audioName");
    stored.audioFormCues.stored = presetText(m, "audioFormCues");
    m["name"] = presetNullable(resolveLocalizedField(m, "name", languageCode));
    m["formCues"] = presetNullable(resolveLocalizedField(m, "formCues", languageCode));
    m["audio_name"] = presetNullable(resolveLocalizedField(m, "audioName", languageCode));
    m["audio_formCues"] = presetNullable(resolveLocalizedField(m, "audioFormCues", languageCode));
    m["audio_announcement"] = presetNullable(resolveLocalizedField(m, "audioAnnouncement", languageCode));
    for (const char *key : {"nameDe", "nameFr", "formCuesDe", "formCuesFr", "audioName", "audioNameDe", "audioNameFr",
                            "audioFormCues", "audioFormCuesDe", "audioFormCuesFr", "audioAnnouncement",
                            "audioAnnouncementDe", "audioAnnouncementFr"})
        m.erase(key);
    if (const auto assignments = m.find("presetAssignments_on_preset"); assignments != m.end()) {
        if (assignments->is_array() && !assignments->empty()) {
            Json userIds = Json::array();
            for (const Json &assignment : *assignments)
                if (assignment.is_object())
                    if (const auto userId = assignment.find("userId"); userId != assignment.end() && userId->is_string())
                        userIds.push_back(*userId);
            m["assignedUserIds"] = userIds;
        }
        m.erase("presetAssignments_on_preset");
    }
    for (const char *key : {"attachment", "progressions", "behavior", "exerciseTimings", "commonMistakes",
                            "warmupSetBehaviors", "equipmentSuggestions", "repTrackingConfig", "requireEquipmentNew",
                            "optionalEquipmentNew"})
        unwrapAnyValue(m, key);
    presetLocalizeCommonMistakes(m.contains("commonMistakes") ? &m["commonMistakes"] : nullptr, languageCode);
    presetLocalizeProgressions(m.contains("progressions") ? &m["progressions"] : nullptr, languageCode);
    ExercisePreset preset = ExercisePreset::fromJson(m);
    stored.name.shown = preset.name;
    stored.formCues.shown = preset.formCues;
    stored.audioName.shown = preset.audioName;
    stored.audioFormCues.shown = preset.audioFormCues;
    preset.storedTexts = std::move(stored);
    return preset;
}

QFuture<std::optional<ExercisePreset>> fetchPresetDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<ExercisePreset>());
    const Scope scope = currentScope();
    debugLine("Fetching preset: " + id + ", userId: " + scope.userId.value_or("null") +
              ", orgId: " + scope.organizationId.value_or("null"));
    auto read = connector()
                    .getPreset(id)
                    .userId(scope.userId)
                    .organizationId(scope.organizationId)
                    .execute()
                    .then([](const auto &result) -> std::optional<ExercisePreset> {
                        if (result.data.presets.empty())
                            return std::nullopt;
                        return mapPresetFromDataConnect(result.data.presets.front().toJson(),
                                                        services::currentLanguageCode().value_or(""));
                    });
    return readPolicy<std::optional<ExercisePreset>>(
        read, std::nullopt, "Error fetching preset from Data Connect", [id](const std::exception_ptr &error) {
            debugLine("Preset error for " + id + ": " + errorText(error));
            try {
                std::rethrow_exception(error);
            } catch (const embedding::PlatformException &e) {
                if (const auto *details = e.details().getIf<embedding::EncodableList>())
                    for (const auto &detail : *details)
                        if (const auto *text = detail.getIf<std::string>())
                            debugLine("Error detail: " + *text);
            } catch (...) {
            }
        });
}

QFuture<std::optional<std::vector<ExercisePreset>>> fetchPresetsByAbilityDataConnect(const std::string &ability)
{
    using Presets = std::optional<std::vector<ExercisePreset>>;
    if (isTestHarness())
        return QtFuture::makeReadyFuture(Presets());
    auto read = futureOf([&] {
        return connector()
            .getPresetsByAbility(ability)
            .organizationId(currentScope().organizationId)
            .execute()
            .then([](const ResultOf<GetPresetsByAbilityVariablesBuilder> &result) -> Presets {
                const std::string language = services::currentLanguageCode().value_or("");
                std::vector<ExercisePreset> presets;
                for (const auto &row : result.data.presets)
                    presets.push_back(mapPresetFromDataConnect(row.toJson(), language));
                return presets;
            });
    });
    return readPolicy<Presets>(read, std::nullopt, "Error fetching presets by ability from Data Connect");
}

std::string buildPresetEmbeddingText(const ExercisePreset &preset)
{
    std::vector<std::string> parts{preset.localizedName()};
    for (const auto &text : {preset.localizedDescription(), preset.localizedFormCues(), preset.mainAbility})
        parts.push_back(text.value_or(""));
    for (const auto &list : {preset.muscleGroups, preset.abilities, preset.localizedTags()})
        if (list)
            parts.insert(parts.end(), list->begin(), list->end());
    std::erase_if(parts, [](const std::string &part) { return part.empty(); });
    return joinTexts(parts, " ");
}

std::optional<Json> fileAttachmentToJson(const std::optional<FileAttachment> &attachment)
{
    return presetJsonOf(attachment);
}

std::optional<Json> progressionsToJson(const std::optional<std::vector<ValuePtr<Progression>>> &progressions)
{
    // Each level writes its own kind's form, a schedule's progression included.
    return presetJsonList(progressions, [](const ValuePtr<Progression> &level) { return level->toJson(); });
}

std::optional<Json> behaviorToJson(const std::optional<ExerciseBehavior> &behavior)
{
    return presetJsonOf(behavior);
}

std::optional<Json> timingsToJson(const std::optional<ExerciseTimings> &timings)
{
    return presetJsonOf(timings);
}

std::optional<Json> commonMistakesToJson(const std::optional<std::vector<CommonMistake>> &mistakes)
{
    return presetJsonList(mistakes, [](const CommonMistake &mistake) { return mistake.toJson(); });
}

std::optional<Json> warmupBehaviorsToJson(const std::optional<std::vector<ExerciseBehavior>> &behaviors)
{
    return presetJsonList(behaviors, [](const ExerciseBehavior &behavior) { return behavior.toJson(); });
}

std::optional<Json> equipmentSuggestionsToJson(const std::optional<ProgramEquipment> &suggestions)
{
    try {
        return presetJsonOf(suggestions);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QFuture<void> pushPresetDataConnect(const ExercisePreset &preset)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto push = futureOf([&] {
        const Scope scope = currentScope();
        const auto createdBy = preset.createdBy ? preset.createdBy : scope.userId;
        if (!createdBy)
            throw std::runtime_error("Cannot save preset: user must be authenticated");
        const bool isPrivate = preset.availability == std::optional<std::string>("private");
        return presetUpsert(preset, scope, *createdBy)
            .execute()
            .then([isPrivate, id = preset.id, users = preset.assignedUserIds](const ResultOf<UpsertPresetVariablesBuilder> &) {
                // Other availabilities leave the assignment rows as they are.
                return isPrivate ? syncPresetAssignmentsDataConnect(id, users) : QtFuture::makeReadyFuture();
            })
            .unwrap();
    });
    return rethrowPolicy(push, "Error pushing preset to Data Connect");
}

QFuture<void> deletePresetDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto removal =
        futureOf([&] { return connector().deletePreset(id).execute().then([](const ResultOf<DeletePresetVariablesBuilder> &) {}); });
    return rethrowPolicy(removal, "Error deleting preset from Data Connect");
}

QFuture<std::vector<std::string>> getPresetAssignedUsersDataConnect(const std::string &presetId)
{
    return assignedUsersOf(connector().getPresetAssignments(presetId),
                           [](const GetPresetAssignmentsData &data) { return data.presetAssignments; },
                           "Error getting preset assignments from Data Connect");
}

QFuture<void> assignUserToPresetDataConnect(const std::string &userId, const std::string &presetId)
{
    return assignUserTo(&DefaultConnector::assignUserToPreset, "preset", userId, presetId,
                        "Error assigning user to preset in Data Connect");
}

QFuture<void> unassignUserFromPresetDataConnect(const std::string &userId, const std::string &presetId)
{
    return unassignUserFrom(&DefaultConnector::unassignUserFromPreset, "preset", userId, presetId,
                            "Error unassigning user from preset in Data Connect");
}

QFuture<void> syncPresetAssignmentsDataConnect(const std::string &presetId,
                                               const std::optional<std::vector<std::string>> &userIds)
{
    const AssignmentCalls calls{"preset", getPresetAssignedUsersDataConnect, assignUserToPresetDataConnect,
                                unassignUserFromPresetDataConnect};
    return syncAssignments(calls, presetId, userIds.value_or(std::vector<std::string>{}),
                           "Error syncing preset assignments in Data Connect");
}

} // namespace movara::dataconnect
