#include "blocs/preset-status.jobs.h"

#include "api/analytics-logging.h"
#include "api/firestore/preset-status.h"
#include "api/firestore/workout.h"
#include "blocs/auth.state.h"
#include "blocs/exercise-status.state.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/content/routine-workout/workout.model.h"
#include "models/services/model-services.h"
#include "models/workout-thread.model.h"
#include "utils/logging.h"
#include "utils/personal-records-utils.h"
#include "utils/preset-status-utils.h"
#include "utils/when-done.h"

#include <QPointer>
#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace movara {

namespace {

/// Waits for every future; settles once all have, failing with the first failure in list order.
QFuture<void> presetJobsAllSettled(const std::vector<QFuture<void>> &futures)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> result = promise->future();
    struct Count {
        size_t left;
        std::vector<std::exception_ptr> failures;
    };
    auto count = std::make_shared<Count>(Count{futures.size(), std::vector<std::exception_ptr>(futures.size())});
    const auto settleOne = [promise, count] {
        if (--count->left > 0)
            return;
        for (const auto &failure : count->failures) {
            if (failure) {
                promise->setException(failure);
                break;
            }
        }
        promise->finish();
    };
    if (futures.empty()) {
        promise->finish();
        return result;
    }
    for (size_t i = 0; i < futures.size(); ++i) {
        whenDone(continuationAnchor(), futures[i], settleOne, [count, i, settleOne](const std::exception &) {
            count->failures[i] = std::current_exception();
            settleOne();
        });
    }
    return result;
}

/// True once every future has settled; fails with the first failure in list order.
QFuture<bool> presetJobsTrueWhenAllSettled(const std::vector<QFuture<void>> &futures)
{
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QFuture<bool> result = promise->future();
    whenDone(
        continuationAnchor(), presetJobsAllSettled(futures),
        [promise] {
            promise->addResult(true);
            promise->finish();
        },
        [promise](const std::exception &) {
            promise->setException(std::current_exception());
            promise->finish();
        });
    return result;
}

std::optional<std::string> presetJobsUser(const std::optional<std::string> &uid)
{
    return uid ? uid : services::signedInUserId();
}

std::string presetJobsErrorText(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

QFuture<bool> updatePresetStatuses(const Workout &workout, const std::optional<std::string> &uid)
{
    const auto user = presetJobsUser(uid);
    if (!user)
        return QtFuture::makeReadyFuture(false);
    Workout copy = workout;
    std::vector<QFuture<void>> updates;
    for (BaseExerciseWorkout *exercise : copy.getCurrentBaseExercises()) {
        if (exercise->isWarmup == true || !hasStatusToUpdate(*exercise))
            continue;
        // A group is keyed by its preset; an exercise of no preset is filed under its own id, as the
        // holder looks it up.
        const std::string presetId = presetKeyOf(*exercise);
        updates.push_back(ExerciseStatusState::instance().changePresetStatus(
            presetId, user, [performed = *exercise](PresetStatusGroup &group) mutable {
                const std::string key = exerciseStatusKeyOf(performed).value_or(presetKeyOf(performed));
                std::optional<ExerciseStatus> stored;
                if (const ExerciseStatus *found = json::entry(group.exerciseStatuses, key))
                    stored = *found;
                json::setEntry(group.exerciseStatuses, key, updateExerciseStatus(performed, stored));
                updatePersonalRecords(performed, group);
            }));
    }
    return presetJobsTrueWhenAllSettled(updates);
}

QFuture<bool> applyExerciseStatusWeightToWorkout(Workout &workout, const QObject *owner,
                                                 const std::optional<std::string> &uid)
{
    const auto user = presetJobsUser(uid);
    if (!user)
        return QtFuture::makeReadyFuture(false);
    QPointer<const QObject> guard(owner);
    std::vector<QFuture<void>> lookups;
    for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises()) {
        if (exercise->isWarmup == true)
            continue;
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        lookups.push_back(promise->future());
        const std::string exerciseId = exercise->id;
        whenDone(
            continuationAnchor(), ExerciseStatusState::instance().getExerciseStatusForExercise(*exercise, user),
            [promise, guard, &workout, exerciseId](const std::optional<ExerciseStatus> &status) {
                // The workout may have changed while the status was looked up: find the exercise again.
                if (status && guard) {
                    for (BaseExerciseWorkout *current : workout.getCurrentBaseExercises()) {
                        if (current->id == exerciseId)
                            applyPreviousSets(*current, *status);
                    }
                }
                promise->finish();
            },
            [promise](const std::exception &) {
                promise->setException(std::current_exception());
                promise->finish();
            });
    }
    return presetJobsTrueWhenAllSettled(lookups);
}

