#include "api/dataconnect/routines-db-dataconnect.h"

#include "api/dataconnect/content-assignments.h"
#include "utils/in-flight.h"
#include "generated/dataconnect/assign_user_to_routine.h"
#include "generated/dataconnect/count_routines.h"
#include "generated/dataconnect/count_routines_search.h"
#include "generated/dataconnect/delete_routine.h"
#include "generated/dataconnect/delete_routine_exercise.h"
#include "generated/dataconnect/get_routine.h"
#include "generated/dataconnect/get_routine_assignments.h"
#include "generated/dataconnect/get_routine_exercises.h"
#include "generated/dataconnect/get_routine_with_exercises.h"
#include "generated/dataconnect/get_routines_by_ids.h"
#include "generated/dataconnect/list_assigned_routines.h"
#include "generated/dataconnect/list_created_routines.h"
#include "generated/dataconnect/list_routines.h"
#include "generated/dataconnect/list_routines_paginated.h"
#include "generated/dataconnect/search_routines_paginated.h"
#include "generated/dataconnect/unassign_user_from_routine.h"
#include "generated/dataconnect/unlist_routine.h"
#include "generated/dataconnect/upsert_routine_exercise.h"
#include "generated/dataconnect/upsert_routine_with_embedding.h"
#include "utils/future-start.h"
#include "utils/logging.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace movara::dataconnect {

