#include "blocs/schedule.state.h"

#include "api/analytics-logging.h"
#include "api/dataconnect/_base.h"
#include "api/dataconnect/schedules-db-dataconnect.h"
#include "api/firestore/workout.h"
#include "models/services/model-services.h"
#include "models/unique-id.h"
#include "sdk/document-database.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QDateTime>

#include <algorithm>

namespace movara {

namespace {

constexpr const char *kScheduleProvisionalPrefix = "provisional-";
constexpr int kBlankScheduleDays = 7;

/// Completes when every one of the futures has finished; fails then with the first failure in list order.
QFuture<void> scheduleAllDone(QList<QFuture<void>> futures)
{
    if (futures.isEmpty())
        return QtFuture::makeReadyFuture();
    return QtFuture::whenAll(futures.begin(), futures.end()).then([](QList<QFuture<void>> done) {
        for (QFuture<void> &future : done)
            future.waitForFinished();
    });
}

/// The future's failure logged under message and swallowed.
QFuture<void> scheduleLogged(const QObject *receiver, QFuture<void> work, std::string message)
{
    auto promise = startedPromise<void>();
    QFuture<void> result = promise->future();
    whenDone(
        receiver, std::move(work), [promise] { promise->finish(); },
        [promise, message](const std::exception &error) {
            log().severe(message + "\n" + error.what());
            promise->finish();
        });
    return result;
}

} // namespace

ScheduleStatusState::DocumentAccess ScheduleStatusState::DocumentAccess::live()
{
    return DocumentAccess{
        .listenScheduleStatuses = firestore::listenScheduleStatuses,
        .fetchScheduleStatus = firestore::fetchScheduleStatus,
        .updateScheduleStatus = firestore::updateScheduleStatus,
        .deleteScheduleStatus = firestore::deleteScheduleStatus,
    };
}

ScheduleStatusState::RelationalAccess ScheduleStatusState::RelationalAccess::live()
{
    return RelationalAccess{
        .fetchScheduleWithPhases = dataconnect::fetchScheduleWithPhasesDataConnect,
        .upsertScheduleWithPhases = dataconnect::upsertScheduleWithPhasesDataConnect,
        .deleteSchedule = dataconnect::deleteScheduleDataConnect,
    };
}

ScheduleStatusState::ScheduleStatusState(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    if (!m_services.backend)
        m_services.backend = [] { return AppBackend::dataConnect; };
    if (!m_services.logEvent)
        m_services.logEvent = [](const std::string &name, const Json &properties) {
            leaveRunning(continuationAnchor(), analytics::logEvent(name, properties), "Logging " + name);
        };
    listenScheduleStatuses();
}

ScheduleStatusState::~ScheduleStatusState()
{
    dispose();
}

ScheduleStatusState &ScheduleStatusState::instance()
{
    return Instance::get();
}

void ScheduleStatusState::reset()
{
    ScheduleStatusState &old = instance();
    old.dispose();
    Instance::replace(std::make_unique<ScheduleStatusState>(old.m_services));
}

void ScheduleStatusState::dispose()
{
    m_schedulesLoaded = false;
    if (m_scheduleSubscription) {
        m_scheduleSubscription->cancel();
        m_scheduleSubscription.reset();
    }
}

bool ScheduleStatusState::relational() const
{
    return m_services.backend() == AppBackend::dataConnect;
}

bool ScheduleStatusState::useCache() const
{
    return !relational();
}

void ScheduleStatusState::put(const SchedulePtr &schedule)
{
    const std::string id = schedule->id.value_or("");
    const auto [entry, inserted] = m_schedules.insert_or_assign(id, schedule);
    if (inserted)
        m_order.push_back(id);
}

void ScheduleStatusState::remove(const std::string &id)
{
    if (m_schedules.erase(id) > 0)
        m_order.erase(std::find(m_order.begin(), m_order.end(), id));
}

void ScheduleStatusState::updateScheduleStream()
{
    m_scheduleSubject.add(++m_changes);
    emit schedulesChanged();
}

void ScheduleStatusState::ensureListening()
{
    if (!m_scheduleSubscription)
        listenScheduleStatuses();
}

void ScheduleStatusState::organizationMayHaveChanged()
{
    if (!m_scheduleSubscription || services::currentOrganizationId() == m_listenedOrganization)
        return;
    // The cache keeps what it holds and stays loaded: the new listener's lists only add and replace.
    m_scheduleSubscription->cancel();
    m_scheduleSubscription.reset();
    listenScheduleStatuses();
}

void ScheduleStatusState::listenScheduleStatuses()
{
    const auto uid = services::signedInUserId();
    if (!uid)
        return;
    m_listenedOrganization = services::currentOrganizationId();
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    log().info("FETCH STARTED LISTENING SCHEDULES");
    QPointer<ScheduleStatusState> self(this);
    m_scheduleSubscription = m_services.document.listenScheduleStatuses(*uid, [self, start](const Schedules &schedules) {
        if (!self)
            return;
        log().info("FETCH SCHEDULES LISTEN: " + std::to_string(QDateTime::currentMSecsSinceEpoch() - start));
        self->m_schedulesLoaded = true;
        // Delivered lists only add and replace: a schedule deleted elsewhere stays until the next reset.
        for (const SchedulePtr &schedule : schedules)
            self->put(schedule);
        self->updateScheduleStream();
    });
}

std::vector<SchedulePtr> ScheduleStatusState::getSchedulesForUid(const std::string &uid) const
{
    std::vector<SchedulePtr> found;
    for (const std::string &id : m_order) {
        const SchedulePtr &schedule = m_schedules.at(id);
        if (schedule->uid == uid && schedule->isStarted == true && schedule->isPaused != true)
            found.push_back(schedule);
    }
    return found;
}

std::vector<SchedulePtr> ScheduleStatusState::cachedSchedules() const
{
    std::vector<SchedulePtr> all;
    for (const std::string &id : m_order)
        all.push_back(m_schedules.at(id));
    return all;
}

SchedulePtr ScheduleStatusState::getScheduleStatusSync(const std::string &id) const
{
    if (relational())
        return nullptr;
    const auto found = m_schedules.find(id);
    return found == m_schedules.end() ? nullptr : found->second;
}

SchedulePtr ScheduleStatusState::personalProgram() const
{
    const auto found = m_schedules.find(Schedule::kPersonalProgramId);
    return found == m_schedules.end() ? nullptr : found->second;
}

QFuture<SchedulePtr> ScheduleStatusState::getPersonalProgram()
{
    return getScheduleStatus(Schedule::kPersonalProgramId);
}

QFuture<SchedulePtr> ScheduleStatusState::getScheduleStatus(const std::string &id, bool overwriteCache)
{
    const auto uid = services::signedInUserId();
    if (!uid)
        return QtFuture::makeReadyFuture(SchedulePtr());
    if (!overwriteCache)
        if (const auto found = m_schedules.find(id); found != m_schedules.end())
            return QtFuture::makeReadyFuture(found->second);
    if (overwriteCache)
        remove(id);
    if (relational()) {
        auto read = futureOf([&] {
            return analytics::measuredFuture(
                m_services.relational.fetchScheduleWithPhases(id), "Fetch Schedule Status (DataConnect)");
        });
        // Not cached: the relational copy of an owner-less schedule is read afresh every time.
        return read;
    }
    auto read = futureOf([&] {
        return analytics::measuredFuture(m_services.document.fetchScheduleStatus(*uid, id), "Fetch Schedule Status");
    });
    return thenFor<SchedulePtr>(this, read, [this](SchedulePtr fetched) -> SchedulePtr {
        if (!fetched)
            return nullptr;
        put(fetched);
        updateScheduleStream();
        return fetched;
    });
}

QFuture<void> ScheduleStatusState::updateScheduleStatus(const SchedulePtr &schedule, bool finalizeSchedule)
{
    if (finalizeSchedule) {
        schedule->isProvisional = false;
        const std::string oldId = schedule->id.value_or("");
        std::string newId = oldId;
        for (size_t at = newId.find(kScheduleProvisionalPrefix); at != std::string::npos;
             at = newId.find(kScheduleProvisionalPrefix))
            newId.erase(at, std::char_traits<char>::length(kScheduleProvisionalPrefix));
        schedule->id = newId;
        if (newId != oldId && oldId.starts_with(kScheduleProvisionalPrefix)) {
            SequentialSchedule provisional = *schedule;
            provisional.id = oldId;
            whenDone(this, deleteScheduleStatus(provisional), [] {}, [](const std::exception &error) {
                log().severe(std::string("Error deleting provisional schedule\n") + error.what());
            });
        }
    }
    if (useCache())
        put(schedule);

    const std::string id = schedule->id.value_or("");
    QFuture<void> write;
    if (!schedule->uid && relational()) {
        write = futureOf([&] { return m_services.relational.upsertScheduleWithPhases(*schedule); }).then([id]() {
            dataconnect::debugLine("saved schedule " + id);
        });
    } else {
        const auto signedIn = services::signedInUserId();
        const std::string owner = services::isCoachingPlatform() ? "none" : schedule->uid.value_or(signedIn.value_or(""));
        if (!services::isCoachingPlatform() && !schedule->uid && !signedIn)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("No User Logged In")));
        const SequentialSchedule copy = *schedule;
        write = futureOf([&] { return m_services.document.updateScheduleStatus(copy, owner); });
        if (relational()) {
            // The documents are the owner's store; the relational copy follows, and its failure only leaves the
            // two apart.
            write = write
                        .then([this, copy, id]() {
                            auto mirror = futureOf([&] { return m_services.relational.upsertScheduleWithPhases(copy); })
                                              .then([id]() { dataconnect::debugLine("saved schedule " + id); });
                            return scheduleLogged(this, mirror, "Error saving schedule to Data Connect");
                        })
                        .unwrap();
        }
    }
    QFuture<void> stored = thenFor<void>(this, write, [this, schedule]() {
        if (useCache())
            updateScheduleStream();
        m_services.logEvent("schedule_status_updated",
            Json{{"schedule_id", schedule->id.value_or("null")}, {"schedule_name", schedule->title.value_or("null")},
                {"organization_id", schedule->organizationId.value_or("null")}});
    });
    const std::optional<std::string> signedIn = services::signedInUserId();
    if (!schedule->uid || *schedule->uid == signedIn.value_or("") || !m_services.assignRoutines)
        return stored;
    return chainFor<void>(this, stored, [this, owner = *schedule->uid, routineIds = schedule->allRoutineIds()] {
        return m_services.assignRoutines(owner, routineIds);
    });
}

