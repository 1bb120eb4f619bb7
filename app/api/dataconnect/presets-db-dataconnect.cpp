#include "api/dataconnect/presets-db-dataconnect.h"

#include "api/dataconnect/content-assignments.h"
#include "generated/dataconnect/assign_user_to_preset.h"
#include "generated/dataconnect/count_presets.h"
#include "generated/dataconnect/count_presets_by_mobility.h"
#include "generated/dataconnect/count_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/count_presets_by_muscle_group.h"
#include "generated/dataconnect/count_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/count_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/count_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/count_presets_no_equipment.h"
#include "generated/dataconnect/count_presets_search.h"
#include "generated/dataconnect/count_search_presets_by_mobility.h"
#include "generated/dataconnect/count_search_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/count_search_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/count_search_presets_no_equipment.h"
#include "generated/dataconnect/get_presets_by_equipment.h"
#include "generated/dataconnect/get_presets_by_equipment_and_mobility.h"
#include "generated/dataconnect/get_presets_by_muscle_group.h"
#include "generated/dataconnect/get_presets_by_muscle_group_and_equipment.h"
#include "generated/dataconnect/get_presets_by_muscle_group_and_equipment_and_mobility.h"
#include "generated/dataconnect/get_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/get_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/get_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/list_presets.h"
#include "generated/dataconnect/list_presets_by_mobility.h"
#include "generated/dataconnect/list_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/list_presets_no_equipment.h"
#include "generated/dataconnect/list_presets_paginated.h"
#include "generated/dataconnect/search_presets_by_equipment.h"
#include "generated/dataconnect/search_presets_by_equipment_and_mobility.h"
#include "generated/dataconnect/search_presets_by_mobility.h"
#include "generated/dataconnect/search_presets_by_mobility_no_equipment.h"
#include "generated/dataconnect/search_presets_by_muscle_group.h"
#include "generated/dataconnect/search_presets_by_muscle_group_and_equipment.h"
#include "generated/dataconnect/search_presets_by_muscle_group_and_equipment_and_mobility.h"
#include "generated/dataconnect/search_presets_by_muscle_group_and_mobility.h"
#include "generated/dataconnect/search_presets_by_muscle_group_no_equipment.h"
#include "generated/dataconnect/search_presets_by_muscle_group_no_equipment_and_mobility.h"
#include "generated/dataconnect/search_presets_no_equipment.h"
#include "generated/dataconnect/search_presets_paginated.h"
#include "generated/dataconnect/delete_preset.h"
#include "generated/dataconnect/get_preset.h"
#include "generated/dataconnect/get_preset_assignments.h"
#include "generated/dataconnect/get_presets_by_ability.h"
#include "generated/dataconnect/get_presets_by_ids.h"
#include "generated/dataconnect/unassign_user_from_preset.h"
#include "generated/dataconnect/upsert_preset.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "models/services/model-services.h"
#include "utils/future-start.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <set>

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