namespace {

using CountRoutinesResult = OperationResult<CountRoutinesData, CountRoutinesVariables>;
using CountRoutinesSearchResult = OperationResult<CountRoutinesSearchData, CountRoutinesSearchVariables>;
using GetRoutineResult = OperationResult<GetRoutineData, GetRoutineVariables>;
using GetRoutineWithExercisesResult = OperationResult<GetRoutineWithExercisesData, GetRoutineWithExercisesVariables>;
using GetRoutinesByIdsResult = OperationResult<GetRoutinesByIdsData, GetRoutinesByIdsVariables>;
using ListAssignedRoutinesResult = OperationResult<ListAssignedRoutinesData, ListAssignedRoutinesVariables>;
using ListCreatedRoutinesResult = OperationResult<ListCreatedRoutinesData, ListCreatedRoutinesVariables>;
using ListRoutinesResult = OperationResult<ListRoutinesData, ListRoutinesVariables>;
using ListRoutinesPaginatedResult = OperationResult<ListRoutinesPaginatedData, ListRoutinesPaginatedVariables>;
using SearchRoutinesPaginatedResult = OperationResult<SearchRoutinesPaginatedData, SearchRoutinesPaginatedVariables>;
using GetRoutineExercisesResult = OperationResult<GetRoutineExercisesData, GetRoutineExercisesVariables>;

/// Keys of a routine's JSON form that have columns of their own or that the reader rebuilds.
constexpr std::array<const char *, 32> kRoutineColumnKeys{"id", "name", "description", "descriptionMarkdown", "subtitle",
    "nameLocalized", "descriptionLocalized", "descriptionMarkdownLocalized", "subtitleLocalized", "availability",
    "workoutType", "rounds", "routineOrigin", "exerciseCount", "calculatedDuration", "unlisted", "isAdjustable",
    "isGeneratedRoutine", "isStandaloneWorkoutGenerator", "isAiGenerated", "isProvisional", "thumbnailUrl", "mediaUrl",
    "attachment", "exercises", "exerciseStatusGroupId", "minFeatureVersion", "organizationId", "creatorUid", "createdAt",
    "userEdited", "assignedUserIds"};

/// Keys of an exercise that have columns of their own in its exercise row.
constexpr std::array<const char *, 14> kRoutineExerciseColumnKeys{"id", "name", "sets", "minSets", "maxSets", "phaseIds",
    "isFromAbility", "presetId", "exerciseStatusId", "exerciseTemplateId", "nameLocalized", "organizationId",
    "orderIndex", "type"};

constexpr size_t kEmbeddingExerciseNames = 10;

/// Fields of an exercise that arrive as texts but are whole numbers.
constexpr std::array<const char *, 22> kRoutineNumericFields{"sets", "minSets", "maxSets", "exerciseWeight", "createdAt",
    "secondsGoal", "repGoal", "exerciseDuration", "selectedExercise", "progressionGoal", "progressionCount", "rest",
    "minRepRange", "maxRepRange", "minIntensity", "maxIntensity", "numberOfSetsForProgress", "numberOfSetsForRegress",
    "goalIncrementPrevious", "goal", "exerciseingDuration", "setCount"};

constexpr int kPersonalRoutineLimit = 100;

std::optional<int64_t> routineWholeNumber(const std::string &text)
{
    if (text.empty())
        return std::nullopt;
    const size_t digits = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (digits == text.size()
        || !std::all_of(text.begin() + long(digits), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    try {
        return std::stoll(text);
    } catch (const std::out_of_range &) {
        return std::nullopt;
    }
}

void convertRoutineNumericTexts(Json &map)
{
    for (const char *key : kRoutineNumericFields) {
        const auto it = map.find(key);
        if (it != map.end() && it->is_string()) {
            const auto number = routineWholeNumber(it->get<std::string>());
            *it = number ? Json(*number) : Json();
        }
    }
}

/// Epoch milliseconds of an ISO 8601 text; none when it does not parse.
std::optional<int64_t> routineDateMillis(const std::string &text)
{
    const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    return time.isValid() ? std::optional<int64_t>(time.toMSecsSinceEpoch()) : std::nullopt;
}

bool isGroupType(const Json &type)
{
    return type == "SUPERSET_EXERCISE" || type == "ALTERNATIVES_EXERCISE";
}

std::vector<Routine> mapRoutineRows(const std::vector<Json> &rows)
{
    std::vector<Routine> routines;
    routines.reserve(rows.size());
    for (const Json &row : rows)
        routines.push_back(mapRoutineFromDataConnect(row));
    return routines;
}

/// The plan rebuilt from exercise rows, in their order; rows that map to nothing are dropped.
ExerciseRoutineList exercisesFromRows(const std::vector<Json> &rows)
{
    ExerciseRoutineList exercises;
    for (const Json &row : rows)
        if (auto exercise = mapExerciseFromDataConnect(row))
            exercises.push_back(std::move(exercise));
    return exercises;
}

struct RoutineWithRows {
    Routine routine;
    std::vector<Json> exerciseRows;
};

QFuture<std::optional<RoutineWithRows>> routineWithRows(const std::string &id)
{
    const Scope scope = currentScope();
    return connector()
        .getRoutineWithExercises(id)
        .userId(scope.userId)
        .organizationId(scope.organizationId)
        .execute()
        .then([](const GetRoutineWithExercisesResult &result) -> std::optional<RoutineWithRows> {
            if (result.data.routines.empty())
                return std::nullopt;
            const auto &row = result.data.routines.front();
            return RoutineWithRows{mapRoutineFromDataConnect(row.toJson()), rowsAsJson(row.routineExercises_on_routine)};
        });
}

/// The exercise plan a routine read gives: the exercises column when it holds any, else the exercise rows.
std::optional<ExerciseRoutineList> routinePlan(const RoutineWithRows &read, const std::string &id)
{
    if (read.routine.storedExercises && !read.routine.storedExercises->empty())
        return read.routine.storedExercises;
    if (!read.exerciseRows.empty()) {
        debugLine("Found " + std::to_string(read.exerciseRows.size())
            + " exercises from RoutineExercise table for routine: " + id);
        return exercisesFromRows(read.exerciseRows);
    }
    return std::nullopt;
}

std::function<void(const std::exception_ptr &)> routineNotFound(const std::string &prefix, const std::string &id)
{
    return [prefix, id](const std::exception_ptr &error) { debugLine(prefix + id + " (" + errorText(error) + ")"); };
}

/// Name order for the in-memory fallback: the display name, as the list shows it.
PaginatedResult<Routine> pageRoutines(std::vector<Routine> routines, int64_t limit, int64_t offset, const SortOrder &order)
{
    return pageInMemory<Routine>(
        std::move(routines), limit, offset, order, [](const Routine &r) { return r.localizedName(); },
        [](const Routine &r) { return r.createdAt.value_or(0); });
}

QFuture<std::vector<Json>> organizationRoutineRows()
{
    return connector()
        .listRoutines()
        .organizationId(currentScope().organizationId)
        .execute()
        .then([](const ListRoutinesResult &result) { return rowsAsJson(result.data.routines); });
}

/// A user's own list, at most 100 routines of the selected organisation, newest first.
template <typename Result, typename Builder>
QFuture<std::vector<Routine>> personalRoutines(Builder builder, const std::string &message)
{
    auto read = builder.organizationId(currentScope().organizationId)
                    .orderByCreatedAt(OrderDirection::DESC)
                    .execute()
                    .then([](const Result &result) { return mapRoutineRows(rowsAsJson(result.data.routines)); });
    return readPolicy<std::vector<Routine>>(read, {}, message);
}

std::string lowerText(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string routineBoolText(bool value)
{
    return value ? "true" : "false";
}

std::optional<Json> routineJsonValue(const Json &form, const char *key)
{
    const auto it = form.find(key);
    if (it == form.end() || it->is_null())
        return std::nullopt;
    return *it;
}

std::optional<std::string> routineJsonText(const Json &form, const char *key)
{
    const auto value = routineJsonValue(form, key);
    return value && value->is_string() ? std::optional<std::string>(value->get<std::string>()) : std::nullopt;
}

/// The signed-in user, or a failure "User is not authenticated".
std::string routineSignedInUser(const Scope &scope)
{
    if (!scope.userId)
        throw std::runtime_error("User is not authenticated");
    return *scope.userId;
}

/// A mutation of one routine that names the signed-in user as its creator, under the rethrow policy.
template <typename Builder>
QFuture<void> routineByCreator(const std::string &routineId, Builder (DefaultConnector::*operation)(std::string, std::string) const,
    const std::string &message)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto write = futureOf([&] {
        return (connector().*operation)(routineId, routineSignedInUser(currentScope())).execute().then([](const auto &) {});
    });
    return rethrowPolicy(write, message);
}

/// Each exercise row is written only after the one before it has been answered; a failure stops the rest.
QFuture<std::vector<std::string>> upsertRoutineExerciseRows(std::shared_ptr<const ExerciseRoutineList> exercises,
    std::string routineId, Scope scope, std::string creatorUid, size_t index, std::vector<std::string> written)
{
    if (index >= exercises->size())
        return QtFuture::makeReadyFuture(std::move(written));
    const ExerciseRoutine &exercise = *(*exercises)[index];
    const Json own = exercise.toJson();
    // The kind goes into the row from the kind itself: the exercise's own form carries "type" only when it
    // was read with one, and a group stored as a plain exercise would come back without its members.
    const Json kind = exerciseToJson(&exercise).value_or(Json::object());
    const std::string exerciseType = routineJsonText(kind, "type").value_or(
        routineJsonText(own, "type").value_or("BASE_EXERCISE"));
    Json data = own;
    for (const char *key : kRoutineExerciseColumnKeys)
        data.erase(key);
    written.push_back(exercise.id);
    auto upsert = connector()
                      .upsertRoutineExercise(exercise.id, routineId, creatorUid, int64_t(index), exerciseType, exercise.name)
                      .nameLocalized(routineJsonValue(own, "nameLocalized"))
                      .exerciseStatusId(routineJsonText(own, "exerciseStatusId"))
                      .presetId(routineJsonText(own, "presetId"))
                      .exerciseTemplateId(routineJsonText(own, "exerciseTemplateId"))
                      .organizationId(scope.organizationId)
                      .sets(exercise.sets)
                      .minSets(exercise.minSets)
                      .maxSets(exercise.maxSets)
                      .phaseIds(exercise.phaseIds)
                      .isFromAbility(exercise.isFromAbility)
                      .data(data.empty() ? std::nullopt : std::optional<Json>(data))
                      .execute();
    return upsert
        .then([exercises, routineId, scope, creatorUid, index, written](const auto &) mutable {
            return upsertRoutineExerciseRows(exercises, routineId, scope, creatorUid, index + 1, std::move(written));
        })
        .unwrap();
}

/// Deletes the rows one after another; a failed delete is logged and the next one still runs.
QFuture<void> deleteRoutineStragglers(std::shared_ptr<const std::vector<std::string>> ids, std::string routineId,
    std::string creatorUid, size_t index)
{
    if (index >= ids->size())
        return QtFuture::makeReadyFuture();
    const std::string id = (*ids)[index];
    return futureOf([&] { return connector().deleteRoutineExercise(id, routineId, creatorUid).execute(); })
        .then([](QFuture<OperationResult<DeleteRoutineExerciseData, DeleteRoutineExerciseVariables>> done) {
            done.waitForFinished();
        })
        .onFailed([id, routineId]() {
            logSevere("Failed to delete straggler RoutineExercise id=" + id + " for routine=" + routineId,
                std::current_exception());
        })
        .then([ids, routineId, creatorUid, index]() {
            return deleteRoutineStragglers(ids, routineId, creatorUid, index + 1);
        })
        .unwrap();
}


} // namespace

std::optional<Json> serializeExercisesForJsonColumn(const std::optional<ExerciseRoutineList> &exercises)
{
    if (!exercises || exercises->empty())
        return std::nullopt;
    const Json written = exercisesToJsonNull(*exercises);
    if (!written.is_array() || written.empty())
        return std::nullopt;
    // Through text and back, so that only plain JSON values are sent.
    return Json::parse(written.dump());
}

std::optional<Json> extractRoutineExtraData(const Routine &routine)
{
    Json form = routine.toJson();
    for (const char *key : kRoutineColumnKeys)
        form.erase(key);
    if (form.empty())
        return std::nullopt;
    return form;
}

std::string buildRoutineEmbeddingText(const Routine &routine)
{
    std::vector<std::string> parts;
    if (const std::string name = routine.localizedName(); !name.empty())
        parts.push_back(name);
    for (const auto &text : {routine.localizedDescription(), routine.localizedSubtitle()})
        if (text && !text->empty())
            parts.push_back(*text);
    if (routine.storedExercises) {
        std::vector<std::string> names;
        for (const auto &exercise : *routine.storedExercises)
            names.push_back(exercise->localizedName());
        if (const std::string named = joinFirstNonEmpty(names, kEmbeddingExerciseNames); !named.empty())
            parts.push_back("Exercises: " + named);
    }
    return joinTexts(parts, ". ");
}

QFuture<void> upsertRoutineDataConnect(const Routine &routine)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto write = futureOf([&] {
        const Scope scope = currentScope();
        const Json form = routine.toJson();
        const auto creatorUid = routine.creatorUid ? routine.creatorUid : scope.userId;
        if (!creatorUid)
            throw std::runtime_error("User is not authenticated");
        // The plain columns hold the stored base texts: a save in another language must not make that
        // language's text everyone's base text. The display texts only feed the search text.
        return connector()
            .upsertRoutineWithEmbedding(routine.id, routine.name, buildRoutineEmbeddingText(routine), *creatorUid)
            .description(routine.description)
            .descriptionMarkdown(routine.descriptionMarkdown)
            .subtitle(routine.subtitle)
            .nameLocalized(routineJsonValue(form, "nameLocalized"))
            .descriptionLocalized(routineJsonValue(form, "descriptionLocalized"))
            .descriptionMarkdownLocalized(routineJsonValue(form, "descriptionMarkdownLocalized"))
            .subtitleLocalized(routineJsonValue(form, "subtitleLocalized"))
            .availability(routine.availability)
            .workoutType(routineJsonText(form, "workoutType"))
            .rounds(routine.rounds)
            .routineOrigin(routineJsonText(form, "routineOrigin"))
            .exerciseCount(routine.exerciseCount)
            .calculatedDuration(routine.calculatedDuration)
            .unlisted(routine.unlisted)
            .isAdjustable(routine.isAdjustable)
            .isGeneratedRoutine(routine.isGeneratedRoutine)
            .isStandaloneWorkoutGenerator(routine.isStandaloneWorkoutGenerator)
            .isAiGenerated(routine.isAiGenerated)
            .isProvisional(routine.isProvisional)
            .thumbnailUrl(routine.thumbnailUrl)
            .mediaUrl(routine.mediaUrl)
            .attachment(routineJsonValue(form, "attachment"))
            .exercises(serializeExercisesForJsonColumn(routine.storedExercises))
            .exerciseStatusGroupId(routine.exerciseStatusGroupId)
            .minFeatureVersion(routine.minFeatureVersion)
            .organizationId(routine.organizationId ? routine.organizationId : scope.organizationId)
            .userEdited(routine.userEdited)
            .programId(routine.programId)
            .extraData(extractRoutineExtraData(routine))
            .execute()
            .then([](const auto &) {});
    });
    return rethrowPolicy(write, "Error upserting routine in Data Connect");
}

QFuture<void> pushRoutineExercisesDataConnect(const ExerciseRoutineList &exercises, const std::string &routineId)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    return futureOf([&] {
        const Scope scope = currentScope();
        const std::string creatorUid = routineSignedInUser(scope);
        auto plan = std::make_shared<const ExerciseRoutineList>(exercises);
        return upsertRoutineExerciseRows(plan, routineId, scope, creatorUid, 0, {})
            .then([routineId, scope, creatorUid](std::vector<std::string> written) {
                return connector()
                    .getRoutineExercises(routineId)
                    .organizationId(scope.organizationId)
                    .execute()
                    .then([routineId, creatorUid, written](const GetRoutineExercisesResult &result) {
                        const std::set<std::string> kept(written.begin(), written.end());
                        auto stragglers = std::make_shared<std::vector<std::string>>();
                        for (const auto &row : result.data.routineExercises)
                            if (!kept.count(row.id))
                                stragglers->push_back(row.id);
                        return deleteRoutineStragglers(stragglers, routineId, creatorUid, 0);
                    })
                    .unwrap()
                    .onFailed([routineId]() {
                        logSevere("Failed to fetch existing RoutineExercise rows for straggler cleanup (routine="
                                + routineId + ")",
                            std::current_exception());
                    });
            })
            .unwrap();
    });
}

