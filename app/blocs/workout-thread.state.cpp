#include "blocs/workout-thread.state.h"

#include "api/analytics-logging.h"
#include "api/firestore/_base.h"
#include "api/firestore/content.h"
#include "api/firestore/workout-months.h"
#include "api/firestore/workout.h"
#include "blocs/auth.state.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/services/model-services.h"
#include "utils/logging.h"
#include "utils/then-for.h"
#include "utils/when-done.h"
#include "utils/workout-streak.utils.h"

#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <memory>

namespace movara {

namespace {

/// Settles once every future has, failing with the first failure in list order.
template <typename T> QFuture<void> workoutThreadsAllSettled(std::vector<QFuture<T>> futures)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> result = promise->future();
    if (futures.empty()) {
        promise->finish();
        return result;
    }
    struct Count {
        size_t left;
        std::exception_ptr first;
        size_t firstAt;
    };
    auto count = std::make_shared<Count>(Count{futures.size(), nullptr, futures.size()});
    for (size_t i = 0; i < futures.size(); ++i) {
        const auto settle = [promise, count, i](std::exception_ptr failure) {
            if (failure && i < count->firstAt) {
                count->first = failure;
                count->firstAt = i;
            }
            if (--count->left > 0)
                return;
            if (count->first)
                promise->setException(count->first);
            promise->finish();
        };
        whenDone(continuationAnchor(), futures[i], [settle](auto &&...) { settle(nullptr); },
                 [settle](const std::exception &) { settle(std::current_exception()); });
    }
    return result;
}

/// Runs next once first has succeeded, and settles with it.
QFuture<void> workoutThreadsThen(const QObject *receiver, QFuture<void> first, std::function<QFuture<void>()> next)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> result = promise->future();
    const auto fail = [promise](const std::exception &) {
        promise->setException(std::current_exception());
        promise->finish();
    };
    whenDone(receiver, std::move(first), [receiver, promise, next, fail] {
        whenDone(receiver, next(), [promise] { promise->finish(); }, fail);
    }, fail);
    return result;
}

int64_t workoutThreadCreatedAt(const WorkoutThread &thread)
{
    return thread.createdAt.value_or(0);
}

/// Builds the month summaries of the times anew after a thread of theirs changed; a failure is logged and
/// leaves the change itself standing.
QFuture<void> summarizeWorkoutMonths(const std::optional<std::string> &uid, std::vector<int64_t> times)
{
    if (!uid)
        return QtFuture::makeReadyFuture();
    std::vector<QFuture<void>> writes;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const bool again = std::any_of(times.begin(), times.begin() + std::ptrdiff_t(i), [&](int64_t earlier) {
            return WorkoutMonthSummary::monthStartOf(earlier) == WorkoutMonthSummary::monthStartOf(times[i]);
        });
        if (!again)
            writes.push_back(failedOnThrow([&] { return firestore::summarizeWorkoutMonth(*uid, times[i]); }));
    }
    return workoutThreadsAllSettled(writes).onFailed([](const std::exception &error) {
        log().warning(std::string("Error keeping the workouts' month summary ") + error.what());
    });
}

} // namespace

WorkoutThreadState::WorkoutThreadState(QObject *parent) : QObject(parent) {}

WorkoutThreadState &WorkoutThreadState::instance()
{
    return Instance::get();
}

void WorkoutThreadState::reset()
{
    Instance::replace(std::make_unique<WorkoutThreadState>());
}

const WorkoutThread *WorkoutThreadState::cached(const std::string &id) const
{
    for (const auto &[key, thread] : m_workoutThreadCache) {
        if (key == id)
            return &thread;
    }
    return nullptr;
}

void WorkoutThreadState::cache(const WorkoutThread &thread)
{
    json::setEntry(m_workoutThreadCache, thread.id, thread);
}

void WorkoutThreadState::cacheAll(const std::vector<WorkoutThread> &threads)
{
    for (const WorkoutThread &thread : threads)
        cache(thread);
    emit workoutThreadsChanged();
}

std::vector<WorkoutThread> WorkoutThreadState::getAllWorkouts() const
{
    std::vector<WorkoutThread> threads;
    for (const auto &[id, thread] : m_workoutThreadCache)
        threads.push_back(thread);
    return threads;
}

void WorkoutThreadState::forEachWorkout(const std::function<void(const WorkoutThread &)> &visit) const
{
    for (const auto &[id, thread] : m_workoutThreadCache)
        visit(thread);
}

