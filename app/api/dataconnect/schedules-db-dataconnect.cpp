#include "api/dataconnect/schedules-db-dataconnect.h"

#include "generated/dataconnect/count_org_schedules.h"
#include "generated/dataconnect/count_org_schedules_search.h"
#include "generated/dataconnect/count_schedules_without_embedding.h"
#include "generated/dataconnect/count_template_schedules.h"
#include "generated/dataconnect/delete_schedule.h"
#include "generated/dataconnect/get_schedule_with_phases.h"
#include "generated/dataconnect/list_org_schedules_paginated.h"
#include "generated/dataconnect/list_schedules_by_template.h"
#include "generated/dataconnect/list_schedules_without_embedding.h"
#include "generated/dataconnect/list_template_schedules_paginated.h"
#include "generated/dataconnect/search_org_schedules_paginated.h"
#include "generated/dataconnect/upsert_schedule.h"
#include "generated/dataconnect/upsert_schedule_with_embedding_user.h"
#include "utils/future-start.h"
#include "utils/then-taking.h"

#include <stdexcept>
#include <utility>

namespace movara::dataconnect {

namespace {

using GetScheduleWithPhasesResult = OperationResult<GetScheduleWithPhasesData, GetScheduleWithPhasesVariables>;
using ListSchedulesByTemplateResult = OperationResult<ListSchedulesByTemplateData, ListSchedulesByTemplateVariables>;

constexpr const char *kUntitledProgram = "Untitled Program";
constexpr size_t kEmbeddingPhaseTitles = 5;

std::optional<Json> scheduleJsonValue(const Json &form, const char *key)
{
    const auto it = form.find(key);
    if (it == form.end() || it->is_null())
        return std::nullopt;
    return *it;
}

/// Sets every column of the schedule on either upsert: absent values as null, so the row takes exactly the
/// schedule's values. The programming guidelines are kept by the service and never sent from here.
template <typename Builder>
Builder &setScheduleVariables(Builder &builder, const SequentialSchedule &schedule, const std::string &organizationId,
    const std::string &scheme, const std::optional<Json> &phases)
{
    const Json form = schedule.toJson();
    const auto json = [&form](const char *key) { return scheduleJsonValue(form, key); };
    builder.uid(schedule.uid)
        .organizationId(organizationId)
        .programId(schedule.programId)
        .programVersion(schedule.programVersion)
        .isStarted(schedule.isStarted)
        .isPaused(schedule.isPaused)
        .isTemplate(schedule.isTemplate)
        .templateId(schedule.templateId)
        .scheme(scheme)
        .scheduleType(schedule.scheduleType)
        .currentPhaseIndex(schedule.currentPhaseIndex)
        .currentDayInCurrentPhase(schedule.currentDayInCurrentPhase)
        .scheduleRounds(schedule.scheduleRounds)
        .repeatAtPhase(schedule.repeatAtPhase)
        .lastPhaseIndex(schedule.lastPhaseIndex)
        .repeating(schedule.repeating)
        .handleMissedWorkouts(schedule.handleMissedWorkouts)
        .userCreated(schedule.userCreated)
        .isSkeleton(schedule.isSkeleton)
        .isAdjustable(schedule.isAdjustable)
        .isAiGenerated(schedule.isAiGenerated)
        .isProvisional(schedule.isProvisional)
        .exerciseStatusGroupId(schedule.exerciseStatusGroupId)
        .locale(schedule.locale)
        .startedAt(schedule.startedAt ? std::optional<Timestamp>(millisToTimestamp(*schedule.startedAt)) : std::nullopt)
        .phases(phases)
        .templatePhases(json("templatePhases"))
        .questionnaire(json("questionnaire"))
        .programConfig(json("programConfig"))
        .evolutions(json("evolutions"))
        .currentExercises(json("currentExercises"))
        .evolutionCategories(json("evolutionCategories"))
        .exerciseEvolutionProgresses(json("exerciseEvolutionProgresses"))
        .ignoredTransformationIds(json("ignoredTransformationIds"))
        .appliedExerciseTransformationIds(json("appliedExerciseTransformationIds"))
        .ignoredExerciseEvolutionIds(json("ignoredExerciseEvolutionIds"))
        .appliedExerciseEvolutionIds(json("appliedExerciseEvolutionIds"))
        .fulfilledExerciseEvolutionsLiteralIds(json("fulfilledExerciseEvolutionsLiteralIds"))
        .warmupConfigs(json("warmupConfigs"))
        .programImprovementHints(json("programImprovementHints"))
        .tags(json("tags"))
        .availablePhases(json("availablePhases"))
        .scheduleExplanationItems(json("scheduleExplanationItems"))
        .goalJourneys(json("goalJourneys"))
        .scheduleSplitStartingDayOptions(json("scheduleSplitStartingDayOptions"))
        .scheduleSplitStartingDayIndex(schedule.scheduleSplitStartingDayIndex)
        .extras(schedule.extras.is_object() && schedule.extras.empty() ? std::nullopt : std::optional<Json>(schedule.extras));
    return builder;
}

QFuture<void> upsertScheduleRow(const SequentialSchedule &schedule, const std::string &organizationId)
{
    const std::string scheme = schedule.scheme ? enumToWire(kSchedulePhaseSchemeWire, *schedule.scheme) : "sequential";
    const Json form = schedule.toJson();
    // The phases column holds the running phases, else the designed ones; an empty list stays empty.
    std::optional<Json> phases = scheduleJsonValue(form, "phases");
    if (!schedule.phases)
        phases = scheduleJsonValue(form, "templatePhases");
    if (!schedule.id)
        throw std::runtime_error("A schedule without id cannot be saved");
    const std::string title = schedule.title.value_or(kUntitledProgram);
    const std::string creatorUid = schedule.creatorUid.value_or(currentScope().userId.value_or(""));
    if (schedule.isTemplate == true) {
        std::string embeddingText = buildScheduleEmbeddingText(schedule);
        if (embeddingText.empty())
            embeddingText = schedule.title.value_or(kUntitledProgram);
        auto builder = connector().upsertScheduleWithEmbeddingUser(*schedule.id, title, creatorUid, embeddingText);
        return setScheduleVariables(builder, schedule, organizationId, scheme, phases).execute().then([](const auto &) {});
    }
    auto builder = connector().upsertSchedule(*schedule.id, title, creatorUid);
    return setScheduleVariables(builder, schedule, organizationId, scheme, phases).execute().then([](const auto &) {});
}

/// The detail lines of an operation error: the service answered the read with errors.
void printScheduleOperationError(const std::string &id, const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const OperationError &e) {
        debugLine("DataConnectOperationError for schedule " + id);
        debugLine("Error message: " + e.message().value_or(""));
        debugLine("Error code: " + e.code());
        debugLine("Response errors count: 0");
    } catch (...) {
    }
}

int64_t scheduleTimestampMillis(const std::string &text)
{
    return epochMillis(Timestamp::parse(text));
}

} // namespace