QFuture<void> deleteRoutineDataConnect(const std::string &routineId)
{
    return routineByCreator(routineId, &DefaultConnector::deleteRoutine, "Error deleting routine from Data Connect");
}

QFuture<void> unlistRoutineDataConnect(const std::string &routineId)
{
    return routineByCreator(routineId, &DefaultConnector::unlistRoutine, "Error unlisting routine from Data Connect");
}

QFuture<std::vector<std::string>> getRoutineAssignedUsersDataConnect(const std::string &routineId)
{
    return assignedUsersOf(connector().getRoutineAssignments(routineId),
                           [](const GetRoutineAssignmentsData &data) { return data.routineAssignments; },
                           "Error getting routine assignments from Data Connect");
}

QFuture<void> assignUserToRoutineDataConnect(const std::string &userId, const std::string &routineId)
{
    return assignUserTo(&DefaultConnector::assignUserToRoutine, "routine", userId, routineId,
                        "Error assigning user to routine in Data Connect");
}

QFuture<void> unassignUserFromRoutineDataConnect(const std::string &userId, const std::string &routineId)
{
    return unassignUserFrom(&DefaultConnector::unassignUserFromRoutine, "routine", userId, routineId,
                            "Error unassigning user from routine in Data Connect");
}

QFuture<void> syncRoutineAssignmentsDataConnect(
    const std::string &routineId, const std::optional<std::vector<std::string>> &wantedUserIds)
{
    const AssignmentCalls calls{"routine", getRoutineAssignedUsersDataConnect, assignUserToRoutineDataConnect,
                                unassignUserFromRoutineDataConnect};
    return syncAssignments(calls, routineId, wantedUserIds.value_or(std::vector<std::string>{}),
                           "Error syncing routine assignments in Data Connect");
}