QFuture<bool> WorkoutThreadState::loadRecentWorkouts(const std::string &uid)
{
    // After the last document of the previous page (its time and id), not "its time less a millisecond",
    // which would skip a thread created a millisecond earlier and every tie.
    const std::optional<DocumentSnapshot> after = m_workoutThreadCache.empty() ? std::nullopt : m_lastPageDocument;
    return thenFor<bool>(this, firestore::fetchWorkoutThreadPage(uid, after, kPageSize),
                         [this, uid](const firestore::WorkoutThreadPage &page) {
                             if (page.lastDocument)
                                 m_lastPageDocument = page.lastDocument;
                             cacheAll(page.threads);
                             leaveRunning(this, migrateStreakIfNeeded(uid), "Counting the workout streak");
                             return page.threads.empty();
                         });
}

QFuture<std::vector<WorkoutThread>> WorkoutThreadState::fetchWorkoutThreadUntilTimestamp(int64_t time)
{
    const auto uid = services::signedInUserId();
    if (!uid)
        return QtFuture::makeExceptionalFuture<std::vector<WorkoutThread>>(
            std::make_exception_ptr(std::runtime_error("No User Logged In")));
    const auto since = [this, time] {
        std::vector<WorkoutThread> threads;
        for (const auto &[id, thread] : m_workoutThreadCache) {
            if (workoutThreadCreatedAt(thread) >= time)
                threads.push_back(thread);
        }
        return threads;
    };
    const int64_t from = m_fetchedUntil.value_or(services::nowMs());
    if (time >= from)
        return QtFuture::makeReadyFuture(since());
    return thenFor<std::vector<WorkoutThread>>(this, firestore::fetchWorkoutThreadFromTo(*uid, from, time),
                                                [this, time, since](const std::vector<WorkoutThread> &threads) {
                                                    m_fetchedUntil = time;
                                                    cacheAll(threads);
                                                    return since();
                                                });
}

QFuture<std::optional<WorkoutThread>> WorkoutThreadState::loadWorkoutExercises(const WorkoutThread &thread)
{
    return loadExercisesOf(thread, nullptr);
}

QFuture<std::optional<WorkoutThread>> WorkoutThreadState::loadExercisesOf(const WorkoutThread &thread,
                                                                          const std::shared_ptr<bool> &cachedAny)
{
    if (thread.workout && thread.workout->exercisesLoaded())
        return QtFuture::makeReadyFuture(std::optional<WorkoutThread>());
    return thenFor<std::optional<WorkoutThread>>(
        this, firestore::fetchWorkoutExercises(thread.id),
        [this, thread, cachedAny](const std::optional<ExerciseWorkoutList> &exercises) -> std::optional<WorkoutThread> {
            WorkoutThread loaded = thread;
            if (exercises && loaded.workout) {
                loaded.workout->storedExercises = *exercises;
                cache(loaded);
                if (cachedAny)
                    *cachedAny = true;
                else
                    emit workoutThreadsChanged();
            }
            return loaded;
        });
}

QFuture<std::vector<WorkoutThread>> WorkoutThreadState::fetchExercisesForWorkouts(const std::vector<WorkoutThread> &threads)
{
    // One announcement for the whole batch: every listener reads the whole cache again, and a history of
    // hundreds of workouts (the statistics' time frame "All") announced thread by thread took seconds.
    auto cachedAny = std::make_shared<bool>(false);
    std::vector<QFuture<std::optional<WorkoutThread>>> loads;
    for (const WorkoutThread &thread : threads)
        loads.push_back(loadExercisesOf(thread, cachedAny));
    // Announced whether or not a load failed: the others are cached all the same.
    QPointer<WorkoutThreadState> guard(this);
    QFuture<void> announced = workoutThreadsAllSettled(loads).then(QtFuture::Launch::Sync, [guard, cachedAny](QFuture<void> settled) {
        if (guard && *cachedAny)
            emit guard->workoutThreadsChanged();
        settled.waitForFinished(); // passes a failure on
    });
    return thenFor<std::vector<WorkoutThread>>(this, announced, [this, threads] {
        // The loaded copies are the cached ones now. A thread given with its exercises keeps them when the
        // cache holds it without: a reload of the list since (a changed user, a new page) caches threads bare.
        std::vector<WorkoutThread> loaded;
        for (const WorkoutThread &thread : threads) {
            const WorkoutThread *fresh = cached(thread.id);
            const bool freshHasExercises = fresh && fresh->workout && fresh->workout->exercisesLoaded();
            const bool givenHasExercises = thread.workout && thread.workout->exercisesLoaded();
            loaded.push_back(fresh && (freshHasExercises || !givenHasExercises) ? *fresh : thread);
        }
        return loaded;
    });
}

