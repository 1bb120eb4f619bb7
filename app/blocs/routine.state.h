#pragma once

#include "models/content/routine-workout/routine.model.h"
#include "utils/latest-value.h"
#include "utils/static-instance.h"
#include "utils/values.h"

#include <QFuture>
#include <QPromise>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace movara {

/// A routine as the cache hands it out: the one shared object of its id, so that a change made through one
/// reader is seen by every other.
using RoutinePtr = std::shared_ptr<Routine>;

/// The process-wide cache of routines: reads by id (one shared object per id), the full list for the content
/// lists, and the writes of the editors, on whichever back end the build keeps routines in. Replaced by a
/// fresh instance whenever the signed-in account changes.
class RoutineState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The routine cache is process-wide; views receive it from the root.")
public:
    using Instance = StaticInstance<RoutineState>;
    using Routines = std::vector<Routine>;

    /// The routine operations of the relational database; live() binds the access layer.
    struct RelationalAccess {
        std::function<QFuture<std::optional<Routine>>(const std::string &id)> fetchRoutine;
        std::function<QFuture<std::optional<Routine>>(const std::string &id)> fetchRoutineWithExercises;
        std::function<QFuture<std::optional<ExerciseRoutineList>>(const std::string &id)> fetchRoutineExercises;
        std::function<QFuture<Routines>(const std::vector<std::string> &ids)> fetchRoutinesByIds;
        std::function<QFuture<std::optional<Routines>>()> fetchRoutines;
        std::function<QFuture<Routines>(const std::string &uid)> fetchCreatedRoutines;
        std::function<QFuture<Routines>(const std::string &uid)> fetchAssignedRoutines;
        std::function<QFuture<void>(const Routine &routine)> upsertRoutine;
        std::function<QFuture<void>(const ExerciseRoutineList &exercises, const std::string &id)> pushRoutineExercises;
        std::function<QFuture<void>(const std::string &id, const std::optional<std::vector<std::string>> &users)>
            syncRoutineAssignments;
        std::function<QFuture<void>(const std::string &uid, const std::string &id)> assignUserToRoutine;
        std::function<QFuture<void>(const std::string &id)> deleteRoutine;
        std::function<QFuture<void>(const std::string &id)> unlistRoutine;
        static RelationalAccess live();
    };

    /// The routine operations of the document database; live() binds the document routines.
    struct DocumentAccess {
        std::function<QFuture<std::optional<Routine>>(const std::string &id)> fetchRoutine;
        std::function<QFuture<std::optional<ExerciseRoutineList>>(const std::string &id)> fetchRoutineExercises;
        std::function<QFuture<Routines>()> fetchRoutines;
        std::function<QFuture<Routines>()> fetchRoutinesOrganization;
        std::function<QFuture<Routines>(const std::string &uid)> fetchCreatedRoutines;
        std::function<QFuture<Routines>(const std::string &uid)> fetchAssignedRoutines;
        std::function<QFuture<void>(const Routine &routine)> pushRoutine;
        std::function<QFuture<void>(const ExerciseRoutineList &exercises, const std::string &id)> pushRoutineExercises;
        std::function<QFuture<void>(const std::string &uid, const std::string &id)> assignUserToRoutine;
        std::function<QFuture<void>(const std::string &id)> deleteRoutine;
        std::function<QFuture<void>(const std::string &id)> unlistRoutine;
        static DocumentAccess live();
    };

    struct Services {
        /// Read at every call.
        std::function<AppBackend()> backend;
        /// The signed-in user's favourite routines; none while the user record has not arrived.
        std::function<std::optional<std::vector<std::string>>()> favoriteRoutineIds;
        RelationalAccess relational = RelationalAccess::live();
        DocumentAccess document = DocumentAccess::live();
        /// An analytics event; the default sends it through the one analytics entry point.
        std::function<void(const std::string &name, const Json &properties)> logEvent;
    };

    explicit RoutineState(Services services, QObject *parent = nullptr);

    static RoutineState &instance();
    /// A fresh instance with the same services; nothing is carried over.
    static void reset();

    /// The cached routine unless forceFetch; with ensureExercisesFetched a cached routine without its plan
    /// gets it. A routine that is not found is remembered as missing. Null for none; never fails.
    QFuture<RoutinePtr> getRoutine(const std::string &id, bool forceFetch = false, bool ensureExercisesFetched = false);
    RoutinePtr getRoutineSync(const std::string &id) const;
    /// The cached routines of the ids in their order, after one fetch of those neither cached nor missing.
    QFuture<std::vector<RoutinePtr>> getRoutinesByIds(const std::vector<std::string> &ids);
    /// Fetches the plan of a routine without one and caches the routine; null for a routine that has one.
    QFuture<RoutinePtr> loadRoutineExercises(const RoutinePtr &routine);
    /// The listed cached routines in cache order and, until the full load is done, ten placeholders; the first
    /// read starts the full load.
    std::vector<RoutinePtr> getRoutines();
    /// getRoutines() that the user may open, newest first.
    std::vector<RoutinePtr> getPersonalRoutines();
    /// The user's created then assigned routines, fetched and not cached, newest first; empty on failure.
    QFuture<std::vector<RoutinePtr>> fetchPersonalRoutinesAsync();
    /// The user's favourites that exist, most recently edited first.
    QFuture<std::vector<RoutinePtr>> fetchFavoriteRoutines();
    void fetchAllRoutines();

    /// Caches and writes the routine; finalising moves a provisional routine to its final id and deletes the
    /// provisional record. Fails with the write's failure (logged); a failed exercise-row mirror does not.
    QFuture<RoutinePtr> editRoutine(const RoutinePtr &routine, bool finalizeRoutine = false);
    /// Saves the cached provisional routine, assigning the user when one is given; fails "Routine not found".
    QFuture<RoutinePtr> saveProvisionalRoutine(const std::string &id, const std::optional<std::string> &assignUserId = {});
    /// Assigns the user to each routine of the ids that only an assignment opens to them (one not published,
    /// of another creator, the user not yet among its assigned users), as a coach's program started for a client
    /// gives the client its workouts; the other routines, and those not found, stay as they are. Fails with the
    /// first failed assignment once every one has finished.
    QFuture<void> assignUserToRoutines(const std::string &uid, const std::vector<std::string> &ids);
    /// Caches a routine as a provisional working copy; nothing is written.
    void addRoutineLocally(const RoutinePtr &routine);
    QFuture<void> deleteRoutine(const std::string &id);
    /// Unlists each routine in the back end; a failure of one is logged and the others go on.
    QFuture<void> setUnlistedRoutines(const std::optional<std::vector<std::string>> &ids);
    void setActivatedRoutines(const std::vector<std::string> &ids);
    void removedCachedRoutines(const std::vector<std::string> &ids);

    const std::set<std::string> &missingRoutineIds() const { return m_missingRoutineIds; }
    /// A change of the cache: the latest event is handed to every new listener at once.
    LatestValue<int64_t> &routinesSubject() { return m_routinesSubject; }
    bool fetchStarted() const { return m_fetchStarted; }
    bool publicRoutinesLoaded() const { return m_publicRoutinesLoaded; }
    bool personalRoutinesLoaded() const { return m_personalRoutinesLoaded; }
    bool routinesLoaded() const { return m_routinesLoaded; }