QFuture<void> ScheduleStatusState::updateScheduleStatusLocally(const SchedulePtr &schedule)
{
    if (useCache()) {
        put(schedule);
        updateScheduleStream();
    }
    return QtFuture::makeReadyFuture();
}

QFuture<void> ScheduleStatusState::deleteScheduleStatus(const SequentialSchedule &schedule, const std::optional<std::string> &uid)
{
    const std::string id = schedule.id.value_or("");
    if (useCache())
        remove(id);
    QFuture<void> removal;
    if (!schedule.uid && relational()) {
        removal = futureOf([&] { return m_services.relational.deleteSchedule(id); }).then([id]() {
            dataconnect::debugLine("deleted schedule " + id);
        });
    } else {
        const auto owner = uid ? uid : services::signedInUserId();
        if (!owner)
            return QtFuture::makeExceptionalFuture(std::make_exception_ptr(std::runtime_error("No User Logged In")));
        removal = futureOf([&] { return m_services.document.deleteScheduleStatus(id, *owner); });
        if (relational())
            removal = removal
                          .then([this, id]() {
                              auto mirror = futureOf([&] { return m_services.relational.deleteSchedule(id); })
                                                .then([id]() { dataconnect::debugLine("deleted schedule " + id); });
                              return scheduleLogged(this, mirror, "Error deleting schedule from Data Connect");
                          })
                          .unwrap();
    }
    return thenFor<void>(this, removal, [this]() {
        if (useCache())
            updateScheduleStream();
    });
}