QFuture<std::optional<WorkoutThread>> WorkoutThreadState::getWorkout(const std::string &id)
{
    const AuthState *auth = AuthState::Instance::find();
    if (!auth || !auth->user())
        return QtFuture::makeReadyFuture(std::optional<WorkoutThread>());
    if (const WorkoutThread *thread = cached(id)) {
        if (thread->workout && thread->workout->exercisesLoaded())
            return QtFuture::makeReadyFuture(std::optional<WorkoutThread>(*thread));
        return thenFor<std::optional<WorkoutThread>>(
            this, firestore::fetchWorkoutExercises(id),
            [this, id](const std::optional<ExerciseWorkoutList> &exercises) -> std::optional<WorkoutThread> {
                const WorkoutThread *current = cached(id);
                if (!current)
                    return std::nullopt;
                WorkoutThread thread = *current;
                if (exercises && thread.workout)
                    thread.workout->storedExercises = *exercises;
                return thread;
            });
    }
    auto exercises = std::make_shared<std::optional<ExerciseWorkoutList>>();
    const QFuture<void> exercisesRead = thenFor<void>(
        this, analytics::measuredFuture(firestore::fetchWorkoutExercises(id), "Fetch Workout Exercises"),
        [exercises](const std::optional<ExerciseWorkoutList> &list) { *exercises = list; });
    auto thread = std::make_shared<std::optional<WorkoutThread>>();
    const QFuture<void> threadRead =
        thenFor<void>(this, analytics::measuredFuture(firestore::fetchWorkoutThread(id), "Fetch Workout"),
                      [thread](const std::optional<WorkoutThread> &read) { *thread = read; });
    return thenFor<std::optional<WorkoutThread>>(
        this, workoutThreadsAllSettled(std::vector<QFuture<void>>{threadRead, exercisesRead}),
        [this, thread, exercises]() -> std::optional<WorkoutThread> {
            if (!*thread)
                return std::nullopt;
            if (*exercises && (*thread)->workout)
                (*thread)->workout->storedExercises = **exercises;
            cache(**thread);
            emit workoutThreadsChanged();
            return *thread;
        });
}

QFuture<void> WorkoutThreadState::saveWorkoutThread(const WorkoutThread &thread)
{
    const auto failed = [](const std::exception &error) {
        log().severe(std::string("Error saving workout thread ") + error.what());
    };
    if (!thread.workout) {
        const std::runtime_error error("The workout thread has no workout");
        failed(error);
        return QtFuture::makeExceptionalFuture(std::make_exception_ptr(error));
    }
    const ExerciseWorkoutList exercises = thread.workout->storedExercises.value_or(ExerciseWorkoutList{});
    const std::string id = thread.id;
    // The exercises live in their own document; the thread's document carries only their summary, written
    // with them. A thread saved without its exercises keeps the summary it was read with.
    WorkoutThread saved = thread;
    if (thread.workout->storedExercises)
        saved.exerciseSummary = ExerciseSummaryEntry::ofExercises(exercises);
    WorkoutThread stored = saved;
    stored.workout->storedExercises.reset();
    // The statistics count whole months from their summaries: the month it is in now, and the one it was in.
    std::vector<int64_t> months{workoutThreadCreatedAt(saved)};
    if (const WorkoutThread *before = cached(id))
        months.push_back(workoutThreadCreatedAt(*before));
    QFuture<void> threadWrite = firestore::pushWorkoutThread(stored);
    QFuture<void> written = exercises.empty()
        ? threadWrite
        : workoutThreadsThen(this, threadWrite,
                             [exercises, id] { return firestore::pushWorkoutExercises(exercises, id); });
    const std::optional<std::string> uid = saved.creatorUid;
    QFuture<void> summarized =
        workoutThreadsThen(this, written, [uid, months] { return summarizeWorkoutMonths(uid, months); });
    return thenFor<void>(this, summarized, [this, saved] { addFinishedWorkoutThread(saved); })
        .onFailed([failed](const std::exception &error) {
            failed(error);
            throw;
        });
}

void WorkoutThreadState::addFinishedWorkoutThread(const WorkoutThread &thread)
{
    cache(thread);
    emit workoutThreadsChanged();
}