QFuture<std::vector<ExercisePreset>> fetchPresetsDataConnect(const std::vector<std::string> &ids)
{
    if (isTestHarness() || ids.empty())
        return QtFuture::makeReadyFuture(std::vector<ExercisePreset>());
    const Scope scope = currentScope();
    debugLine("Fetching " + std::to_string(ids.size()) + " presets, userId: " + scope.userId.value_or("null") +
              ", orgId: " + scope.organizationId.value_or("null"));
    auto read = connector()
                    .getPresetsByIds(ids)
                    .userId(scope.userId)
                    .organizationId(scope.organizationId)
                    .execute()
                    .then([](const OperationResult<GetPresetsByIdsData, GetPresetsByIdsVariables> &result) {
                        const std::string languageCode = services::currentLanguageCode().value_or("");
                        std::vector<ExercisePreset> presets;
                        presets.reserve(result.data.presets.size());
                        for (const auto &row : result.data.presets) {
                            try {
                                presets.push_back(mapPresetFromDataConnect(row.toJson(), languageCode));
                            } catch (...) {
                                logSevere("Error mapping preset " + row.id + " from Data Connect", std::current_exception());
                            }
                        }
                        return presets;
                    });
    return readPolicy<std::vector<ExercisePreset>>(
        read, {}, "Error fetching presets from Data Connect", [](const std::exception_ptr &error) {
            debugLine("Presets error: " + errorText(error));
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

namespace {

using PresetPage = PaginatedResult<ExercisePreset>;
using PresetRows = std::vector<Json>;
using PresetNames = PresetFilters::Names;

/// The rows a per-entry query reads: all of them, the page is cut after the merge.
constexpr int64_t kPresetEntryLimit = 10000;

std::string presetLanguage()
{
    return services::currentLanguageCode().value_or("");
}

/// Progressions first (after the others), then by the sort order.
void sortInPresetLibraryOrder(std::vector<ExercisePreset> &presets, const SortOrder &order)
{
    const bool ascending = order.direction == OrderDirection::ASC;
    std::stable_sort(presets.begin(), presets.end(), [&](const ExercisePreset &a, const ExercisePreset &b) {
        const bool aLast = a.isProgression.value_or(false);
        const bool bLast = b.isProgression.value_or(false);
        if (aLast != bLast)
            return bLast;
        if (order.byName) {
            const std::string an = a.localizedName();
            const std::string bn = b.localizedName();
            return ascending ? an < bn : bn < an;
        }
        const int64_t at = a.createdAt.value_or(0);
        const int64_t bt = b.createdAt.value_or(0);
        return ascending ? at < bt : bt < at;
    });
}

PresetPage presetPageInLibraryOrder(std::vector<ExercisePreset> presets, int64_t offset, int64_t limit, const SortOrder &order)
{
    sortInPresetLibraryOrder(presets, order);
    PresetPage page;
    page.totalCount = int64_t(presets.size());
    const size_t start = size_t(std::clamp<int64_t>(offset, 0, page.totalCount));
    const size_t end = size_t(std::clamp<int64_t>(int64_t(start) + std::max<int64_t>(limit, 0), 0, page.totalCount));
    for (size_t i = start; i < end; ++i)
        page.items.push_back(std::move(presets[i]));
    page.hasMore = offset + int64_t(page.items.size()) < page.totalCount;
    return page;
}

std::vector<ExercisePreset> mapPresetRows(const PresetRows &rows)
{
    const std::string language = presetLanguage();
    std::vector<ExercisePreset> presets;
    presets.reserve(rows.size());
    for (const Json &row : rows)
        presets.push_back(mapPresetFromDataConnect(row, language));
    return presets;
}

/// The library order on a paged operation: progressions last, then the sort order. The per-entry operations
/// take no direction and always order by name, ascending.
template <typename Builder> void presetPageOrders(Builder &builder, const SortOrder &order)
{
    if constexpr (requires { builder.orderByIsProgression(std::optional<OrderDirection>()); })
        builder.orderByIsProgression(OrderDirection::ASC);
    else
        builder.orderByIsProgression();
    if constexpr (requires { builder.orderByCreatedAt(std::optional<OrderDirection>()); })
        order.byName ? builder.orderByName(order.direction) : builder.orderByCreatedAt(order.direction);
    else
        builder.orderByName();
}

template <typename Builder> QFuture<PresetRows> presetRowsOf(const Builder &builder, const std::string &timeoutMessage)
{
    return withTimeout(thenData(builder.execute(), [](const auto &data) { return rowsAsJson(data.presets); }),
                       timeoutMessage);
}

template <typename Builder> QFuture<std::optional<int64_t>> presetCountOf(const Builder &builder)
{
    return thenData(builder.execute(), [](const auto &data) { return firstCount(data.presets); });
}

std::string presetNameList(const PresetNames &names)
{
    return "[" + joinTexts(names, ", ") + "]";
}

/// The muscle groups as a debug line names them: one by itself, several as a list.
std::string presetMuscleText(const PresetNames &muscles)
{
    return muscles.size() == 1 ? muscles.front() : presetNameList(muscles);
}

/// Which operation family the filters select, first matching row wins.
enum class PresetFilterRow { MuscleNoEquipment, MuscleEquipment, Muscle, Equipment, NoEquipment, None };

struct PresetChoice {
    /// Set when exactly one training type is chosen: the operations of the mobility table.
    std::optional<bool> mobility;
    PresetFilterRow row = PresetFilterRow::None;
    PresetNames muscles;
    PresetNames equipment;
};

PresetChoice choosePresetOperations(const PresetFilters *filters)
{
    PresetChoice choice;
    if (!filters || !filters->hasActiveFilters())
        return choice;
    choice.mobility = filters->isMobilityFilter();
    choice.muscles = filters->muscleGroups;
    choice.equipment = filters->equipment;
    const bool muscle = !filters->muscleGroups.empty();
    const bool equipment = !filters->equipment.empty();
    if (muscle && filters->noEquipment)
        choice.row = PresetFilterRow::MuscleNoEquipment;
    else if (muscle && equipment)
        choice.row = PresetFilterRow::MuscleEquipment;
    else if (muscle)
        choice.row = PresetFilterRow::Muscle;
    else if (equipment)
        choice.row = PresetFilterRow::Equipment;
    else if (filters->noEquipment)
        choice.row = PresetFilterRow::NoEquipment;
    return choice;
}

/// What one call runs: a paged operation with its count, or queries whose answers are merged in memory.
struct PresetPlan {
    std::string debug;
    std::function<QFuture<PresetRows>()> page;
    std::function<QFuture<std::optional<int64_t>>()> count;
    std::vector<std::function<QFuture<PresetRows>()>> entries;
};

/// A paged filter read. Several muscle groups each get the operation of their own, read whole and merged,
/// so that every ticked muscle group widens the list as the filter's count says.
template <typename MakePage, typename MakeCount>
PresetPlan presetPagedPlan(const PresetNames &muscles, int64_t limit, int64_t offset, MakePage makePage,
                           MakeCount makeCount, std::string debug)
{
    PresetPlan plan;
    plan.debug = std::move(debug);
    if (muscles.size() > 1) {
        for (const std::string &muscle : muscles)
            plan.entries.push_back([=]() { return presetRowsOf(makePage(muscle, kPresetEntryLimit, 0), "Query timed out"); });
        return plan;
    }
    const std::string muscle = muscles.empty() ? std::string() : muscles.front();
    plan.page = [=]() { return presetRowsOf(makePage(muscle, limit, offset), "Query timed out"); };
    plan.count = [=]() { return presetCountOf(makeCount(muscle)); };
    return plan;
}

/// One query per equipment entry (and per muscle group when there are muscle groups), merged.
template <typename MakeEntry>
PresetPlan presetMergedPlan(const PresetNames &muscles, const PresetNames &equipment, MakeEntry makeEntry, std::string debug)
{
    PresetPlan plan;
    plan.debug = std::move(debug);
    const PresetNames anyMuscle = muscles.empty() ? PresetNames{std::string()} : muscles;
    for (const std::string &muscle : anyMuscle)
        for (const std::string &entry : equipment)
            plan.entries.push_back([=]() { return presetRowsOf(makeEntry(muscle, entry), "Query timed out"); });
    return plan;
}

/// Every entry started at once; once all have finished, their rows in entry order, or the failure that
/// came first.
QFuture<PresetRows> presetMergedRows(const std::vector<std::function<QFuture<PresetRows>()>> &entries)
{
    auto firstFailure = std::make_shared<std::exception_ptr>();
    QList<QFuture<std::optional<PresetRows>>> started;
    for (const auto &entry : entries)
        started.push_back(futureOf(entry).then([firstFailure](QFuture<PresetRows> done) -> std::optional<PresetRows> {
            try {
                return done.result();
            } catch (...) {
                if (!*firstFailure)
                    *firstFailure = std::current_exception();
                return std::nullopt;
            }
        }));
    return QtFuture::whenAll(started.begin(), started.end())
        .then([firstFailure](const QList<QFuture<std::optional<PresetRows>>> &done) {
            if (*firstFailure)
                std::rethrow_exception(*firstFailure);
            PresetRows rows;
            for (const auto &future : done) {
                const std::optional<PresetRows> answer = future.result();
                rows.insert(rows.end(), answer->begin(), answer->end());
            }
            return rows;
        });
}

QFuture<PresetPage> runPresetPlan(const PresetPlan &plan, int64_t limit, int64_t offset,
                                  const std::optional<std::string> &sortKey, bool sortAscending)
{
    if (!plan.debug.empty())
        debugLine(plan.debug);
    if (!plan.entries.empty())
        return presetMergedRows(plan.entries).then([=](const PresetRows &rows) {
            return mergeAndPaginate(rows, offset, limit, sortKey, sortAscending);
        });
    PagedSteps<ExercisePreset> steps;
    steps.offset = offset;
    steps.page = plan.page;
    steps.afterPage = [](size_t) {};
    // The count of a filter read has no time-out of its own.
    steps.count = plan.count;
    steps.afterCount = []() {};
    steps.map = [language = presetLanguage()](const Json &row) {
        return std::optional<ExercisePreset>(mapPresetFromDataConnect(row, language));
    };
    return pagedRead(std::move(steps));
}

QFuture<PresetRows> organizationPresetRows(const Scope &scope)
{
    return connector().listPresets().organizationId(scope.organizationId).execute().then(
        [](const ResultOf<ListPresetsVariablesBuilder> &result) { return rowsAsJson(result.data.presets); });
}

std::string presetBoolText(bool value)
{
    return value ? "true" : "false";
}

/// The library's operations for the filters.
PresetPlan presetLibraryPlan(const PresetChoice &c, const Scope &scope, int64_t limit, int64_t offset, const SortOrder &order)
{
    const auto org = scope.organizationId;
    const auto equipmentList = presetNameList(c.equipment);
    if (c.mobility) {
        const bool isMobility = *c.mobility;
        switch (c.row) {
        case PresetFilterRow::MuscleNoEquipment:
            return presetPagedPlan(
                c.muscles, limit, offset,
                [=](const std::string &m, int64_t l, int64_t o) {
                    auto b = connector().getPresetsByMuscleGroupNoEquipmentAndMobility(m, isMobility, l, o);
                    b.organizationId(org);
                    presetPageOrders(b, order);
                    return b;
                },
                [=](const std::string &m) {
                    auto b = connector().countPresetsByMuscleGroupNoEquipmentAndMobility(m, isMobility);
                    b.organizationId(org);
                    return b;
                },
                {});
        case PresetFilterRow::MuscleEquipment:
            return presetMergedPlan(
                c.muscles, c.equipment,
                [=](const std::string &m, const std::string &e) {
                    auto b = connector().getPresetsByMuscleGroupAndEquipmentAndMobility(m, e, isMobility);
                    b.organizationId(org);
                    presetPageOrders(b, order);
                    return b;
                },
                {});
        case PresetFilterRow::Muscle:
            return presetPagedPlan(
                c.muscles, limit, offset,
                [=](const std::string &m, int64_t l, int64_t o) {
                    auto b = connector().getPresetsByMuscleGroupAndMobility(m, isMobility, l, o);
                    b.organizationId(org);
                    presetPageOrders(b, order);
                    return b;
                },
                [=](const std::string &m) {
                    auto b = connector().countPresetsByMuscleGroupAndMobility(m, isMobility);
                    b.organizationId(org);
                    return b;
                },
                {});
        case PresetFilterRow::Equipment:
            return presetMergedPlan(
                {}, c.equipment,
                [=](const std::string &, const std::string &e) {
                    auto b = connector().getPresetsByEquipmentAndMobility(e, isMobility);
                    b.organizationId(org);
                    presetPageOrders(b, order);
                    return b;
                },
                {});
        case PresetFilterRow::NoEquipment:
            return presetPagedPlan(
                {}, limit, offset,
                [=](const std::string &, int64_t l, int64_t o) {
                    auto b = connector().listPresetsByMobilityNoEquipment(isMobility, l, o);
                    b.organizationId(org);
                    presetPageOrders(b, order);
                    return b;
                },
                [=](const std::string &) {
                    auto b = connector().countPresetsByMobilityNoEquipment(isMobility);
                    b.organizationId(org);
                    return b;
                },
                {});
        case PresetFilterRow::None:
            return presetPagedPlan(
                {}, limit, offset,
                [=](const std::string &, int64_t l, int64_t o) {
                    auto b = connector().listPresetsByMobility(isMobility, l, o);
                    b.organizationId(org).userId(scope.userId);
                    presetPageOrders(b, order);
                    return b;
                },
                [=](const std::string &) {
                    auto b = connector().countPresetsByMobility(isMobility);
                    b.organizationId(org).userId(scope.userId);
                    return b;
                },
                {});
        }
    }
    switch (c.row) {
    case PresetFilterRow::MuscleNoEquipment:
        return presetPagedPlan(
            c.muscles, limit, offset,
            [=](const std::string &m, int64_t l, int64_t o) {
                auto b = connector().getPresetsByMuscleGroupNoEquipment(m, l, o);
                b.organizationId(org);
                presetPageOrders(b, order);
                return b;
            },
            [=](const std::string &m) {
                auto b = connector().countPresetsByMuscleGroupNoEquipment(m);
                b.organizationId(org);
                return b;
            },
            "Filtering by muscle group AND no equipment: " + presetMuscleText(c.muscles));
    case PresetFilterRow::MuscleEquipment:
        return presetMergedPlan(
            c.muscles, c.equipment,
            [=](const std::string &m, const std::string &e) {
                auto b = connector().getPresetsByMuscleGroupAndEquipment(m, e);
                b.organizationId(org);
                presetPageOrders(b, order);
                return b;
            },
            "Filtering by muscle group AND equipment: " + presetMuscleText(c.muscles) + ", " + equipmentList);
    case PresetFilterRow::Muscle:
        return presetPagedPlan(
            c.muscles, limit, offset,
            [=](const std::string &m, int64_t l, int64_t o) {
                auto b = connector().getPresetsByMuscleGroup(m, l, o);
                b.organizationId(org);
                presetPageOrders(b, order);
                return b;
            },
            [=](const std::string &m) {
                auto b = connector().countPresetsByMuscleGroup(m);
                b.organizationId(org);
                return b;
            },
            "Filtering by muscle group: " + presetMuscleText(c.muscles));
    case PresetFilterRow::Equipment:
        return presetMergedPlan(
            {}, c.equipment,
            [=](const std::string &, const std::string &e) {
                auto b = connector().getPresetsByEquipment(e);
                b.organizationId(org);
                presetPageOrders(b, order);
                return b;
            },
            "Filtering by equipment: " + equipmentList);
    case PresetFilterRow::NoEquipment:
        return presetPagedPlan(
            {}, limit, offset,
            [=](const std::string &, int64_t l, int64_t o) {
                auto b = connector().listPresetsNoEquipment(l, o);
                b.organizationId(org);
                presetPageOrders(b, order);
                return b;
            },
            [=](const std::string &) {
                auto b = connector().countPresetsNoEquipment();
                b.organizationId(org);
                return b;
            },
            "Filtering by no equipment required");
    case PresetFilterRow::None:
        break;
    }
    return {};
}

/// The search's operations for the filters; every one carries both patterns.
PresetPlan presetSearchPlan(const PresetChoice &c, const Scope &scope, const std::string &sq, const std::string &kq,
                            int64_t limit, int64_t offset, const SortOrder &order)
{
    const auto org = scope.organizationId;
    const auto equipmentList = presetNameList(c.equipment);
    if (c.mobility) {
        const bool isMobility = *c.mobility;
        switch (c.row) {
        case PresetFilterRow::MuscleNoEquipment:
            return presetPagedPlan(
                c.muscles, limit, offset,
                [=](const std::string &m, int64_t l, int64_t o) {
                    auto b = connector().searchPresetsByMuscleGroupNoEquipmentAndMobility(m, isMobility, sq, kq, l, o);
                    b.organizationId(org);
                    presetPageOrders(b, order);
                    return b;
                },
                [=](const std::string &m) {
                    auto b = connector().countSearchPresetsByMuscleGroupNoEquipmentAndMobility(m, isMobility, sq, kq);
                    b.organizationId(org);
                    return b;
                },
                {});
        case PresetFilterRow::MuscleEquipment:
            return presetMergedPlan(
                c.muscles, c.equipment,
                [=](const std::string &m, const std::string &e) {
                    auto b = connector().searchPresetsByMuscleGroupAndEquipmentAndMobility(m, e, isMobility, sq, kq,
                                                                                          kPresetEntryLimit, 0);
                    b.organizationId(org);
                    presetPageOrders(b, order);
                    return b;
                },
                {});
        case PresetFilterRow::Muscle:
            return presetPagedPlan(
                c.muscles, limit, offset,
                [=](const std::string &m, int64_t l, int64_t o) {
                    auto b = connector().searchPresetsByMuscleGroupAndMobility(m, isMobility, sq, kq, l, o);
                    b.organizationId(org);
                    presetPageOrders(b, order);
                    return b;
                },
                [=](const std::string &m) {
                    auto b = connector().countSearchPresetsByMuscleGroupAndMobility(m, isMobility, sq, kq);
                    b.organizationId(org);
                    return b;
                },
                {});
        case PresetFilterRow::Equipment:
            return presetMergedPlan(
                {}, c.equipment,
                [=](const std::string &, const std::string &e) {
                    auto b = connector().searchPresetsByEquipmentAndMobility(e, isMobility, sq, kq, kPresetEntryLimit, 0);
                    b.organizationId(org);
                    presetPageOrders(b, order);
                    return b;
                },
                {});
        case PresetFilterRow::NoEquipment:
            return presetPagedPlan(
                {}, limit, offset,
                [=](const std::string &, int64_t l, int64_t o) {
                    auto b = connector().searchPresetsByMobilityNoEquipment(isMobility, sq, kq, l, o);
                    b.organizationId(org);
                    presetPageOrders(b, order);
                    return b;
                },
                [=](const std::string &) {
                    auto b = connector().countSearchPresetsByMobilityNoEquipment(isMobility, sq, kq);
                    b.organizationId(org);
                    return b;
                },
                {});
        case PresetFilterRow::None:
            return presetPagedPlan(
                {}, limit, offset,
                [=](const std::string &, int64_t l, int64_t o) {
                    auto b = connector().searchPresetsByMobility(isMobility, sq, kq, l, o);
                    b.organizationId(org).userId(scope.userId);
                    presetPageOrders(b, order);
                    return b;
                },
                [=](const std::string &) {
                    auto b = connector().countSearchPresetsByMobility(isMobility, sq, kq);
                    b.organizationId(org).userId(scope.userId);
                    return b;
                },
                {});
        }
    }
    switch (c.row) {
    case PresetFilterRow::MuscleNoEquipment:
        return presetPagedPlan(
            c.muscles, limit, offset,
            [=](const std::string &m, int64_t l, int64_t o) {
                auto b = connector().searchPresetsByMuscleGroupNoEquipment(sq, kq, m, l, o);
                b.organizationId(org);
                presetPageOrders(b, order);
                return b;
            },
            [=](const std::string &m) {
                auto b = connector().countSearchPresetsByMuscleGroupNoEquipment(sq, kq, m);
                b.organizationId(org);
                return b;
            },
            "Search + filtering by muscle group AND no equipment: " + presetMuscleText(c.muscles));
    case PresetFilterRow::MuscleEquipment:
        return presetMergedPlan(
            c.muscles, c.equipment,
            [=](const std::string &m, const std::string &e) {
                auto b = connector().searchPresetsByMuscleGroupAndEquipment(sq, kq, m, e, kPresetEntryLimit, 0);
                b.organizationId(org);
                presetPageOrders(b, order);
                return b;
            },
            "Search + filtering by muscle group AND equipment: " + presetMuscleText(c.muscles) + ", " + equipmentList);
    case PresetFilterRow::Muscle:
        return presetPagedPlan(
            c.muscles, limit, offset,
            [=](const std::string &m, int64_t l, int64_t o) {
                auto b = connector().searchPresetsByMuscleGroup(sq, kq, m, l, o);
                b.organizationId(org);
                presetPageOrders(b, order);
                return b;
            },
            [=](const std::string &m) {
                auto b = connector().countSearchPresetsByMuscleGroup(sq, kq, m);
                b.organizationId(org);
                return b;
            },
            "Search + filtering by muscle group: " + presetMuscleText(c.muscles));
    case PresetFilterRow::Equipment:
        return presetMergedPlan(
            {}, c.equipment,
            [=](const std::string &, const std::string &e) {
                auto b = connector().searchPresetsByEquipment(sq, kq, e, kPresetEntryLimit, 0);
                b.organizationId(org);
                presetPageOrders(b, order);
                return b;
            },
            "Search + filtering by equipment: " + equipmentList);
    case PresetFilterRow::NoEquipment:
        return presetPagedPlan(
            {}, limit, offset,
            [=](const std::string &, int64_t l, int64_t o) {
                auto b = connector().searchPresetsNoEquipment(sq, kq, l, o);
                b.organizationId(org);
                presetPageOrders(b, order);
                return b;
            },
            [=](const std::string &) {
                auto b = connector().countSearchPresetsNoEquipment(sq, kq);
                b.organizationId(org);
                return b;
            },
            "Search + filtering by no equipment required");
    case PresetFilterRow::None:
        break;
    }
    return {};
}

bool presetFilterRowIsWholeList(const PresetChoice &choice)
{
    return !choice.mobility && choice.row == PresetFilterRow::None;
}

/// "[DataConnect] Search error detail: " lines for each detail of an operation error, in order.
void printPresetSearchErrorDetails(const std::exception_ptr &error)
{
    if (!isOperationError(error))
        return;
    debugLine("Search error message: " + errorText(error));
    try {
        std::rethrow_exception(error);
    } catch (const embedding::PlatformException &e) {
        const auto *details = e.details().getIf<embedding::EncodableList>();
        if (!details)
            return;
        for (const auto &detail : *details) {
            std::string message;
            std::string path;
            if (const auto *text = detail.getIf<std::string>())
                message = *text;
            else if (const auto *map = detail.getIf<embedding::EncodableMap>()) {
                const auto textAt = [map](const char *key) {
                    const auto found = map->find(embedding::EncodableValue(std::string(key)));
                    if (found == map->end())
                        return std::string();
                    if (const auto *t = found->second.getIf<std::string>())
                        return *t;
                    if (const auto *list = found->second.getIf<embedding::EncodableList>()) {
                        std::vector<std::string> parts;
                        for (const auto &part : *list)
                            if (const auto *t = part.getIf<std::string>())
                                parts.push_back(*t);
                        return "[" + joinTexts(parts, ", ") + "]";
                    }
                    return std::string();
                };
                message = textAt("message");
                path = textAt("path");
            }
            debugLine("Search error detail: " + message + " (path=" + path + ")");
        }
    } catch (...) {
    }
}

} // namespace

std::string presetSearchKeyPattern(const std::string &query)
{
    std::string key;
    for (const unsigned char c : query) {
        const unsigned char lower = (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9'))
            key.push_back(char(lower));
    }
    return key.empty() ? "%" : "%" + key + "%";
}

PaginatedResult<ExercisePreset> mergeAndPaginate(const std::vector<Json> &rows, int64_t offset, int64_t limit,
                                                 const std::optional<std::string> &sortKey, bool sortAscending)
{
    std::vector<ExercisePreset> distinct;
    std::set<std::string> seen;
    for (ExercisePreset &preset : mapPresetRows(rows))
        if (seen.insert(preset.id).second)
            distinct.push_back(std::move(preset));
    return presetPageInLibraryOrder(std::move(distinct), offset, limit, sortOrderOf(sortKey, sortAscending));
}

QFuture<PaginatedResult<ExercisePreset>> fetchPresetsPaginatedDataConnect(int64_t limit, int64_t offset,
                                                                          const PresetFilters &filters, bool sortAscending,
                                                                          const std::optional<std::string> &sortKey)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(PresetPage());
    const std::string severe = "Error fetching paginated presets from Data Connect";
    const Scope scope = currentScope();
    const SortOrder order = sortOrderOf(sortKey, sortAscending);
    const PresetChoice choice = choosePresetOperations(&filters);
    if (!presetFilterRowIsWholeList(choice))
        return rethrowPolicy(futureOf([&] {
                                 return runPresetPlan(presetLibraryPlan(choice, scope, limit, offset, order), limit,
                                                      offset, sortKey, sortAscending);
                             }),
                             severe);
    PagedSteps<ExercisePreset> steps;
    steps.offset = offset;
    steps.page = [=]() {
        auto b = connector().listPresetsPaginated(limit, offset);
        b.userId(scope.userId).organizationId(scope.organizationId);
        presetPageOrders(b, order);
        debugLine("Fetching presets: limit=" + std::to_string(limit) + ", offset=" + std::to_string(offset) +
                  ", sortKey=" + sortKey.value_or("null") + ", asc=" + presetBoolText(sortAscending));
        return presetRowsOf(b, "Query timed out");
    };
    steps.afterPage = [](size_t rows) { debugLine("Presets fetched: " + std::to_string(rows) + " items"); };
    steps.count = [=]() {
        return withTimeout(presetCountOf(connector().countPresets().userId(scope.userId).organizationId(scope.organizationId)),
                           "Count query timed out");
    };
    steps.afterCount = []() { debugLine("Count fetched"); };
    steps.map = [language = presetLanguage()](const Json &row) {
        return std::optional<ExercisePreset>(mapPresetFromDataConnect(row, language));
    };
    return withFallback<PresetPage>(
        futureOf([&] { return pagedRead(std::move(steps)); }),
        [=](const std::exception_ptr &error) {
            debugLine("Paginated query failed: " + errorText(error));
            debugLine("Falling back to ListPresets...");
            return futureOf([&] { return organizationPresetRows(scope); })
                .then([=](const PresetRows &rows) {
                    debugLine("ListPresets succeeded with " + std::to_string(rows.size()) + " items");
                    return presetPageInLibraryOrder(mapPresetRows(rows), offset, limit, order);
                })
                .onFailed([](const std::exception &e) -> PresetPage {
                    debugLine(std::string("ListPresets fallback also failed: ") + e.what());
                    throw;
                });
        },
        severe);
}

QFuture<PaginatedResult<ExercisePreset>> searchPresetsPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                           int64_t offset,
                                                                           const std::optional<PresetFilters> &filters,
                                                                           bool sortAscending,
                                                                           const std::optional<std::string> &sortKey)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(PresetPage());
    const std::string severe = "Error searching paginated presets from Data Connect";
    const Scope scope = currentScope();
    const SortOrder order = sortOrderOf(sortKey, sortAscending);
    const std::string sq = searchPattern(query);
    const std::string kq = presetSearchKeyPattern(query);
    const PresetChoice choice = choosePresetOperations(filters ? &*filters : nullptr);
    if (!presetFilterRowIsWholeList(choice))
        return rethrowPolicy(futureOf([&] {
                                 return runPresetPlan(presetSearchPlan(choice, scope, sq, kq, limit, offset, order), limit,
                                                      offset, sortKey, sortAscending);
                             }),
                             severe);
    PagedSteps<ExercisePreset> steps;
    steps.offset = offset;
    steps.page = [=]() {
        auto b = connector().searchPresetsPaginated(sq, kq, limit, offset);
        b.userId(scope.userId).organizationId(scope.organizationId);
        presetPageOrders(b, order);
        debugLine("Searching presets: query=" + query + ", limit=" + std::to_string(limit) +
                  ", offset=" + std::to_string(offset) + ", sortKey=" + sortKey.value_or("null"));
        return presetRowsOf(b, "Search query timed out");
    };
    steps.afterPage = [](size_t rows) { debugLine("Search results: " + std::to_string(rows) + " items"); };
    steps.count = [=]() {
        return withTimeout(
            presetCountOf(connector().countPresetsSearch(sq, kq).userId(scope.userId).organizationId(scope.organizationId)),
            "Search count query timed out");
    };
    steps.afterCount = []() { debugLine("Search count fetched"); };
    steps.map = [language = presetLanguage()](const Json &row) {
        return std::optional<ExercisePreset>(mapPresetFromDataConnect(row, language));
    };
    return withFallback<PresetPage>(
        futureOf([&] { return pagedRead(std::move(steps)); }),
        [=](const std::exception_ptr &error) {
            debugLine("Paginated search failed, falling back to ListPresets: " + errorText(error));
            printPresetSearchErrorDetails(error);
            return futureOf([&] { return organizationPresetRows(scope); }).then([=](const PresetRows &rows) {
                // Lower-cased as text, not byte by byte, so that "Ü" finds "ü".
                const QString needle = QString::fromStdString(query).toLower();
                const auto matches = [&needle](const std::string &text) {
                    return QString::fromStdString(text).toLower().contains(needle);
                };
                std::vector<ExercisePreset> found;
                for (ExercisePreset &preset : mapPresetRows(rows)) {
                    const auto description = preset.localizedDescription();
                    if (matches(preset.localizedName()) || (description && matches(*description)))
                        found.push_back(std::move(preset));
                }
                return presetPageInLibraryOrder(std::move(found), offset, limit, order);
            });
        },
        severe);
}

} // namespace movara::dataconnect