Timestamp millisToTimestamp(int64_t millis)
{
    int64_t seconds = millis / 1000;
    int64_t rest = millis % 1000;
    if (rest < 0) {
        rest += 1000;
        seconds -= 1;
    }
    return Timestamp{seconds, int32_t(rest * 1'000'000)};
}

std::string buildScheduleEmbeddingText(const Schedule &schedule)
{
    std::vector<std::string> parts;
    if (schedule.title)
        parts.push_back(*schedule.title);
    if (schedule.tags && !schedule.tags->empty()) {
        std::vector<std::string> texts;
        for (const ProgramTag &tag : *schedule.tags)
            texts.push_back(tag.tag.value_or(""));
        // Added even when no tag has a text: the search text keeps its shape.
        parts.push_back(joinFirstNonEmpty(texts, texts.size()));
    }
    const auto &phases = schedule.templatePhases ? schedule.templatePhases : schedule.phases;
    if (phases && !phases->empty()) {
        std::vector<std::string> titles;
        for (const SchedulePhase &phase : *phases)
            titles.push_back(phase.title.value_or(""));
        if (const std::string named = joinFirstNonEmpty(titles, kEmbeddingPhaseTitles); !named.empty())
            parts.push_back("Phases: " + named);
    }
    return joinTexts(parts, ". ");
}