QFuture<void> WorkoutThreadState::deleteWorkoutThread(const WorkoutThread &thread)
{
    const std::string uid = thread.creatorUid ? *thread.creatorUid : services::signedInUserId().value_or("");
    std::vector<QFuture<void>> deletions;
    if (thread.workout) {
        WorkoutThread copy = thread;
        for (BaseExerciseWorkout *exercise : copy.workout->getCurrentBaseExercises()) {
            if (exercise->entryId)
                deletions.push_back(firestore::deleteExerciseEntry(uid, *exercise));
        }
    }
    const std::string id = thread.id;
    const QFuture<void> entriesGone = workoutThreadsAllSettled(deletions);
    const QFuture<void> threadDeleted =
        workoutThreadsThen(this, entriesGone, [id] { return firestore::deleteWorkoutThread(id); });
    const int64_t createdAt = workoutThreadCreatedAt(thread);
    const std::optional<std::string> creator = uid.empty() ? std::nullopt : std::optional<std::string>(uid);
    const QFuture<void> threadGone = workoutThreadsThen(this, threadDeleted, [creator, createdAt] {
        return summarizeWorkoutMonths(creator, {createdAt});
    });
    return thenFor<void>(this, threadGone, [this, id] {
               std::erase_if(m_workoutThreadCache, [&id](const auto &entry) { return entry.first == id; });
               emit workoutThreadsChanged();
           })
        .onFailed([](const std::exception &error) {
            log().severe(std::string("Error deleting workout thread ") + error.what());
            throw;
        });
}

void WorkoutThreadState::applyUploadedAttachment(const std::string &threadId, const std::string &setId,
                                                 const Json &attachment, const std::optional<Json> &poseEstimation)
{
    WorkoutThread *thread = json::entry(m_workoutThreadCache, threadId);
    if (!thread || !thread->workout) {
        log().info("[applyUploadedAttachment] workoutThreadId=" + threadId
                   + " not in cache (cold-load will use the doc patch)");
        return;
    }
    bool changed = false;
    for (BaseExerciseWorkout *exercise : thread->workout->getCurrentBaseExercises()) {
        for (ExerciseSet &set : exercise->sets) {
            if (set.id == setId) {
                set.attachment = FileAttachment::fromJson(attachment);
                if (poseEstimation)
                    set.poseEstimation = *poseEstimation;
                changed = true;
                break;
            }
        }
        if (changed)
            break;
    }
    log().info("[applyUploadedAttachment] workoutThreadId=" + threadId + " setId=" + setId
               + " changed=" + (changed ? "true" : "false"));
    if (changed)
        emit workoutThreadsChanged();
}

int64_t WorkoutThreadState::getWorkoutsLast7DaysCount(const std::string &uid) const
{
    const int64_t since = services::nowMs() - 604800LL * 1000;
    return std::count_if(m_workoutThreadCache.begin(), m_workoutThreadCache.end(), [&](const auto &entry) {
        return entry.second.creatorUid == uid && workoutThreadCreatedAt(entry.second) >= since;
    });
}

QFuture<void> WorkoutThreadState::migrateStreakIfNeeded(const std::string &uid)
{
    AuthState *auth = AuthState::Instance::find();
    // One count at a time: the pages a count loads start counts of their own otherwise.
    if (!auth || !auth->user() || !auth->user()->needsStreakComputation() || m_countingStreak)
        return QtFuture::makeReadyFuture();
    m_countingStreak = true;
    const auto createdTimes = [this] {
        std::vector<int64_t> times;
        for (const auto &[id, thread] : m_workoutThreadCache)
            times.push_back(workoutThreadCreatedAt(thread));
        return times;
    };
    // The count asks whether a page brought any threads; a page's own answer is whether it was empty.
    const auto loadMore = [this, uid] {
        return thenFor<bool>(this, loadRecentWorkouts(uid), [](bool emptyPage) { return !emptyPage; });
    };
    QPointer<WorkoutThreadState> self(this);
    return thenFor<void>(this, WorkoutStreakUtils::calculateStreakFromWorkouts(createdTimes, loadMore),
                         [this](const WorkoutStreakUtils::StreakResult &result) {
                             m_countingStreak = false;
                             AuthState *auth = AuthState::Instance::find();
                             if (!auth || !auth->user())
                                 return;
                             auth->user()->weekStreak = result.first;
                             auth->user()->lastFinishedWorkout = result.second.value_or(0);
                             auth->updateUserSubject();
                         })
        .onFailed([self](const std::exception &) {
            if (self)
                self->m_countingStreak = false;
            throw;
        });
}

QFuture<void> RecentWorkoutsLoader::loadRecentWorkouts(const std::string &uid)
{
    return WorkoutThreadState::instance().loadRecentWorkouts(uid).then([](bool) {});
}

} // namespace movara
