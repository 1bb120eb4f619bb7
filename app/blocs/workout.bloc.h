#pragma once

#include "blocs/start-up-holders.interface.h"
#include "blocs/unfinished-workout-text.h"
#include "models/chat-message.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-interval.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/cardio-type.h"
#include "models/workout-thread.model.h"
#include "players/player-services.h"
#include "players/workout.player.h"
#include "utils/static-instance.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class AppSettings;
class IPreferences;
class Routine;
class IWorkoutSchedules;
class WearableState;

class WorkoutBloc;
class WorkoutSession;

/// The schedule day a workout is started for, as the routine page knows it.
struct SelectedScheduleEntry {
    std::optional<std::string> programId;
    std::optional<int64_t> dayIndex;
    std::optional<int64_t> phaseDayIndex;
    std::optional<std::string> dayId;
    std::optional<int64_t> phaseIndex;
};

/// The workout assistant of the running workout, as the holder sets it up and disposes of it.
class IWorkoutAssistant {
public:
    virtual ~IWorkoutAssistant() = default;
    struct Setup {
        std::string instanceId;
        std::string title;
        std::string welcomeText;
        /// The running workout as the assistant's context.
        std::function<std::string()> contextProvider;
        /// Every answer of the assistant.
        std::function<void(ChatMessage &)> onAnswer;
    };
    virtual void disposeInstance(const std::string &instanceId) = 0;
    virtual void create(Setup setup) = 0;
};

/// The durable copies of set recordings, made before the running workout is written.
class IDurableRecordings {
public:
    virtual ~IDurableRecordings() = default;
    /// Moves the recording into durable storage; yields its durable local path.
    virtual QFuture<std::string> persistRecordingDurably(const FileAttachment &attachment) = 0;
};

/// The holder of the one running workout: a strength player or a session, with the thread it is saved
/// under. Starts, continues, replaces and stops it, keeps it in the preferences as the unfinished workout
/// so that a restart continues it, and wires the workout assistant to it.
class WorkoutBloc : public QObject, public IUnfinishedWorkoutHolder {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The running workout is process-wide.")
    Q_PROPERTY(movara::WorkoutPlayer *workoutPlayer READ workoutPlayer NOTIFY workoutChanged)
    Q_PROPERTY(bool hasWorkout READ hasWorkout NOTIFY workoutChanged)
    Q_PROPERTY(QString finishingMessage READ finishingMessageText NOTIFY finishingMessageChanged)
public:
    using Instance = StaticInstance<WorkoutBloc>;
    static constexpr const char *kUnfinishedWorkoutKey = "UNFINISHED_WORKOUT";
    static constexpr const char *kAssistantInstanceId = "workout-assistant";

    struct Services {
        IPreferences *preferences = nullptr;
        AppSettings *settings = nullptr;
        /// What every player gets; the holder's own persistence replaces its persistUnfinishedWorkout.
        const PlayerServices *playerServices = nullptr;
        WearableState *wearable = nullptr;
        IUnfinishedWorkoutReminder *reminder = nullptr;
        IWorkoutAssistant *assistant = nullptr;
        IDurableRecordings *recordings = nullptr;
        IWorkoutSchedules *schedules = nullptr;
        /// The assistant's welcome text in the current language.
        std::function<std::string()> assistantWelcomeText = [] { return std::string(); };
        /// Clears the distance sensor's repetition state.
        std::function<void()> clearDistanceSensor = [] {};
        /// Asks for push permission; not awaited.
        std::function<void()> requestPushPermission = [] {};
        /// Carries the athlete's last weights into a new workout; by default from the exercise statuses.
        std::function<QFuture<bool>(Workout &, const QObject *, const std::optional<std::string> &)> applyStatusWeights;
        // The session makers are given the holder the session belongs to.
        /// Makes the cardio session of a kind, on the fitness machine connected now.
        std::function<std::unique_ptr<WorkoutSession>(WorkoutBloc &, CardioType,
                                                      const std::optional<std::vector<CardioInterval>> &)>
            makeCardioSession;
        /// Makes the cardio session that continues a stored cardio workout.
        std::function<std::unique_ptr<WorkoutSession>(WorkoutBloc &, const Workout &)> restoreCardioSession;
        /// Makes the follow-along session of a workout.
        std::function<std::unique_ptr<WorkoutSession>(WorkoutBloc &, const Workout &)> makeFollowAlongSession;
        /// The "deviceType" label of the connected fitness machine, none without one.
        std::function<std::optional<std::string>()> connectedMachineType = [] { return std::nullopt; };
        /// Deletes a local file; settles once it is gone.
        std::function<QFuture<void>(const std::string &path)> deleteFile;
    };

    explicit WorkoutBloc(Services services, QObject *parent = nullptr);
    ~WorkoutBloc() override;
    static WorkoutBloc &instance() { return Instance::get(); }
    /// A fresh holder in place of the installed one, restoring the stored workout again; the old player
    /// is left as it is.
    static void reset();

    /// Starts restoring the stored workout unless running under the test harness.
    void init();

    QFuture<void> loadUnfinishedWorkout() override;
    QFuture<void> persistUnfinishedWorkout() override;

