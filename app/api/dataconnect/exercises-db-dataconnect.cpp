#include "api/dataconnect/exercises-db-dataconnect.h"

#include "generated/dataconnect/count_exercise_templates.h"
#include "generated/dataconnect/count_exercise_templates_search.h"
#include "generated/dataconnect/delete_exercise_template.h"
#include "generated/dataconnect/get_exercise_template.h"
#include "generated/dataconnect/list_exercise_templates.h"
#include "generated/dataconnect/list_exercise_templates_paginated.h"
#include "generated/dataconnect/search_exercise_templates_paginated.h"
#include "generated/dataconnect/upsert_exercise_template.h"
#include "models/content/routine-workout/exercises/exercise-routine/alternatives-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/base-exercise-routine.model.h"
#include "models/content/routine-workout/exercises/exercise-routine/superset-exercise-routine.model.h"
#include "utils/future-start.h"

#include <QString>

#include <set>

namespace movara::dataconnect {

namespace {

using TemplateExercise = ValuePtr<ExerciseRoutine>;
using TemplateExercisePage = PaginatedResult<TemplateExercise>;
using ListTemplatesResult = OperationResult<ListExerciseTemplatesData, ListExerciseTemplatesVariables>;
using GetTemplateResult = OperationResult<GetExerciseTemplateData, GetExerciseTemplateVariables>;

/// The discriminators of the kinds that the type column files under "BASE_EXERCISE": their own readers
/// keep what makes them an EMOM or a challenge.
const std::set<std::string> &kindsFiledAsBase()
{
    static const std::set<std::string> kinds{"EMOM_TYPE", "TIME_CHALLENGE_TYPE", "REP_CHALLENGE_TYPE"};
    return kinds;
}

template <typename T> std::optional<T> templateColumn(const Json &row, const char *key)
{
    const auto it = row.find(key);
    if (it == row.end() || it->is_null())
        return std::nullopt;
    return it->get<T>();
}

std::optional<TemplateExercise> constructExerciseFromColumns(const Json &row)
{
    const std::string type = row.value("type", std::string());
    if (type != "BASE_EXERCISE") {
        debugLine("Cannot construct " + type + " from columns alone");
        return std::nullopt;
    }
    try {
        BaseExerciseRoutine exercise;
        exercise.id = row.at("id").get<std::string>();
        exercise.name = row.at("name").get<std::string>();
        exercise.exerciseStatusId = templateColumn<std::string>(row, "exerciseStatusId");
        exercise.presetId = templateColumn<std::string>(row, "presetId");
        exercise.exerciseTemplateId = templateColumn<std::string>(row, "exerciseTemplateId");
        exercise.internalTemplateTitle = templateColumn<std::string>(row, "internalTemplateTitle");
        exercise.abilityKey = templateColumn<std::string>(row, "abilityKey");
        exercise.sets = templateColumn<int64_t>(row, "sets");
        exercise.minSets = templateColumn<int64_t>(row, "minSets");
        exercise.maxSets = templateColumn<int64_t>(row, "maxSets");
        exercise.phaseIds = templateColumn<std::vector<std::string>>(row, "phaseIds");
        exercise.isFromAbility = templateColumn<bool>(row, "isFromAbility");
        exercise.thumbnailUrl = templateColumn<std::string>(row, "thumbnailUrl");
        exercise.previewUrl = templateColumn<std::string>(row, "previewUrl");
        exercise.previewType = templateColumn<std::string>(row, "previewType");
        exercise.organizationId = templateColumn<std::string>(row, "organizationId");
        if (const auto createdAt = templateColumn<std::string>(row, "createdAt"))
            exercise.createdAt = epochMillis(Timestamp::parse(*createdAt));
        return TemplateExercise(std::move(exercise));
    } catch (const std::exception &e) {
        debugLine(std::string("Error constructing exercise from columns: ") + e.what());
        return std::nullopt;
    }
}

/// The template's own kind when its data names one that the type column cannot tell apart; else the reader
/// of the type column. Rows written before the data kept its kind read as plain exercises.
TemplateExercise readTemplateData(const std::string &type, const Json &data)
{
    const Json *kind = json::find(data, "type");
    if (kind && kind->is_string() && kindsFiledAsBase().count(kind->get<std::string>()))
        return exerciseFromJson(data);
    if (type == "SUPERSET_EXERCISE")
        return SupersetExerciseRoutine::fromJson(data);
    if (type == "ALTERNATIVES_EXERCISE")
        return AlternativesExerciseRoutine::fromJson(data);
    return BaseExerciseRoutine::fromJson(data);
}

ExerciseRoutineList mapTemplateRows(const std::vector<Json> &rows)
{
    ExerciseRoutineList templates;
    for (const Json &row : rows)
        if (auto mapped = mapExerciseTemplateFromDataConnect(row))
            templates.push_back(std::move(*mapped));
    return templates;
}

QFuture<ExerciseRoutineList> organizationTemplates(const std::string &organizationId)
{
    return connector().listExerciseTemplates(organizationId).execute().then([](const ListTemplatesResult &result) {
        return mapTemplateRows(rowsAsJson(result.data.exerciseTemplates));
    });
}

TemplateExercisePage pageTemplates(ExerciseRoutineList templates, int64_t limit, int64_t offset, const SortOrder &order)
{
    return pageInMemory<TemplateExercise>(
        std::move(templates), limit, offset, order, [](const TemplateExercise &t) { return t->name; },
        [](const TemplateExercise &t) { return t->createdAt.value_or(0); });
}

template <typename Builder> Builder orderedTemplates(Builder builder, const SortOrder &order)
{
    if (order.byName)
        builder.orderByName(order.direction);
    else
        builder.orderByCreatedAt(order.direction);
    return builder;
}

const auto kTemplateRows = [](const auto &data) -> const auto & { return data.exerciseTemplates; };

std::optional<TemplateExercise> mapTemplateRow(const Json &row)
{
    return mapExerciseTemplateFromDataConnect(row);
}

std::string templateFlag(bool value)
{
    return value ? "true" : "false";
}

/// A paged read whose rows may map to nothing: those are dropped, as in the full list.
template <typename PageBuilder, typename CountBuilder>
QFuture<TemplateExercisePage> templateRows(const PagedReadTexts &texts, int64_t offset, PageBuilder page, CountBuilder count)
{
    return pagedRows<TemplateExercise>(texts, offset, std::move(page), std::move(count), kTemplateRows,
                               [](const Json &row) { return mapTemplateRow(row); });
}

} // namespace

std::string exerciseTemplateType(const ExerciseRoutine &exercise)
{
    if (dynamic_cast<const BaseExerciseRoutine *>(&exercise))
        return "BASE_EXERCISE";
    if (dynamic_cast<const SupersetExerciseRoutine *>(&exercise))
        return "SUPERSET_EXERCISE";
    if (dynamic_cast<const AlternativesExerciseRoutine *>(&exercise))
        return "ALTERNATIVES_EXERCISE";
    return exercise.type.value_or("BASE_EXERCISE");
}

std::optional<TemplateExercise> mapExerciseTemplateFromDataConnect(const Json &row)
{
    try {
        const auto data = row.find("data");
        if (data == row.end() || data->is_null()) {
            debugLine("Exercise template has no data field, constructing from columns");
            return constructExerciseFromColumns(row);
        }
        const std::string type = row.value("type", std::string());
        TemplateExercise exercise;
        const bool known = type == "BASE_EXERCISE" || type == "SUPERSET_EXERCISE" || type == "ALTERNATIVES_EXERCISE";
        try {
            exercise = readTemplateData(type, *data);
        } catch (const std::exception &e) {
            if (known)
                throw;
            debugLine(std::string("Failed to parse exercise template as BaseExerciseRoutine: ") + e.what());
            return std::nullopt;
        }
        if (!exercise)
            return std::nullopt;
        exercise->id = row.at("id").get<std::string>();
        return exercise;
    } catch (...) {
        logSevere("Error mapping exercise template from Data Connect", std::current_exception());
        return std::nullopt;
    }
}

QFuture<std::optional<ExerciseRoutineList>> fetchExerciseTemplatesDataConnect()
{
    using Answer = std::optional<ExerciseRoutineList>;
    if (isTestHarness())
        return QtFuture::makeReadyFuture(Answer());
    const Scope scope = currentScope();
    if (!scope.organizationId)
        return QtFuture::makeReadyFuture(Answer(ExerciseRoutineList()));
    auto read = futureOf([&] {
        return organizationTemplates(*scope.organizationId).then([](ExerciseRoutineList templates) {
            return Answer(std::move(templates));
        });
    });
    return readPolicy<Answer>(read, std::nullopt, "Error fetching exercise templates from Data Connect");
}

QFuture<std::optional<TemplateExercise>> fetchExerciseTemplateDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::optional<TemplateExercise>());
    debugLine("Fetching exercise template: " + id);
    auto read = futureOf([&] {
        return connector().getExerciseTemplate(id).execute().then([](const GetTemplateResult &result) -> std::optional<TemplateExercise> {
            if (!result.data.exerciseTemplate)
                return std::nullopt;
            return mapExerciseTemplateFromDataConnect(result.data.exerciseTemplate->toJson());
        });
    });
    return readPolicy<std::optional<TemplateExercise>>(read, std::nullopt, "Error fetching exercise template from Data Connect",
                                               [id](const std::exception_ptr &error) {
                                                   debugLine("Exercise template not found: " + id + " (" + errorText(error) + ")");
                                               });
}

