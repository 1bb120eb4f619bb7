#pragma once

#include "models/content/routine-workout/workout.model.h"
#include "models/schedule/sequential-schedule.model.h"
#include "utils/latest-value.h"
#include "utils/static-instance.h"
#include "utils/values.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace movara {

class ListenerRegistration;

/// What regenerating a personal program asks for.
struct ScheduleAdjustment {
    std::optional<int64_t> adjustedDayIndex;
    std::optional<int64_t> adjustedPhaseIndex;
    SchedulePtr currentSchedule;
    std::optional<ExercisePreferenceStatus> exercisePreferenceStatus;
    bool modifyCurrentWorkoutOnly = false;
    std::optional<Json> questionnaire;
};

/// The process-wide cache of the signed-in user's schedules, filled by a live listener on the documents,
/// and the one place that routes schedule reads, writes and deletes to the documents, the relational
/// database or both, by back end and by whether the schedule has an owner. Replaced by a fresh instance
/// whenever the signed-in account changes.
class ScheduleStatusState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schedules are process-wide; views receive them from the root.")
public:
    using Instance = StaticInstance<ScheduleStatusState>;
    using Schedules = std::vector<SchedulePtr>;

    /// Reads hand over the schedules they made, which the cache keeps as they are: a step that a schedule's
    /// initialisation started goes on changing that very object.
    struct DocumentAccess {
        std::function<std::unique_ptr<ListenerRegistration>(const std::string &uid, std::function<void(const Schedules &)>)>
            listenScheduleStatuses;
        /// Null for none.
        std::function<QFuture<SchedulePtr>(const std::string &uid, const std::string &id)> fetchScheduleStatus;
        std::function<QFuture<void>(const SequentialSchedule &schedule, const std::string &uid)> updateScheduleStatus;
        std::function<QFuture<void>(const std::string &id, const std::string &uid)> deleteScheduleStatus;
        static DocumentAccess live();
    };
    struct RelationalAccess {
        /// Null for none.
        std::function<QFuture<SchedulePtr>(const std::string &id)> fetchScheduleWithPhases;
        std::function<QFuture<void>(const SequentialSchedule &schedule)> upsertScheduleWithPhases;
        std::function<QFuture<void>(const std::string &id)> deleteSchedule;
        static RelationalAccess live();
    };

    struct Services {
        /// Read at every call.
        std::function<AppBackend()> backend;
        DocumentAccess document = DocumentAccess::live();
        RelationalAccess relational = RelationalAccess::live();
        std::function<void(const std::string &name, const Json &properties)> logEvent;
        /// Deletes a routine through the routine cache.
        std::function<QFuture<void>(const std::string &id)> deleteRoutine;
        /// Regenerates the personal program and stores it, answering the stored program under "schedule"; when
        /// none is given, adjustSchedule fails "unavailable" and the program stays as it was.
        std::function<QFuture<Json>(const SchedulePtr &schedule, const Json &questionnaire, const ScheduleAdjustment &)>
            regenerateProgram;
        /// The schedule logic the finish of a workout runs on each cached schedule, in this order; none while
        /// that logic is not reachable, and then a schedule is left as it is.
        std::function<QFuture<void>(const SchedulePtr &schedule, const Workout &workout)> updateEvolutions;
        std::function<QFuture<void>(const SchedulePtr &schedule, const Workout &workout)> markWorkoutAsFinished;
        /// Starts a new schedule from its first day; none leaves a created schedule as it is built.
        std::function<void(SequentialSchedule &schedule)> startSchedule;
        /// Opens the routines of the ids to the user where only an assignment opens them; none leaves every
        /// routine as it is.
        std::function<QFuture<void>(const std::string &uid, const std::vector<std::string> &routineIds)> assignRoutines;
    };

    /// Starts listening at once when someone is signed in.
    explicit ScheduleStatusState(Services services, QObject *parent = nullptr);
    ~ScheduleStatusState() override;

    static ScheduleStatusState &instance();
    /// Disposes of the installed instance and installs a fresh one with the same services.
    static void reset();
    /// Stops listening; loaded no more.
    void dispose();

    /// The documents are the cache's source; with the relational back end reads by id go past the cache.
    bool useCache() const;
    void updateScheduleStream();
    void listenScheduleStatuses();

    /// The started, not paused schedules of the user, by id in cache order.
    std::vector<SchedulePtr> getSchedulesForUid(const std::string &uid) const;
    /// Every cached schedule, in cache order.
    std::vector<SchedulePtr> cachedSchedules() const;
    /// The cached schedule unless overwriteCache; else read. Null for none.
    QFuture<SchedulePtr> getScheduleStatus(const std::string &id, bool overwriteCache = false);
    SchedulePtr getScheduleStatusSync(const std::string &id) const;
    QFuture<SchedulePtr> getPersonalProgram();
    SchedulePtr personalProgram() const;

    /// Stores the schedule where its back end and owner say; finalising moves a provisional schedule to its
    /// final id and deletes the provisional record. A schedule stored for another user (a coach's program for a
    /// client) assigns that user its routines as well, so that they can open the days they are given; a failed
    /// assignment fails the save after the schedule is stored.
    QFuture<void> updateScheduleStatus(const SchedulePtr &schedule, bool finalizeSchedule = false);
    QFuture<void> updateScheduleStatusLocally(const SchedulePtr &schedule);
    QFuture<void> deleteScheduleStatus(const SequentialSchedule &schedule, const std::optional<std::string> &uid = {});
    /// Regenerates the personal program; fails "No User Logged In" signed out and "unavailable" without a
    /// program generator. Answers the generator's result.
    QFuture<Json> adjustSchedule(ScheduleAdjustment adjustment);
    /// A blank one-phase program of seven empty days, not stored: owned and no template unless a coach asks.
    SequentialSchedule createSchedule(const std::optional<std::string> &uid, bool isTemplate) const;
    /// Lets every cached schedule record a finished workout that was not started from one of its days.
    QFuture<void> checkIsPartOfSchedule(const Workout &workout);
    /// Puts back the routines that adjustments replaced, deletes the adjusted copies and stores the schedule.
    QFuture<SchedulePtr> resetToPreviousRoutineIds(const SchedulePtr &schedule);

    /// Listens to the signed-in user's schedules unless it already does: a session restored after the cache
    /// was made (at start-up) has no listener yet, and without one the schedules never count as loaded.
    void ensureListening();
    /// The documents' query is bound to the organisation selected when it started (the coaching platform lists
    /// that organisation's schedules only, and none at all without one): a listener started for another
    /// organisation, or for none, as before joining one, starts again for the one selected now. Nothing while
    /// no listener runs.
    void organizationMayHaveChanged();
    bool schedulesLoaded() const { return m_schedulesLoaded; }
    LatestValue<int64_t> &scheduleSubject() { return m_scheduleSubject; }
    /// The schedule whose completed phase waits for the user's acknowledgement; carried only.
    SchedulePtr pendingPhaseCompletionSchedule;

signals:
    void schedulesChanged();

private:
    bool relational() const;
    void put(const SchedulePtr &schedule);
    void remove(const std::string &id);

    Services m_services;
    std::vector<std::string> m_order;
    std::unordered_map<std::string, SchedulePtr> m_schedules;
    LatestValue<int64_t> m_scheduleSubject;
    int64_t m_changes = 0;
    bool m_schedulesLoaded = false;
    std::unique_ptr<ListenerRegistration> m_scheduleSubscription;
    std::optional<std::string> m_listenedOrganization;
};

} // namespace movara
