#include "api/dataconnect/schedules-db-dataconnect.h"

#include "generated/dataconnect/delete_schedule.h"
#include "generated/dataconnect/get_schedule_with_phases.h"
#include "generated/dataconnect/upsert_schedule.h"
#include "generated/dataconnect/upsert_schedule_with_embedding_user.h"
#include "utils/future-start.h"

#include <stdexcept>

namespace movara::dataconnect {

namespace {

using GetScheduleWithPhasesResult = OperationResult<GetScheduleWithPhasesData, GetScheduleWithPhasesVariables>;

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

SchedulePtr mapScheduleFromDataConnect(const Json &row)
{
    Json map = row;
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
    const Json extras = map.value("extras", Json::object());
    map.erase("extras");
    map.erase("updatedAt");
    SchedulePtr schedule = SequentialSchedule::fromJson(map);
    schedule->extras = extras.is_object() ? extras : Json::object();
    if (const auto provisional = map.find("isProvisional"); provisional != map.end() && provisional->is_boolean())
        schedule->isProvisional = provisional->get<bool>();
    return schedule;
}

QFuture<SchedulePtr> fetchScheduleWithPhasesDataConnect(const std::string &id)
{
    if (isTestHarness())
        return QtFuture::makeReadyFuture(SchedulePtr());
    auto read = futureOf([&] {
        const auto organizationId = currentScope().organizationId;
        if (!organizationId) {
            debugLine("Cannot fetch schedule - no organization");
            throw std::runtime_error("Organization ID is required");
        }
        debugLine("Fetching schedule with phases: " + id + " for org: " + *organizationId);
        return connector()
            .getScheduleWithPhases(id)
            .organizationId(organizationId)
            .execute()
            .then([id](const GetScheduleWithPhasesResult &result) -> SchedulePtr {
                const auto &rows = result.data.schedules;
                debugLine("Query executed successfully, schedules count: " + std::to_string(rows.size()));
                if (rows.empty()) {
                    debugLine("Schedule not found or no permission: " + id);
                    return nullptr;
                }
                debugLine("Mapping schedule: " + rows.front().id);
                return mapScheduleFromDataConnect(rows.front().toJson());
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

} // namespace movara::dataconnect