namespace {

/// Maps a row the caller hands over, so a freshly decoded row is not copied once more.
SchedulePtr mapScheduleRow(Json map)
{
    for (const char *key : {"createdAt", "startedAt", "updatedAt"}) {
        const auto it = map.find(key);
        if (it == map.end() || !it->is_string())
            continue;
        try {
            *it = scheduleTimestampMillis(it->get<std::string>());
        } catch (const std::exception &error) {
            debugLine(std::string("Error converting ") + key + ": " + error.what());
        }
    }
    if (const auto scheme = map.find("scheme"); scheme != map.end() && !scheme->is_null() && !scheme->is_string())
        throw std::runtime_error("scheme is not a text");
    for (const char *key : {"phases", "templatePhases", "tags", "extras"})
        unwrapAnyValue(map, key);
    if (!map.contains("phases") || map["phases"].is_null())
        map["phases"] = Json::array();
    // The extras column holds the keys this client does not know; the row's own bookkeeping (its update time)
    // is none of them.
    Json extras = Json::object();
    if (const auto it = map.find("extras"); it != map.end()) {
        extras = std::move(*it);
        map.erase(it);
    }
    map.erase("updatedAt");
    SchedulePtr schedule = SequentialSchedule::fromJson(map);
    schedule->extras = extras.is_object() ? extras : Json::object();
    if (const auto provisional = map.find("isProvisional"); provisional != map.end() && provisional->is_boolean())
        schedule->isProvisional = provisional->get<bool>();
    return schedule;
}

/// The JSON form of a decoded schedule row that the caller gives up, as mapScheduleRow reads it. The stored
/// JSON values, the phases above all, are moved in rather than copied; the times go in as the epoch
/// milliseconds the mapping makes of them instead of as text to be read back, and the update time, which the
/// mapping drops, is left out.
template <typename Row> Json takeScheduleRowJson(Row &row)
{
    std::optional<Json> phases = row.phases ? std::optional(row.phases->release()) : std::nullopt;
    row.phases.reset();
    std::optional<Json> templatePhases = std::exchange(row.templatePhases, std::nullopt);
    std::optional<Json> extras = std::exchange(row.extras, std::nullopt);
    const std::optional<Timestamp> createdAt = std::exchange(row.createdAt, std::nullopt);
    const std::optional<Timestamp> startedAt = std::exchange(row.startedAt, std::nullopt);
    row.updatedAt.reset();
    Json map = row.toJson();
    for (auto &[key, value] : {std::pair{"phases", &phases}, std::pair{"templatePhases", &templatePhases}, std::pair{"extras", &extras}})
        if (*value)
            map[key] = std::move(**value);
    for (const auto &[key, value] : {std::pair{"createdAt", &createdAt}, std::pair{"startedAt", &startedAt}})
        if (*value)
            map[key] = epochMillis(**value);
    return map;
}

/// A decoded schedule row that the caller gives up, mapped as mapScheduleRow maps its JSON form. Only the
/// stored JSON values and the scheme, which the record's own readers check, go through a JSON object, one
/// that holds just them; the plain columns are set on the record as they come, rather than written into an
/// object of every column to be looked up there again. That object holds no key the record does not know, so
/// the record has no extras before it takes the extras column. The personal program is read through its JSON
/// form: that read may move the user's questionnaire over, and the JSON read is the one that does it.
template <typename Row> SchedulePtr takeScheduleRow(Row &row)
{
    if (row.id == Schedule::kPersonalProgramId)
        return mapScheduleRow(takeScheduleRowJson(row));
    Json stored = Json::object();
    if (row.scheme)
        stored["scheme"] = std::move(*row.scheme);
    for (auto &[key, value] : {std::pair{"templatePhases", &row.templatePhases}, std::pair{"tags", &row.tags},
                               std::pair{"questionnaire", &row.questionnaire}, std::pair{"programConfig", &row.programConfig},
                               std::pair{"evolutions", &row.evolutions}, std::pair{"currentExercises", &row.currentExercises},
                               std::pair{"evolutionCategories", &row.evolutionCategories},
                               std::pair{"exerciseEvolutionProgresses", &row.exerciseEvolutionProgresses},
                               std::pair{"ignoredTransformationIds", &row.ignoredTransformationIds},
                               std::pair{"appliedExerciseTransformationIds", &row.appliedExerciseTransformationIds},
                               std::pair{"ignoredExerciseEvolutionIds", &row.ignoredExerciseEvolutionIds},
                               std::pair{"appliedExerciseEvolutionIds", &row.appliedExerciseEvolutionIds},
                               std::pair{"fulfilledExerciseEvolutionsLiteralIds", &row.fulfilledExerciseEvolutionsLiteralIds},
                               std::pair{"warmupConfigs", &row.warmupConfigs},
                               std::pair{"programImprovementHints", &row.programImprovementHints},
                               std::pair{"availablePhases", &row.availablePhases},
                               std::pair{"scheduleExplanationItems", &row.scheduleExplanationItems},
                               std::pair{"goalJourneys", &row.goalJourneys},
                               std::pair{"scheduleSplitStartingDayOptions", &row.scheduleSplitStartingDayOptions}})
        if (*value)
            stored[key] = std::move(**value);
    // Phases the answer's text was read straight into are taken as they are; a JSON value is read as before.
    std::vector<SchedulePhase> *phases = row.phases ? row.phases->records() : nullptr;
    if (!phases)
        stored["phases"] = row.phases ? row.phases->release() : Json::array();
    // A key the object lacks reads as it does from an empty object: the record starts as that read leaves it
    // and reads only the keys there are.
    static const SequentialSchedule unread = SequentialSchedule::recordFromJson(Json::object());
    SequentialSchedule record = unread;
    for (const auto &field : Schedule::kFields)
        if (stored.contains(field.key))
            field.read(stored, record);
    if (phases)
        record.phases = std::move(*phases);
    record.id = std::move(row.id);
    record.title = std::move(row.title);
    record.programId = std::move(row.programId);
    record.programVersion = row.programVersion;
    record.uid = std::move(row.uid);
    record.organizationId = std::move(row.organizationId);
    record.creatorUid = std::move(row.creatorUid);
    record.isStarted = row.isStarted;
    record.isPaused = row.isPaused;
    record.isTemplate = row.isTemplate;
    record.scheduleType = std::move(row.scheduleType);
    record.scheduleRounds = row.scheduleRounds;
    record.repeatAtPhase = row.repeatAtPhase;
    record.repeating = row.repeating;
    record.handleMissedWorkouts = row.handleMissedWorkouts;
    record.isAdjustable = row.isAdjustable;
    record.exerciseStatusGroupId = std::move(row.exerciseStatusGroupId);
    record.locale = std::move(row.locale);
    record.startedAt = row.startedAt ? std::optional(epochMillis(*row.startedAt)) : std::nullopt;
    record.createdAt = row.createdAt ? std::optional(epochMillis(*row.createdAt)) : std::nullopt;
    record.programmingGuidelines = std::move(row.programmingGuidelines);
    record.templateId = std::move(row.templateId);
    record.lastPhaseIndex = row.lastPhaseIndex;
    record.userCreated = row.userCreated;
    record.isSkeleton = row.isSkeleton;
    record.isAiGenerated = row.isAiGenerated;
    record.scheduleSplitStartingDayIndex = row.scheduleSplitStartingDayIndex;
    auto schedule = std::make_shared<SequentialSchedule>(std::move(record));
    schedule->init();
    // As for the JSON form: the extras column holds the keys this client does not know.
    schedule->extras = row.extras && row.extras->is_object() ? std::move(*row.extras) : Json::object();
    if (row.isProvisional)
        schedule->isProvisional = row.isProvisional;
    return schedule;
}

} // namespace

