#pragma once

#include "blocs/schedule.state.h"
#include "blocs/workout-finish.bloc.h"
#include "blocs/workout-session.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace movara {

class AppScheduleEnvironment;
class RecordingUploadQueue;

/// What a finished workout reaches in the running App: the chat thread with the coach and the messages
/// sent into it, the recording upload queue, the schedule status cache with the schedule logic, and the
/// statistics. Serves the strength finish and the sessions alike.
class AppWorkoutFinishServices : public QObject, public IWorkoutFinishServices, public IWorkoutSchedules {
    Q_OBJECT
public:
    struct Services {
        RecordingUploadQueue *uploads = nullptr;
        /// Reloads the logged-exercise statistics; none while no statistics are held, so none to reload.
        std::function<QFuture<void>()> refreshStatistics;
    };

    explicit AppWorkoutFinishServices(Services services, QObject *parent = nullptr);

    /// The thread with the coach, found or made by the message threads; fails for the user's own uid.
    QFuture<std::string> getMessageThreadForUser(const std::string &coachUid) override;
    /// Sends the coach the workout and its noted and recorded sets through the message threads.
    QFuture<void> sendFinishedWorkoutMessages(const WorkoutThread &thread) override;
    QFuture<void> submitRecording(const RecordingSubmission &submission) override;
    QFuture<std::optional<SequentialSchedule>> getScheduleStatus(const std::string &programId) override;
    QFuture<void> updateEvolutions(const SequentialSchedule &schedule, const Workout &workout) override;
    void completeWorkout(const SequentialSchedule &schedule, const Workout &workout) override;
    QFuture<void> checkIsPartOfSchedule(const Workout &workout) override;
    QFuture<void> adjustPersonalProgram() override;
    void updateScheduleStream() override;
    QFuture<void> refreshStatistics() override;

    QFuture<void> completeScheduledWorkout(const Workout &workout) override;

private:
    Services m_services;
};

/// Lets the schedule logic check the evolution goals of a finished workout.
void joinScheduleEvolutionChecks(AppScheduleEnvironment &environment);

} // namespace movara
