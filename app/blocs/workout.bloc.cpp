#include "blocs/workout.bloc.h"

#include "api/analytics-logging.h"
#include "api/firestore/_base.h"
#include "blocs/auth.state.h"
#include "blocs/preset-status.jobs.h"
#include "blocs/wearable.state.h"
#include "blocs/workout-session.h"
#include "models/content/routine-workout/exercises/exercise-workout/alternatives-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/base-exercise-workout.model.h"
#include "models/content/routine-workout/exercises/exercise-workout/superset-exercise-workout.model.h"
#include "models/content/routine-workout/routine.model.h"
#include "models/services/model-services.h"
#include "players/exercise.player.a.h"
#include "players/player-state.h"
#include "players/workout.player.h"
#include "utils/app-settings.h"
#include "utils/logging.h"
#include "utils/preferences.interface.h"
#include "utils/then-for.h"

#include <QFile>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace movara {

namespace {

/// What the athlete logged, as one value that changes with every set that is logged, typed into or ticked
/// done again: each of those steps stamps the set with the time.
size_t workoutBlocLoggedSets(Workout &workout)
{
    size_t signature = 0;
    for (BaseExerciseWorkout *exercise : workout.getCurrentBaseExercises()) {
        for (const ExerciseSet &set : exercise->sets) {
            const bool logged = (set.reps.value_or(0) > 0 || set.timestamp) && !set.isAutoFilled.value_or(false);
            const size_t step = logged ? std::hash<int64_t>{}(set.timestamp.value_or(0)) + 1 : 0;
            signature ^= step + 0x9e3779b97f4a7c15ULL + (signature << 6) + (signature >> 2);
        }
    }
    return signature;
}

void workoutBlocCopyScheduleEntry(Workout &workout, const std::optional<SelectedScheduleEntry> &entry)
{
    if (!entry)
        return;
    workout.programId = entry->programId;
    workout.startedForRoutineDayIndex = entry->dayIndex;
    workout.startedForSchedulePhaseDayIndex = entry->phaseDayIndex;
    workout.startedForRoutineDayId = entry->dayId;
    workout.startedForProgramPhaseIndex = entry->phaseIndex;
}

QFuture<void> workoutBlocDeleteFile(const std::string &path)
{
    QFile::remove(QString::fromStdString(path));
    return QtFuture::makeReadyFuture();
}

} // namespace

WorkoutBloc::WorkoutBloc(Services services, QObject *parent) : QObject(parent), m_services(std::move(services))
{
    if (!m_services.preferences || !m_services.settings || !m_services.playerServices || !m_services.wearable)
        throw std::invalid_argument("WorkoutBloc needs preferences, settings, player services and the wearable bridge");
    if (!m_services.applyStatusWeights)
        m_services.applyStatusWeights = [](Workout &workout, const QObject *owner, const std::optional<std::string> &uid) {
            return applyExerciseStatusWeightToWorkout(workout, owner, uid);
        };
    if (!m_services.deleteFile)
        m_services.deleteFile = workoutBlocDeleteFile;
    m_playerServices = std::make_unique<PlayerServices>(*m_services.playerServices);
    QPointer<WorkoutBloc> self(this);
    m_playerServices->persistUnfinishedWorkout = [self] {
        if (self)
            self->persistSoon();
    };
}

WorkoutBloc::~WorkoutBloc() = default;

void WorkoutBloc::reset()
{
    WorkoutBloc &current = instance();
    auto fresh = std::make_unique<WorkoutBloc>(current.m_services);
    WorkoutBloc &installed = *fresh;
    Instance::replace(std::move(fresh));
    installed.init();
}

void WorkoutBloc::init()
{
    if (!firestore::isTestHarness())
        leaveRunning(this, loadUnfinishedWorkout(), "Loading the unfinished workout");
}

const std::optional<WorkoutThread> &WorkoutBloc::workoutThread() const
{
    // The thread always carries the running workout, so that whatever reads or persists it sees changes the
    // player's workout took since (an assistant's replacement included).
    if (m_workoutThread) {
        if (const Workout *running = m_workoutPlayer ? &m_workoutPlayer->workout
                                     : m_workoutSession ? &m_workoutSession->workout()
                                                        : nullptr)
            m_workoutThread->workout = *running;
    }
    return m_workoutThread;
}