Routine mapRoutineFromDataConnect(const Json &row)
{
    Json map = row;
    if (const auto createdAt = map.find("createdAt"); createdAt != map.end() && createdAt->is_string())
        *createdAt = epochMillis(Timestamp::parse(createdAt->get<std::string>()));
    for (const char *key : {"nameLocalized", "descriptionLocalized", "descriptionMarkdownLocalized", "subtitleLocalized",
             "attachment", "exercises", "extraData"})
        unwrapAnyValue(map, key);
    // Columns win over what extra data carries of the same name.
    if (const auto extra = map.find("extraData"); extra != map.end() && extra->is_object()) {
        const Json extraData = *extra;
        for (auto it = extraData.begin(); it != extraData.end(); ++it)
            if (!map.contains(it.key()) || map[it.key()].is_null())
                map[it.key()] = it.value();
    }
    map.erase("extraData");
    if (const auto assignments = map.find("routineAssignments_on_routine"); assignments != map.end()) {
        if (assignments->is_array() && !assignments->empty()) {
            std::vector<std::string> users;
            for (const Json &assignment : *assignments)
                users.push_back(assignment.at("userId").get<std::string>());
            map["assignedUserIds"] = users;
        }
        map.erase("routineAssignments_on_routine");
    }
    return Routine::fromJson(map);
}