SchedulePtr mapScheduleFromDataConnect(const Json &row)
{
    return mapScheduleRow(row);
}

QFuture<SchedulePtr> fetchScheduleWithPhasesDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(SchedulePtr());
    auto read = futureOf([&] {
        // A user of no organisation still reads their own schedules and the shipped catalogue's templates.
        const auto organizationId = currentScope().organizationId;
        debugLine("Fetching schedule with phases: " + id + " for org: " + organizationId.value_or("none"));
        auto query = connector().getScheduleWithPhases(id);
        if (organizationId)
            query.organizationId(organizationId);
        return thenTaking(query.execute(), [id](GetScheduleWithPhasesResult &&result) -> SchedulePtr {
            auto &rows = result.data.schedules;
            debugLine("Query executed successfully, schedules count: " + std::to_string(rows.size()));
            if (rows.empty()) {
                debugLine("Schedule not found or no permission: " + id);
                return nullptr;
            }
            debugLine("Mapping schedule: " + rows.front().id);
            return takeScheduleRow(rows.front());
        });
    });
    return read.then([id](QFuture<SchedulePtr> done) -> SchedulePtr {
        try {
            return done.result();
        } catch (...) {
            const auto error = std::current_exception();
            if (isOperationError(error)) {
                printScheduleOperationError(id, error);
            } else {
                logSevere("Error fetching schedule with phases from Data Connect", error);
                debugLine("Unexpected error: " + errorText(error));
            }
            return nullptr;
        }
    });
}