Workout *WorkoutBloc::currentWorkout() const
{
    if (m_workoutPlayer)
        return &m_workoutPlayer->workout;
    if (m_workoutSession)
        return &m_workoutSession->workout();
    if (m_workoutThread && m_workoutThread->workout)
        return &*m_workoutThread->workout;
    return nullptr;
}

void WorkoutBloc::setFinishingMessage(const std::optional<std::string> &message)
{
    if (message == m_finishingMessage)
        return;
    m_finishingMessage = message;
    emit finishingMessageChanged();
}

// Restoring and persisting.

QFuture<void> WorkoutBloc::loadUnfinishedWorkout()
{
    return chainFor<void>(this, m_services.preferences->getAll(), [this](const PreferenceMap &all) -> QFuture<void> {
        const auto stored = all.find(kUnfinishedWorkoutKey);
        const std::string *text = stored == all.end() ? nullptr : std::get_if<std::string>(&stored->second);
        if (!text) {
            if (m_services.reminder)
                leaveRunning(this, m_services.reminder->clearUnfinishedWorkoutReminder(), "Clearing the reminder");
            return QtFuture::makeReadyFuture();
        }
        WorkoutThread thread;
        try {
            thread = WorkoutThread::fromJson(Json::parse(*text));
        } catch (const std::exception &error) {
            log().severe(std::string("Error loading unfinished workout ") + error.what());
            return QtFuture::makeReadyFuture();
        }
        // Another athlete's workout on this device waits for their next sign-in.
        if (thread.creatorUid != services::signedInUserId())
            return QtFuture::makeReadyFuture();
        if (!thread.workout) {
            log().severe("Error loading unfinished workout The stored workout thread has no workout");
            return QtFuture::makeReadyFuture();
        }
        const WorkoutType type = thread.workoutType;
        if (type == WorkoutType::CARDIO || type == WorkoutType::FOLLOW_ALONG) {
            const auto &make = type == WorkoutType::CARDIO ? m_services.restoreCardioSession : m_services.makeFollowAlongSession;
            if (!make) {
                log().severe("Error loading unfinished workout No session can continue this workout here");
                return QtFuture::makeReadyFuture();
            }
            m_workoutThread = thread;
            m_workoutSession = make(*this, *thread.workout);
            emit workoutChanged();
            return QtFuture::makeReadyFuture();
        }
        m_workoutThread = thread;
        QFuture<void> restored = chainFor<void>(this, preparePlayer(*thread.workout, services::signedInUserId()),
                                                [this](WorkoutPlayer *player) {
                                                    holdPlayer(player);
                                                    emit workoutChanged();
                                                    initWorkoutAIAssistant();
                                                    return QtFuture::makeReadyFuture();
                                                });
        return restored.onFailed([](const std::exception &error) {
            log().severe(std::string("Error loading unfinished workout ") + error.what());
        });
    }).onFailed([](const std::exception &error) {
        log().severe(std::string("Error loading unfinished workout ") + error.what());
    });
}

QFuture<void> WorkoutBloc::persistUnfinishedWorkout()
{
    if (!workoutThread() || !m_workoutThread->workout)
        return QtFuture::makeReadyFuture();
    const auto write = [this]() -> QFuture<void> {
        if (!workoutThread() || !m_workoutThread->workout)
            return QtFuture::makeReadyFuture();
        log().info("Persisting Workout");
        return m_services.preferences->set(kUnfinishedWorkoutKey, m_unfinishedText.write(*m_workoutThread));
    };
    QFuture<void> recordings = persistRecordingsDurably();
    // Without recordings to move the record is written in this very call, so that nothing a crash could
    // interrupt stands between a logged set and its record.
    if (recordings.isFinished())
        return write();
    return chainFor<void>(this, recordings, write);
}