signals:
    void routinesChanged();

private:
    bool relational() const;
    void put(const RoutinePtr &routine);
    void remove(const std::string &id);
    void notifyChanged();
    /// Caches a part of the full load when it arrives, with its loaded flags set first, and signals.
    void loadPart(QFuture<Routines> fetch, std::function<void()> markLoaded, const std::string &failure);
    void fetchRoutinesOrganization();
    void fetchPublicRoutines();
    void fetchPersonalRoutines();
    QFuture<Routines> personalRoutineLists(const std::string &uid);
    QFuture<RoutinePtr> fetchRoutine(const std::string &id, bool forceFetch, bool ensureExercisesFetched);
    QFuture<void> writeRoutine(const RoutinePtr &routine);

    Services m_services;
    /// Ids in the order they were first cached; replacing a routine keeps its place.
    std::vector<std::string> m_order;
    std::unordered_map<std::string, RoutinePtr> m_routineCache;
    std::set<std::string> m_missingRoutineIds;
    /// The readers of each routine being fetched for them, by its id and whether its plan comes with it.
    std::unordered_map<std::string, std::vector<std::shared_ptr<QPromise<RoutinePtr>>>> m_fetching;
    LatestValue<int64_t> m_routinesSubject;
    int64_t m_changes = 0;
    bool m_fetchStarted = false;
    bool m_publicRoutinesLoaded = false;
    bool m_personalRoutinesLoaded = false;
    bool m_routinesLoaded = false;
};

} // namespace movara