QFuture<void> fetchAndApplyPresetStatuses(Routine &routine, const std::optional<std::string> &uid, const QObject *owner)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> result = promise->future();
    QPointer<const QObject> guard(owner);
    whenDone(
        continuationAnchor(), migratePresetStatuses(),
        [promise, guard, &routine, uid] {
            if (!guard) {
                promise->finish();
                return;
            }
            routine.applyPresetStatuses(uid, [promise] { promise->finish(); });
        },
        [promise](const std::exception &) { promise->finish(); });
    return result;
}

QFuture<void> migratePresetStatuses()
{
    AuthState *auth = AuthState::Instance::find();
    if (auth && auth->user() && auth->user()->hasMigratedExerciseStatusGroup.has_value())
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> result = promise->future();
    const auto fail = [promise](const std::string &error) {
        log().severe("Error migrating preset statuses " + error);
        promise->finish();
    };
    const auto uid = services::signedInUserId();
    if (!uid) {
        fail("No user is signed in");
        return result;
    }
    QPointer<ExerciseStatusState> holder(&ExerciseStatusState::instance());
    // The stored groups come first: a group missing from the cache must not be written over its document
    // as an empty one.
    whenDone(
        continuationAnchor(), firestore::fetchAllPresetStatuses(*uid),
        [=](const std::vector<PresetStatusGroup> &stored) {
            if (!holder)
                return fail("The account changed while migrating");
            for (const PresetStatusGroup &group : stored)
                holder->statusesFor(uid).try_emplace(group.id(), group);
            whenDone(
                continuationAnchor(), firestore::fetchExerciseStatusGroups(*uid),
                [=](const std::vector<ExerciseStatusGroup> &legacy) {
                    if (!holder)
                        return fail("The account changed while migrating");
                    PresetStatusGroups &groups = holder->statusesFor(uid);
                    for (const ExerciseStatusGroup &old : legacy) {
                        for (const auto &[key, status] : old.exerciseStatuses)
                            mergeLegacyStatus(groups, key, status);
                    }
                    std::vector<QFuture<void>> writes;
                    for (const auto &[id, group] : groups)
                        writes.push_back(holder->updatePresetStatus(group, uid));
                    whenDone(
                        continuationAnchor(), presetJobsAllSettled(writes),
                        [=] {
                            AuthState *auth = AuthState::Instance::find();
                            if (!auth || !auth->user() || auth->uid() != uid)
                                return fail("No User Data");
                            auth->user()->hasMigratedExerciseStatusGroup = true;
                            whenDone(
                                continuationAnchor(), auth->saveUserChanges(), [promise] { promise->finish(); },
                                [fail](const std::exception &error) { fail(error.what()); });
                        },
                        [fail](const std::exception &error) { fail(error.what()); });
                },
                [fail](const std::exception &error) { fail(error.what()); });
        },
        [fail](const std::exception &error) { fail(error.what()); });
    return result;
}

namespace {

/// One run of the record backfill: its steps in order, each continuing the next once its waits settle.
class PersonalRecordsBackfill : public std::enable_shared_from_this<PersonalRecordsBackfill> {
public:
    PersonalRecordsBackfill(WorkoutExercisesLoader loader, std::shared_ptr<QPromise<void>> promise)
        : m_loader(std::move(loader)), m_promise(std::move(promise)), m_startedAt(services::nowMs())
    {
    }

    void start()
    {
        AuthState *auth = AuthState::Instance::find();
        if (!auth)
            return end();
        if (auth->user())
            return withUser();
        // Wait for the first user record, at most 30 seconds.
        auto self = shared_from_this();
        auto *waiter = new QObject;
        auto *timer = new QTimer(waiter);
        timer->setSingleShot(true);
        // The waiter goes at once, not only on its deferred delete: userChanged may come again before that,
        // and the run must go on (and end) once.
        QObject::connect(auth, &AuthState::userChanged, waiter, [self, auth, waiter] {
            if (!auth->user())
                return;
            QObject::disconnect(auth, nullptr, waiter, nullptr);
            waiter->deleteLater();
            self->withUser();
        });
        QObject::connect(timer, &QTimer::timeout, waiter, [self, waiter] {
            waiter->deleteLater();
            log().warning("PR backfill: gave up waiting for user: no user record within 30 seconds");
            self->end();
        });
        QObject::connect(auth, &QObject::destroyed, waiter, [self, waiter] {
            waiter->deleteLater();
            log().warning("PR backfill: gave up waiting for user: the account state ended");
            self->end();
        });
        timer->start(30000);
    }

private:
    int64_t elapsed() const { return services::nowMs() - m_startedAt; }