QFuture<void> upsertScheduleWithPhasesDataConnect(const SequentialSchedule &schedule)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto write = futureOf([&] {
        const auto organizationId = schedule.organizationId ? schedule.organizationId : currentScope().organizationId;
        if (!organizationId)
            throw std::runtime_error("Organization ID is required");
        const size_t phaseCount = schedule.phases ? schedule.phases->size()
            : schedule.templatePhases             ? schedule.templatePhases->size()
                                                  : 0;
        return upsertScheduleRow(schedule, *organizationId).then([id = schedule.id.value_or(""), phaseCount]() {
            debugLine("Upserted schedule " + id + " with " + std::to_string(phaseCount) + " phases");
        });
    });
    return rethrowPolicy(write, "Error upserting schedule with phases in Data Connect");
}

QFuture<void> deleteScheduleDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture();
    auto removal = futureOf([&] {
        return connector()
            .deleteSchedule(id, currentScope().userId.value_or(""))
            .execute()
            .then([id](const auto &) { debugLine("Deleted schedule: " + id); });
    });
    return rethrowPolicy(removal, "Error deleting schedule from Data Connect");
}

namespace {

std::string schedulePageText(int64_t limit, int64_t offset)
{
    return "limit=" + std::to_string(limit) + ", offset=" + std::to_string(offset);
}

/// A page of the selected organisation's schedules: the builders get the organisation, and the page is always
/// ordered by creation time.
template <typename PageOf, typename CountOf>
QFuture<PaginatedResult<SchedulePtr>> organizationSchedules(const PagedReadTexts &texts, int64_t offset, bool sortAscending,
                                                            PageOf pageOf, CountOf countOf)
{
    const Scope scope = currentScope();
    if (isTestHarness() || !scope.organizationId)
        return QtFuture::makeReadyFuture(PaginatedResult<SchedulePtr>());
    const std::string org = *scope.organizationId;
    const OrderDirection order = sortAscending ? OrderDirection::ASC : OrderDirection::DESC;
    return readPage<SchedulePtr>(
        texts, offset,
        [=] {
            auto builder = pageOf(org);
            builder.orderByCreatedAt(order);
            return builder;
        },
        [=] { return countOf(org); }, [](const auto &data) -> const auto & { return data.schedules; }, mapScheduleFromDataConnect);
}

} // namespace

