#pragma once

#include "blocs/start-up-holders.interface.h"
#include "models/workout-thread.model.h"
#include "sdk/document-snapshot.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara {

/// The signed-in athlete's finished workouts: loaded page by page or back to a time, their exercises on
/// demand, saved, deleted and patched with uploaded recordings; and the one-time streak count of a user who
/// has none. Replaced by a fresh instance whenever the signed-in account changes.
class WorkoutThreadState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The workout history is process-wide; views receive it from the root.")
public:
    using Instance = StaticInstance<WorkoutThreadState>;
    static constexpr int64_t kPageSize = 15;

    explicit WorkoutThreadState(QObject *parent = nullptr);
    static WorkoutThreadState &instance();
    static void reset();

    /// Loads the page after the last cached thread (the newest threads when none is cached); true when the
    /// page was empty. Starts the streak count when the user has no streak.
    QFuture<bool> loadRecentWorkouts(const std::string &uid);
    /// The cached threads created at or after the time, loading the range not loaded yet. Fails while signed out.
    QFuture<std::vector<WorkoutThread>> fetchWorkoutThreadUntilTimestamp(int64_t time);
    /// The thread with its exercises (cached from now on); none when they were loaded already.
    QFuture<std::optional<WorkoutThread>> loadWorkoutExercises(const WorkoutThread &thread);
    /// The threads with their exercises loaded; the cache's change is announced once, after the last.
    QFuture<std::vector<WorkoutThread>> fetchExercisesForWorkouts(const std::vector<WorkoutThread> &threads);
    /// The thread with its exercises, from the cache or the store; none while no user record is loaded.
    QFuture<std::optional<WorkoutThread>> getWorkout(const std::string &id);
    /// Stores the finished workout: the thread, then its exercises when it has any; then caches it.
    QFuture<void> saveWorkoutThread(const WorkoutThread &thread);
    void addFinishedWorkoutThread(const WorkoutThread &thread);
    /// Deletes the thread and its exercise entries, then forgets it.
    QFuture<void> deleteWorkoutThread(const WorkoutThread &thread);
    /// Puts an uploaded recording on the cached copy of its set; the stored documents are patched elsewhere.
    void applyUploadedAttachment(const std::string &threadId, const std::string &setId, const Json &attachment,
                                 const std::optional<Json> &poseEstimation);
    /// The cached threads of the user created in the last 7 days.
    int64_t getWorkoutsLast7DaysCount(const std::string &uid) const;
    /// Counts the streak of a user record that has none, loading older pages as needed, and announces the user.
    QFuture<void> migrateStreakIfNeeded(const std::string &uid);

    std::vector<WorkoutThread> getAllWorkouts() const;
    /// Each cached thread in place, for a reader that needs a field or two of every one.
    void forEachWorkout(const std::function<void(const WorkoutThread &)> &visit) const;
    const WorkoutThread *cached(const std::string &id) const;
    std::optional<int64_t> fetchedUntil() const { return m_fetchedUntil; }

signals:
    /// The cached threads changed.
    void workoutThreadsChanged();

private:
    void cache(const WorkoutThread &thread);
    void cacheAll(const std::vector<WorkoutThread> &threads);
    /// Loads and caches the thread's exercises; a batch marks that it cached any in `cachedAny` and announces
    /// the change itself, a single load (no mark) announces it at once.
    QFuture<std::optional<WorkoutThread>> loadExercisesOf(const WorkoutThread &thread, const std::shared_ptr<bool> &cachedAny);

    std::vector<std::pair<std::string, WorkoutThread>> m_workoutThreadCache;
    std::optional<int64_t> m_fetchedUntil;
    /// Where the next page starts: the last document of the last page read.
    std::optional<DocumentSnapshot> m_lastPageDocument;
    bool m_countingStreak = false;
};

/// The workout history as start-up loads it.
class RecentWorkoutsLoader : public IRecentWorkoutsHolder {
public:
    QFuture<void> loadRecentWorkouts(const std::string &uid) override;
};

} // namespace movara