QFuture<Json> ScheduleStatusState::adjustSchedule(ScheduleAdjustment adjustment)
{
    if (!services::signedInUserId())
        return QtFuture::makeExceptionalFuture<Json>(std::make_exception_ptr(std::runtime_error("No User Logged In")));
    if (!m_services.regenerateProgram)
        return QtFuture::makeExceptionalFuture<Json>(
            std::make_exception_ptr(std::runtime_error("unavailable: no program generator is reachable")));
    QFuture<SchedulePtr> current
        = adjustment.currentSchedule ? QtFuture::makeReadyFuture(adjustment.currentSchedule) : getPersonalProgram();
    return current
        .then([this, adjustment](SchedulePtr schedule) {
            if (adjustment.exercisePreferenceStatus && schedule)
                schedule->exercisePreferenceStatus = adjustment.exercisePreferenceStatus;
            const Json questionnaire = adjustment.questionnaire
                ? *adjustment.questionnaire
                : (schedule && schedule->questionnaire ? *schedule->questionnaire : Json::object());
            return m_services.regenerateProgram(schedule, questionnaire, adjustment);
        })
        .unwrap();
}

SequentialSchedule ScheduleStatusState::createSchedule(const std::optional<std::string> &uid, bool isTemplate) const
{
    SchedulePhase phase = SchedulePhase::create();
    phase.title = services::text("program.scheduleState.phase");
    for (int day = 0; day < kBlankScheduleDays; ++day)
        phase.schedule.emplace_back();
    SequentialSchedule schedule;
    schedule.currentPhaseIndex = 0;
    schedule.currentDayInCurrentPhase = 0;
    schedule.scheduleRounds = 0;
    schedule.lastPhaseIndex = 0;
    schedule.repeating = true;
    schedule.id = generateUniqueId();
    schedule.userCreated = true;
    schedule.title = services::text("program.scheduleState.programName");
    schedule.phases = std::vector<SchedulePhase>{phase};
    schedule.templatePhases = schedule.phases;
    if (m_services.startSchedule)
        m_services.startSchedule(schedule);
    // Only a coach makes templates or programs for others: anyone else gets their own program.
    if (!services::signedInUserIsCoach()) {
        schedule.uid = services::signedInUserId();
        schedule.isTemplate = false;
    } else if (isTemplate) {
        schedule.uid.reset();
        schedule.isTemplate = true;
    } else {
        schedule.uid = uid;
        schedule.isTemplate = false;
    }
    return schedule;
}

