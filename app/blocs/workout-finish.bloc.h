#pragma once

#include "models/file-attachment.model.h"
#include "models/json.h"
#include "models/schedule/sequential-schedule.model.h"
#include "models/workout-thread.model.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class BaseExerciseWorkout;
class WorkoutBloc;

/// The coach's side of a set recording sent for review with a finished workout.
struct CoachSubmissionContext {
    std::string coachUid;
    std::string senderUid;
    std::string messageThreadId;
    std::string messageId;
    std::string referencedWorkoutId;
    std::string referencedPresetId;
    std::string referencedParentPresetId;
    std::optional<std::string> body;
    int64_t sentAt = 0;
};

/// One set recording handed to the upload queue.
struct RecordingSubmission {
    FileAttachment attachment;
    std::optional<CoachSubmissionContext> coach;
    std::string entryId;
    std::optional<Json> poseEstimation;
    std::string setId;
    std::string athleteUid;
    std::string workoutId;
};

/// The dialog that shows the finish's progress; it closes on every way out of the finish.
class IFinishProgressDialog {
public:
    virtual ~IFinishProgressDialog() = default;
    virtual void show() = 0;
    virtual void close() = 0;
};

/// What the finish reaches of the messages, the upload queue and the schedules, whose owners live elsewhere.
class IWorkoutFinishServices {
public:
    virtual ~IWorkoutFinishServices() = default;
    /// The id of the message thread between the signed-in user and the coach, made when missing.
    virtual QFuture<std::string> getMessageThreadForUser(const std::string &coachUid) = 0;
    virtual QFuture<void> sendFinishedWorkoutMessages(const WorkoutThread &thread) = 0;
    virtual QFuture<void> submitRecording(const RecordingSubmission &submission) = 0;
    /// The stored schedule of the program; none when there is none.
    virtual QFuture<std::optional<SequentialSchedule>> getScheduleStatus(const std::string &programId) = 0;
    /// Records what the workout fulfilled of the schedule's evolutions and stores the schedule.
    virtual QFuture<void> updateEvolutions(const SequentialSchedule &schedule, const Workout &workout) = 0;
    /// Marks the workout done on its day of the schedule; not awaited.
    virtual void completeWorkout(const SequentialSchedule &schedule, const Workout &workout) = 0;
    /// Marks the workout finished in every cached schedule it belongs to.
    virtual QFuture<void> checkIsPartOfSchedule(const Workout &workout) = 0;
    /// Regenerates the personal program from its changed questionnaire.
    virtual QFuture<void> adjustPersonalProgram() = 0;
    virtual void updateScheduleStream() = 0;
    /// Reloads the logged-exercise statistics.
    virtual QFuture<void> refreshStatistics() = 0;
};

/// Turns the running strength workout into saved history: finish time, one exercise entry per performed
/// exercise, the thread with its exercises, queued recordings, the review allowance, the streak, the
/// schedule with its evolution snapshot, the preset statuses, the coach's messages, and the stop. Until the
/// thread and its entries are stored nothing of the running workout is let go, so a failure can be retried.
class WorkoutFinishExtensionNew : public QObject {
    Q_OBJECT
public:
    struct Services {
        IFinishProgressDialog *dialog = nullptr;
        IWorkoutFinishServices *finish = nullptr;
        /// The preset statuses after the workout; by default from the exercise statuses.
        std::function<QFuture<bool>(const Workout &, const std::optional<std::string> &)> updatePresetStatuses;
    };

    WorkoutFinishExtensionNew(WorkoutBloc &bloc, Services services, QObject *parent = nullptr);

    /// True after a complete finish, false when nobody is signed in; a failure is logged, reported and
    /// passed on, leaving the running workout in place.
    QFuture<bool> finishWorkout();
    /// Sets the entry fields on the running workout's exercises and starts their writes.
    QFuture<std::vector<QFuture<void>>> correctAndPushExerciseEntries(const WorkoutThread &thread);

private:
    struct Run;
    /// Hands every recorded set to the upload queue; the run's thread keeps what that gives its sets (the
    /// submission ids, the pending upload), which the coach's messages read afterwards.
    QFuture<void> enqueueRecordingUploads(std::shared_ptr<Run> run);
    QFuture<void> pushExerciseEntry(const WorkoutThread &thread, BaseExerciseWorkout &exercise,
                                    const std::optional<std::string> &submissionThreadId);
    QFuture<void> chargeReviewRequests(const WorkoutThread &thread);
    QFuture<void> updateSchedule(const Workout &workout);
    QFuture<void> finishAfterSaving(std::shared_ptr<Run> run);

    WorkoutBloc &m_bloc;
    Services m_services;
};

} // namespace movara
