#include "backend/catalogue/catalogue-install.h"

#include "backend/backend-error.h"
#include "backend/dataconnect/operation-rows.h"
#include "backend/dataconnect/relational-store.h"

#include <algorithm>
#include <set>

namespace movara::backend::catalogue {

namespace {

using dataconnect::RelationalCaller;
using dataconnect::RelationalStore;

constexpr const char *kInstalledRecord = "catalogue";
/// Preset keys that describe the catalogue row, not the exercise made from it.
constexpr const char *kPresetRowKeys[] = {"id", "createdBy", "organizationId", "availability", "embeddingText"};
/// Exercise keys that the routine's exercise rows keep in columns of their own; the rest goes into "data".
constexpr const char *kExerciseColumns[] = {"id", "type", "name", "presetId", "sets"};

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

void installCataloguePresets(RelationalStore &store, const RelationalCaller &owner, const Json &presets)
{
    for (const Json &preset : presets) {
        Json row = preset;
        row["createdBy"] = kCatalogueOwnerUid;
        row["availability"] = "public";
        row["embeddingText"] = catalogueText(preset, "name") + "\n" + catalogueText(preset, "description");
        store.execute(owner, "UpsertPreset", dataconnect::declaredVariables("UpsertPreset", row));
    }
}

void installCatalogueRoutine(RelationalStore &store, const RelationalCaller &owner, const Json &routine)
{
    const std::string routineId = routine.at("id").get<std::string>();
    // Written afresh, so that exercises an older version had and this one lacks do not linger.
    store.execute(owner, "DeleteRoutine", {{"id", routineId}, {"creatorUid", kCatalogueOwnerUid}});
    Json row = routine;
    row["creatorUid"] = kCatalogueOwnerUid;
    row["availability"] = "public";
    row["exerciseCount"] = routine.at("exercises").size();
    row["embeddingText"] = dataconnect::routineEmbeddingText(routine);
    store.execute(owner, "UpsertRoutineWithEmbedding", dataconnect::declaredVariables("UpsertRoutineWithEmbedding", row));
    int64_t orderIndex = 0;
    for (const Json &exercise : routine.at("exercises")) {
        Json exerciseRow = exercise;
        exerciseRow["routineId"] = routineId;
        exerciseRow["creatorUid"] = kCatalogueOwnerUid;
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

bool installCatalogue(RelationalStore &store, const Json &catalogue)
{
    const int64_t version = catalogue.at("version").get<int64_t>();
    const auto stored = store.installedRecord(kInstalledRecord);
    const Json installed = stored ? Json::parse(*stored) : Json::object();
    if (installed.value("version", int64_t(0)) >= version)
        return false;

    std::map<std::string, Json, std::less<>> presetsById;
    for (const Json &preset : catalogue.at("presets"))
        presetsById[preset.at("id").get<std::string>()] = preset;
    Json routines = catalogue.at("routines");
    for (Json &routine : routines)
        for (Json &exercise : routine.at("exercises"))
            exercise = catalogueExercise(exercise, presetsById);

    const RelationalCaller owner{.uid = kCatalogueOwnerUid, .organizationId = std::nullopt, .isCoach = false, .isAdmin = true,
                                 .organizationOf = {}};
    store.inTransaction([&] {
        installCataloguePresets(store, owner, catalogue.at("presets"));
        for (const Json &routine : routines)
            installCatalogueRoutine(store, owner, routine);
        const auto presetIds = catalogueIds(catalogue.at("presets"));
        const auto routineIds = catalogueIds(routines);
        for (const Json &id : installed.value("routineIds", Json::array()))
            if (!routineIds.count(id.get<std::string>()))
                store.execute(owner, "DeleteRoutine", {{"id", id}, {"creatorUid", kCatalogueOwnerUid}});
        for (const Json &id : installed.value("presetIds", Json::array()))
            if (!presetIds.count(id.get<std::string>()))
                store.execute(owner, "DeletePreset", {{"id", id}});
        store.setInstalledRecord(kInstalledRecord,
                                 Json{{"version", version}, {"presetIds", presetIds}, {"routineIds", routineIds}}.dump());
    });
    return true;
}

} // namespace movara::backend::catalogue
