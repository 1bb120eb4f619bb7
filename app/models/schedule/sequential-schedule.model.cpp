#include "models/schedule/sequential-schedule.model.h"

#include "models/services/model-services.h"
#include "models/services/schedule-environment.h"
#include "models/unique-id.h"

#include <memory>

namespace movara {

namespace {

constexpr int kDaysPerNewPhase = 7;

SchedulePhase phaseOfEmptyDays(const std::string &title, bool withDayIds)
{
    SchedulePhase phase = SchedulePhase::create();
    phase.title = title;
    for (int i = 0; i < kDaysPerNewPhase; ++i) {
        ScheduleEntry day;
        if (!withDayIds)
            day.dayId.reset();
        phase.schedule.push_back(std::move(day));
    }
    return phase;
}

/// A copy made through the stored form, so that nothing is shared and unknown keys come along.
SchedulePhase copyOfPhase(const SchedulePhase &phase)
{
    return SchedulePhase::fromJson(phase.toJson());
}

std::vector<SchedulePhase> copiesOf(const std::vector<SchedulePhase> &list)
{
    std::vector<SchedulePhase> out;
    for (const auto &phase : list)
        out.push_back(copyOfPhase(phase));
    return out;
}

std::optional<std::string> startedOrganizationId(const SequentialSchedule &source)
{
    return source.organizationId ? source.organizationId : services::currentOrganizationId();
}

void finishStart(SequentialSchedule &schedule)
{
    schedule.calculateCurrentPhase();
    schedule.calculateCurrentDay();
    schedule.scheme = SchedulePhaseScheme::sequential;
    schedule.scheduleType = "Default";
}

void takeOverCommonFields(SequentialSchedule &to, const SequentialSchedule &from)
{
    to.goalJourneys = from.goalJourneys;
    to.programConfig = from.programConfig;
    to.scheduleExplanationItems = from.scheduleExplanationItems;
    to.exercisePreferenceStatus = from.exercisePreferenceStatus;
    to.repeatAtPhase = from.repeatAtPhase;
    to.userCreated = from.userCreated;
    to.exerciseStatusGroupId = from.exerciseStatusGroupId;
    to.repeating = from.repeating;
    to.handleMissedWorkouts = from.handleMissedWorkouts;
    to.availablePhases = from.availablePhases;
    to.programVersion = from.programVersion;
    to.extras = from.extras;
}

} // namespace

SequentialSchedule SequentialSchedule::create()
{
    SequentialSchedule s;
    s.id = generateUniqueId();
    s.userCreated = true;
    s.title = services::text("program.scheduleState.programName");
    s.createdAt = services::nowMs();
    s.creatorUid = services::signedInUserId();
    if (services::isCoachingPlatform())
        s.organizationId = services::currentOrganizationId();
    s.isPaused = false;
    s.isStarted = false;
    s.phases = std::vector{phaseOfEmptyDays("Phase 1", true)};
    // Both lists start alike; an editor changes the working list, and a start copies it.
    s.templatePhases = s.phases;
    s.calculateCurrentPhase();
    s.calculateCurrentDay();
    return s;
}

SequentialSchedule SequentialSchedule::createTemplate()
{
    SequentialSchedule s = create();
    s.isTemplate = true;
    s.templateId = s.id;
    return s;
}

SequentialSchedule SequentialSchedule::skeleton()
{
    SequentialSchedule s;
    s.scheme = SchedulePhaseScheme::sequential;
    s.scheduleType = "Default";
    s.id = generateUniqueId();
    s.title = "Skeleton Program";
    s.isSkeleton = true;
    s.phases = std::vector{phaseOfEmptyDays("Phase 1", false), phaseOfEmptyDays("Phase 2", false),
                           phaseOfEmptyDays("Phase 3", false)};
    return s;
}

SequentialSchedule SequentialSchedule::startSchedule(const SequentialSchedule &source,
                                                     const std::optional<Json> &questionnaire,
                                                     std::optional<int64_t> startingDateMs)
{
    SequentialSchedule s;
    s.questionnaire = questionnaire;
    s.title = source.title;
    s.id = source.id;
    s.locale = source.locale;
    s.startedAt = startingDateMs.value_or(services::nowMs());
    s.createdAt = s.startedAt;
    if (services::isCoachingPlatform())
        s.organizationId = startedOrganizationId(source);
    s.isPaused = false;
    s.isStarted = true;
    if (const auto *list = source.workingPhases())
        s.phases = copiesOf(*list);
    s.templatePhases = source.templatePhases;
    takeOverCommonFields(s, source);
    s.programImprovementHints = source.programImprovementHints;
    s.tags = source.tags;
    s.warmupConfigs = source.warmupConfigs;
    s.scheduleSplitStartingDayOptions = source.scheduleSplitStartingDayOptions;
    s.scheduleSplitStartingDayIndex = source.scheduleSplitStartingDayIndex;
    s.uid = source.uid ? source.uid : services::signedInUserId();
    s.isTemplate = false;
    finishStart(s);
    return s;
}

SequentialSchedule SequentialSchedule::startScheduleForUser(const SequentialSchedule &source, const std::string &uid)
{
    SequentialSchedule s;
    s.title = source.title;
    s.id = uid == services::signedInUserId() ? source.id : std::optional(generateUniqueId());
    s.uid = uid;
    s.startedAt = services::nowMs();
    s.createdAt = s.startedAt;
    s.locale = source.locale;
    s.isPaused = false;
    s.isStarted = true;
    if (services::isCoachingPlatform())
        s.organizationId = startedOrganizationId(source);
    const std::vector<SchedulePhase> *running = source.workingPhases();
    if (source.isTemplate == true && source.templatePhases)
        running = &*source.templatePhases;
    if (running)
        s.phases = copiesOf(*running);
    if (source.templatePhases) {
        s.templatePhases = source.templatePhases;
    } else if (source.phases) {
        std::vector<SchedulePhase> templates;
        for (const auto &phase : *source.phases) {
            Json stored = phase.toJson();
            stored.erase("abilityConfig");
            templates.push_back(SchedulePhase::fromJson(stored));
        }
        s.templatePhases = std::move(templates);
    }
    takeOverCommonFields(s, source);
    s.isTemplate = false;
    if (source.templateId)
        s.templateId = source.templateId;
    else if (source.isTemplate == true)
        s.templateId = source.id;
    finishStart(s);
    return s;
}

SequentialSchedule SequentialSchedule::recordFromJson(const Json &j)
{
    SequentialSchedule s;
    // Absent keys give no value, also where the constructor has a default.
    json::readFields<Schedule>(j, s, kFields);
    s.uid = json::optString(j, "uid");
    s.extras = readExtras(j);
    return s;
}

SchedulePtr SequentialSchedule::fromJson(const Json &j)
{
    auto schedule = std::make_shared<SequentialSchedule>(recordFromJson(j));
    schedule->setQuestionnaireBackwardsCompatibility();
    schedule->init();
    return schedule;
}

Json SequentialSchedule::toJson() const
{
    return toJsonWithout({});
}

Json SequentialSchedule::toJsonWithout(std::initializer_list<std::string_view> keys) const
{
    Json j = Json::object();
    json::writeFieldsExcept<Schedule>(j, *this, kFields, keys);
    j["currentPhaseIndex"] = currentPhaseIndex;
    j["currentDayInCurrentPhase"] = currentDayInCurrentPhase;
    json::put(j, "uid", uid);
    json::putUnknownEntries(j, extras);
    return j;
}

void SequentialSchedule::startIfNotStarted()
{
    if (isStarted == true)
        return;
    isStarted = true;
    isPaused = false;
    startedAt = services::nowMs();
    calculateCurrentPhase();
    calculateCurrentDay();
}

bool SequentialSchedule::belongsToSignedInUser() const
{
    const auto user = services::signedInUserId();
    return user && uid == user;
}

void SequentialSchedule::setQuestionnaireBackwardsCompatibility()
{
    IScheduleEnvironment *environment = services::scheduleEnvironment();
    if (questionnaire || id != kPersonalProgramId || isStarted != true || !environment || !services::signedInUserId())
        return;
    auto taken = environment->takeUserQuestionnaire();
    if (!taken)
        return;
    questionnaire = std::move(taken);
    saveChanges();
    const Json *meta = questionnaire->is_object() && questionnaire->contains("meta") ? &(*questionnaire)["meta"] : nullptr;
    if (!meta || meta->is_null())
        return;
    // A malformed entry must not make every read of the personal program fail.
    if (!meta->is_object() || !meta->contains("gender") || (*meta)["gender"].is_null())
        return;
    if (!(*meta)["gender"].is_number_integer()) {
        services::logWarning("Ignoring a questionnaire gender that is not an integer");
        return;
    }
    environment->setGender((*meta)["gender"].get<int64_t>());
}

void SequentialSchedule::linkDays()
{
    auto *list = workingPhases();
    if (!list)
        return;
    for (size_t p = 0; p < list->size(); ++p) {
        auto &days = (*list)[p].schedule;
        for (size_t d = 0; d < days.size(); ++d) {
            days[d].scheduleId = id;
            days[d].phaseIndex = static_cast<int64_t>(p);
            days[d].entryIndex = static_cast<int64_t>(d);
        }
    }
}

void SequentialSchedule::restorePendingAck()
{
    if (!pendingPhaseCompletionAckIndex)
        return;
    const int64_t index = *pendingPhaseCompletionAckIndex;
    const auto *list = workingPhases();
    if (!list || index < 0 || index >= static_cast<int64_t>(list->size())) {
        services::logInfo("Pending phase-completion ack out of range — clearing. scheduleId=" + id.value_or("null")
                          + " ackIndex=" + std::to_string(index)
                          + " phasesLength=" + (list ? std::to_string(list->size()) : "null"));
        pendingPhaseCompletionAckIndex.reset();
        return;
    }
    if (!belongsToSignedInUser())
        return;
    if (auto *environment = services::scheduleEnvironment())
        environment->setPendingCompletionSchedule(*this);
    services::logInfo("Pending phase-completion ack restored from persisted schedule. scheduleId=" + id.value_or("null")
                      + " title=" + title.value_or("null") + " ackIndex=" + std::to_string(index) + "/"
                      + std::to_string(static_cast<int64_t>(list->size()) - 1) + " phaseTitle="
                      + (*list)[static_cast<size_t>(index)].title.value_or("null"));
}

void SequentialSchedule::init()
{
    calculateCurrentPhase();
    calculateCurrentDay();
    // Only the signed-in user's own schedule keeps the one daily reminder; a coach reading a client's
    // schedule, or a copy being prepared, leaves it alone.
    if (belongsToSignedInUser())
        scheduleNextWorkoutReminder();
    linkDays();
    IScheduleEnvironment *environment = services::scheduleEnvironment();
    // Both steps finish later and change the schedule then: on a copy, the schedule that callers hold and
    // save again would lose the migrated state and never show the regeneration.
    const SchedulePtr self = weak_from_this().lock();
    if (self && environment && belongsToSignedInUser() && !evolutions && isStarted == true && id != kPersonalProgramId)
        migrateExerciseStatusGroup(self, [](std::exception_ptr) {});
    restorePendingAck();
    if (self && environment && startNextCycle == true && isPersonalProgram() && belongsToSignedInUser())
        nextCycle(self);
}

} // namespace movara
