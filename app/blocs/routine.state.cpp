#include "blocs/routine.state.h"

#include "api/analytics-logging.h"
#include "api/dataconnect/routines-db-dataconnect.h"
#include "api/firestore/content.h"
#include "models/services/model-services.h"
#include "utils/all-done.h"
#include "utils/future-start.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"

#include <QPromise>

#include <algorithm>
#include <type_traits>

namespace movara {

namespace {

constexpr int kRoutineSkeletons = 10;
constexpr const char *kProvisionalPrefix = "provisional-";

/// The future's value through onValue, or onError's answer to its failure (which may throw to fail the
/// result), continued for a receiver that may die first.
template <typename R, typename T, typename OnValue, typename OnError>
QFuture<R> routineSettle(const QObject *receiver, QFuture<T> future, OnValue onValue, OnError onError)
{
    auto promise = startedPromise<R>();
    QFuture<R> result = promise->future();
    auto finish = [promise](auto produce) {
        try {
            if constexpr (std::is_void_v<R>)
                produce();
            else
                promise->addResult(produce());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    };
    whenDone(
        receiver, std::move(future),
        [finish, onValue](auto... value) mutable { finish([&] { return onValue(std::move(value)...); }); },
        [finish, onError](const std::exception &error) mutable { finish([&] { return onError(error); }); });
    return result;
}

RoutinePtr routineShared(Routine routine)
{
    return std::make_shared<Routine>(std::move(routine));
}

std::vector<RoutinePtr> routinesShared(std::vector<Routine> routines)
{
    std::vector<RoutinePtr> shared;
    shared.reserve(routines.size());
    for (Routine &routine : routines)
        shared.push_back(routineShared(std::move(routine)));
    return shared;
}

void sortRoutinesNewestFirst(std::vector<RoutinePtr> &routines)
{
    std::stable_sort(routines.begin(), routines.end(), [](const RoutinePtr &a, const RoutinePtr &b) {
        return a->createdAt.value_or(0) > b->createdAt.value_or(0);
    });
}

/// Two lists fetched at the same time, the first one's routines first.
QFuture<RoutineState::Routines> routineListsJoined(QFuture<RoutineState::Routines> first, QFuture<RoutineState::Routines> second)
{
    return first
        .then([second](RoutineState::Routines routines) mutable {
            return second.then([routines = std::move(routines)](RoutineState::Routines more) mutable {
                routines.insert(routines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
                return routines;
            });
        })
        .unwrap();
}

std::string routineFailureText(const std::exception &error)
{
    return error.what();
}

} // namespace

RoutineState::RelationalAccess RoutineState::RelationalAccess::live()
{
    return RelationalAccess{
        .fetchRoutine = dataconnect::fetchRoutineDataConnect,
        .fetchRoutineWithExercises = dataconnect::fetchRoutineWithExercisesDataConnect,
        .fetchRoutineExercises = dataconnect::fetchRoutineExercisesDataConnect,
        .fetchRoutinesByIds = dataconnect::fetchRoutinesByIdsDataConnect,
        .fetchRoutines = dataconnect::fetchRoutinesDataConnect,
        .fetchCreatedRoutines = dataconnect::fetchCreatedRoutinesDataConnect,
        .fetchAssignedRoutines = dataconnect::fetchAssignedRoutinesDataConnect,
        .upsertRoutine = dataconnect::upsertRoutineDataConnect,
        .pushRoutineExercises = dataconnect::pushRoutineExercisesDataConnect,
        .syncRoutineAssignments = dataconnect::syncRoutineAssignmentsDataConnect,
        .assignUserToRoutine = dataconnect::assignUserToRoutineDataConnect,
        .deleteRoutine = dataconnect::deleteRoutineDataConnect,
        .unlistRoutine = dataconnect::unlistRoutineDataConnect,
    };
}

RoutineState::DocumentAccess RoutineState::DocumentAccess::live()
{
    return DocumentAccess{
        .fetchRoutine = firestore::fetchRoutine,
        .fetchRoutineExercises = firestore::fetchRoutineExercises,
        .fetchRoutines = firestore::fetchRoutines,
        .fetchRoutinesOrganization = firestore::fetchRoutinesOrganization,
        .fetchCreatedRoutines = firestore::fetchCreatedRoutines,
        .fetchAssignedRoutines = firestore::fetchAssignedRoutines,
        .pushRoutine = firestore::pushRoutine,
        .pushRoutineExercises = firestore::pushRoutineExercises,
        .assignUserToRoutine = [](const std::string &uid, const std::string &id) { return firestore::assignUserToRoutine(id, uid); },
        .deleteRoutine = firestore::deleteRoutine,
        .unlistRoutine = firestore::unlistRoutine,
    };
}

RoutineState::RoutineState(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    if (!m_services.logEvent)
        m_services.logEvent = [](const std::string &name, const Json &properties) {
            leaveRunning(continuationAnchor(), analytics::logEvent(name, properties), "Logging " + name);
        };
    if (!m_services.favoriteRoutineIds)
        m_services.favoriteRoutineIds = [] { return std::optional<std::vector<std::string>>(); };
    if (!m_services.backend)
        m_services.backend = [] { return AppBackend::dataConnect; };
}

RoutineState &RoutineState::instance()
{
    return Instance::get();
}

void RoutineState::reset()
{
    Instance::replace(std::make_unique<RoutineState>(instance().m_services));
}

bool RoutineState::relational() const
{
    return m_services.backend() == AppBackend::dataConnect;
}

void RoutineState::put(const RoutinePtr &routine)
{
    const auto [entry, inserted] = m_routineCache.insert_or_assign(routine->id, routine);
    if (inserted)
        m_order.push_back(routine->id);
}

void RoutineState::remove(const std::string &id)
{
    if (m_routineCache.erase(id) > 0)
        m_order.erase(std::find(m_order.begin(), m_order.end(), id));
}

void RoutineState::notifyChanged()
{
    m_routinesSubject.add(++m_changes);
    emit routinesChanged();
}

RoutinePtr RoutineState::getRoutineSync(const std::string &id) const
{
    const auto found = m_routineCache.find(id);
    return found == m_routineCache.end() ? nullptr : found->second;
}

QFuture<RoutinePtr> RoutineState::getRoutine(const std::string &id, bool forceFetch, bool ensureExercisesFetched)
{
    if (forceFetch || getRoutineSync(id))
        return fetchRoutine(id, forceFetch, ensureExercisesFetched);
    // Readers that ask at once for a routine not cached yet (the days of one program, each a card of its own)
    // share one fetch, as they would share the cached routine had it come first. A QFuture takes a single
    // continuation, so each reader gets a promise of its own.
    const std::string key = id + (ensureExercisesFetched ? "\n+" : "\n-");
    auto promise = std::make_shared<QPromise<RoutinePtr>>();
    promise->start();
    std::vector<std::shared_ptr<QPromise<RoutinePtr>>> &waiting = m_fetching[key];
    waiting.push_back(promise);
    if (waiting.size() == 1) {
        const auto settle = [this, key](const RoutinePtr &routine) {
            const auto found = m_fetching.find(key);
            if (found == m_fetching.end())
                return;
            const std::vector<std::shared_ptr<QPromise<RoutinePtr>>> readers = std::move(found->second);
            m_fetching.erase(found);
            for (const auto &reader : readers) {
                reader->addResult(routine);
                reader->finish();
            }
        };
        whenDone(this, fetchRoutine(id, false, ensureExercisesFetched), settle,
                 [settle](const std::exception &) { settle(nullptr); });
    }
    return promise->future();
}

QFuture<RoutinePtr> RoutineState::fetchRoutine(const std::string &id, bool forceFetch, bool ensureExercisesFetched)
{
    if (RoutinePtr cached = getRoutineSync(id); cached && !forceFetch) {
        if (!ensureExercisesFetched || cached->storedExercises)
            return QtFuture::makeReadyFuture(cached);
        auto exercises = futureOf([&] {
            return relational() ? m_services.relational.fetchRoutineExercises(id) : m_services.document.fetchRoutineExercises(id);
        });
        return routineSettle<RoutinePtr>(
            this, exercises,
            [cached](std::optional<ExerciseRoutineList> list) {
                if (list)
                    cached->storedExercises = std::move(*list);
                return cached;
            },
            [cached](const std::exception &error) {
                log().severe("Error fetching routine exercises\n" + routineFailureText(error));
                return cached;
            });
    }

    QFuture<std::optional<Routine>> fetch;
    if (relational()) {
        fetch = futureOf([&] {
            return ensureExercisesFetched
                ? analytics::measuredFuture(m_services.relational.fetchRoutineWithExercises(id),
                      "Fetch Routine with Exercises (DataConnect)")
                : analytics::measuredFuture(m_services.relational.fetchRoutine(id), "Fetch Routine (DataConnect)");
        });
    } else {
        fetch = futureOf([&] { return analytics::measuredFuture(m_services.document.fetchRoutine(id), "Fetch Routine"); });
        if (ensureExercisesFetched) {
            fetch = fetch
                        .then([this, id](std::optional<Routine> routine) {
                            auto exercises = futureOf([&] {
                                return analytics::measuredFuture(
                                    m_services.document.fetchRoutineExercises(id), "Fetch Routine Exercises");
                            });
                            return routineSettle<std::optional<Routine>>(
                                this, exercises,
                                [routine](std::optional<ExerciseRoutineList> list) mutable {
                                    if (routine && list)
                                        routine->storedExercises = std::move(*list);
                                    return routine;
                                },
                                [routine](const std::exception &error) {
                                    log().severe("Error fetching routine exercises\n" + routineFailureText(error));
                                    return routine;
                                });
                        })
                        .unwrap();
        }
    }
    return routineSettle<RoutinePtr>(
        this, fetch,
        [this, id](std::optional<Routine> routine) -> RoutinePtr {
            if (!routine) {
                m_missingRoutineIds.insert(id);
                return nullptr;
            }
            RoutinePtr fetched = routineShared(std::move(*routine));
            put(fetched);
            return fetched;
        },
        // The readers answer none for what they cannot read; a failure that still comes through counts the same
        // for the caller, but the id is not marked missing: the routine may well exist.
        [id](const std::exception &error) -> RoutinePtr {
            log().severe("Error fetching routine " + id + "\n" + routineFailureText(error));
            return nullptr;
        });
}

QFuture<std::vector<RoutinePtr>> RoutineState::getRoutinesByIds(const std::vector<std::string> &ids)
{
    if (ids.empty())
        return QtFuture::makeReadyFuture(std::vector<RoutinePtr>());
    std::vector<std::string> collected;
    for (const std::string &id : ids)
        if (!m_missingRoutineIds.count(id) && !m_routineCache.count(id))
            collected.push_back(id);

    const auto fromCache = [this, ids]() {
        std::vector<RoutinePtr> found;
        for (const std::string &id : ids)
            if (RoutinePtr routine = getRoutineSync(id))
                found.push_back(routine);
        return found;
    };
    if (collected.empty())
        return QtFuture::makeReadyFuture(fromCache());

    QFuture<void> fetch;
    if (relational()) {
        auto batch = futureOf([&] {
            return analytics::measuredFuture(m_services.relational.fetchRoutinesByIds(collected),
                "Fetch Routines by Ids (DataConnect, " + std::to_string(collected.size()) + ")");
        });
        fetch = routineSettle<void>(
            this, batch,
            [this, collected](Routines routines) {
                std::set<std::string> returned;
                for (Routine &routine : routines) {
                    returned.insert(routine.id);
                    put(routineShared(std::move(routine)));
                }
                for (const std::string &id : collected)
                    if (!returned.count(id))
                        m_missingRoutineIds.insert(id);
            },
            [](const std::exception &error) { log().severe("Error in getRoutinesByIds\n" + routineFailureText(error)); });
    } else {
        QList<QFuture<RoutinePtr>> reads;
        for (const std::string &id : collected)
            reads.push_back(getRoutine(id));
        fetch = routineSettle<void>(
            this, QtFuture::whenAll(reads.begin(), reads.end()), [](const QList<QFuture<RoutinePtr>> &) {},
            [](const std::exception &error) { log().severe("Error in getRoutinesByIds\n" + routineFailureText(error)); });
    }
    return routineSettle<std::vector<RoutinePtr>>(
        this, fetch, [fromCache]() { return fromCache(); }, [fromCache](const std::exception &) { return fromCache(); });
}

QFuture<RoutinePtr> RoutineState::loadRoutineExercises(const RoutinePtr &routine)
{
    if (routine->storedExercises)
        return QtFuture::makeReadyFuture(RoutinePtr());
    const std::string id = routine->id;
    auto exercises = futureOf([&] {
        return relational() ? m_services.relational.fetchRoutineExercises(id) : m_services.document.fetchRoutineExercises(id);
    });
    return routineSettle<RoutinePtr>(
        this, exercises,
        [this, routine](std::optional<ExerciseRoutineList> list) {
            if (list) {
                routine->storedExercises = std::move(*list);
                put(routine);
            }
            return routine;
        },
        [routine](const std::exception &error) {
            log().severe("Error loading routine exercises\n" + routineFailureText(error));
            return routine;
        });
}

std::vector<RoutinePtr> RoutineState::getRoutines()
{
    if (!m_routinesLoaded && !m_fetchStarted)
        fetchAllRoutines();
    std::vector<RoutinePtr> routines;
    for (const std::string &id : m_order) {
        const RoutinePtr &routine = m_routineCache.at(id);
        if (routine->unlisted != true)
            routines.push_back(routine);
    }
    if (!m_routinesLoaded)
        for (int i = 0; i < kRoutineSkeletons; ++i)
            routines.push_back(routineShared(Routine::skeleton()));
    return routines;
}

std::vector<RoutinePtr> RoutineState::getPersonalRoutines()
{
    std::vector<RoutinePtr> routines = getRoutines();
    std::erase_if(routines, [](const RoutinePtr &routine) { return !routine->hasAccess(); });
    sortRoutinesNewestFirst(routines);
    return routines;
}

QFuture<RoutineState::Routines> RoutineState::personalRoutineLists(const std::string &uid)
{
    return futureOf([&] {
        // Both start before either is awaited; created first.
        if (relational()) {
            auto created = m_services.relational.fetchCreatedRoutines(uid);
            auto assigned = m_services.relational.fetchAssignedRoutines(uid);
            return analytics::measuredFuture(routineListsJoined(created, assigned), "Fetch Personal Routines (DataConnect)");
        }
        auto created = m_services.document.fetchCreatedRoutines(uid);
        auto assigned = m_services.document.fetchAssignedRoutines(uid);
        return analytics::measuredFuture(routineListsJoined(created, assigned), "Fetch Personal Routines");
    });
}

QFuture<std::vector<RoutinePtr>> RoutineState::fetchPersonalRoutinesAsync()
{
    const auto uid = services::signedInUserId();
    if (!uid)
        return QtFuture::makeReadyFuture(std::vector<RoutinePtr>());
    return routineSettle<std::vector<RoutinePtr>>(
        this, personalRoutineLists(*uid),
        [](Routines routines) {
            auto shared = routinesShared(std::move(routines));
            sortRoutinesNewestFirst(shared);
            return shared;
        },
        [](const std::exception &error) {
            log().severe("Error fetching personal routines\n" + routineFailureText(error));
            return std::vector<RoutinePtr>();
        });
}

QFuture<std::vector<RoutinePtr>> RoutineState::fetchFavoriteRoutines()
{
    if (!services::signedInUserId())
        return QtFuture::makeReadyFuture(std::vector<RoutinePtr>());
    QList<QFuture<RoutinePtr>> reads;
    for (const std::string &id : m_services.favoriteRoutineIds().value_or(std::vector<std::string>{}))
        reads.push_back(getRoutine(id));
    if (reads.isEmpty())
        return QtFuture::makeReadyFuture(std::vector<RoutinePtr>());
    return QtFuture::whenAll(reads.begin(), reads.end()).then([](const QList<QFuture<RoutinePtr>> &done) {
        std::vector<RoutinePtr> favourites;
        for (const QFuture<RoutinePtr> &read : done)
            if (RoutinePtr routine = read.result())
                favourites.push_back(routine);
        const auto edited = [](const RoutinePtr &r) { return r->editedAt.value_or(r->createdAt.value_or(0)); };
        std::stable_sort(favourites.begin(), favourites.end(),
            [&](const RoutinePtr &a, const RoutinePtr &b) { return edited(a) > edited(b); });
        return favourites;
    });
}

void RoutineState::fetchAllRoutines()
{
    m_fetchStarted = true;
    if (services::signedInUserIsCoach() && services::currentOrganizationId()) {
        fetchRoutinesOrganization();
        return;
    }
    // Public routines are paged by the library lists of the relational back end, never held here.
    if (relational())
        m_publicRoutinesLoaded = true;
    else
        fetchPublicRoutines();
    fetchPersonalRoutines();
}

void RoutineState::loadPart(QFuture<Routines> fetch, std::function<void()> markLoaded, const std::string &failure)
{
    // A part that fails leaves its flag unset: the list keeps its placeholders until the next reset.
    whenDone(
        this, fetch,
        [this, markLoaded](Routines routines) {
            markLoaded();
            for (Routine &routine : routines)
                put(routineShared(std::move(routine)));
            notifyChanged();
        },
        [failure](const std::exception &error) { log().severe(failure + "\n" + routineFailureText(error)); });
}

void RoutineState::fetchRoutinesOrganization()
{
    QFuture<Routines> fetch = futureOf([&] {
        if (relational())
            return analytics::measuredFuture(m_services.relational.fetchRoutines(), "Fetch Organization Routines (DataConnect)")
                .then([](std::optional<Routines> routines) { return routines.value_or(Routines{}); });
        return analytics::measuredFuture(m_services.document.fetchRoutinesOrganization(), "Fetch Organization Routines");
    });
    loadPart(fetch, [this] { m_routinesLoaded = true; }, "Error fetching organization routines");
}

void RoutineState::fetchPublicRoutines()
{
    QFuture<Routines> fetch
        = futureOf([&] { return analytics::measuredFuture(m_services.document.fetchRoutines(), "Fetch Public Routines"); });
    loadPart(
        fetch,
        [this] {
            m_publicRoutinesLoaded = true;
            m_routinesLoaded = m_personalRoutinesLoaded;
        },
        "Error fetching public routines");
}

void RoutineState::fetchPersonalRoutines()
{
    const auto markLoaded = [this] {
        m_personalRoutinesLoaded = true;
        m_routinesLoaded = m_publicRoutinesLoaded;
    };
    const auto uid = services::signedInUserId();
    if (!uid) {
        markLoaded();
        return;
    }
    loadPart(personalRoutineLists(*uid), markLoaded, "Error fetching personal routines");
}

QFuture<RoutinePtr> RoutineState::editRoutine(const RoutinePtr &routine, bool finalizeRoutine)
{
    if (finalizeRoutine) {
        const std::string provisionalId = routine->id;
        routine->isProvisional = false;
        std::string finalId = provisionalId;
        for (size_t at = finalId.find(kProvisionalPrefix); at != std::string::npos; at = finalId.find(kProvisionalPrefix))
            finalId.erase(at, std::char_traits<char>::length(kProvisionalPrefix));
        routine->id = finalId;
        if (finalId != provisionalId && provisionalId.starts_with(kProvisionalPrefix))
            whenDone(this, deleteRoutine(provisionalId), [] {}, [](const std::exception &error) {
                log().severe("Error deleting provisional routine\n" + routineFailureText(error));
            });
    }
    put(routine);
    // A routine keeps the organisation it belongs to; only one without takes the selected organisation, so that
    // a coach's save never moves another organisation's routine.
    if (!routine->organizationId)
        routine->organizationId = services::currentOrganizationId();
    (void)routine->durationString();

    return routineSettle<RoutinePtr>(
        this, writeRoutine(routine),
        [this, routine]() {
            m_services.logEvent("routine_saved", Json{{"routine_id", routine->id}, {"routine_name", routine->localizedName()},
                                                     {"organization_id", routine->organizationId.value_or("null")}});
            notifyChanged();
            return routine;
        },
        [](const std::exception &error) -> RoutinePtr {
            log().severe("Error editing routine\n" + routineFailureText(error));
            std::rethrow_exception(std::current_exception());
        });
}

QFuture<void> RoutineState::writeRoutine(const RoutinePtr &routine)
{
    const std::string id = routine->id;
    const ExerciseRoutineList exercises = routine->exercises();
    if (relational()) {
        const auto assigned = routine->assignedUserIds;
        return futureOf([&] { return m_services.relational.upsertRoutine(*routine); })
            .then([this, id, exercises, assigned]() {
                auto mirror = futureOf([&] { return m_services.relational.pushRoutineExercises(exercises, id); });
                // The exercises column of the routine row is what readers take first; the exercise rows only
                // mirror it, so their failure is reported and the save goes on.
                QFuture<void> rows = routineSettle<void>(
                    this, mirror, [] {},
                    [this, id, count = exercises.size()](const std::exception &error) {
                        log().severe("RoutineExercise mirror write failed (JSON column is durable)\n"
                            + routineFailureText(error));
                        m_services.logEvent(
                            "routine_mirror_failed", Json{{"routine_id", id}, {"exercise_count", int64_t(count)}});
                    });
                QFuture<void> assignments
                    = futureOf([&] { return m_services.relational.syncRoutineAssignments(id, assigned); });
                return rows.then([assignments](QFuture<void>) { return assignments; }).unwrap().then([id]() {
                    dataconnect::debugLine("saved routine " + id);
                });
            })
            .unwrap();
    }
    return futureOf([&] {
        Json withoutExercises = routine->toJson();
        withoutExercises["exercises"] = nullptr;
        QFuture<void> document = m_services.document.pushRoutine(Routine::fromJson(withoutExercises));
        if (exercises.empty())
            return document;
        QFuture<void> list = m_services.document.pushRoutineExercises(exercises, id);
        return document.then([list]() { return list; }).unwrap();
    });
}

QFuture<RoutinePtr> RoutineState::saveProvisionalRoutine(const std::string &id, const std::optional<std::string> &assignUserId)
{
    RoutinePtr routine = getRoutineSync(id);
    if (!routine)
        return QtFuture::makeExceptionalFuture<RoutinePtr>(std::make_exception_ptr(std::runtime_error("Routine not found")));
    routine->isProvisional = false;
    if (!routine->assignedUserIds)
        routine->assignedUserIds.emplace();
    if (assignUserId && std::find(routine->assignedUserIds->begin(), routine->assignedUserIds->end(), *assignUserId)
            == routine->assignedUserIds->end())
        routine->assignedUserIds->push_back(*assignUserId);
    return editRoutine(routine);
}

QFuture<void> RoutineState::assignUserToRoutines(const std::string &uid, const std::vector<std::string> &ids)
{
    return chainFor<void>(this, getRoutinesByIds(ids), [this, uid](const std::vector<RoutinePtr> &routines) {
        QList<QFuture<void>> assignments;
        std::set<std::string> started;
        for (const RoutinePtr &routine : routines) {
            const std::vector<std::string> users = routine->assignedUserIds.value_or(std::vector<std::string>{});
            const bool reachable = routine->availability == "public" || routine->creatorUid == uid
                                   || std::find(users.begin(), users.end(), uid) != users.end();
            if (reachable || !started.insert(routine->id).second)
                continue;
            const std::string id = routine->id;
            QFuture<void> write = futureOf([&] {
                return relational() ? m_services.relational.assignUserToRoutine(uid, id)
                                    : m_services.document.assignUserToRoutine(uid, id);
            });
            // The cached routine names the user once the back end does.
            assignments.push_back(thenFor<void>(this, write, [routine, uid] {
                if (!routine->assignedUserIds)
                    routine->assignedUserIds.emplace();
                routine->assignedUserIds->push_back(uid);
            }));
        }
        return routineSettle<void>(this, allDone(assignments), [this, count = assignments.size()] {
            if (count > 0)
                notifyChanged();
        }, [](const std::exception &error) {
            log().severe("Error assigning routines\n" + routineFailureText(error));
            std::rethrow_exception(std::current_exception());
        });
    });
}

void RoutineState::addRoutineLocally(const RoutinePtr &routine)
{
    routine->isProvisional = true;
    put(routine);
    notifyChanged();
}

QFuture<void> RoutineState::deleteRoutine(const std::string &id)
{
    auto removal = futureOf([&] {
        return relational() ? m_services.relational.deleteRoutine(id) : m_services.document.deleteRoutine(id);
    });
    return thenFor<void>(this, removal, [this, id]() {
        remove(id);
        notifyChanged();
    });
}

QFuture<void> RoutineState::setUnlistedRoutines(const std::optional<std::vector<std::string>> &ids)
{
    if (!ids)
        return QtFuture::makeReadyFuture();
    QList<QFuture<void>> unlists;
    for (const std::string &id : *ids) {
        auto unlist = futureOf([&] {
            return relational() ? m_services.relational.unlistRoutine(id) : m_services.document.unlistRoutine(id);
        });
        unlists.push_back(routineSettle<void>(
            this, unlist,
            [this, id]() {
                if (RoutinePtr routine = getRoutineSync(id))
                    routine->unlisted = true;
            },
            [id](const std::exception &error) {
                log().severe("Error deleting routine " + id + "\n" + routineFailureText(error));
            }));
    }
    return QtFuture::whenAll(unlists.begin(), unlists.end()).then([](const QList<QFuture<void>> &) {});
}

void RoutineState::setActivatedRoutines(const std::vector<std::string> &ids)
{
    for (const std::string &id : ids)
        if (RoutinePtr routine = getRoutineSync(id))
            routine->unlisted.reset();
}

void RoutineState::removedCachedRoutines(const std::vector<std::string> &ids)
{
    const auto present = std::count_if(ids.begin(), ids.end(), [this](const std::string &id) { return m_routineCache.count(id) > 0; });
    log().info("Removed " + std::to_string(present) + " cached routines");
    for (const std::string &id : ids)
        remove(id);
}

} // namespace movara