    QFuture<bool> startWorkout(Routine routine, const std::optional<std::string> &uid,
                               const std::optional<SelectedScheduleEntry> &selectedScheduleEntry = std::nullopt,
                               bool startedFromProgramPage = false);
    QFuture<bool> startCardioWorkout(CardioType cardioType, const std::optional<std::vector<CardioInterval>> &intervals);
    QFuture<bool> startFollowAlong(const std::optional<std::string> &uid, Routine routine,
                                   const std::optional<SelectedScheduleEntry> &selectedScheduleEntry,
                                   bool startedFromProgramPage);
    QFuture<bool> continueWorkout(const WorkoutThread &thread);
    /// Replaces the running workout; fails with std::logic_error while no thread is held.
    void setWorkout(Workout workout);
    QFuture<bool> stopWorkout(bool cancelWorkout = false);
    QFuture<void> deleteTempRecordings();
    /// Drops the running workout without a status update; the stored record stays for the next start.
    void finishWithoutUpdatingStatus();

    /// Replaces the running workout by the one in an assistant answer; false when nothing was replaced.
    bool applyAIModifications(ChatMessage &message);
    void undoAIModification(ChatMessage &message);
    /// The running workout with its exercises and current exercise, as JSON text; none without one.
    std::optional<std::string> getWorkoutLLMContext() const;
    /// Sets with a review request in exercises not finished yet; 0 once the workout is finished.
    int64_t pendingReviewSubmissions() const;

    WorkoutPlayer *workoutPlayer() const { return m_workoutPlayer; }
    WorkoutSession *workoutSession() const { return m_workoutSession.get(); }
    /// The thread of the running workout, with the running workout attached.
    const std::optional<WorkoutThread> &workoutThread() const;
    /// The running workout: the player's, else the session's, else the thread's.
    Workout *currentWorkout() const;
    bool hasWorkout() const { return m_workoutPlayer || m_workoutSession; }
    const std::optional<std::string> &startedForUid() const { return m_startedForUid; }
    bool startedFromProgramPage() const { return m_startedFromProgramPage; }
    const std::optional<WorkoutThread> &lastFinishedThread() const { return m_lastFinishedThread; }
    void setLastFinishedThread(std::optional<WorkoutThread> thread) { m_lastFinishedThread = std::move(thread); }
    const std::optional<std::string> &finishingMessage() const { return m_finishingMessage; }
    void setFinishingMessage(const std::optional<std::string> &message);
    QString finishingMessageText() const { return QString::fromStdString(m_finishingMessage.value_or("")); }
    /// A fraction while finishing; nothing sets it, so the bar stays indeterminate.
    std::optional<double> finishingProgress() const { return m_finishingProgress; }

    // For the sessions, which share the thread rule and the start bookkeeping.
    /// The thread of a new workout by the thread rule: for another athlete when uid is given and not the
    /// signed-in user's; its coach is then the signed-in user.
    static WorkoutThread createThread(const Workout &workout, const std::optional<std::string> &uid);
    void beginSession(const std::optional<std::string> &uid, bool startedFromProgramPage, WorkoutThread thread);
    void announceWorkout();
    const Services &services() const { return m_services; }

signals:
    /// A workout was started, restored, replaced or stopped.
    void workoutChanged();
    void finishingMessageChanged();

private:
    WorkoutPlayer *makePlayer(Workout workout);
    void holdPlayer(WorkoutPlayer *player);
    /// Disposes of the player (settles once it is disposed) and deletes it afterwards.
    QFuture<void> retirePlayer(WorkoutPlayer *player);
    QFuture<void> disposeActiveSessions();
    void initWorkoutAIAssistant();
    void persistSoon();
    /// Persists at once when the running workout holds more completed sets than at the last look, so a
    /// logged set never waits for a debounce that a crash would cut short.
    void persistOnCompletedSet();
    QFuture<void> persistRecordingsDurably();
    std::optional<CardioType> cardioTypeFromConnectedDevice() const;
    void replacePlayerWorkout(Workout workout);
    QFuture<WorkoutPlayer *> preparePlayer(Workout workout, const std::optional<std::string> &uid);

    Services m_services;
    std::unique_ptr<PlayerServices> m_playerServices;
    QPointer<WorkoutPlayer> m_workoutPlayer;
    std::unique_ptr<WorkoutSession> m_workoutSession;
    mutable std::optional<WorkoutThread> m_workoutThread;
    /// The unfinished-workout record's text, keeping its machine samples' text between stores.
    UnfinishedWorkoutText m_unfinishedText;
    std::optional<std::string> m_startedForUid;
    std::optional<std::string> m_finishingMessage;
    std::optional<double> m_finishingProgress;
    std::optional<WorkoutThread> m_lastFinishedThread;
    bool m_startedFromProgramPage = false;
    /// What was logged when the unfinished workout was last kept (see persistOnCompletedSet).
    size_t m_loggedSets = 0;
    /// Counts starts, so that a late weight lookup of an earlier start does not install its player.
    uint64_t m_generation = 0;
};

/// Counts the exercises of a JSON list, members of groups included.
int64_t countJsonExercises(const Json &value);
/// Counts the exercises of a list, members of supersets and alternatives included.
int64_t countParsedExercises(const ExerciseWorkoutList &exercises);

} // namespace movara
