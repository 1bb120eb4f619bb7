#pragma once

#include "models/content/routine-workout/workout.model.h"
#include "models/workout-thread.model.h"

#include <QFuture>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string>

namespace movara {

class WorkoutBloc;

/// The schedules as a finished workout updates them.
class IWorkoutSchedules {
public:
    virtual ~IWorkoutSchedules() = default;
    /// Marks the workout done on the program day it was started for (its program id and indexes);
    /// settles once the schedule was found and the completion started.
    virtual QFuture<void> completeScheduledWorkout(const Workout &workout) = 0;
    /// Marks the workout finished in every cached schedule it belongs to.
    virtual QFuture<void> checkIsPartOfSchedule(const Workout &workout) = 0;
    /// Tells the schedule views that the schedules changed.
    virtual void updateScheduleStream() = 0;
};

/// What a cardio or follow-along workout shares: its start under a new thread, its finish (finish time,
/// saving, streak, analytics, schedule, events, wearable) and the hooks through which each kind adds its
/// own steps. The thread lives in the workout state holder.
class WorkoutSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A session belongs to the running workout.")
public:
    explicit WorkoutSession(WorkoutBloc &bloc, QObject *parent = nullptr);

    virtual Workout &workout() = 0;
    /// The class name the logs give.
    virtual std::string sessionName() const = 0;
    /// Ends whatever the session runs; called once when the holder lets go of it.
    virtual void dispose() {}

    /// Starts the workout under a new thread; uid none means the signed-in user.
    QFuture<bool> startWorkout(const std::optional<std::string> &uid, bool startedFromProgramPage);
    /// The finished thread, or none when the finish did not happen.
    QFuture<std::optional<WorkoutThread>> finishWorkout();
    QFuture<void> completeScheduleEntry();

    /// "finishedAt" now, or, when the workout started on another local date, 23:59:59 local time of the
    /// start date with "uncorrectedFinishedAt" now.
    static void stampFinishedAt(Workout &workout, int64_t nowMs);
    /// Puts the workout on the thread; a thread without a creator gets the signed-in user as coach and
    /// participant.
    static void attachWorkoutToThread(WorkoutThread &thread, const Workout &workout);
    /// Adds "workout_finished" to the athlete's coaching lead; not awaited.
    static void addLeadLifecycleEvent(const WorkoutThread &thread);
    /// The signed-in athlete's weekly streak after a finish now; the user write is started, not awaited.
    static void updateWorkoutStreak();

signals:
    /// The session changed; its screens rebuild.
    void changed();

protected:
    virtual QFuture<void> onAfterThreadCreated() { return QtFuture::makeReadyFuture(); }
    virtual QFuture<void> onBeforeFinish() { return QtFuture::makeReadyFuture(); }
    virtual QFuture<void> onAfterFinish() { return QtFuture::makeReadyFuture(); }
    WorkoutBloc &bloc() const { return m_bloc; }

private:
    QFuture<std::optional<WorkoutThread>> finishSaved(WorkoutThread thread);
    void writeHealthAndClearWearable();

    WorkoutBloc &m_bloc;
};

} // namespace movara