ValuePtr<ExerciseRoutine> mapExerciseFromDataConnect(const Json &row)
{
    try {
        Json map{{"id", row.at("id")}, {"type", row.at("exerciseType")}, {"name", row.at("name")}};
        for (const char *key : {"sets", "minSets", "maxSets", "exerciseStatusId", "presetId", "exerciseTemplateId",
                 "phaseIds", "isFromAbility", "nameLocalized"})
            if (row.contains(key) && !row[key].is_null())
                map[key] = row[key];
        if (row.contains("data") && row["data"].is_object()) {
            Json data = row["data"];
            if (const auto nested = data.find("exercises"); nested != data.end() && nested->is_array())
                for (Json &element : *nested)
                    if (element.is_object())
                        element = sanitizeExerciseNumericFields(element);
            for (const char *key : {"createdAt", "updatedAt"}) {
                const auto it = data.find(key);
                if (it == data.end() || !it->is_string())
                    continue;
                if (const auto millis = routineDateMillis(it->get<std::string>()))
                    *it = *millis;
                else
                    data.erase(key);
            }
            for (const char *key : {"exerciseTimings", "behavior"})
                if (data.contains(key) && data[key].is_number())
                    data.erase(key);
            for (auto it = data.begin(); it != data.end(); ++it)
                map[it.key()] = it.value();
        }
        if ((!map.contains("exercises") || map["exercises"].is_null()) && isGroupType(map["type"]))
            map["exercises"] = Json::array();
        return exerciseFromJson(map);
    } catch (const std::exception &) {
        logSevere("Error mapping exercise from Data Connect", std::current_exception());
        throw;
    }
}