QFuture<void> WorkoutBloc::persistRecordingsDurably()
{
    Workout *workout = currentWorkout();
    if (!workout || !m_services.settings->storeVideoRecording() || !m_services.recordings)
        return QtFuture::makeReadyFuture();
    struct Pending {
        std::string setId;
        FileAttachment attachment;
    };
    auto pending = std::make_shared<std::vector<Pending>>();
    for (BaseExerciseWorkout *exercise : workout->getCurrentBaseExercises()) {
        for (const ExerciseSet &set : exercise->sets) {
            const auto &attachment = set.attachment;
            if (attachment && set.id && attachment->fileType == "video" && !attachment->fileUrl && !attachment->localPath
                && attachment->hasLocalFile())
                pending->push_back({*set.id, *attachment});
        }
    }
    if (pending->empty())
        return QtFuture::makeReadyFuture();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFuture<void> done = promise->future();
    // One after another, each put on its set (found again by id: the player may have changed meanwhile).
    auto next = std::make_shared<std::function<void(size_t)>>();
    QPointer<WorkoutBloc> self(this);
    *next = [self, pending, promise, next](size_t index) {
        if (!self || index >= pending->size()) {
            promise->finish();
            *next = nullptr;
            return;
        }
        const Pending &item = (*pending)[index];
        whenDone(self.data(), self->m_services.recordings->persistRecordingDurably(item.attachment),
                 [self, next, index, setId = item.setId](const std::string &path) {
                     if (Workout *workout = self->currentWorkout()) {
                         for (BaseExerciseWorkout *exercise : workout->getCurrentBaseExercises()) {
                             for (ExerciseSet &set : exercise->sets) {
                                 if (set.id == setId && set.attachment)
                                     set.attachment->localPath = path;
                             }
                         }
                     }
                     (*next)(index + 1);
                 },
                 [promise, next](const std::exception &error) {
                     log().severe(std::string("Error persisting recordings durably for unfinished workout ")
                                  + error.what());
                     promise->finish();
                     *next = nullptr;
                 });
    };
    (*next)(0);
    return done;
}

void WorkoutBloc::persistSoon()
{
    leaveRunning(this, persistUnfinishedWorkout(), "Persisting the unfinished workout");
}

void WorkoutBloc::persistOnCompletedSet()
{
    if (!m_workoutPlayer)
        return;
    // A set logged, typed into or ticked done is kept at once: a crash a moment later must not lose it.
    const size_t logged = workoutBlocLoggedSets(m_workoutPlayer->workout);
    if (std::exchange(m_loggedSets, logged) != logged)
        persistSoon();
}

// Players.

QFuture<WorkoutPlayer *> WorkoutBloc::preparePlayer(Workout workout, const std::optional<std::string> &uid)
{
    auto prepared = std::make_shared<Workout>(std::move(workout));
    return thenFor<WorkoutPlayer *>(this, m_services.applyStatusWeights(*prepared, this, uid),
                                    [this, prepared](bool) { return makePlayer(std::move(*prepared)); });
}

WorkoutPlayer *WorkoutBloc::makePlayer(Workout workout)
{
    return new WorkoutPlayer(std::move(workout), *m_playerServices, this);
}

void WorkoutBloc::holdPlayer(WorkoutPlayer *player)
{
    m_workoutPlayer = player;
    m_loggedSets = workoutBlocLoggedSets(player->workout);
    // Every top-level player's state announces a set that ended; the player itself announces the rest.
    const auto follow = [this, player] {
        for (const auto &exercisePlayer : player->exercisePlayers())
            connect(&exercisePlayer->playerState(), &PlayerState::stateChanged, this, &WorkoutBloc::persistOnCompletedSet,
                    Qt::UniqueConnection);
    };
    follow();
    connect(player, &WorkoutPlayer::workoutPlayerChanged, this, [this, follow] {
        follow();
        persistOnCompletedSet();
    });
    m_services.wearable->setWorkoutPlayer(player);
}

QFuture<void> WorkoutBloc::retirePlayer(WorkoutPlayer *player)
{
    if (!player)
        return QtFuture::makeReadyFuture();
    disconnect(player, nullptr, this, nullptr);
    for (const auto &exercisePlayer : player->exercisePlayers())
        disconnect(&exercisePlayer->playerState(), nullptr, this, nullptr);
    QPointer<WorkoutPlayer> retired(player);
    QFuture<void> disposed = player->dispose();
    return thenFor<void>(this, disposed, [retired] {
        if (retired)
            retired->deleteLater();
    });
}

QFuture<void> WorkoutBloc::disposeActiveSessions()
{
    QFuture<void> disposed = retirePlayer(m_workoutPlayer);
    m_workoutPlayer = nullptr;
    if (m_workoutSession) {
        m_workoutSession->dispose();
        m_workoutSession.reset();
    }
    return disposed;
}

// Starting, continuing, replacing.