    // Finishing a finished promise again runs its continuations a second time in Qt 6.4, which crashes
    // them: every way out of the run ends here, and only the first finishes.
    void end()
    {
        if (std::exchange(m_ended, true))
            return;
        m_promise->finish();
    }

    void failed(std::exception_ptr failure)
    {
        const std::string error = presetJobsErrorText(failure);
        log().severe("Error backfilling personal records " + error);
        Json properties = Json::object();
        properties["error"] = error;
        properties["durationMs"] = elapsed();
        analytics::logEvent("pr_backfill_error", properties);
        end();
    }

    template <typename T, typename OnValue> void then(QFuture<T> future, OnValue onValue)
    {
        auto self = shared_from_this();
        whenDone(continuationAnchor(), std::move(future), [self, onValue](auto &&...value) mutable {
            try {
                onValue(std::forward<decltype(value)>(value)...);
            } catch (...) {
                self->failed(std::current_exception());
            }
        }, [self](const std::exception &) { self->failed(std::current_exception()); });
    }

    /// Sets the account's flag, saves the record and goes on.
    void markDone(std::function<void()> next)
    {
        AuthState *auth = AuthState::Instance::find();
        if (!auth || !auth->user() || auth->uid() != m_uid)
            throw std::runtime_error("No User Data");
        auth->user()->hasMigratedPersonalRecords = true;
        then(auth->saveUserChanges(), std::move(next));
    }

    void withUser()
    {
        try {
            AuthState *auth = AuthState::Instance::find();
            if (!auth || !auth->user() || !auth->uid())
                return end();
            m_uid = *auth->uid();
            const User &user = *auth->user();
            const int64_t signupDate = user.signupDate.value_or(0);
            if (user.hasMigratedPersonalRecords == true) {
                analytics::logEvent("pr_backfill_skipped", Json{{"reason", "already_migrated"}});
                return end();
            }
            if (signupDate >= kPersonalRecordsLaunchMs) {
                return markDone([this, signupDate] {
                    analytics::logEvent("pr_backfill_skipped",
                                        Json{{"reason", "new_user_after_feature_launch"}, {"signupDate", signupDate}});
                    end();
                });
            }
            analytics::logEvent("pr_backfill_started", Json{{"signupDate", signupDate}});
            log().info("PR backfill: starting for legacy user " + m_uid + " (signupDate="
                       + (user.signupDate ? std::to_string(*user.signupDate) : std::string("null")) + ")");
            then(firestore::fetchWorkoutThreadOrderByCreatedAtLazyLoaded(m_uid, services::nowMs(),
                                                                         kPersonalRecordsBackfillThreads),
                 [this](std::vector<WorkoutThread> threads) { withThreads(std::move(threads)); });
        } catch (...) {
            failed(std::current_exception());
        }
    }

    void withThreads(std::vector<WorkoutThread> threads)
    {
        m_totalThreads = static_cast<int64_t>(threads.size());
        for (WorkoutThread &thread : threads) {
            if (thread.workout && thread.workout->finishedAt.value_or(0) > 0)
                m_completed.push_back(std::move(thread));
        }
        if (m_completed.empty()) {
            return markDone([this] {
                analytics::logEvent("pr_backfill_completed", Json{{"reason", "no_completed_workouts"},
                                                                  {"totalThreads", m_totalThreads},
                                                                  {"durationMs", elapsed()}});
                end();
            });
        }
        then(firestore::fetchAllPresetStatuses(m_uid), [this](const std::vector<PresetStatusGroup> &stored) {
            m_stored = stored;
            for (const PresetStatusGroup &group : stored)
                m_groups.insert_or_assign(group.id(), group);
            m_groupsBefore = static_cast<int64_t>(m_groups.size());
            loadExercises();
        });
    }