QFuture<void> ScheduleStatusState::checkIsPartOfSchedule(const Workout &workout)
{
    QList<QFuture<void>> runs;
    for (const std::string &id : m_order) {
        SchedulePtr schedule = m_schedules.at(id);
        auto evolutions = futureOf([&] {
            return m_services.updateEvolutions ? m_services.updateEvolutions(schedule, workout) : QtFuture::makeReadyFuture();
        });
        runs.push_back(evolutions
                           .then([this, schedule, workout]() {
                               return m_services.markWorkoutAsFinished ? m_services.markWorkoutAsFinished(schedule, workout)
                                                                       : QtFuture::makeReadyFuture();
                           })
                           .unwrap());
    }
    return scheduleAllDone(runs);
}

QFuture<SchedulePtr> ScheduleStatusState::resetToPreviousRoutineIds(const SchedulePtr &schedule)
{
    std::vector<std::string> adjusted;
    auto &phases = schedule->phases ? schedule->phases : schedule->templatePhases;
    if (phases)
        for (SchedulePhase &phase : *phases)
            for (ScheduleEntry &entry : phase.schedule) {
                if (!entry.previousRoutineId)
                    continue;
                adjusted.push_back(entry.routineId.value_or(""));
                entry.routineId = entry.previousRoutineId;
                entry.previousRoutineId.reset();
                entry.adjustedQuestionnaireMin.reset();
            }
    QList<QFuture<void>> work;
    for (const std::string &routineId : adjusted)
        if (m_services.deleteRoutine)
            work.push_back(futureOf([&] { return m_services.deleteRoutine(routineId); }));
    work.push_back(updateScheduleStatus(schedule));
    return thenFor<SchedulePtr>(this, scheduleAllDone(work), [this, schedule]() {
        updateScheduleStream();
        return schedule;
    });
}

} // namespace movara