Json sanitizeExerciseNumericFields(const Json &source)
{
    Json map = source;
    convertRoutineNumericTexts(map);
    if (!map.contains("name") || map["name"].is_null())
        map["name"] = "";
    if (const auto nested = map.find("exercises"); nested != map.end() && nested->is_array())
        for (Json &element : *nested)
            if (element.is_object())
                element = sanitizeExerciseNumericFields(element);
    if (const auto behavior = map.find("behavior"); behavior != map.end() && behavior->is_object())
        convertRoutineNumericTexts(*behavior);
    return map;
}

QFuture<std::optional<Routine>> fetchRoutineDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<Routine>());
    debugLine("Fetching routine: " + id);
    const Scope scope = currentScope();
    auto read = connector()
                    .getRoutine(id)
                    .userId(scope.userId)
                    .organizationId(scope.organizationId)
                    .execute()
                    .then([](const GetRoutineResult &result) -> std::optional<Routine> {
                        if (result.data.routines.empty())
                            return std::nullopt;
                        return mapRoutineFromDataConnect(result.data.routines.front().toJson());
                    });
    return readPolicy<std::optional<Routine>>(
        read, std::nullopt, "Error fetching routine from Data Connect", routineNotFound("Routine not found: ", id));
}

namespace {

QFuture<std::optional<Routine>> readRoutineWithExercises(const std::string &id)
{
    debugLine("Fetching routine with exercises: " + id);
    auto read = routineWithRows(id).then([id](std::optional<RoutineWithRows> found) -> std::optional<Routine> {
        if (!found) {
            debugLine("Routine not found: " + id);
            return std::nullopt;
        }
        const auto &stored = found->routine.storedExercises;
        if (stored && !stored->empty()) {
            debugLine("Loaded " + std::to_string(stored->size()) + " exercises from JSON column for routine: " + id);
            return found->routine;
        }
        Routine routine = found->routine;
        auto plan = routinePlan(*found, id);
        if (!plan)
            debugLine("No exercises found for routine: " + id);
        routine.storedExercises = plan ? std::move(*plan) : ExerciseRoutineList{};
        return routine;
    });
    return readPolicy<std::optional<Routine>>(read, std::nullopt, "Error fetching routine with exercises from Data Connect",
        routineNotFound("Routine not found: ", id));
}

} // namespace