    void loadExercises()
    {
        std::vector<QFuture<void>> loads;
        auto self = shared_from_this();
        for (size_t i = 0; i < m_completed.size(); ++i) {
            if (m_completed[i].workout->exercisesLoaded())
                continue;
            auto done = std::make_shared<QPromise<void>>();
            done->start();
            loads.push_back(done->future());
            const std::string id = m_completed[i].id;
            whenDone(
                continuationAnchor(), m_loader(id),
                [self, i, done](const std::optional<ExerciseWorkoutList> &exercises) {
                    if (exercises)
                        self->m_completed[i].workout->storedExercises = *exercises;
                    done->finish();
                },
                [self, id, done](const std::exception &) {
                    ++self->m_hydrationFailures;
                    log().warning("loadWorkoutExercises failed for thread " + id);
                    done->finish();
                });
        }
        then(presetJobsAllSettled(loads), [this] { replayAndWrite(); });
    }

    void replayAndWrite()
    {
        std::stable_sort(m_completed.begin(), m_completed.end(), [](const WorkoutThread &a, const WorkoutThread &b) {
            return a.workout->finishedAt.value_or(0) < b.workout->finishedAt.value_or(0);
        });
        replayWorkoutsIntoGroups(m_completed, m_groups);

        // A workout finished since the groups were read has changed the holder's copy: each group is written
        // by replaying the same workouts onto the current copy, one change per preset at a time, so that
        // nothing the finish wrote is lost and the records end as the replay made them.
        std::map<std::string, std::vector<BaseExerciseWorkout>> performedByPreset;
        for (WorkoutThread &thread : m_completed) {
            for (BaseExerciseWorkout *exercise : thread.workout->getCurrentBaseExercises()) {
                if (exercise->isWarmup != true && exercise->presetId)
                    performedByPreset[*exercise->presetId].push_back(*exercise);
            }
        }
        ExerciseStatusState &holder = ExerciseStatusState::instance();
        PresetStatusGroups &cached = holder.statusesFor(m_uid);
        std::vector<QFuture<void>> writes;
        for (const auto &[presetId, group] : m_groups) {
            // Read before the workouts were replayed, so it is only taken where the holder has no copy.
            if (const auto stored = std::find_if(m_stored.begin(), m_stored.end(), [&](const auto &g) { return g.id() == presetId; });
                stored != m_stored.end())
                cached.try_emplace(presetId, *stored);
            auto performed = performedByPreset[presetId];
            writes.push_back(holder.changePresetStatus(presetId, m_uid, [performed](PresetStatusGroup &current) mutable {
                for (BaseExerciseWorkout &exercise : performed)
                    updatePersonalRecords(exercise, current);
            }));
        }
        then(presetJobsAllSettled(writes), [this] {
            markDone([this] {
                const int64_t groupsAfter = static_cast<int64_t>(m_groups.size());
                const int64_t duration = elapsed();
                analytics::logEvent("pr_backfill_completed",
                                    Json{{"reason", "ok"},
                                         {"totalThreads", m_totalThreads},
                                         {"completedWorkouts", static_cast<int64_t>(m_completed.size())},
                                         {"hydrationFailures", m_hydrationFailures},
                                         {"groupsBefore", m_groupsBefore},
                                         {"groupsAfter", groupsAfter},
                                         {"groupsCreated", groupsAfter - m_groupsBefore},
                                         {"durationMs", duration}});
                log().info("PR backfill: completed in " + std::to_string(duration) + "ms ("
                           + std::to_string(m_completed.size()) + " workouts → " + std::to_string(groupsAfter)
                           + " groups)");
                end();
            });
        });
    }

    WorkoutExercisesLoader m_loader;
    std::shared_ptr<QPromise<void>> m_promise;
    bool m_ended = false;
    int64_t m_startedAt;
    std::string m_uid;
    int64_t m_totalThreads = 0;
    int64_t m_hydrationFailures = 0;
    int64_t m_groupsBefore = 0;
    std::vector<WorkoutThread> m_completed;
    std::vector<PresetStatusGroup> m_stored;
    PresetStatusGroups m_groups;
};

} // namespace

QFuture<void> backfillPersonalRecords(WorkoutExercisesLoader loadExercises)
{
    if (!loadExercises)
        loadExercises = firestore::fetchWorkoutExercises;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> result = promise->future();
    std::make_shared<PersonalRecordsBackfill>(std::move(loadExercises), promise)->start();
    return result;
}

} // namespace movara