QFuture<void> pushExerciseTemplateDataConnect(const ExerciseRoutine &exercise)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto write = futureOf([&] {
        const Scope scope = currentScope();
        const auto organization = exercise.organizationId ? exercise.organizationId : scope.organizationId;
        if (!organization)
            throw std::runtime_error("Organization ID is required");
        const auto *base = dynamic_cast<const BaseExerciseRoutine *>(&exercise);
        const auto ofBase = [base](const std::optional<std::string> BaseExerciseRoutine::*field) {
            return base ? base->*field : std::nullopt;
        };
        // The data keeps the kind's discriminator, so that an EMOM or a challenge reads back as one; a kind
        // outside the list codec is written in its own form.
        Json data = exerciseToJson(&exercise).value_or(exercise.toJson());
        std::optional<Json> nameLocalized;
        if (exercise.nameLocalized)
            nameLocalized = exercise.nameLocalized->toJson();
        return thenData(connector()
                            .upsertExerciseTemplate(exercise.id, exercise.name, exerciseTemplateType(exercise), *organization)
                            .nameLocalized(nameLocalized)
                            .exerciseStatusId(exercise.exerciseStatusId)
                            .presetId(ofBase(&BaseExerciseRoutine::presetId))
                            .exerciseTemplateId(exercise.exerciseTemplateId)
                            .internalTemplateTitle(exercise.internalTemplateTitle)
                            .abilityKey(exercise.abilityKey)
                            .sets(exercise.sets)
                            .minSets(exercise.minSets)
                            .maxSets(exercise.maxSets)
                            .phaseIds(exercise.phaseIds)
                            .isFromAbility(exercise.isFromAbility)
                            .data(std::move(data))
                            .thumbnailUrl(ofBase(&BaseExerciseRoutine::thumbnailUrl))
                            .previewUrl(ofBase(&BaseExerciseRoutine::previewUrl))
                            .previewType(ofBase(&BaseExerciseRoutine::previewType))
                            .createdBy(scope.userId)
                            .execute(),
                        [](const auto &) {});
    });
    return rethrowPolicy(write, "Error pushing exercise template to Data Connect");
}

QFuture<void> deleteExerciseTemplateDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto removal = futureOf([&] { return thenData(connector().deleteExerciseTemplate(id).execute(), [](const auto &) {}); });
    return rethrowPolicy(removal, "Error deleting exercise template from Data Connect");
}

QFuture<TemplateExercisePage> fetchExerciseTemplatesPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending,
                                                                 const std::optional<std::string> &sortKey)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(TemplateExercisePage());
    const std::string org = *scope.organizationId;
    const SortOrder order = sortOrderOf(sortKey, sortAscending);
    const PagedReadTexts texts{"Fetching exercise templates: limit=" + std::to_string(limit) + ", offset=" + std::to_string(offset)
                                   + ", sortKey=" + sortKey.value_or("null") + ", asc=" + templateFlag(sortAscending),
                               "Exercise templates fetched: ", "Count fetched", "", "Query timed out", "Count query timed out"};
    auto page = templateRows(
        texts, offset, [=] { return orderedTemplates(connector().listExerciseTemplatesPaginated(org, limit, offset), order); },
        [=] { return connector().countExerciseTemplates(org); });
    return withFallback<TemplateExercisePage>(
        std::move(page),
        [=](const std::exception_ptr &error) {
            debugLine("Paginated query failed: " + errorText(error));
            debugLine("Falling back to ListExerciseTemplates...");
            return futureOf([&] { return organizationTemplates(org); })
                .then([=](ExerciseRoutineList templates) {
                    debugLine("ListExerciseTemplates succeeded with " + std::to_string(templates.size()) + " items");
                    return pageTemplates(std::move(templates), limit, offset, order);
                })
                .onFailed([](const std::exception &e) -> TemplateExercisePage {
                    debugLine(std::string("ListExerciseTemplates fallback also failed: ") + e.what());
                    throw;
                });
        },
        "Error fetching paginated exercise templates from Data Connect");
}

QFuture<TemplateExercisePage> searchExerciseTemplatesPaginatedDataConnect(const std::string &query, int64_t limit, int64_t offset,
                                                                  bool sortAscending, const std::optional<std::string> &sortKey)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(TemplateExercisePage());
    const std::string org = *scope.organizationId, pattern = searchPattern(query);
    const SortOrder order = sortOrderOf(sortKey, sortAscending);
    const PagedReadTexts texts{"Searching exercise templates: query=" + query + ", limit=" + std::to_string(limit) + ", offset="
                                   + std::to_string(offset) + ", sortKey=" + sortKey.value_or("null"),
                               "Search results: ", "Search count fetched", "", "Search query timed out",
                               "Search count query timed out"};
    auto page = templateRows(
        texts, offset,
        [=] { return orderedTemplates(connector().searchExerciseTemplatesPaginated(org, pattern, limit, offset), order); },
        [=] { return connector().countExerciseTemplatesSearch(org, pattern); });
    return withFallback<TemplateExercisePage>(
        std::move(page),
        [=](const std::exception_ptr &error) {
            debugLine("Paginated search failed, falling back to ListExerciseTemplates: " + errorText(error));
            return futureOf([&] { return organizationTemplates(org); }).then([=](ExerciseRoutineList templates) {
                // The query as typed, not the pattern: its "%" and "_" are plain text here.
                const QString needle = QString::fromStdString(query).toLower();
                ExerciseRoutineList found;
                for (TemplateExercise &exercise : templates)
                    if (QString::fromStdString(exercise->name).toLower().contains(needle))
                        found.push_back(std::move(exercise));
                return pageTemplates(std::move(found), limit, offset, order);
            });
        },
        "Error searching paginated exercise templates from Data Connect");
}

} // namespace movara::dataconnect