WorkoutThread WorkoutBloc::createThread(const Workout &workout, const std::optional<std::string> &uid)
{
    const std::optional<std::string> signedIn = services::signedInUserId();
    const bool forAnotherAthlete = uid && uid != signedIn;
    const std::optional<std::string> creatorUid = uid ? uid : signedIn;
    std::optional<std::string> coachUid;
    if (forAnotherAthlete) {
        coachUid = signedIn;
    } else if (const AuthState *auth = AuthState::Instance::find(); auth && auth->user()) {
        coachUid = auth->user()->coachUid;
    }
    WorkoutThread thread = WorkoutThread::create(coachUid, creatorUid, workout.id, workout.routineId,
                                                 workout.workoutType, workout.cardioType);
    thread.lastEdit = services::nowMs();
    thread.createdAt = thread.lastEdit;
    thread.lastEditUid = creatorUid;
    thread.activityType = "finished";
    return thread;
}

QFuture<bool> WorkoutBloc::startWorkout(Routine routine, const std::optional<std::string> &uid,
                                        const std::optional<SelectedScheduleEntry> &selectedScheduleEntry,
                                        bool startedFromProgramPage)
{
    m_startedForUid = uid;
    m_startedFromProgramPage = startedFromProgramPage;
    leaveRunning(this, retirePlayer(m_workoutPlayer), "Disposing the workout player");
    m_workoutPlayer = nullptr;
    m_lastFinishedThread.reset();
    Workout workout;
    try {
        workout = Workout::fromRoutine(routine);
    } catch (...) {
        return QtFuture::makeExceptionalFuture<bool>(std::current_exception());
    }
    workoutBlocCopyScheduleEntry(workout, selectedScheduleEntry);
    return thenFor<bool>(this, preparePlayer(std::move(workout), uid), [this, uid](WorkoutPlayer *player) {
        holdPlayer(player);
        analytics::logWorkoutStarted(player->workout);
        leaveRunning(this, m_services.wearable->sendPlayerStateInformation(), "Sending the player state");
        m_workoutThread = createThread(player->workout, uid);
        player->workout.creatorUid = m_workoutThread->creatorUid;
        m_workoutThread->workout = player->workout;
        emit workoutChanged();
        m_services.requestPushPermission();
        persistSoon();
        initWorkoutAIAssistant();
        return true;
    });
}

QFuture<bool> WorkoutBloc::startCardioWorkout(CardioType cardioType, const std::optional<std::vector<CardioInterval>> &intervals)
{
    return chainFor<bool>(this, disposeActiveSessions(), [this, cardioType, intervals]() -> QFuture<bool> {
        if (!m_services.makeCardioSession)
            throw std::logic_error("No cardio session can run here");
        m_workoutSession = m_services.makeCardioSession(*this, cardioType, intervals);
        return m_workoutSession->startWorkout(std::nullopt, false);
    });
}

std::optional<CardioType> WorkoutBloc::cardioTypeFromConnectedDevice() const
{
    const std::optional<std::string> label = m_services.connectedMachineType();
    if (label == "Indoor Bike")
        return CardioType::indoorBike;
    if (label == "Treadmill")
        return CardioType::running;
    if (label == "Rower")
        return CardioType::rowing;
    return std::nullopt;
}

QFuture<bool> WorkoutBloc::startFollowAlong(const std::optional<std::string> &uid, Routine routine,
                                            const std::optional<SelectedScheduleEntry> &selectedScheduleEntry,
                                            bool startedFromProgramPage)
{
    auto shared = std::make_shared<Routine>(std::move(routine));
    return chainFor<bool>(this, disposeActiveSessions(), [this, uid, shared, selectedScheduleEntry,
                                                          startedFromProgramPage]() -> QFuture<bool> {
        if (!m_services.makeFollowAlongSession)
            throw std::logic_error("No follow-along session can run here");
        Workout workout = Workout::fromRoutine(*shared);
        workoutBlocCopyScheduleEntry(workout, selectedScheduleEntry);
        workout.cardioType = cardioTypeFromConnectedDevice();
        m_workoutSession = m_services.makeFollowAlongSession(*this, workout);
        return m_workoutSession->startWorkout(uid, startedFromProgramPage);
    });
}

void WorkoutBloc::beginSession(const std::optional<std::string> &uid, bool startedFromProgramPage, WorkoutThread thread)
{
    m_startedForUid = uid;
    m_startedFromProgramPage = startedFromProgramPage;
    m_lastFinishedThread.reset();
    m_workoutThread = std::move(thread);
}

