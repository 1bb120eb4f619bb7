#include "api/dataconnect/presets-db-dataconnect.h"

#include "generated/dataconnect/get_preset.h"
#include "models/services/model-services.h"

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
    return ExercisePreset::fromJson(m);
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

} // namespace movara::dataconnect