QFuture<std::optional<Routine>> fetchRoutineWithExercisesDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<Routine>());
    // The cards of a program's upcoming days ask for the same few routines at once: one read answers them all.
    static InFlight<std::optional<Routine>> reads;
    const Scope scope = currentScope();
    const std::string key = id + '\n' + scope.userId.value_or("") + '\n' + scope.organizationId.value_or("");
    return reads.join(key, [id] { return readRoutineWithExercises(id); });
}

QFuture<std::optional<ExerciseRoutineList>> fetchRoutineExercisesDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<ExerciseRoutineList>(ExerciseRoutineList{}));
    auto read = routineWithRows(id).then([id](std::optional<RoutineWithRows> found) -> std::optional<ExerciseRoutineList> {
        if (!found) {
            debugLine("Routine not found for exercises fetch: " + id);
            return std::nullopt;
        }
        auto plan = routinePlan(*found, id);
        if (!plan)
            debugLine("No exercises found for routine: " + id);
        return plan;
    });
    return readPolicy<std::optional<ExerciseRoutineList>>(read, std::nullopt,
        "Error fetching routine exercises from Data Connect",
        routineNotFound("Routine not found for exercises fetch: ", id));
}

QFuture<std::vector<Routine>> fetchAssignedRoutinesDataConnect(const std::string &userId)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::vector<Routine>());
    return personalRoutines<ListAssignedRoutinesResult>(connector().listAssignedRoutines(userId, kPersonalRoutineLimit, 0),
        "Error fetching assigned routines from Data Connect");
}

QFuture<std::vector<Routine>> fetchCreatedRoutinesDataConnect(const std::string &creatorId)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::vector<Routine>());
    return personalRoutines<ListCreatedRoutinesResult>(connector().listCreatedRoutines(creatorId, kPersonalRoutineLimit, 0),
        "Error fetching created routines from Data Connect");
}

QFuture<std::vector<Routine>> fetchRoutinesByIdsDataConnect(const std::vector<std::string> &ids)
{
    if (ids.empty() || isTestHarness())
        return QtFuture::makeReadyFuture(std::vector<Routine>());
    debugLine("Batch-fetching " + std::to_string(ids.size()) + " routines");
    const Scope scope = currentScope();
    auto read
        = connector()
              .getRoutinesByIds(ids)
              .userId(scope.userId)
              .organizationId(scope.organizationId)
              .execute()
              .then([](const GetRoutinesByIdsResult &result) { return mapRoutineRows(rowsAsJson(result.data.routines)); });
    return readPolicy<std::vector<Routine>>(read, {}, "Error batch-fetching routines from Data Connect",
        [](const std::exception_ptr &error) { debugLine("getRoutinesByIds failed: " + errorText(error)); });
}

QFuture<std::optional<std::vector<Routine>>> fetchRoutinesDataConnect()
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<std::vector<Routine>>());
    auto read = organizationRoutineRows().then(
        [](const std::vector<Json> &rows) { return std::optional<std::vector<Routine>>(mapRoutineRows(rows)); });
    return readPolicy<std::optional<std::vector<Routine>>>(read, std::nullopt, "Error fetching routines from Data Connect");
}

