#pragma once

#include "blocs/start-up-holders.interface.h"

namespace movara {

/// Answers for the holders and background services that have not joined the App yet: the running workout,
/// the recent workouts, the reminders, the schedule status cache, the upload queue, the record backfill,
/// the repetition classifiers, the video cache and the messaging services. Each request settles at once
/// without effect, so start-up and the life cycle run in their full order already; the composition root
/// hands out a real holder in place of this one as each joins.
class AbsentHolders : public IUnfinishedWorkoutHolder,
                      public IRecentWorkoutsHolder,
                      public IUnfinishedWorkoutReminder,
                      public IStartedServices {
public:
    QFuture<void> loadUnfinishedWorkout() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> persistUnfinishedWorkout() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> loadRecentWorkouts(const std::string &) override { return QtFuture::makeReadyFuture(); }
    QFuture<void> scheduleUnfinishedWorkoutReminder() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> clearUnfinishedWorkoutReminder() override { return QtFuture::makeReadyFuture(); }
    void ensureScheduleStatusCache() override {}
    QFuture<void> initRecordingUploadQueue() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> backfillPersonalRecords() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> bootstrapRepClassifierCatalog() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> startVideoCache() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> initializeNotifications() override { return QtFuture::makeReadyFuture(); }
    QFuture<void> initializePushMessaging() override { return QtFuture::makeReadyFuture(); }
};

} // namespace movara