void WorkoutBloc::announceWorkout()
{
    emit workoutChanged();
    m_services.requestPushPermission();
    persistSoon();
}

QFuture<bool> WorkoutBloc::continueWorkout(const WorkoutThread &thread)
{
    if (!thread.workout)
        return QtFuture::makeExceptionalFuture<bool>(
            std::make_exception_ptr(std::invalid_argument("The workout thread has no workout")));
    leaveRunning(this, retirePlayer(m_workoutPlayer), "Disposing the workout player");
    m_workoutPlayer = nullptr;
    m_lastFinishedThread.reset();
    m_startedFromProgramPage = false;
    m_workoutThread = thread;
    return thenFor<bool>(this, preparePlayer(*thread.workout, services::signedInUserId()), [this](WorkoutPlayer *player) {
        holdPlayer(player);
        emit workoutChanged();
        leaveRunning(this, m_services.wearable->sendPlayerStateInformation(), "Sending the player state");
        persistSoon();
        initWorkoutAIAssistant();
        return true;
    });
}

void WorkoutBloc::setWorkout(Workout workout)
{
    if (!m_workoutThread)
        throw std::logic_error("setWorkout needs a running workout thread");
    leaveRunning(this, retirePlayer(m_workoutPlayer), "Disposing the workout player");
    m_workoutPlayer = nullptr;
    const auto last = static_cast<int64_t>(workout.exercises().size()) - 1;
    if (workout.currentExercise.value_or(0) > last)
        workout.currentExercise = last;
    m_workoutThread->workout = workout;
    holdPlayer(makePlayer(std::move(workout)));
    emit workoutChanged();
}

// Stopping.

QFuture<bool> WorkoutBloc::stopWorkout(bool cancelWorkout)
{
    if (firestore::isTestHarness())
        return QtFuture::makeReadyFuture(true);
    if (cancelWorkout)
        leaveRunning(this, deleteTempRecordings(), "Deleting the workout's recordings");
    return chainFor<bool>(this, m_services.preferences->remove(kUnfinishedWorkoutKey), [this, cancelWorkout] {
        workoutThread();
        QFuture<void> disposed = disposeActiveSessions();
        return thenFor<bool>(this, disposed, [this, cancelWorkout] {
            if (m_workoutThread && m_workoutThread->workout)
                analytics::logWorkoutStopped(*m_workoutThread->workout);
            m_services.clearDistanceSensor();
            m_workoutThread.reset();
            emit workoutChanged();
            leaveRunning(this, m_services.wearable->stopWorkout(m_services.settings->syncHealthData() && !cancelWorkout),
                         "Stopping the workout on the watch");
            if (m_services.assistant)
                m_services.assistant->disposeInstance(kAssistantInstanceId);
            return true;
        });
    });
}

QFuture<void> WorkoutBloc::deleteTempRecordings()
{
    Workout *workout = currentWorkout();
    if (!workout)
        return QtFuture::makeReadyFuture();
    std::vector<QFuture<void>> deletions;
    for (BaseExerciseWorkout *exercise : workout->getCurrentBaseExercises()) {
        for (const ExerciseSet &set : exercise->sets) {
            if (!set.attachment)
                continue;
            if (const auto file = set.attachment->localFile())
                deletions.push_back(m_services.deleteFile(file->string()));
        }
    }
    if (deletions.empty())
        return QtFuture::makeReadyFuture();
    return QtFuture::whenAll(deletions.begin(), deletions.end()).then([](const QList<QFuture<void>> &) {});
}

void WorkoutBloc::finishWithoutUpdatingStatus()
{
    // The player is dropped, not disposed: the record stays stored, so the workout is offered again.
    if (m_workoutPlayer) {
        disconnect(m_workoutPlayer, nullptr, this, nullptr);
        m_workoutPlayer->deleteLater();
    }
    m_workoutPlayer = nullptr;
    if (m_workoutSession) {
        m_workoutSession->dispose();
        m_workoutSession.reset();
    }
    m_workoutThread.reset();
    emit workoutChanged();
    leaveRunning(this, m_services.wearable->stopWorkout(m_services.settings->syncHealthData()),
                 "Stopping the workout on the watch");
}

// The workout assistant.