QFuture<PaginatedResult<Routine>> fetchRoutinesPaginatedDataConnect(
    int64_t limit, int64_t offset, bool sortAscending, const std::optional<std::string> &sortKey)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(PaginatedResult<Routine>());
    const Scope scope = currentScope();
    const SortOrder order = sortOrderOf(sortKey, sortAscending);
    PagedSteps<Routine> steps;
    steps.offset = offset;
    steps.page = [=]() {
        auto builder = connector().listRoutinesPaginated(limit, offset);
        builder.userId(scope.userId).organizationId(scope.organizationId);
        order.byName ? builder.orderByName(order.direction) : builder.orderByCreatedAt(order.direction);
        debugLine("Fetching routines: limit=" + std::to_string(limit) + ", offset=" + std::to_string(offset)
            + ", sortKey=" + sortKey.value_or("null") + ", asc=" + routineBoolText(sortAscending)
            + ", uid=" + scope.userId.value_or("null"));
        return withTimeout(builder.execute().then(
                               [](const ListRoutinesPaginatedResult &result) { return rowsAsJson(result.data.routines); }),
            "Query timed out");
    };
    steps.afterPage = [](size_t rows) { debugLine("Routines fetched: " + std::to_string(rows) + " items"); };
    steps.count = [=]() {
        return withTimeout(connector()
                               .countRoutines()
                               .userId(scope.userId)
                               .organizationId(scope.organizationId)
                               .execute()
                               .then([](const CountRoutinesResult &result) { return firstCount(result.data.routines); }),
            "Count query timed out");
    };
    steps.afterCount = []() { debugLine("Count fetched"); };
    steps.map = [](const Json &row) { return std::optional<Routine>(mapRoutineFromDataConnect(row)); };
    return withFallback<PaginatedResult<Routine>>(
        pagedRead(std::move(steps)),
        [=](const std::exception_ptr &error) {
            debugLine("Paginated query failed: " + errorText(error));
            debugLine("Falling back to ListRoutines...");
            return organizationRoutineRows()
                .then([=](const std::vector<Json> &rows) {
                    debugLine("ListRoutines succeeded with " + std::to_string(rows.size()) + " items");
                    return pageRoutines(mapRoutineRows(rows), limit, offset, order);
                })
                .onFailed([](const std::exception &e) -> PaginatedResult<Routine> {
                    debugLine(std::string("ListRoutines fallback also failed: ") + e.what());
                    throw;
                });
        },
        "Error fetching paginated routines from Data Connect");
}

QFuture<PaginatedResult<Routine>> searchRoutinesPaginatedDataConnect(
    const std::string &query, int64_t limit, int64_t offset, bool sortAscending, const std::optional<std::string> &sortKey)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(PaginatedResult<Routine>());
    const Scope scope = currentScope();
    const SortOrder order = sortOrderOf(sortKey, sortAscending);
    const std::string pattern = searchPattern(query);
    PagedSteps<Routine> steps;
    steps.offset = offset;
    steps.page = [=]() {
        auto builder = connector().searchRoutinesPaginated(pattern, limit, offset);
        builder.userId(scope.userId).organizationId(scope.organizationId);
        order.byName ? builder.orderByName(order.direction) : builder.orderByCreatedAt(order.direction);
        debugLine("Searching routines: query=" + query + ", limit=" + std::to_string(limit) + ", offset="
            + std::to_string(offset) + ", sortKey=" + sortKey.value_or("null") + ", uid=" + scope.userId.value_or("null"));
        return withTimeout(builder.execute().then(
                               [](const SearchRoutinesPaginatedResult &result) { return rowsAsJson(result.data.routines); }),
            "Search query timed out");
    };
    steps.afterPage = [](size_t rows) { debugLine("Search results: " + std::to_string(rows) + " items"); };
    steps.count = [=]() {
        return withTimeout(
            connector()
                .countRoutinesSearch(pattern)
                .userId(scope.userId)
                .organizationId(scope.organizationId)
                .execute()
                .then([](const CountRoutinesSearchResult &result) { return firstCount(result.data.routines); }),
            "Search count query timed out");
    };
    steps.afterCount = []() { debugLine("Search count fetched"); };
    steps.map = [](const Json &row) { return std::optional<Routine>(mapRoutineFromDataConnect(row)); };
    return withFallback<PaginatedResult<Routine>>(
        pagedRead(std::move(steps)),
        [=](const std::exception_ptr &error) {
            debugLine("Paginated search failed, falling back: " + errorText(error));
            return organizationRoutineRows().then([=](const std::vector<Json> &rows) {
                const std::string needle = lowerText(query);
                std::vector<Routine> found;
                for (Routine &routine : mapRoutineRows(rows)) {
                    const auto description = routine.localizedDescription();
                    if (lowerText(routine.localizedName()).find(needle) != std::string::npos
                        || (description && lowerText(*description).find(needle) != std::string::npos))
                        found.push_back(std::move(routine));
                }
                return pageRoutines(std::move(found), limit, offset, order);
            });
        },
        "Error searching paginated routines from Data Connect");
}

} // namespace movara::dataconnect