QFuture<PaginatedResult<SchedulePtr>> searchOrgSchedulesPaginatedDataConnect(const std::string &query, int64_t limit,
                                                                            int64_t offset, bool sortAscending)
{
    const std::string pattern = searchPattern(query);
    // The count of the search times out with the message of the plain lists.
    return organizationSchedules(
        {"Searching org schedules: query=" + query + ", " + schedulePageText(limit, offset), "", "",
         "Error searching paginated org schedules from Data Connect", "Search query timed out", "Count query timed out"},
        offset, sortAscending,
        [=](const std::string &org) { return connector().searchOrgSchedulesPaginated(org, pattern, limit, offset); },
        [=](const std::string &org) { return connector().countOrgSchedulesSearch(org, pattern); });
}

QFuture<PaginatedResult<SchedulePtr>> fetchOrgSchedulesPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending)
{
    return organizationSchedules({"Fetching org schedules: " + schedulePageText(limit, offset), "Org schedules fetched: ", "",
                                  "Error fetching paginated org schedules from Data Connect", "Query timed out",
                                  "Count query timed out"},
                                 offset, sortAscending,
                                 [=](const std::string &org) { return connector().listOrgSchedulesPaginated(org, limit, offset); },
                                 [](const std::string &org) { return connector().countOrgSchedules(org); });
}

QFuture<PaginatedResult<SchedulePtr>> fetchTemplateSchedulesPaginatedDataConnect(int64_t limit, int64_t offset, bool sortAscending)
{
    return organizationSchedules(
        {"Fetching template schedules: " + schedulePageText(limit, offset), "", "",
         "Error fetching paginated template schedules from Data Connect", "Query timed out", "Count query timed out"},
        offset, sortAscending,
        [=](const std::string &org) {
            auto builder = connector().listTemplateSchedulesPaginated(limit, offset);
            builder.organizationId(org);
            return builder;
        },
        [](const std::string &org) { return connector().countTemplateSchedules(org); });
}

QFuture<PaginatedResult<SchedulePtr>> fetchSchedulesWithoutEmbeddingDataConnect(int64_t limit, int64_t offset, bool sortAscending)
{
    return organizationSchedules(
        {"Fetching schedules without embedding: " + schedulePageText(limit, offset), "", "",
         "Error fetching schedules without embedding from Data Connect", "Query timed out", "Count query timed out"},
        offset, sortAscending,
        [=](const std::string &org) { return connector().listSchedulesWithoutEmbedding(org, limit, offset); },
        [](const std::string &org) { return connector().countSchedulesWithoutEmbedding(org); });
}

QFuture<std::vector<SchedulePtr>> fetchSchedulesByTemplateDataConnect(const std::string &templateId)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(std::vector<SchedulePtr>());
    const auto organizationId = currentScope().organizationId;
    if (!organizationId) {
        debugLine("Cannot fetch template schedules - no organization");
        return QtFuture::makeReadyFuture(std::vector<SchedulePtr>());
    }
    debugLine("Fetching schedules for template: " + templateId + " in org: " + *organizationId);
    auto read = futureOf([&] {
        // The answer is this chain's alone: its rows are taken over rather than copied on the way.
        return withTimeout(thenTaking(connector().listSchedulesByTemplate(templateId).organizationId(organizationId).execute(),
                                      [templateId](ListSchedulesByTemplateResult &&result) {
                                          auto &rows = result.data.schedules;
                                          debugLine("Found " + std::to_string(rows.size())
                                                    + " schedules for template: " + templateId);
                                          std::vector<SchedulePtr> schedules;
                                          schedules.reserve(rows.size());
                                          for (auto &row : rows)
                                              schedules.push_back(takeScheduleRow(row));
                                          return schedules;
                                      }),
                           "Query timed out");
    });
    return readPolicy<std::vector<SchedulePtr>>(read, {}, "Error fetching schedules by template from Data Connect");
}

} // namespace movara::dataconnect