void WorkoutBloc::initWorkoutAIAssistant()
{
    if (!m_services.assistant)
        return;
    m_services.assistant->disposeInstance(kAssistantInstanceId);
    QPointer<WorkoutBloc> self(this);
    m_services.assistant->create({
        .instanceId = kAssistantInstanceId,
        .title = "Workout Assistant",
        .welcomeText = m_services.assistantWelcomeText(),
        .contextProvider = [self] { return self ? self->getWorkoutLLMContext().value_or("") : std::string(); },
        .onAnswer = [self](ChatMessage &message) {
            if (self)
                self->applyAIModifications(message);
        },
    });
}

std::optional<std::string> WorkoutBloc::getWorkoutLLMContext() const
{
    const Workout *workout = currentWorkout();
    if (!workout)
        return std::nullopt;
    Json json = workout->toJson();
    json["currentExerciseIndex"] = workout->currentExercise.value_or(0);
    return json.dump();
}

int64_t countJsonExercises(const Json &value)
{
    if (!value.is_array())
        return 0;
    int64_t count = 0;
    for (const Json &element : value) {
        ++count;
        if (element.is_object()) {
            if (const auto members = element.find("exercises"); members != element.end() && members->is_array())
                count += countJsonExercises(*members);
        }
    }
    return count;
}

int64_t countParsedExercises(const ExerciseWorkoutList &exercises)
{
    int64_t count = 0;
    for (const auto &exercise : exercises) {
        ++count;
        if (const auto *superset = dynamic_cast<const SupersetExerciseWorkout *>(exercise.get()))
            count += countParsedExercises(superset->exercises);
        else if (const auto *alternatives = dynamic_cast<const AlternativesExerciseWorkout *>(exercise.get()))
            count += countParsedExercises(alternatives->exercises);
    }
    return count;
}

void WorkoutBloc::replacePlayerWorkout(Workout workout)
{
    m_workoutPlayer->workout = std::move(workout);
    m_workoutPlayer->initPlayers();
    // The thread carries the new workout too, so that a persisted record keeps the change.
    if (m_workoutThread)
        m_workoutThread->workout = m_workoutPlayer->workout;
    m_loggedSets = workoutBlocLoggedSets(m_workoutPlayer->workout);
    m_workoutPlayer->updateWorkoutPlayerSubject();
}

bool WorkoutBloc::applyAIModifications(ChatMessage &message)
{
    if (!m_workoutPlayer || !message.result || !message.result->is_object())
        return false;
    const auto found = message.result->find("modify_active_workout");
    if (found == message.result->end() || !found->is_object())
        return false;
    const Json sent = *found;
    Workout parsed;
    try {
        parsed = Workout::fromJson(sent);
    } catch (const std::exception &error) {
        log().severe(std::string("AI workout modification could not be read ") + error.what());
        return false;
    }
    const int64_t expected = countJsonExercises(sent.contains("exercises") ? sent["exercises"] : Json());
    const int64_t kept = countParsedExercises(parsed.storedExercises.value_or(ExerciseWorkoutList{}));
    if (kept < expected) {
        log().severe("AI workout modification dropped " + std::to_string(expected - kept) + " of "
                     + std::to_string(expected) + " exercises during parsing — not applying");
        return false;
    }
    replacePlayerWorkout(std::move(parsed));
    return true;
}

void WorkoutBloc::undoAIModification(ChatMessage &message)
{
    if (!m_workoutPlayer || !message.undoSnapshot || message.undoSnapshotKey != "modify_active_workout_before")
        return;
    Workout before;
    try {
        before = Workout::fromJson(*message.undoSnapshot);
    } catch (const std::exception &error) {
        log().severe(std::string("AI workout undo could not be read ") + error.what());
        return;
    }
    replacePlayerWorkout(std::move(before));
    message.undoSnapshot.reset();
    message.undoSnapshotKey.reset();
    persistSoon();
}

int64_t WorkoutBloc::pendingReviewSubmissions() const
{
    Workout *workout = m_workoutThread && m_workoutThread->workout ? currentWorkout() : nullptr;
    if (!workout || workout->finishedAt)
        return 0;
    int64_t count = 0;
    for (BaseExerciseWorkout *exercise : workout->getCurrentBaseExercises()) {
        if (exercise->workoutFinishedAt)
            continue;
        count += std::count_if(exercise->sets.begin(), exercise->sets.end(),
                               [](const ExerciseSet &set) { return set.reviewRequestedAt.has_value(); });
    }
    return count;
}

} // namespace movara
