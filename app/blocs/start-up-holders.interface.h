#pragma once

#include <QFuture>

#include <string>

// What start-up and the life cycle of the root view ask of the holders and services that they start. Each
// is a small interface, so that the composition root joins the real holder when it exists and a test gives
// its own.
namespace movara {

/// The running workout as start-up and the life cycle see it.
class IUnfinishedWorkoutHolder {
public:
    virtual ~IUnfinishedWorkoutHolder() = default;
    /// Restores the workout left unfinished on this device, if any; never fails.
    virtual QFuture<void> loadUnfinishedWorkout() = 0;
    /// Saves the running workout so that it survives the process; does nothing without one.
    virtual QFuture<void> persistUnfinishedWorkout() = 0;
};

/// The signed-in user's recent workouts.
class IRecentWorkoutsHolder {
public:
    virtual ~IRecentWorkoutsHolder() = default;
    /// Loads the first page of the user's recent workouts.
    virtual QFuture<void> loadRecentWorkouts(const std::string &uid) = 0;
};

/// The reminder that a workout was left unfinished.
class IUnfinishedWorkoutReminder {
public:
    virtual ~IUnfinishedWorkoutReminder() = default;
    /// Schedules it, when the user allows it and a workout is running; failures are its own to report.
    virtual QFuture<void> scheduleUnfinishedWorkoutReminder() = 0;
    virtual QFuture<void> clearUnfinishedWorkoutReminder() = 0;
};

/// The holders and background services that start-up starts and then leaves to run.
class IStartedServices {
public:
    virtual ~IStartedServices() = default;
    /// Makes sure the cache of the user's schedule statuses exists, so that it follows the account from now on.
    virtual void ensureScheduleStatusCache() = 0;
    /// Starts the queue that uploads set recordings made while offline.
    virtual QFuture<void> initRecordingUploadQueue() = 0;
    /// Fills in the personal records of workouts logged before records were kept.
    virtual QFuture<void> backfillPersonalRecords() = 0;
    /// Loads the catalogue of repetition classifiers.
    virtual QFuture<void> bootstrapRepClassifierCatalog() = 0;
    /// Starts the local cache through which streamed videos play.
    virtual QFuture<void> startVideoCache() = 0;
    virtual QFuture<void> initializeNotifications() = 0;
    virtual QFuture<void> initializePushMessaging() = 0;
};

} // namespace movara
