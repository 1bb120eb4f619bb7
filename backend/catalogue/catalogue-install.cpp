#include "backend/catalogue/catalogue-install.h"

#include "backend/backend-error.h"
#include "backend/catalogue/catalogue-media.h"
#include "backend/dataconnect/operation-rows.h"
#include "backend/dataconnect/relational-store.h"

#include <algorithm>
#include <set>

namespace movara::backend::catalogue {

namespace {

using dataconnect::RelationalCaller;
using dataconnect::RelationalStore;

constexpr const char *kInstalledRecord = "catalogue";
/// The media endpoints' address that the installed records name the shipped pictures by.
constexpr const char *kMediaAddressKey = "mediaAddress";
/// Preset keys that describe the catalogue row, not the exercise made from it.
constexpr const char *kPresetRowKeys[] = {"id", "createdBy", "organizationId", "availability", "embeddingText"};
/// Exercise keys that the routine's exercise rows keep in columns of their own; the rest goes into "data".
constexpr const char *kExerciseColumns[] = {"id", "type", "name", "presetId", "sets"};
/// Routine keys the routine table has no column for: they go into its extra data, as the App writes them, and
/// come back as routine keys when it reads the row.
constexpr const char *kRoutineExtraKeys[] = {"workoutVideo", "chapters", "overlays"};

std::string catalogueText(const Json &item, const char *key)
{
    const auto it = item.find(key);
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::set<std::string> catalogueIds(const Json &items)
{
    std::set<std::string> ids;
    for (const Json &item : items)
        ids.insert(item.at("id").get<std::string>());
    return ids;
}

/// Whose rows a catalogue item becomes: the catalogue's own public ones, or an organisation's private copy
/// whose ids carry the organisation's, so that a copy never takes the place of the catalogue's rows.
struct RoutineOwner {
    std::string creatorUid = kCatalogueOwnerUid;
    std::optional<std::string> organizationId;
    std::string idPrefix;
};

void installCataloguePresets(RelationalStore &store, const RelationalCaller &owner, const Json &presets,
                             const RoutineOwner &to = {})
{
    for (const Json &preset : presets) {
        Json row = preset;
        row["id"] = to.idPrefix + preset.at("id").get<std::string>();
        row["createdBy"] = to.creatorUid;
        row["availability"] = to.organizationId ? "private" : "public";
        if (to.organizationId)
            row["organizationId"] = *to.organizationId;
        row["embeddingText"] = catalogueText(preset, "name") + "\n" + catalogueText(preset, "description");
        store.execute(owner, "UpsertPreset", dataconnect::declaredVariables("UpsertPreset", row));
    }
}

void installCatalogueRoutine(RelationalStore &store, const RelationalCaller &owner, const Json &routine,
                             const RoutineOwner &to = {})
{
    const std::string routineId = to.idPrefix + routine.at("id").get<std::string>();
    // Written afresh, so that exercises an older version had and this one lacks do not linger.
    store.execute(owner, "DeleteRoutine", {{"id", routineId}, {"creatorUid", to.creatorUid}});
    Json row = routine;
    row["id"] = routineId;
    row["creatorUid"] = to.creatorUid;
    row["availability"] = to.organizationId ? "private" : "public";
    if (to.organizationId)
        row["organizationId"] = *to.organizationId;
    row["exerciseCount"] = routine.at("exercises").size();
    row["embeddingText"] = dataconnect::routineEmbeddingText(routine);
    Json extraData = Json::object();
    for (const char *key : kRoutineExtraKeys)
        if (const auto it = routine.find(key); it != routine.end())
            extraData[key] = *it;
    if (!extraData.empty())
        row["extraData"] = extraData;
    store.execute(owner, "UpsertRoutineWithEmbedding", dataconnect::declaredVariables("UpsertRoutineWithEmbedding", row));
    int64_t orderIndex = 0;
    for (const Json &exercise : routine.at("exercises")) {
        Json exerciseRow = exercise;
        exerciseRow["id"] = to.idPrefix + exercise.at("id").get<std::string>();
        exerciseRow["routineId"] = routineId;
        exerciseRow["creatorUid"] = to.creatorUid;
        if (to.organizationId)
            exerciseRow["organizationId"] = *to.organizationId;
        exerciseRow["orderIndex"] = orderIndex++;
        exerciseRow["exerciseType"] = exercise.at("type");
        if (!exercise.value("sets", Json()).is_number_integer())
            exerciseRow.erase("sets");
        Json data = exercise;
        for (const char *column : kExerciseColumns)
            data.erase(column);
        exerciseRow["data"] = data;
        store.execute(owner, "UpsertRoutineExercise", dataconnect::declaredVariables("UpsertRoutineExercise", exerciseRow));
    }
}

/// A template of the catalogue: no owner, the catalogue's organisation, so that it shows in no organisation's
/// lists and every user reads it by its id.
void installCatalogueSchedule(RelationalStore &store, const RelationalCaller &owner, const Json &schedule)
{
    Json row = schedule;
    row["creatorUid"] = kCatalogueOwnerUid;
    row["organizationId"] = kCatalogueOrganizationId;
    row["isTemplate"] = true;
    row.erase("uid");
    store.execute(owner, "UpsertSchedule", dataconnect::declaredVariables("UpsertSchedule", row));
}

} // namespace

Json catalogueExercise(const Json &exercise, const std::map<std::string, Json, std::less<>> &presetsById)
{
    Json out = exercise;
    if (const auto members = out.find("exercises"); members != out.end()) {
        for (Json &member : *members)
            member = catalogueExercise(member, presetsById);
        return out;
    }
    const std::string presetId = catalogueText(exercise, "presetId");
    const auto preset = presetsById.find(presetId);
    if (preset == presetsById.end())
        throw BackendError("invalid-argument", "The catalogue exercise " + catalogueText(exercise, "id")
                                                   + " names no preset of the catalogue: " + presetId);
    out = Json::object();
    for (auto it = preset->second.begin(); it != preset->second.end(); ++it)
        if (std::none_of(std::begin(kPresetRowKeys), std::end(kPresetRowKeys), [&](const char *key) { return it.key() == key; }))
            out[it.key()] = it.value();
    for (auto it = exercise.begin(); it != exercise.end(); ++it)
        out[it.key()] = it.value();
    return out;
}

namespace {

/// The catalogue's routines with each exercise filled in from its preset.
Json filledCatalogueRoutines(const Json &catalogue)
{
    std::map<std::string, Json, std::less<>> presetsById;
    for (const Json &preset : catalogue.at("presets"))
        presetsById[preset.at("id").get<std::string>()] = preset;
    Json routines = catalogue.at("routines");
    for (Json &routine : routines)
        for (Json &exercise : routine.at("exercises"))
            exercise = catalogueExercise(exercise, presetsById);
    return routines;
}

} // namespace

bool installCatalogue(RelationalStore &store, const Json &shipped)
{
    const int64_t version = shipped.at("version").get<int64_t>();
    const std::string mediaAddress = store.mediaAddress();
    const auto stored = store.installedRecord(kInstalledRecord);
    const Json installed = stored ? Json::parse(*stored) : Json::object();
    const int64_t installedVersion = installed.value("version", int64_t(0));
    // The records name the shipped pictures by the address of this run's media endpoints, as an uploaded
    // picture's record names it: the same version is written again once they answer at another address.
    if (installedVersion > version || (installedVersion == version && installed.value(kMediaAddressKey, "") == mediaAddress))
        return false;

    const Json catalogue = catalogueWithMediaAddresses(shipped, mediaAddress);
    const Json routines = filledCatalogueRoutines(catalogue);

    const RelationalCaller owner{.uid = kCatalogueOwnerUid, .organizationId = std::nullopt, .isCoach = false, .isAdmin = true,
                                 .organizationOf = {}};
    // A schedule row names its organisation.
    RelationalCaller scheduleOwner = owner;
    scheduleOwner.organizationId = kCatalogueOrganizationId;
    const Json schedules = catalogue.value("schedules", Json::array());
    store.inTransaction([&] {
        installCataloguePresets(store, owner, catalogue.at("presets"));
        for (const Json &routine : routines)
            installCatalogueRoutine(store, owner, routine);
        for (const Json &schedule : schedules)
            installCatalogueSchedule(store, scheduleOwner, schedule);
        const auto presetIds = catalogueIds(catalogue.at("presets"));
        const auto routineIds = catalogueIds(routines);
        const auto scheduleIds = catalogueIds(schedules);
        for (const Json &id : installed.value("scheduleIds", Json::array()))
            if (!scheduleIds.count(id.get<std::string>()))
                store.execute(scheduleOwner, "DeleteSchedule", {{"id", id}, {"creatorUid", kCatalogueOwnerUid}});
        for (const Json &id : installed.value("routineIds", Json::array()))
            if (!routineIds.count(id.get<std::string>()))
                store.execute(owner, "DeleteRoutine", {{"id", id}, {"creatorUid", kCatalogueOwnerUid}});
        for (const Json &id : installed.value("presetIds", Json::array()))
            if (!presetIds.count(id.get<std::string>()))
                store.execute(owner, "DeletePreset", {{"id", id}});
        store.setInstalledRecord(kInstalledRecord, Json{{"version", version},
                                                        {kMediaAddressKey, mediaAddress},
                                                        {"presetIds", presetIds},
                                                        {"routineIds", routineIds},
                                                        {"scheduleIds", scheduleIds}}
                                                       .dump());
    });
    return true;
}

namespace {

/// The back end writes an organisation's copies in the coach's name, as the coach's own rows.
RelationalCaller copyingCoach(const std::string &organizationId, const std::string &coachUid)
{
    return RelationalCaller{.uid = coachUid, .organizationId = organizationId, .isCoach = true, .isAdmin = true,
                            .organizationOf = {}};
}

RoutineOwner organizationCopy(const std::string &organizationId, const std::string &coachUid)
{
    return RoutineOwner{.creatorUid = coachUid, .organizationId = organizationId, .idPrefix = organizationId + "-"};
}

} // namespace

size_t copyExamplePresets(RelationalStore &store, const Json &catalogue, const std::string &organizationId,
                          const std::string &coachUid)
{
    const Json presets = catalogueWithMediaAddresses(catalogue, store.mediaAddress()).at("presets");
    store.inTransaction(
        [&] { installCataloguePresets(store, copyingCoach(organizationId, coachUid), presets, organizationCopy(organizationId, coachUid)); });
    return presets.size();
}

size_t copyExampleRoutines(RelationalStore &store, const Json &catalogue, const std::string &organizationId,
                           const std::string &coachUid, const std::function<void(double)> &onProgress)
{
    const Json routines = filledCatalogueRoutines(catalogueWithMediaAddresses(catalogue, store.mediaAddress()));
    const RelationalCaller server = copyingCoach(organizationId, coachUid);
    const RoutineOwner to = organizationCopy(organizationId, coachUid);
    size_t copied = 0;
    for (const Json &routine : routines) {
        // One routine a transaction: progress is told between them, and a copy is whole or absent.
        store.inTransaction([&] { installCatalogueRoutine(store, server, routine, to); });
        ++copied;
        if (onProgress)
            onProgress(double(copied) / double(routines.size()));
    }
    return copied;
}

} // namespace movara::backend::catalogue
